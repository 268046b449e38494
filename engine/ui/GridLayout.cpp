/*
 * Turns the order of a node's active children into grid positions. Apply first settles the node's
 * own height when fitContent is set, then writes anchors, size and position into each child. Both
 * steps use the same child count, so inactive and destroyed children take no cell and leave no
 * gap.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

int GridLayout::ActiveChildCount() const {
    int count = 0;
    if (node)
        for (const auto& ch : node->Children())
            if (ch->ActiveSelf() && !ch->IsDestroyed()) ++count;
    return count;
}

float GridLayout::ContentHeight() const {
    const int cols = std::max(1, columns);
    const int count = ActiveChildCount();
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0 rows,
    // leaving just the paddings.
    const int rows = (count + cols - 1) / cols;
    float h = paddingTop + paddingBottom;
    if (rows > 0) h += rows * cellSize.y + (rows - 1) * spacing.y;
    return h;
}

void GridLayout::Apply() {
    if (!node) return;
    const int cols = std::max(1, columns);
    const int count = ActiveChildCount();

    if (fitContent) {
        const float wanted = ContentHeight();
        const float current = node->Size().y;
        if (wanted != current) {
            // Grow downwards: move the pivot by the part of the change that lies above it.
            const float dh = wanted - current;
            node->rect.sizeDelta.y += dh;
            // With pivot.y 0.5 and 100 units of growth the pivot moves down 50; with pivot.y 1 it
            // already lies on the top edge and stays.
            node->rect.anchoredPosition.y -= (1.0f - node->rect.pivot.y) * dh * node->rect.localScale.y;
            ++Node::ChangeCounter();
        }
    }

    const Rect own = node->LocalRect();
    const float inner = own.w - paddingLeft - paddingRight;
    int index = 0;
    for (const auto& ch : node->Children()) {
        Node* child = ch.get();
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        const int row = index / cols, col = index % cols;
        // The last row may be short: with 7 children in 3 columns, row 2 holds min(3, 7 - 6) = 1.
        const int inRow = std::min(cols, count - row * cols);
        float left = paddingLeft;
        if (centerRows) {
            const float rowWidth = inRow * cellSize.x + (inRow - 1) * spacing.x;
            left += (inner - rowWidth) * 0.5f;
        }
        const float x = left + col * (cellSize.x + spacing.x);
        const float y = paddingTop + row * (cellSize.y + spacing.y);  // downwards from the top
        RectTransform& r = child->rect;
        // y is negated because the layout counts downwards while anchored positions grow upwards.
        const Vec2 pos{x + cellSize.x * r.pivot.x, -(y + cellSize.y * (1.0f - r.pivot.y))};
        // Writing only on a difference keeps the change counter still while the layout is settled,
        // though Apply runs every frame.
        if (r.anchorMin != Vec2{0, 1} || r.anchorMax != Vec2{0, 1} || r.sizeDelta != cellSize ||
            r.anchoredPosition != pos) {
            r.anchorMin = {0, 1};
            r.anchorMax = {0, 1};
            r.sizeDelta = cellSize;
            r.anchoredPosition = pos;
            ++Node::ChangeCounter();
        }
        ++index;
    }
}

}  // namespace engine
