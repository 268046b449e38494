#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades a whole subtree, and can take it out of the UI raycast.
class CanvasGroup : public Component {
public:
    const char* TypeName() const override { return "CanvasGroup"; }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Clips the node's children to its rectangle (scroll view viewports).
class RectMask : public Component {
public:
    const char* TypeName() const override { return "RectMask"; }
};

}  // namespace engine
