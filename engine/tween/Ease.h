#pragma once

namespace engine {

// Easing curves: how a tween's progress (0..1 in time) maps to its progress in value. Every
// curve starts at 0 and ends at 1; the back and elastic ones overshoot on the way.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InExpo,
    OutExpo,
    InOutExpo,
    OutElastic,
};

// Value of the curve at time t in [0, 1] (clamped).
float ApplyEase(Ease ease, float t);

// Every curve, for tables and tests.
constexpr Ease kAllEases[] = {
    Ease::Linear,    Ease::InQuad,     Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,
    Ease::OutCubic,  Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,  Ease::InOutQuart,
    Ease::InSine,    Ease::OutSine,    Ease::InOutSine, Ease::InCirc,    Ease::OutCirc,
    Ease::InOutCirc, Ease::InBack,     Ease::OutBack,   Ease::InOutBack, Ease::InBounce,
    Ease::OutBounce, Ease::InExpo,     Ease::OutExpo,   Ease::InOutExpo, Ease::OutElastic,
};

const char* EaseName(Ease ease);

}  // namespace engine
