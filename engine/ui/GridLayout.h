#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

namespace engine {

// Lays out the active children in rows of `columns` cells from the top left, and (when
// fitContent) grows the node's height to hold them all. One column makes a vertical list.
class GridLayout : public Component {
public:
    const char* TypeName() const override { return "GridLayout"; }

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 1;
    float paddingTop = 0, paddingLeft = 0, paddingBottom = 0;
    bool centerRows = true;  // a row narrower than the node is centred
    bool fitContent = false;

    void Update(float dt) override { Apply(); }
    // Places the children now (also done every frame).
    void Apply();
};

}  // namespace engine
