/*
 * Builds timers on engine::Routines and animations on engine::Tweens: a call sets the work up and
 * the rest happens later in callbacks. The public methods are mostly thin fronts for shared
 * helpers: Pop for the scale warnings, Fly for the three flights, and CountdownWait and
 * CountdownStep, which take turns until a countdown ends. The callbacks hold plain pointers to
 * nodes and texts and do not own them. A null node, group, image or target that an animation needs
 * is reported with std::invalid_argument.
 */
#include "core/Tool.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/time/Random.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Node;
using engine::Vec2;

Tool* Tool::instance = nullptr;

namespace {

// Every animation restarts from the object's rest state: whatever it was doing is undone first.
void StopAndRewind(Node* node) {
    // Rewind has to come first, since killed tweens can no longer take the node back to where they
    // started.
    engine::Tweens::Rewind(node);
    engine::Tweens::Kill(node);
}

// The yoyo loops count single legs: with count 3 the node grows, shrinks and grows, and the
// completion tween brings it back to 1. With an even count the loops already end at 1 and the last
// tween changes nothing visible.
void Pop(Node* node, float size, float seconds, int count) {
    if (!node) throw std::invalid_argument("Tool: pop of no object");
    StopAndRewind(node);
    node->rect.localScale = {1.0f, 1.0f};
    engine::Tweens::Scale(node, size, seconds)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(count, engine::LoopType::Yoyo)
        .OnComplete([node, seconds] { engine::Tweens::Scale(node, 1.0f, seconds); });
}

// Declared ahead because the two countdown helpers call each other.
void CountdownStep(Node* host, int seconds, engine::Text* text, const std::string& format,
                   engine::RoutineHandle* handle, const std::function<void()>& action, float tick);

void CountdownWait(Node* host, int seconds, engine::Text* text, const std::string& format,
                   engine::RoutineHandle* handle, const std::function<void()>& action, float tick) {
    // The capture copies format and action although they arrive as references, because the routine
    // runs after the caller's originals may be gone.
    engine::RoutineHandle next = engine::Routines::After(
        tick, [=] { CountdownStep(host, seconds, text, format, handle, action, tick); }, host);
    // Each tick is a new routine, so the handle is refreshed every time; an old one would no
    // longer stop the countdown.
    if (handle) *handle = next;
}

// With seconds at 2, the first tick shows 00:00:01, the second 00:00:00 and the third runs the
// action, so the action comes seconds + 1 ticks after the start. Starting at zero or below runs
// the action after one tick and leaves the text alone.
void CountdownStep(Node* host, int seconds, engine::Text* text, const std::string& format,
                   engine::RoutineHandle* handle, const std::function<void()>& action, float tick) {
    if (seconds <= 0) {
        // Stopped before the action, so that an action which starts a new countdown on the same
        // handle does not have it stopped straight away.
        if (handle) handle->Stop();
        if (action) action();
        return;
    }
    --seconds;
    if (text) {
        const std::string clock = Tool::ClockText(seconds);
        text->SetText(format.empty() ? clock : fmt::format(fmt::runtime(format), clock));
    }
    CountdownWait(host, seconds, text, format, handle, action, tick);
}

// A curve's middle way point, kept on the screen so long flights do not swing out of sight.
Vec2 CurveWayPoint(Vec2 target, Vec2 from) {
    const Vec2 p = Tool::VerticalLine(target, from);
    return {std::clamp(p.x, 0.0f, engine::kReferenceWidth), std::clamp(p.y, 0.0f, engine::kReferenceHeight)};
}

// Sends each object off with its own random duration between a third of seconds and the whole, so
// arrivals are spread out. The end point is read once at the start, so a target that moves later
// is not followed.
void Fly(const std::vector<Node*>& objects, Node* target, float seconds, bool curved,
         std::function<void()> action) {
    if (objects.empty()) return;
    if (!target) throw std::invalid_argument("Tool: flight to no target");
    struct Flight {
        int arrived = 0;
        int total = 0;
        std::function<void()> action;
    };
    // The arrival callbacks run after this function has returned, so they share the counter and
    // the action through this pointer, which lives as long as one of them holds it.
    auto flight = std::make_shared<Flight>();
    flight->total = static_cast<int>(objects.size());
    flight->action = std::move(action);
    const Vec2 end = target->GetPosition();
    for (Node* object : objects) {
        if (!object) throw std::invalid_argument("Tool: flight of no object");
        const float d = engine::Random::Range(seconds / 3.0f, seconds);
        // Shrinking fills the last 40 percent of the flight and ends with the move: for d = 0.5 it
        // waits 0.3 s and takes 0.2 s.
        engine::Tweens::Scale(object, 0.0f, 0.4f * d).SetDelay(0.6f * d).SetEase(engine::Ease::InCirc);
        engine::Tween move =
            curved ? engine::Tweens::Path(object, {CurveWayPoint(end, object->GetPosition()), end}, d,
                                          engine::PathType::CatmullRom, 10)
                   : engine::Tweens::Move(object, end, d);
        move.SetEase(engine::Ease::InQuad).OnComplete([flight, target] {
            ++flight->arrived;
            if (flight->arrived == 1) Pop(target, 1.15f, 0.15f, 1);
            if (flight->arrived == flight->total && flight->action) flight->action();
        });
    }
}

// Runs before Fly is entered, so a null image throws before a single object has started to move.
std::vector<Node*> NodesOf(const std::vector<engine::Image*>& images) {
    std::vector<Node*> nodes;
    nodes.reserve(images.size());
    for (engine::Image* image : images) {
        if (!image) throw std::invalid_argument("Tool: flight of no image");
        nodes.push_back(image->node);
    }
    return nodes;
}

}  // namespace

