/*
 * Keeps a clamped value and mirrors its fraction into the anchors of the fill and handle nodes.
 * Pointer input becomes a fraction and goes through SetValue, the path that runs listeners. The
 * visuals are updated before the listeners run, so a handler finds them in step with the value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float Slider::Clamp(float v) const {
    // The range may be reversed, and std::clamp needs its bounds in order. NaN is caught
    // separately because clamping would let it through.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) return lo;
    return std::clamp(v, lo, hi);
}

void Slider::OnAttach() {
    value_ = Clamp(value_);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Works for a reversed range too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float old = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping, so pushing further past an end the value already rests on stays
    // silent.
    if (value_ == old) return;
    // The copy lets a handler add or remove listeners without disturbing this loop.
    const std::vector<std::function<void(float)>> snapshot = onValueChanged_;
    for (const auto& handler : snapshot)
        if (handler) handler(value_);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (fill) {
        fill->rect.anchorMin.x = 0.0f;
        fill->rect.anchorMax.x = t;
        ++Node::ChangeCounter();
    }
    if (handle) {
        handle->rect.anchorMin.x = t;
        handle->rect.anchorMax.x = t;
        ++Node::ChangeCounter();
    }
}

bool Slider::IsInteractable() const {
    return enabled && interactable && node && node->ActiveInHierarchy() &&
           CanvasGroup::AllowsInteraction(node);
}

void Slider::SetFromPointer(Vec2 rootPoint) {
    if (!node) return;
    // The fill's parent is the track the fraction is measured on; the bar itself without a fill.
    const Node* track = fill && fill->Parent() ? fill->Parent() : node;
    const Vec2 local = track->WorldTransform().Inverse().Apply(rootPoint);
    const Rect r = track->LocalRect();
    // A track without width has no fraction to measure.
    if (r.w <= 0.0f) return;
    SetNormalizedValue(std::clamp((local.x - r.x) / r.w, 0.0f, 1.0f));
}

}  // namespace engine
