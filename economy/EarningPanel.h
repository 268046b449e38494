#pragma once

#include <functional>
#include <memory>

#include "screens/RewardedVideo.h"

#include "core/BigNum.h"
#include "economy/HourlyEarnings.h"
#include "engine/time/RoutineHandle.h"

namespace engine {
class Node;
class Text;
class Slider;
}  // namespace engine

// Opens the hourly earnings (the main screen's earnings button).
void ShowEarningPanel();

// An hour of the companies' income for a watched video, then a cool-down that money can skip.
class EarningPanel {
public:
    explicit EarningPanel(engine::Node* transform);  // the "Prefabs/NX/earningPanel" clone
    ~EarningPanel();
    EarningPanel(const EarningPanel&) = delete;
    EarningPanel& operator=(const EarningPanel&) = delete;

    void Start();
    void Destroy();
    void OpenPanel();
    void ClosePanel();
    // The claim view or the resting view, as the cool-down says.
    void ChangeView();
    void ChangeCoolingTimeText();
    void OnButton();
    bool AdReward();
    // Ends the cool-down (paid for with money).
    void CleanCoolingTime();
    // Time away from the game, handed over on return.
    void SpendAway(double seconds);

    HourlyEarnings cooling;
    engine::Node* transform;
    int incomeTime = 0;
    int speedUpPrice = 0;
    Big income{0, 0};
    engine::Node* notInCoolingGroup = nullptr;
    engine::Node* inCoolingGroup = nullptr;
    engine::Node* overtime = nullptr;
    engine::Node* resttime = nullptr;
    engine::Node* adImg = nullptr;
    engine::Node* rocketImg = nullptr;
    engine::Node* ghostImg = nullptr;
    engine::Node* zzzImg = nullptr;
    engine::Text* incomeText = nullptr;
    engine::Text* coolingRemainingText = nullptr;
    engine::Text* btnText = nullptr;
    engine::Text* tipText = nullptr;
    engine::Slider* productSlider = nullptr;

private:
    void Tick();
    void SetEarningRed(bool shown);
    void StartRestAnim();
    void StopRestAnim();
    RewardedVideo video_;
    engine::RoutineHandle tick_;
    bool videoPending_ = false;
};

// The daily cash gift: a random amount of money for a watched video, once per appearance of
// the main screen's cash button.
class MoneyPanel {
public:
    explicit MoneyPanel(engine::Node* transform);  // the "Prefabs/moneyPanel" clone
    ~MoneyPanel();
    MoneyPanel(const MoneyPanel&) = delete;
    MoneyPanel& operator=(const MoneyPanel&) = delete;

    void OpenPanel();
    void OnVideo();
    bool AdReward();

    engine::Node* transform;
    // Run once the gift is paid: the main screen removes its button and this panel.
    std::function<void()> onPaid;

private:
    RewardedVideo video_;
    bool videoPending_ = false;
};
