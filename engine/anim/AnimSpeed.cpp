/*
 * Keeps one process-wide callback that supplies the animation speed and turns its answer into a
 * usable factor.
 */
#include "engine/anim/AnimSpeed.h"

#include <cmath>

namespace engine {

namespace {
std::function<float()>& Source() {
    static auto* source = new std::function<float()>();
    return *source;
}
}  // namespace

void AnimSpeed::SetSource(std::function<float()> source) { Source() = std::move(source); }
void AnimSpeed::ClearSource() { Source() = nullptr; }

float AnimSpeed::Factor() {
    const auto& source = Source();
    if (!source) return 1.0f;
    const float f = source();
    // Tested before the limits, so infinity gives 1 and not kMax; 0.05 becomes 0.1 and 50 becomes
    // 20.
    if (!std::isfinite(f) || f <= 0.0f) return 1.0f;
    if (f < kMin) return kMin;
    if (f > kMax) return kMax;
    return f;
}

}  // namespace engine