// The latest Tool constructed becomes the shared instance.
Tool::Tool() {
    instance = this;
}

Tool::~Tool() {
    // Cleared only if it still points here, so destroying an older Tool does not drop a newer one.
    if (instance == this) instance = nullptr;
}

engine::RoutineHandle Tool::Timerdown(float seconds, std::function<void()> action, Node* owner) {
    return engine::Routines::After(seconds, std::move(action), owner);
}

// Begins with a wait, so the text keeps what it shows until the first tick has passed; the caller
// sets the starting time itself if it should be seen.
void Tool::Countdown(Node* host, int seconds, engine::Text* text, const std::string& format,
                     engine::RoutineHandle* handle, std::function<void()> action, float tick) {
    CountdownWait(host, seconds, text, format, handle, action, tick);
}

// For 3725 seconds: hours is 1, minutes is 62 - 60 = 2 and 5 seconds remain, giving "01:02:05".
std::string Tool::ClockText(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 - hours * 60;
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
}

void Tool::ScaleWarn(Node* node, float size, float seconds) {
    Pop(node, size, seconds, 1);
}

void Tool::ScaleLoopWarn(Node* node, float size, float seconds, int count) {
    // Zero or less counts as one, which also keeps out -1, the loop count that Rotate uses to run
    // forever.
    Pop(node, size, seconds, std::max(count, 1));
}

void Tool::Warning(engine::CanvasGroup* group, std::function<void()> action, float startHeight,
                   float endHeight, float seconds) {
    if (!group) throw std::invalid_argument("Tool::Warning: no fade group");
    Node* node = group->node;
    StopAndRewind(node);
    // The fade of an earlier run leaves alpha at 0, so it is restored before the rise.
    group->alpha = 1.0f;
    node->rect.anchoredPosition = {0.0f, startHeight};
    engine::Tweens::AnchorPosY(node, endHeight, seconds).SetEase(engine::Ease::OutCubic);
    // The delay equals the length of the rise, so fading begins as the rise ends. The position is
    // put back before the action runs, so an action that starts the next warning is not
    // overwritten.
    engine::Tweens::Fade(group, 0.0f, 0.3f).SetDelay(seconds).OnComplete([node, startHeight, action] {
        node->rect.anchoredPosition = {0.0f, startHeight};
        if (action) action();
    });
}

