#pragma once

#include <functional>
#include <string>

namespace engine {
class CanvasGroup;
class Node;
class Text;
}  // namespace engine

// A marquee line scrolling once across the screen, then destroyed.
class HorseRaceLampTip {
public:
    // transform: the strip built from "Prefabs/NX/horseRaceLampWarnTip".
    explicit HorseRaceLampTip(engine::Node* transform);

    static constexpr float kStartX = 1000.0f;
    static constexpr float kEndX = -1200.0f;
    static constexpr float kScrollSeconds = 20.0f;

    engine::Node* transform = nullptr;
    engine::CanvasGroup* cg = nullptr;
    engine::Text* des = nullptr;

    // After 1 s scrolls the text out, then destroys the strip and calls onEnd (which may free
    // this object).
    void Play(const std::string& text, std::function<void()> onEnd);
};
