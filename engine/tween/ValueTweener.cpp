/*
 * Interpolates up to four floats between a start and an end value and hands the result to a
 * setter. Normally Startup reads the start through the getter once the delay is over. SetFrom and
 * FromCurrent fix it earlier and show it at once, and Startup then leaves alone what is already
 * fixed.
 */
#include "engine/tween/ValueTweener.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

ValueTweener::ValueTweener(int components, Getter getter, Setter setter, TweenValue endValue, float seconds)
    : components_(components), getter_(std::move(getter)), setter_(std::move(setter)), input_(endValue) {
    if (components < 1 || components > 4) throw std::invalid_argument("ValueTweener: 1 to 4 components");
    if (!getter_ || !setter_) throw std::invalid_argument("ValueTweener: getter and setter needed");
    duration = std::max(seconds, 0.0f);
}

void ValueTweener::SetFrom(const TweenValue& from, int components) {
    // Read first so that components not given keep their current value.
    start_ = getter_();
    for (int i = 0; i < std::min(components, components_); ++i) start_.v[i] = from.v[i];
    // A single float given for a point or colour sets every component (uniform scale).
    if (components == 1)
        for (int i = 1; i < components_; ++i) start_.v[i] = from.v[0];
    startFixed_ = true;
    setter_(start_);
}

void ValueTweener::FromCurrent(bool isRelative) {
    end_ = getter_();
    endFixed_ = true;
    // With a current value of 10 and an input of 3, it starts at 13 when relative and at 3
    // otherwise, and ends at 10.
    for (int i = 0; i < components_; ++i) start_.v[i] = isRelative ? end_.v[i] + input_.v[i] : input_.v[i];
    startFixed_ = true;
    setter_(start_);
}

void ValueTweener::Startup() {
    if (!startFixed_) start_ = getter_();
    if (!endFixed_) {
        end_ = start_;
        for (int i = 0; i < components_; ++i) end_.v[i] = relative ? start_.v[i] + input_.v[i] : input_.v[i];
    }
}

void ValueTweener::Apply(float easedFraction, int loop) {
    // Each finished pass adds one whole change: from 0 to 10, pass 2 at fraction 0.5 gives f = 2.5
    // and the value 25.
    const float f =
        loopType == LoopType::Incremental ? easedFraction + static_cast<float>(loop) : easedFraction;
    TweenValue value = start_;
    for (int i = 0; i < components_; ++i) value.v[i] = start_.v[i] + (end_.v[i] - start_.v[i]) * f;
    setter_(value);
}

}  // namespace engine
