#pragma once

#include <memory>
#include <string>

#include "engine/time/RoutineHandle.h"
#include "screens/RewardedVideo.h"

namespace engine {
class Node;
class Text;
class Image;
class Slider;
class Button;
}  // namespace engine

// Opens the double-speed panel (the main screen's accelerate button).
void ShowAccelPanel();

// Sells double-speed time: each watched video adds "doubleIncome" seconds up to
// "doubleIncomeMax", during which every company's output is doubled. The time left runs down
// once a second for the whole run, is saved as "doubleIncomeTime" and is used up by absences too.
class AccelPanel {
public:
    explicit AccelPanel(engine::Node* transform);  // the "Prefabs/NX/accelPanel" clone
    ~AccelPanel();
    AccelPanel(const AccelPanel&) = delete;
    AccelPanel& operator=(const AccelPanel&) = delete;

    void Start();
    void Destroy();

    void OpenPanel();
    void ClosePanel();
    // One span of boost (after a video, or free in the tutorial).
    void Reward();
    void AdReward();
    // Uses up offlineTime, the seconds away handed over on return.
    void ChangeSpeedAnim();
    void ChangeRemainingTimeText();
    // Animates the main screen's accelerate button while a boost runs.
    void ChangeAccelImg(bool isShow);
    void OnVideo();
    // The one-second tick (re-arms itself).
    void Tick();

    engine::Node* transform;
    float remainingTime = 0.0f;
    float offlineTime = 0.0f;
    int MaxdoubleIncome = 0;
    bool isLaunch = false;
    int hour = 0, min = 0, sec = 0;
    int lastSec = 0;
    engine::Text* remainingTimeText = nullptr;
    engine::Text* adText = nullptr;
    engine::Image* adImg = nullptr;
    engine::Slider* productSlider = nullptr;
    engine::Button* videoBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Image* GamePanelAccelImg = nullptr;

    // The text of the remaining time last computed ("HH:MM:SS").
    std::string TimeText() const;
    // So close to "doubleIncomeMax" that a video would add less than a minute: the video button
    // shows the cap and plays nothing.
    bool AtCap() const;

private:
    void SetBar();
    // The video button's label and icon: free in the tutorial, the cap, or the video.
    void ShowVideoButton();
    void SetAccelRed(bool shown);
    // Every company's TempProduct times factor.
    void MultiplyTempProduct(float factor);
    void ShowTimeOnMainScreen(const std::string& text);
    RewardedVideo video_;  // a video that reports after the panel is gone pays nothing
    engine::RoutineHandle tick_;
    engine::RoutineHandle accelAnim_;
};
