#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

namespace engine {

// Lays out the active children in rows of `columns` cells from the top left, and (when
// fitContent) grows the node's height to hold them all, keeping its top edge in place. One
// column makes a vertical list. Children get top-left anchors and the cell size; their pivots
// are kept.
class GridLayout : public Component {
public:
    const char* TypeName() const override { return "GridLayout"; }

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 1;
    float paddingTop = 0, paddingLeft = 0, paddingBottom = 0, paddingRight = 0;
    bool centerRows = true;  // each row narrower than the node is centred between the paddings
    bool fitContent = false;

    void Update(float dt) override { Apply(); }
    // Places the children now (also done every frame).
    void Apply();
    // Height the active children need: paddings, rows of cells and the spacing between rows.
    float ContentHeight() const;
    int ActiveChildCount() const;
};

}  // namespace engine
