#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the node's children to its rectangle (scroll view viewports); the raycast honours it.
class RectMask : public Component {
public:
    const char* TypeName() const override { return "RectMask"; }
};

}  // namespace engine
