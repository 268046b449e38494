#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Types.h"
#include "engine/time/RoutineHandle.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

// Delayed actions and the small animations the screens share: one-shot timers, countdowns with
// a clock text, pops, rise-and-fade, drop-in, spins, shakes and flights of coins into a target.
// Holds no state: every call keeps what it needs in its own routine or tweens.
class Tool {
public:
    Tool();
    ~Tool();
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    static Tool* instance;

    // Runs the action once after that many seconds of game time. An owner stops it when destroyed.
    engine::RoutineHandle Timerdown(float seconds, std::function<void()> action,
                                    engine::Node* owner = nullptr);

    // Ticks down once per tick, showing format filled with the time left as "HH:MM:SS" (an empty
    // format shows the clock alone); once at zero, runs the action one tick later. Each step is a
    // new routine owned by host, whose handle is stored in *handle (may be null), so the caller
    // can stop the countdown; *handle must outlive the countdown.
    void Countdown(engine::Node* host, int seconds, engine::Text* text, const std::string& format,
                   engine::RoutineHandle* handle, std::function<void()> action, float tick = 1.0f);
    // "HH:MM:SS" of whole seconds (hours may pass 99).
    static std::string ClockText(int seconds);

    // Pop: grow to size over seconds, then back to 1 over seconds (restarting any running pop).
    void ScaleWarn(engine::Node* node, float size, float seconds);
    // The growing half played count times back and forth, then back to 1.
    void ScaleLoopWarn(engine::Node* node, float size, float seconds, int count);
    // Rise from startHeight to endHeight, then fade out over 0.3 s, go back and run the action.
    void Warning(engine::CanvasGroup* group, std::function<void()> action, float startHeight, float endHeight,
                 float seconds);
    // Show, slide from startHeight to endHeight, stay 3 s, slide back, hide.
    void DropWarn(engine::Node* banner, float startHeight, float endHeight, float seconds);
    // A full turn every `seconds`, forever (until the node's tweens are killed).
    void Rotate(engine::Node* node, float seconds, bool clockwise);
    // A quick wobble of +-angle, each after a pause, forever.
    void Shake2D(engine::Node* node, float angle, float pause);

    // Flies every object into the target: the first arrival pops the target, the last runs the
    // action. An empty list does nothing.
    void Collect(const std::vector<engine::Node*>& objects, engine::Node* target, float seconds,
                 std::function<void()> action);
    void Collect_2(const std::vector<engine::Image*>& images, engine::Node* target, float seconds,
                   std::function<void()> action);
    // As Collect_2, each along a curve bending out to the side of its straight line.
    void CollectCatmull(const std::vector<engine::Image*>& images, engine::Node* target, float seconds,
                        std::function<void()> action);

    // The point beside the middle of p1-p2 at right angles (half the segment's length away).
    static engine::Vec2 VerticalLine(engine::Vec2 p1, engine::Vec2 p2);
    // p turned by -90 degrees.
    static engine::Vec2 Rotate90(engine::Vec2 p);
    // Digits after the decimal point in the value's shortest text.
    static int FloatDigits(float value);
};
