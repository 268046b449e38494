#include "engine/anim/FrameAnim.h"

#include <cmath>

#include "engine/anim/AnimSpeed.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// A frame is due when the progress reaches the interval, give or take float rounding.
constexpr float kEpsilon = 1e-6f;
}  // namespace

void FrameAnim::OnAttach() {
    if (!(framerate > 0.0f) || !std::isfinite(framerate)) framerate = 15.0f;
    interval = 1.0f / framerate;
    if (currentFrameIndex < 0 || currentFrameIndex >= static_cast<int>(frames.size())) currentFrameIndex = 0;
    timer = 0.0f;
}

float FrameAnim::EffectiveRate() const { return framerate * (canAccelerate ? AnimSpeed::Factor() : 1.0f); }

void FrameAnim::Update(float dt) {
    if (frames.empty()) return;
    if (std::isfinite(dt) && dt > 0.0f) {
        // Progress is kept in seconds at speed 1, so a new factor only changes how fast it grows.
        timer += dt * (canAccelerate ? AnimSpeed::Factor() : 1.0f);
        if (timer + kEpsilon >= interval) {
            const double steps = std::floor((timer + kEpsilon) / interval);
            timer = std::max(0.0f, static_cast<float>(timer - steps * interval));
            const auto n = static_cast<long long>(frames.size());
            currentFrameIndex = static_cast<int>((currentFrameIndex + static_cast<long long>(steps) % n) % n);
        }
    }
    ShowCurrent();
}

void FrameAnim::SetEnabled(bool on) {
    enabled = on;
    if (on) ShowCurrent();
}

void FrameAnim::ShowCurrent() {
    if (frames.empty() || node == nullptr) return;
    if (image_ == nullptr) image_ = node->GetComponent<Image>();
    if (image_ == nullptr) return;
    if (currentFrameIndex < 0 || currentFrameIndex >= static_cast<int>(frames.size())) currentFrameIndex = 0;
    const std::string& want = frames[static_cast<size_t>(currentFrameIndex)];
    if (image_->sprite != want) image_->SetSprite(want);
}

}  // namespace engine
