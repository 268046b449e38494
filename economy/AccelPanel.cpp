/*
 * Runs a timed income boost: one count of seconds left drives the panel's clock and slider, the
 * icon and clock on the main screen, and the factor of 2 put on company output. Start restores the
 * saved time and applies the effects again, Tick counts down and takes them off at zero, and
 * Reward adds time and turns them on if they are off. isLaunch records whether the factor is
 * applied, so that it goes on and comes off once per boost. Companies must exist when Start runs,
 * or the factor has nothing to act on.
 */
#include "economy/AccelPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Command.h"
#include "core/LocalData.h"
#include "core/SavedValues.h"
#include "core/Model.h"
#include "core/Singleton.h"
#include "core/Tool.h"
#include "core/Tr.h"
#include "economy/GamePanel.h"
#include "economy/Companies.h"
#include "economy/EconomyEvents.h"
#include "economy/EconomyKeys.h"
#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/AdsController.h"
#include "screens/Require.h"
#include "screens/RewardedVideo.h"
#include "screens/View.h"
#include "tutorial/TutorialKeys.h"

namespace {

constexpr float kBoostFactor = 2.0f;
constexpr const char* kSaveKey = EconomyKeys::doubleIncomeTime;
// A video is offered only while it still adds at least this much: at the cap it would play for
// nothing.
constexpr float kLeastUsefulSeconds = 60.0f;
// Tutorial steps that give the first boost for free.
constexpr int kGuideFreeLabelStep = 13;
constexpr int kGuideFreeRewardStep = 14;

// Null while there is no view, so each caller checks the result before touching the main screen.
GamePanel* Game() {
    return View::instance != nullptr ? View::instance->gamePanel : nullptr;
}

}  // namespace

void ShowAccelPanel() {
    if (View::instance != nullptr && View::instance->accelPanel != nullptr) View::instance->accelPanel->OpenPanel();
}

AccelPanel::AccelPanel(engine::Node* transform) : transform(transform) {
    remainingTimeText = RequireComponent<engine::Text>(transform, "card/timeBox/remainingTimeText");
    productSlider = RequireComponent<engine::Slider>(transform, "card/timeBox/productSlider");
    videoBtn = RequireComponent<engine::Button>(transform, "card/videoBtn");
    adText = RequireComponent<engine::Text>(transform, "card/videoBtn/adText");
    adImg = RequireComponent<engine::Image>(transform, "card/videoBtn/adImg");
    closeBtn = RequireComponent<engine::Button>(transform, "card/closeBtn");

    RequireComponent<engine::Text>(transform, "card/ribbon/title")->SetText(Tr("双倍速度"));
    RequireComponent<engine::Text>(transform, "card/desc")
        ->SetText(Tr("开启双倍加速，使收益变为2倍，效果持续2小时"));
    RequireComponent<engine::Text>(transform, "card/effect/effectText")->SetText(Tr("所有公司收益"));
    RequireComponent<engine::Text>(transform, "card/effect/x2")->SetText("X2");
    RequireComponent<engine::Text>(transform, "card/tip")->SetText(Tr("双倍加速时间可累计最长10小时"));
    adText->SetText(Tr("开启"));

    videoBtn->AddListener([this] { OnVideo(); });
    // Closing without a running boost leaves accelRed showing on the main screen; with one running
    // it is hidden.
    closeBtn->AddListener([this] {
        SetAccelRed(!isLaunch);
        ClosePanel();
    });

    // The cap is read first because it bounds the saved time read next.
    MaxdoubleIncome = Model::instance->GetGlobal("doubleIncomeMax").AsInt();
    // Never more than the cap, never NaN: the clock text is made from it.
    remainingTime = SavedValues::ReadSavedFloat(kSaveKey, 0.0f, 0.0f, static_cast<float>(MaxdoubleIncome));
    ChangeRemainingTimeText();
    lastSec = sec;
    // The light behind the picture turns slowly (its tween dies with the panel).
    if (engine::Node* rays = transform->Find("card/rays")) {
        engine::Tweens::Rotate(rays, -360.0f, 12.0f).SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1);
    }
    transform->SetActive(false);
}

AccelPanel::~AccelPanel() {
    // The pending routine captures this, so it must not fire once the panel is gone.
    tick_.Stop();
}

