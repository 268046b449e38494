#pragma once

#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine {

// Up to four floats tweened together: a float, a point, a colour.
struct TweenValue {
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// Tweens a value read and written through a getter and a setter.
class ValueTweener : public TweenCore {
public:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;

    ValueTweener(int components, Getter getter, Setter setter, TweenValue endValue, float seconds);

    // Starts from this value instead of the current one, and shows it at once.
    void SetFrom(const TweenValue& from, int components);
    // Plays backwards: from the given end value (or the current value plus it, when relative)
    // to the current value, shown at once.
    void FromCurrent(bool isRelative);

    int Components() const { return components_; }

protected:
    void Startup() override;
    void Apply(float easedFraction, int loop) override;

private:
    int components_;
    Getter getter_;
    Setter setter_;
    TweenValue input_;  // the end value, or the change when relative
    TweenValue start_;
    TweenValue end_;
    bool startFixed_ = false;
    bool endFixed_ = false;
};

}  // namespace engine
