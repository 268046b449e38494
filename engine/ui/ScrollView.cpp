/*
 * Moves a content node inside a view by drag, wheel, page or inertia, and brings it back within
 * bounds. CalculateOffset compares the two world rectangles and gives the correction, which
 * MoveContent applies. While a drag lasts, Update turns the content's movement into a velocity;
 * after release it spends that velocity. The wheel, jump and clamp calls move the content
 * directly, so they clear the velocity and reset prevPosition_, the reference for the next
 * measurement.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr float kStopSpeed = 1.0f;  // below this many units a second the content stands still
constexpr float kSettled = 0.01f;   // offsets smaller than this count as inside

// Resistance of an elastic pull: grows ever slower, never beyond the view's size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretch < 0.0f ? -1.0f : 1.0f;
    // With a view of 400, an overstretch of 100 gives about 48, and larger pulls get closer to 400
    // without reaching it.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// Critically damped approach of `current` to `target` within about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps the division below finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (out > target)) {  // never pass the target
        out = target;
        speed = 0.0f;
    }
    return out;
}
}  // namespace

Node* ScrollView::View() const {
    return viewport ? viewport : node;
}

void ScrollView::MoveContent(Vec2 delta) {
    // Callers check `content` before they get here.
    if (delta.x == 0.0f && delta.y == 0.0f) return;
    content->SetPosition(content->GetPosition() + delta);
}

Vec2 ScrollView::CalculateOffset() const {
    Vec2 offset;
    const Node* view = View();
    if (!content || !view) return offset;
    const Rect c = content->WorldRect();
    const Rect v = view->WorldRect();
    if (horizontal) {
        // With a view from 0 to 100 and content 300 wide at -250, the right edge is at 50, so the
        // offset is +50.
        if (c.w <= v.w || c.x > v.x)
            offset.x = v.x - c.x;  // fits, or a gap at the left: left edges meet
        else if (c.x + c.w < v.x + v.w)
            offset.x = (v.x + v.w) - (c.x + c.w);
    }
    if (vertical) {
        const float cTop = c.y + c.h, vTop = v.y + v.h;
        if (c.h <= v.h || cTop < vTop)
            offset.y = vTop - cTop;  // fits, or a gap at the top: top edges meet
        else if (c.y > v.y)
            offset.y = v.y - c.y;
    }
    // Drops rounding noise, which would otherwise count as being out of bounds and keep the spring
    // working.
    if (std::fabs(offset.x) < kSettled) offset.x = 0.0f;
    if (std::fabs(offset.y) < kSettled) offset.y = 0.0f;
    return offset;
}

void ScrollView::OnBeginDrag(Vec2 pointer) {
    if (!content) return;
    dragging = true;
    velocity = {};
    pointerStart_ = pointer;
    contentStart_ = content->GetPosition();
    prevPosition_ = contentStart_;
    hasPrev_ = true;
}

void ScrollView::OnDrag(Vec2 pointer) {
    if (!dragging || !content) return;
    Vec2 delta = pointer - pointerStart_;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    // Placed from the drag's start, not from the last position, so the resistance applied below
    // does not build up from event to event.
    content->SetPosition(contentStart_ + delta);
    Vec2 offset = CalculateOffset();
    // Clamped applies the whole correction. Elastic holds part of it back: 100 past the end of a
    // 400 view is corrected by about 52, leaving 48 visible.
    if (movementType == MovementType::Elastic) {
        const Rect v = View()->WorldRect();
        // Pull past the end with resistance instead of stopping.
        offset.x -= RubberDelta(offset.x, v.w);
        offset.y -= RubberDelta(offset.y, v.h);
    }
    MoveContent(offset);
}

void ScrollView::OnEndDrag(Vec2 pointer) {
    // The velocity stays, for Update to use as the fling or the spring's starting speed.
    dragging = false;
}

void ScrollView::OnScroll(float notches) {
    if (!content || notches == 0.0f) return;
    velocity = {};
    if (vertical)
        MoveContent({0.0f, -notches * wheelStep});
    else if (horizontal)
        MoveContent({notches * wheelStep, 0.0f});
    MoveContent(CalculateOffset());
    prevPosition_ = content->GetPosition();
}

void ScrollView::OnPage(float pages) {
    const Node* view = View();
    if (!content || !view || wheelStep <= 0.0f) return;
    const Rect v = view->WorldRect();
    // Expressed in notches because OnScroll multiplies by wheelStep again: a view 1000 high with a
    // step of 120 gives 7.5 notches, or 900 units.
    OnScroll(pages * 0.9f * (vertical ? v.h : v.w) / wheelStep);
}

void ScrollView::Update(float dt) {
    if (!content || dt <= 0.0f) return;
    const Vec2 position = content->GetPosition();
    if (dragging) {
        if (inertia && hasPrev_) {
            // Smoothed speed of the finger, kept for the fling when it lets go.
            const Vec2 measured = (position - prevPosition_) * (1.0f / dt);
            // Blends by frame time: a frame of 0.02 s takes a fifth of the new reading, one of 0.1
            // s or more takes it whole.
            const float t = std::min(1.0f, dt * 10.0f);
            velocity = velocity + (measured - velocity) * t;
        }
        prevPosition_ = position;
        hasPrev_ = true;
        return;
    }
    const Vec2 offset = CalculateOffset();
    Vec2 next = position;
    float* speed[2] = {&velocity.x, &velocity.y};
    const float pos[2] = {position.x, position.y};
    const float off[2] = {offset.x, offset.y};
    float out[2] = {pos[0], pos[1]};
    // Raising the rate to dt makes the slowdown independent of frame rate: two frames of half a
    // second keep as much speed as one of a full second.
    const float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    for (int axis = 0; axis < 2; ++axis) {
        float& v = *speed[axis];
        // Each axis picks its own case, so one can spring back while the other still coasts.
        if (movementType == MovementType::Elastic && off[axis] != 0.0f) {
            out[axis] = SmoothDamp(pos[axis], pos[axis] + off[axis], v, elasticity, dt);
            // The spring only creeps towards its target, so the last half unit is closed in one
            // step once it is slow.
            if (std::fabs(v) < kStopSpeed && std::fabs(pos[axis] + off[axis] - out[axis]) < 0.5f) {
                out[axis] = pos[axis] + off[axis];
                v = 0.0f;
            }
        } else if (inertia) {
            v *= keep;
            if (std::fabs(v) < kStopSpeed) v = 0.0f;
            out[axis] += v * dt;
        } else {
            v = 0.0f;
        }
    }
    next = {out[0], out[1]};
    if (next.x != position.x || next.y != position.y) content->SetPosition(next);
    if (movementType == MovementType::Clamped) {
        // Measured again after the move, so an overshoot made in this frame is undone in the same
        // frame, and only the axis that hit its end loses its speed.
        const Vec2 back = CalculateOffset();
        if (back.x != 0.0f) velocity.x = 0.0f;  // stopped dead at the end
        if (back.y != 0.0f) velocity.y = 0.0f;
        MoveContent(back);
    }
    prevPosition_ = content->GetPosition();
    hasPrev_ = true;
}

bool ScrollView::IsMoving() const {
    return dragging || std::fabs(velocity.x) >= kStopSpeed || std::fabs(velocity.y) >= kStopSpeed;
}

float ScrollView::VerticalNormalizedPosition() const {
    const Node* view = View();
    if (!content || !view) return 1.0f;
    const Rect c = content->WorldRect();
    const Rect v = view->WorldRect();
    const float extra = c.h - v.h;
    if (extra <= 0.0f) return 1.0f;
    // Content 1000 high in a view of 400 has 600 to spare: its bottom edge 600 below the view's
    // gives 1, level with it gives 0.
    return (v.y - c.y) / extra;
}

void ScrollView::SetVerticalNormalizedPosition(float t) {
    const Node* view = View();
    if (!content || !view) return;
    velocity = {};
    const Rect c = content->WorldRect();
    const Rect v = view->WorldRect();
    const float extra = c.h - v.h;
    // The inverse of the getter. The correction that follows also places content that fits the
    // view and was skipped here.
    if (extra > 0.0f) MoveContent({0.0f, (v.y - std::clamp(t, 0.0f, 1.0f) * extra) - c.y});
    MoveContent(CalculateOffset());
    prevPosition_ = content->GetPosition();
}

void ScrollView::ClampContent() {
    if (!content) return;
    velocity = {};
    MoveContent(CalculateOffset());
    prevPosition_ = content->GetPosition();
}

}  // namespace engine