// Picks up a boost left over from the last run. The output factor is held in memory by Companies
// and is not saved, so it has to be multiplied in again here while time remains. Call this once
// per run: a second call during a boost would multiply again and give 4 instead of 2.
void AccelPanel::Start() {
    if (GamePanel* game = Game()) GamePanelAccelImg = game->accelImg;
    ChangeRemainingTimeText();
    SetBar();
    lastSec = sec;
    if (remainingTime <= 0.0f) {
        isLaunch = false;
        SetAccelRed(true);
        ChangeAccelImg(false);
        ShowTimeOnMainScreen("");
    } else {
        isLaunch = true;
        MultiplyTempProduct(kBoostFactor);
        ChangeAccelImg(true);
        if (GamePanel* game = Game()) game->AnimSpeedAdd(kBoostFactor);
        ShowTimeOnMainScreen(TimeText());
    }
    // Stops an earlier countdown, so that two never run side by side and take off two seconds per
    // second.
    tick_.Stop();
    tick_ = engine::Routines::After(
        1.0f, [this] { Tick(); }, transform);
}

void AccelPanel::Destroy() {
    tick_.Stop();
}

// Without a boost the count goes on falling below zero, to -1, -2 and so on. The displays clamp
// it, and Reward sets it back to zero before adding.
void AccelPanel::Tick() {
    tick_ = engine::Routines::After(
        1.0f, [this] { Tick(); }, transform);
    remainingTime -= 1.0f;
    if (remainingTime <= 0.0f) {
        // The ending runs once, on the tick that reaches zero: isLaunch is cleared below, so later
        // ticks with the count still under zero do not halve the output again.
        if (isLaunch) {
            ChangeAccelImg(false);
            productSlider->SetValue(0.0f);
            LocalData::SetFloat(kSaveKey, remainingTime);
            SetAccelRed(true);
            isLaunch = false;
            // Undoes the doubling done by Start or Reward and leaves other factors held in
            // TempProduct in place.
            MultiplyTempProduct(1.0f / kBoostFactor);
            if (GamePanel* game = Game()) game->AnimSpeedRemove(kBoostFactor);
        }
        remainingTimeText->SetText("");
        ShowTimeOnMainScreen("");
    } else {
        ChangeRemainingTimeText();
        ShowTimeOnMainScreen(TimeText());
    }
    // Saves about every five seconds rather than on each tick: from lastSec 57 the save comes when
    // sec is 52. The wrap at the minute also counts, since going from 2 to 59 is a difference of
    // 57.
    if (std::abs(sec - lastSec) > 4) {
        lastSec = sec;
        LocalData::SetFloat(kSaveKey, remainingTime);
    }
    SetBar();
    // An open panel follows the countdown, so the button drops its cap label once enough time has
    // run off.
    if (transform->ActiveSelf()) ShowVideoButton();
}

// Extends the boost by one reward, up to the cap. With a cap of 36000 and 7200 per reward, 30000
// left becomes 36000 and not 37200. The factor and animation speed are added only when no boost
// runs, so a second reward lengthens the boost without stacking it.
void AccelPanel::Reward() {
    if (!isLaunch) {
        MultiplyTempProduct(kBoostFactor);
        if (GamePanel* game = Game()) game->AnimSpeedAdd(kBoostFactor);
    }
    // Idle ticks leave a negative count; without this line, 500 idle seconds would be taken off
    // the new reward.
    if (remainingTime <= 0.0f) remainingTime = 0.0f;
    const float added =
        remainingTime + static_cast<float>(Model::instance->GetGlobal("doubleIncome").AsInt());
    remainingTime = std::min(added, static_cast<float>(MaxdoubleIncome));
    isLaunch = true;
    ChangeAccelImg(true);
    // Saved at once, because the periodic save in Tick may be seconds away.
    LocalData::SetFloat(kSaveKey, remainingTime);
    // Show the new time at once rather than at the next tick.
    ChangeRemainingTimeText();
    // TimeText prints the hour, min and sec set by ChangeRemainingTimeText, so that call has to
    // come first.
    ShowTimeOnMainScreen(TimeText());
    SetBar();
    ShowVideoButton();
    Emit<Events::TaskActivationDoubleSpeed>(1);
}

void AccelPanel::AdReward() {
    Reward();
    Singleton<AdsController>::Instance().AdsCallback(AdsController::AdPos::Accel);
}

// Charges the time away against the boost and brings the main screen's animation speed in line.
// The output factor is left alone: with 100 seconds left and 300 away the count becomes -200, and
// the next Tick sees it below zero and takes the factor off.
void AccelPanel::ChangeSpeedAnim() {
    remainingTime -= offlineTime;
    // Cleared so that a second call does not charge the same absence twice.
    offlineTime = 0.0f;
    LocalData::SetFloat(kSaveKey, remainingTime);
    GamePanel* game = Game();
    if (game == nullptr) return;
    const bool listed =
        std::find(game->AnimSpeed.begin(), game->AnimSpeed.end(), kBoostFactor) != game->AnimSpeed.end();
    if (remainingTime > 0.0f) {
        if (!listed) game->AnimSpeedAdd(kBoostFactor);
    } else if (listed) {
        game->AnimSpeedRemove(kBoostFactor);
    }
}

