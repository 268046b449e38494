/*
 * Turns a tween's time fraction into a value fraction and gives each curve a printable name.
 * ApplyEase clamps the time, then hands it either to tweeny's formulas or to the local exponential
 * and elastic ones. There is no shared state, so the result depends on the arguments alone. A new
 * curve needs a case in both switches as well as an entry in kAllEases.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
using E = tweeny::easing;

// tweeny's exponential curves stop 2^-10 short of their ends and its elastic one snaps to the
// end near t = 1; these are written out so that they meet 0 and 1 exactly.
float InExpo(float t) {
    // The formula alone would give 2^-10 at t = 0, so that end is pinned; t = 1 already gives 2^0
    // = 1. Halfway, 2^-5 = 0.03125.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}
float OutExpo(float t) {
    // Mirror of InExpo: here t = 0 is exact and t = 1 needs pinning, as the formula would give 1 -
    // 2^-10. Halfway it is already at 0.96875.
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}
float InOutExpo(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // The halves meet at t = 0.5, where both formulas give 0.5. For example t = 0.25 gives 2^-5 /
    // 2 = 0.015625, and t = 0.75 gives 1 minus that.
    if (t < 0.5f) return std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f;
    return (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
}
float OutElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Angular factor applied to t * 10, so one full swing takes 0.3 of the tween's time. The 0.75
    // shift makes the sine -1 at t = 0, which cancels the + 1 below and lets the curve leave from
    // 0 without a jump.
    constexpr float kPeriod = 2.0f * 3.14159265358979f / 3.0f;
    // The power shrinks the swing around 1 as t grows. At t = 0.15 the sine is 1 and the result is
    // 1 + 2^-1.5, about 1.35, so callers must accept values above 1.
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kPeriod) + 1.0f;
}
}  // namespace

float ApplyEase(Ease ease, float t) {
    // Time outside the range holds the nearest end of the curve; only the result may leave 0..1.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            // With 0 and 1 as start and end values, tweeny's interpolated result is the eased
            // fraction itself. The float literals matter, since the value type is deduced from
            // them.
            return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic:
            return E::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic:
            return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart:
            return E::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart:
            return E::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart:
            return E::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InSine:
            return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine:
            return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine:
            return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InCirc:
            return E::circularIn.run(t, 0.0f, 1.0f);
        case Ease::OutCirc:
            return E::circularOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCirc:
            return E::circularInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack:
            return E::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return E::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack:
            return E::backInOut.run(t, 0.0f, 1.0f);
        case Ease::InBounce:
            return E::bounceIn.run(t, 0.0f, 1.0f);
        case Ease::OutBounce:
            return E::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::OutElastic:
            return OutElastic(t);
    }
    // Reached only by a value that is not one of the enumerators, which is then treated as linear.
    // With no default label, compilers that check enum switches can report a missing case.
    return t;
}

const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InQuart:
            return "InQuart";
        case Ease::OutQuart:
            return "OutQuart";
        case Ease::InOutQuart:
            return "InOutQuart";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InCirc:
            return "InCirc";
        case Ease::OutCirc:
            return "OutCirc";
        case Ease::InOutCirc:
            return "InOutCirc";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
        case Ease::InBounce:
            return "InBounce";
        case Ease::OutBounce:
            return "OutBounce";
        case Ease::InExpo:
            return "InExpo";
        case Ease::OutExpo:
            return "OutExpo";
        case Ease::InOutExpo:
            return "InOutExpo";
        case Ease::OutElastic:
            return "OutElastic";
    }
    // Fallback for a value outside the enum, so the result is never null. The names are string
    // literals and need no freeing.
    return "?";
}

}  // namespace engine
