/*
 * Runs two reward windows: one pays a stretch of the companies' income for a video and then rests
 * on a cool-down, the other pays a random sum of money for a video. In the first, a one-second
 * routine moves the cool-down and the view follows its claimable state; its button starts a video
 * while a claim is ready and offers to end the rest for money otherwise. Both windows raise a
 * pending flag when a video is requested and lower it at the first report they accept, so one
 * request pays at most once.
 */
#include "economy/EarningPanel.h"

#include <fmt/format.h>

#include "progression/DailyTaskEvents.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "core/Command.h"
#include "core/FormatText.h"
#include "economy/Companies.h"
#include "economy/TimeReduction.h"
#include "economy/Wallet.h"
#include "screens/Music.h"
#include "economy/MainScreenParts.h"
#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/AdsController.h"
#include "screens/CurrencyAnim.h"
#include "screens/RainWarn.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {

// Reads a whole number from the global table. A missing key, or a value whose conversion throws,
// gives the fallback; a negative value gives 0, so -5 reads as 0 whatever the fallback is.
int GlobalCount(const char* key, int fallback) {
    auto it = Model::instance->globalDic.find(key);
    if (it == Model::instance->globalDic.end()) return fallback;
    try {
        return std::max(0, it->second.AsInt());
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

// --- hourly earnings --------------------------------------------------------------------------

void ShowEarningPanel() {
    if (View::instance != nullptr && View::instance->earningPanel != nullptr) View::instance->earningPanel->OpenPanel();
}

// The parts of the panel are looked up once here and used by the other methods without a null
// check, so a renamed node in the prefab must be renamed here too.
EarningPanel::EarningPanel(engine::Node* transform)
    : cooling(GlobalCount("incomeCd", 3600)), transform(transform) {
    notInCoolingGroup = RequireNode(transform, "card/notInCoolingGroup");
    inCoolingGroup = RequireNode(transform, "card/inCoolingGroup");
    overtime = RequireNode(transform, "card/overtime");
    resttime = RequireNode(transform, "card/resttime");
    ghostImg = RequireNode(transform, "card/resttime/ghost");
    zzzImg = RequireNode(transform, "card/resttime/zzz");
    adImg = RequireNode(transform, "card/btn/adImg");
    rocketImg = RequireNode(transform, "card/btn/rocketImg");
    incomeText = RequireComponent<engine::Text>(transform, "card/notInCoolingGroup/incomeRow/incomeText");
    coolingRemainingText = RequireComponent<engine::Text>(transform, "card/inCoolingGroup/coolingRemainingText");
    productSlider = RequireComponent<engine::Slider>(transform, "card/inCoolingGroup/productSlider");
    btnText = RequireComponent<engine::Text>(transform, "card/btn/btnText");
    tipText = RequireComponent<engine::Text>(transform, "card/tip");
    RequireComponent<engine::Button>(transform, "card/btn")->AddListener([this] { OnButton(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    // The seconds of income one claim pays: the gold per second is multiplied by this, so 3600
    // pays one hour.
    incomeTime = GlobalCount("incomeTime", 3600);
    speedUpPrice = GlobalCount("speedUpPrice", 0);
    cooling.Load();
    transform->SetActive(false);
}

// The waiting tick holds a bare pointer to this panel, so it must not outlive it.
EarningPanel::~EarningPanel() {
    tick_.Stop();
}

// Draws the view at once instead of a second later. The old tick is stopped before a new one is
// made, so a repeated call does not leave two of them counting the same rest.
void EarningPanel::Start() {
    ChangeView();
    tick_.Stop();
    tick_ = engine::Routines::After(1.0f, [this] { Tick(); }, transform);
}

void EarningPanel::Destroy() {
    tick_.Stop();
    StopRestAnim();
}

// Arms the next tick before anything else, because the early return of the claimable state would
// otherwise end the chain and the next rest would never count down.
void EarningPanel::Tick() {
    tick_ = engine::Routines::After(1.0f, [this] { Tick(); }, transform);
    if (cooling.Claimable()) {
        coolingRemainingText->SetText("");
        return;
    }
    // Only a true result redraws the whole view. On an ordinary second just the clock changes,
    // since ChangeView would restart the rest animation each time.
    if (cooling.Tick())
        ChangeView();
    else
        ChangeCoolingTimeText();
    productSlider->SetValue(cooling.Progress());
}

// Redraws only when the time away changed the claimable state. If the rest goes on, the clock and
// the slider catch up at the next tick.
void EarningPanel::SpendAway(double seconds) {
    const bool was = cooling.Claimable();
    cooling.SpendAway(seconds);
    if (cooling.Claimable() != was) ChangeView();
}

// The command goes out before ChangeView because the view reads whether the panel is active to
// decide on the notice dot.
void EarningPanel::OpenPanel() {
    income = Companies::instance->Income(1);
    SendCommand(Notifier(Command::OpenPanel, transform));
    ChangeView();
}

// Sets the dot from the cool-down itself, making up for the dot that ChangeView holds back while
// the panel is in front.
void EarningPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
    StopRestAnim();
    SetEarningRed(cooling.Claimable());
}

// Sets each part from one reading of the cool-down, so the claim view and the resting view cannot
// show together. The claim view takes the income afresh: 20 gold a second with an incomeTime of
// 3600 shows 72000.
void EarningPanel::ChangeView() {
    const bool claimable = cooling.Claimable();
    notInCoolingGroup->SetActive(claimable);
    inCoolingGroup->SetActive(!claimable);
    adImg->SetActive(claimable);
    rocketImg->SetActive(!claimable);
    overtime->SetActive(claimable);
    resttime->SetActive(!claimable);
    if (claimable) {
        income = Companies::instance->Income(1);
        incomeText->SetText(BigNum::Show(BigNum::Multiply(income, static_cast<float>(incomeTime))));
        btnText->SetText(Tr("领取"));
        tipText->SetText("");
        StopRestAnim();
        // The dot waits while the panel itself is in front of the player.
        SetEarningRed(!transform->ActiveSelf());
    } else {
        btnText->SetText(Tr("加速"));
        tipText->SetText(FormatText(Tr("花费{0}钞票立即恢复"), speedUpPrice));
        ChangeCoolingTimeText();
        productSlider->SetValue(cooling.Progress());
        StartRestAnim();
        SetEarningRed(false);
    }
}

void EarningPanel::ChangeCoolingTimeText() {
    coolingRemainingText->SetText(cooling.ClockText());
}

// Kills the running tweens and puts both images back at their starting points, so that a swing cut
// off midway does not shift the next one. The ghost moves 50 up and down, the zzz 30 sideways and
// 30 up.
void EarningPanel::StartRestAnim() {
    StopRestAnim();
    ghostImg->rect.anchoredPosition = {-35, 137};
    engine::Tweens::AnchorPosY(ghostImg, 187, 0.3f).SetLoops(-1, engine::LoopType::Yoyo);
    zzzImg->rect.anchoredPosition = {62, 130};
    engine::Tweens::AnchorPos(zzzImg, {92, 160}, 0.2f).SetLoops(-1, engine::LoopType::Yoyo);
}

void EarningPanel::StopRestAnim() {
    engine::Tweens::Kill(ghostImg);
    engine::Tweens::Kill(zzzImg);
}

// One button with two uses, chosen by the cool-down at the moment of the tap: a video while a
// claim is ready, the speed-up window during the rest.
void EarningPanel::OnButton() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    if (cooling.Claimable()) {
        // Before the first company opens an hour of income is nothing: no video is asked for and
        // the rest does not begin.
        if (BigNum::CompareTo(income, Big{0, 0}) <= 0) {
            if (View::instance != nullptr) View::instance->ShowWordWarn(Tr("开一家公司才有收益"));
            return;
        }
        // Raised before Play, so that a report arriving during the call itself would already be
        // accepted.
        videoPending_ = true;
        video_.Play(AdsController::AdPos::Earning, [this] { return AdReward(); });
        return;
    }
    // Skipping the rest costs money, asked in the speed-up window.
    ShowReduceTimePanel(TimeReduction::Currency::money, Big{0, 0}, speedUpPrice, [this] { CleanCoolingTime(); });
}

bool EarningPanel::AdReward() {
    // One video, one claim: a second report, or one after the rest began, pays nothing.
    if (!videoPending_ || !cooling.Claimable()) return false;
    videoPending_ = false;
    // Uses the income read at the last claim view, so the payment equals the amount on screen even
    // if the rates have changed since.
    const Big paid = BigNum::Multiply(income, static_cast<float>(incomeTime));
    // The rest begins before ChangeView runs below, which reads the cool-down to pick the view.
    cooling.Claimed();
    Wallet::instance->AddGold(paid);
    if (View* view = View::instance) {
        if (view->goldAnim != nullptr) view->goldAnim->PlayRain();
        if (view->rainWarn != nullptr)
            view->rainWarn->ShowWarn(RewardWarn::Currency::gold, BigNum::Show(paid), RewardWarn::Currency::gold, "");
    }
    ChangeView();
    Emit<Events::TaskFinishIncome>(1);
    return true;
}

// Takes no money itself: it is the callback handed to the speed-up window in OnButton.
void EarningPanel::CleanCoolingTime() {
    cooling.Clean();
    ChangeView();
}

void EarningPanel::SetEarningRed(bool shown) {
    MainScreenParts::Show(MainScreenPart::earningRed, shown);
}

// --- daily cash -------------------------------------------------------------------------------

MoneyPanel::MoneyPanel(engine::Node* transform) : transform(transform) {
    auto range = [](const char* key) {
        auto it = Model::instance->globalDic.find(key);
        return DailyCash::Range(it != Model::instance->globalDic.end() ? it->second.param1 : "");
    };
    // This entry feeds the label; the draw in AdReward reads dailyCash2.
    const std::pair<int, int> shown = range("dailyCash1");
    RequireComponent<engine::Text>(transform, "card/amount")
        ->SetText(fmt::format("{} <b><color=red>{}-{}</color></b>", Tr("随机获得"), shown.first, shown.second));
    RequireComponent<engine::Button>(transform, "card/btn")->AddListener([this] { OnVideo(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] {
        SendCommand(Notifier(Command::ClosePanel, this->transform));
    });
    transform->SetActive(false);
}

MoneyPanel::~MoneyPanel() = default;

void MoneyPanel::OpenPanel() {
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void MoneyPanel::OnVideo() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    videoPending_ = true;
    video_.Play(AdsController::AdPos::DailyMoney, [this] { return AdReward(); });
}

// Returns true only when the gift was paid. The pending flag is the one guard here, and it is
// lowered before the money is added.
bool MoneyPanel::AdReward() {
    if (!videoPending_) return false;
    videoPending_ = false;
    auto it = Model::instance->globalDic.find("dailyCash2");
    const int amount = DailyCash::Draw(DailyCash::Range(it != Model::instance->globalDic.end() ? it->second.param1 : ""));
    Wallet::instance->AddMoney(amount);
    if (View* view = View::instance) {
        if (view->moneyAnim != nullptr) view->moneyAnim->PlayRain();
        if (view->rainWarn != nullptr)
            view->rainWarn->ShowWarn(RewardWarn::Currency::money, std::to_string(amount), RewardWarn::Currency::money,
                                     "");
        view->ShowRewardWarn(RewardWarn::Currency::money, std::to_string(amount), Tr("恭喜获得"));
    }
    // Sent while the panel surely still exists, as the callback at the end may destroy it together
    // with its node.
    SendCommand(Notifier(Command::ClosePanel, transform));
    DailyCash::Taken();
    // Last: the main screen may destroy this panel.
    if (onPaid) onPaid();
    return true;
}