// Splits the time for TimeText: 3725 seconds gives hour 1, min 2 and sec 5, printed as 01:02:05.
// Tick's periodic save also relies on the sec set here.
void AccelPanel::ChangeRemainingTimeText() {
    // Time below zero (no boost running) shows as zero rather than as negative parts.
    const float t = std::max(remainingTime, 0.0f);
    sec = static_cast<int>(std::fmod(t, 60.0f));
    min = static_cast<int>(std::fmod(t / 60.0f, 60.0f));
    hour = static_cast<int>(t / 3600.0f);
    remainingTimeText->SetText(TimeText());
}

std::string AccelPanel::TimeText() const {
    return fmt::format("{:02}:{:02}:{:02}", hour, min, sec);
}

void AccelPanel::ChangeAccelImg(bool isShow) {
    if (GamePanelAccelImg == nullptr) {
        if (GamePanel* game = Game()) GamePanelAccelImg = game->accelImg;
    }
    engine::Image* image = GamePanelAccelImg;
    if (image == nullptr) return;
    engine::Node* icon = image->node;
    // The throb loops without end, so it is stopped and the size restored first; a reward during a
    // boost then starts from normal size and not from the middle of a swing.
    engine::Tweens::Kill(icon);
    icon->rect.localScale = {1.0f, 1.0f};
    icon->rect.rotationZ = 0.0f;
    if (isShow) {
        // The running boost: the icon throbs and rocks.
        engine::Tweens::Scale(icon, 1.15f, 0.3f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    } else {
        image->SetSprite("accelSpr");
    }
    image->SetNativeSize();
}

// The tutorial step is tested before the cap, so the guided reward is paid and the panel closed
// even when the time is full.
void AccelPanel::OnVideo() {
    if (LocalData::GetInt(TutorialKeys::guide) == kGuideFreeRewardStep) {
        Reward();
        SetAccelRed(!isLaunch);
        ClosePanel();
        return;
    }
    if (AtCap()) {
        // Nothing left to add: say so rather than play a video for a few seconds of boost.
        if (View::instance != nullptr) View::instance->ShowWordWarn(Tr("双倍加速时间已达上限"));
        return;
    }
    video_.Play(AdsController::AdPos::Accel, [this] {
        Reward();
        return true;
    });
}

void AccelPanel::OpenPanel() {
    SendCommand(Notifier(Command::OpenPanel, transform));
    // Needed on opening, because Tick leaves the button alone while the panel is hidden.
    ShowVideoButton();
}

// With a cap of 36000, a video is still offered at 35940 seconds left and refused at 35941.
bool AccelPanel::AtCap() const {
    return remainingTime > static_cast<float>(MaxdoubleIncome) - kLeastUsefulSeconds;
}

void AccelPanel::ShowVideoButton() {
    // The tutorial's boost is free from the step that opens the panel to the one that claims it.
    const int guide = LocalData::GetInt(TutorialKeys::guide);
    const bool free = guide == kGuideFreeLabelStep || guide == kGuideFreeRewardStep;
    const bool full = !free && AtCap();
    adText->SetText(free ? Tr("免费领取") : full ? Tr("已达上限") : Tr("开启"));
    // With the icon hidden the label sits at 0; with it shown the label moves 70 aside.
    adText->node->rect.anchoredPosition.x = free || full ? 0.0f : 70.0f;
    adImg->node->SetActive(!free && !full);
}

void AccelPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

void AccelPanel::SetBar() {
    // A cap of zero gives an empty bar instead of a division by zero.
    const float bar = MaxdoubleIncome > 0 ? remainingTime / static_cast<float>(MaxdoubleIncome) : 0.0f;
    productSlider->SetValue(std::max(bar, 0.0f));
}

void AccelPanel::SetAccelRed(bool shown) {
    GamePanel* game = Game();
    if (game != nullptr && game->accelRed != nullptr) game->accelRed->SetActive(shown);
}

void AccelPanel::MultiplyTempProduct(float factor) {
    if (Companies::instance != nullptr) Companies::instance->MultiplyTempProduct(factor);
}

void AccelPanel::ShowTimeOnMainScreen(const std::string& text) {
    // The main screen's clock shows only while a boost runs.
    GamePanel* game = Game();
    if (game == nullptr || game->accelTimeText == nullptr) return;
    game->accelTimeText->SetText(text);
    // Callers pass an empty text to hide the clock.
    game->accelTimeText->node->SetActive(!text.empty());
}
