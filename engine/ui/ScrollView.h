#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

namespace engine {

// Scrolls `content` inside `viewport` (which clips, through its RectMask). Dragging moves the
// content; letting go keeps the velocity and decelerates it; the content is held inside the
// viewport at the ends: Clamped stops dead at an end, Elastic lets a drag pull past it with
// resistance and springs back within about `elasticity` seconds. Content shorter than the
// viewport sits at its top (or left) edge.
//
// Positions and velocities are in root (reference) units. The velocity is measured in Update
// from how far a drag moved the content, so feed drag events before the frame's Update.
class ScrollView : public Component {
public:
    enum class MovementType { Clamped, Elastic };

    const char* TypeName() const override { return "ScrollView"; }

    Node* content = nullptr;
    Node* viewport = nullptr;  // the node itself when not set
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    MovementType movementType = MovementType::Clamped;
    float elasticity = 0.1f;          // seconds of the spring back (Elastic)
    float decelerationRate = 0.135f;  // fraction of velocity kept after one second
    float wheelStep = 120.0f;         // reference units per wheel notch

    Vec2 velocity;
    bool dragging = false;

    void OnBeginDrag(Vec2 pointer);
    void OnDrag(Vec2 pointer);
    void OnEndDrag(Vec2 pointer);
    void OnScroll(float notches);  // positive = wheel up = content moves down (towards the top)
    // Page Up (positive) / Page Down: the content moves by nine tenths of the viewport per page.
    void OnPage(float pages);
    void Update(float dt) override;
    // True while the content moves, by drag or by inertia (the main screen holds gold updates).
    bool IsMoving() const;
    // 1 = top / left end, 0 = bottom / right end (1 when the content fits).
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { velocity = {}; }
    // Moves the content back inside the viewport at once and stops it.
    void ClampContent();
    // How far (root units) the content must move to be inside the viewport; zero when it is.
    Vec2 CalculateOffset() const;

private:
    Node* View() const;
    void MoveContent(Vec2 delta);

    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
