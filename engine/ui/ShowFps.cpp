/*
 * Averages frame times over a window of showTime seconds and writes the result to a Text on its
 * own node. OnAttach prepares the label and a usable window; Update then adds up frames and time,
 * publishes when the window is full and starts over.
 */
#include "engine/ui/ShowFps.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace engine {

std::string ShowFps::Format(float msPerFrame, float framesPerSecond) {
    return fmt::format("{:.1f}ms({:.0f}f/s)", msPerFrame, framesPerSecond);
}

void ShowFps::OnAttach() {
    // Negated so that NaN is caught too; an infinite window would never fill.
    if (!(showTime > 0.0f) || !std::isfinite(showTime)) showTime = 1.0f;
    text_ = node->GetComponent<Text>();
    if (text_ == nullptr) text_ = node->AddComponent<Text>();
    // Top of the screen, from its horizontal middle, in a 100 x 100 box.
    node->rect.anchorMin = {0.5f, 1.0f};
    node->rect.anchorMax = {0.5f, 1.0f};
    node->rect.pivot = {0.5f, 1.0f};
    node->rect.anchoredPosition = {0.0f, 0.0f};
    node->rect.sizeDelta = {100.0f, 100.0f};
    text_->color = {1.0f, 0.0f, 0.0f, 1.0f};
    text_->fontSize = 50;
    text_->wrap = false;
    text_->alignment = TextAnchor::UpperCenter;
    text_->raycastTarget = false;
}

void ShowFps::Update(float dt) {
    // A single NaN would stay in the running sum.
    if (!std::isfinite(dt) || dt < 0.0f) return;
    ++frames_;
    time_ += dt;
    if (time_ < showTime) return;
    // 30 frames in 1.2 s give 40 ms and 25 frames a second.
    const float ms = frames_ > 0 ? time_ * 1000.0f / static_cast<float>(frames_) : 0.0f;
    const float fps = time_ > 0.0f ? static_cast<float>(frames_) / time_ : 0.0f;
    shown_ = Format(ms, fps);
    if (text_ != nullptr) text_->SetText(shown_);
    frames_ = 0;
    time_ = 0.0f;
}

}  // namespace engine
