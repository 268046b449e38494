#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ConfigRecords.h"
#include "engine/scene/Types.h"
#include "engine/time/RoutineHandle.h"

namespace engine {
class Node;
class Text;
class ScreenMask;
}  // namespace engine

// The guided first run: a dark mask with an easing hole over the one control the player may
// press, the pointing finger, the secretary's dialog or a tip line. Every tap lands on the
// overlay first; one inside the hole whose topmost object below the overlay belongs to the
// focused control is delivered to that control, then the step moves on; anything else is
// swallowed. The step reached is saved as "guide" at every step, so the tutorial resumes where it
// stopped. A step whose control cannot be found or reached moves on (logged) rather than keeping
// the player behind the mask.
class GuidePanel {
public:
    enum class Shape { Circle = 0, Rect = 1, Null = 2 };

    // The "Prefabs/guide" clone; `onEnd` runs once when the tutorial is over or skipped (the
    // owner drops the panel there, after this call returns).
    GuidePanel(engine::Node* transform, std::function<void()> onEnd);
    ~GuidePanel();
    GuidePanel(const GuidePanel&) = delete;
    GuidePanel& operator=(const GuidePanel&) = delete;

    void Start();      // first frame: dark screen, finger, the stored step
    void Step();       // one step on
    void ShowGuide();  // shown again after a hidden step: the step after the stored one
    void GuideEnd();

    int Index() const { return index_; }
    engine::Node* transform;

private:
    using Finder = std::function<engine::Node*()>;
    void Focus(const Finder& target, Shape shape, std::function<void()> action, const char* what);
    void InfoStep();
    void FillScreen();
    void OnOverlayClick();
    void Frame(float dt);
    void PlaceHole(bool jump);
    void FingerTween(engine::Node* target);
    void Wait(float seconds);                      // shows the finger again, then Step
    void OpenAndRepeat(const char* panel);         // opens a panel, repeats the step after 0.25 s
    void Bars();
    void Hide();
    void ShowOverPanel();
    void SkipUnreachable(const char* what);
    void SubscribeTriggers();
    bool Hidden() const;
    bool StepAside() const;

    std::map<int, GuideForm> guideDic_;
    int index_ = 0;
    int repeats_ = 0;  // open-and-repeat rounds of the current step
    engine::Node* body_ = nullptr;
    engine::Node* mask_ = nullptr;
    engine::ScreenMask* material_ = nullptr;
    engine::Node* dialogBg_ = nullptr;
    engine::Node* finger_ = nullptr;
    engine::Node* tip_ = nullptr;
    engine::Node* continue_ = nullptr;
    engine::Node* nullImg_ = nullptr;
    engine::Text* text_ = nullptr;
    engine::Text* tipText_ = nullptr;

    Shape shape_ = Shape::Null;
    Finder target_;  // the focused control, found again whenever it is needed
    std::function<void()> action_;
    float diameter_ = 0, current_ = 0, offsetX_ = 0, offsetY_ = 0, currentX_ = 0, currentY_ = 0;
    float velocity_ = 0, xVelocity_ = 0, yVelocity_ = 0;
    bool ended_ = false;
    std::function<void()> onEnd_;
    std::shared_ptr<bool> alive_;  // listeners on other screens' buttons check it
    std::map<engine::Node*, bool> barChildren_;  // the bars' buttons as they were before the tutorial
    engine::RoutineHandle frame_;
    std::vector<engine::RoutineHandle> waits_;
};