void Tool::DropWarn(Node* banner, float startHeight, float endHeight, float seconds) {
    if (!banner) throw std::invalid_argument("Tool::DropWarn: no banner");
    banner->SetActive(true);
    StopAndRewind(banner);
    banner->rect.anchoredPosition.y = startHeight;
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Ties the whole sequence to the banner, so that StopAndRewind can find it when the banner is
    // dropped again midway.
    seq.SetTarget(banner);
    seq.Append(engine::Tweens::AnchorPosY(banner, endHeight, seconds).SetEase(engine::Ease::OutQuart))
        .AppendInterval(3.0f)
        .Append(engine::Tweens::AnchorPosY(banner, startHeight, seconds).SetEase(engine::Ease::OutQuart))
        .AppendCallback([banner] { banner->SetActive(false); });
}

void Tool::Rotate(Node* node, float seconds, bool clockwise) {
    if (!node) throw std::invalid_argument("Tool::Rotate: no object");
    StopAndRewind(node);
    // Each loop runs from 0 to a full turn, which looks the same as 0, so the restart shows no
    // jump; linear easing keeps the speed even across it.
    node->rect.rotationZ = 0.0f;
    engine::Tweens::Rotate(node, clockwise ? -360.0f : 360.0f, seconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void Tool::Shake2D(Node* node, float angle, float pause) {
    if (!node) throw std::invalid_argument("Tool::Shake2D: no object");
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.SetTarget(node);
    // The six yoyo legs start at angle and, being even in number, end there too, before the last
    // step returns to 0 for the next round. One wobble lasts 0.03 + 6 * 0.06 + 0.05 = 0.44 s after
    // the pause.
    seq.AppendInterval(pause)
        .Append(engine::Tweens::Rotate(node, angle, 0.03f))
        .Append(engine::Tweens::Rotate(node, -angle, 0.06f).SetLoops(6, engine::LoopType::Yoyo))
        .Append(engine::Tweens::Rotate(node, 0.0f, 0.05f));
    seq.SetLoops(-1, engine::LoopType::Restart);
}

void Tool::Collect(const std::vector<Node*>& objects, Node* target, float seconds,
                   std::function<void()> action) {
    Fly(objects, target, seconds, false, std::move(action));
}

void Tool::Collect_2(const std::vector<engine::Image*>& images, Node* target, float seconds,
                     std::function<void()> action) {
    Fly(NodesOf(images), target, seconds, false, std::move(action));
}

void Tool::CollectCatmull(const std::vector<engine::Image*>& images, Node* target, float seconds,
                          std::function<void()> action) {
    Fly(NodesOf(images), target, seconds, true, std::move(action));
}

// For p1 (0,0) and p2 (4,0) the middle is (2,0) and the result (2,2). Swapping the points gives
// (2,-2), so the argument order decides the side.
Vec2 Tool::VerticalLine(Vec2 p1, Vec2 p2) {
    const Vec2 m = (p1 + p2) * 0.5f;
    const Vec2 v = m - p2;
    return Vec2{v.y, -v.x} + m;
}

Vec2 Tool::Rotate90(Vec2 p) {
    return {p.y, -p.x};
}

// to_chars writes the shortest text that reads back as the same float: 0.25 gives 2, 3.0 is
// written "3" and gives 0, and "1.5e-07" gives 1.
int Tool::FloatDigits(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string text(buffer, result.ptr);
    const auto dot = text.find('.');
    if (dot == std::string::npos) return 0;
    // An exponent is not part of the digits after the point ("1.5e-07").
    const auto exponent = text.find_first_of("eE", dot);
    return static_cast<int>((exponent == std::string::npos ? text.size() : exponent) - dot - 1);
}
