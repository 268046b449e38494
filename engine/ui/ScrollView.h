#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

namespace engine {

// Scrolls `content` inside `viewport` (which clips, through its RectMask). Dragging moves the
// content; letting go keeps the velocity and decelerates it; the content is clamped at the ends.
class ScrollView : public Component {
public:
    const char* TypeName() const override { return "ScrollView"; }

    Node* content = nullptr;
    Node* viewport = nullptr;  // the node itself when not set
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of velocity kept after one second
    float wheelStep = 120.0f;         // reference units per wheel notch

    Vec2 velocity;
    bool dragging = false;

    void OnBeginDrag(Vec2 pointer);
    void OnDrag(Vec2 pointer);
    void OnEndDrag(Vec2 pointer);
    void OnScroll(float notches);  // positive = wheel up = content moves down
    void Update(float dt) override;
    // True while the content moves, by drag or by inertia (the main screen holds gold updates).
    bool IsMoving() const;
    // 1 = top / left end, 0 = bottom / right end.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { velocity = {}; }
    void ClampContent();

private:
    Vec2 lastPointer_;
    double lastDragTime_ = 0.0;
    float dragTime_ = 0.0f;
};

}  // namespace engine
