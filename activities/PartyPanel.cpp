/*
 * Runs the party screen: the main card, the window for choosing a party, the success window, the
 * cool-down clock and the sixty-second frenzy. A tap on the start button opens the choice, and
 * PartyReward then holds the party with the stored preview, shows the result and starts both the
 * cool-down and the frenzy. UpdateGoldHandler decides whether the start button is grey, from the
 * gold threshold and from whether the cooling panel is visible. For that reason the cooling panel
 * has to be shown or hidden before the handler is called. Timers and button listeners point back
 * at this object.
 */
#include "activities/PartyPanel.h"

#include <fmt/format.h>

#include "core/Command.h"
#include "core/Model.h"
#include "core/Tool.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "economy/EconomyEvents.h"
#include "economy/MainScreenParts.h"
#include "economy/TimeReduction.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {
constexpr float kFrenzySeconds = 60.0f;
// StartFrenzy multiplies this in and EndFrenzy multiplies by its inverse. Both must use the same
// constant, or the companies would keep a leftover factor.
constexpr float kFrenzyFactor = 10.0f;
constexpr float kFrenzyAnimSpeed = 5.0f;
constexpr float kScreenHeight = 1920.0f;

engine::Text* Label(engine::Node* root, const std::string& path, const char* text) {
    engine::Text* t = RequireComponent<engine::Text>(root, path);
    t->SetText(Tr(text));
    return t;
}

void Open(engine::Node* panel) {
    SendCommand(Notifier(Command::OpenPanel, panel));
}

void Close(engine::Node* panel) {
    SendCommand(Notifier(Command::ClosePanel, panel));
}
}  // namespace

void ShowPartyPanel() {
    if (View::instance != nullptr && View::instance->partyPanel != nullptr) View::instance->partyPanel->OpenPanel();
}

// party is built in the initializer list because the start window's text below already needs its
// config. The listeners capture this, so the panel must stay at one address while its buttons can
// be pressed.
PartyPanel::PartyPanel(engine::Node* root, const Model& model) : transform(root), party(model) {
    engine::Node* card = RequireNode(transform, "card");
    Label(card, "ribbon/title", "晚宴");
    Label(card, "honor/caption", "当前知名度：");
    Label(card, "rate/caption", "收益加成：");
    RequireComponent<engine::Text>(card, "desc")
        ->SetText(Tr("举办宴会将提高知名度，增加公司赚钱速度！\n 宴会举办成功后将获得<color=#EC0907>持续60秒</color> "
                     "的狂欢效果，<color=#EC0907>全体公司收益X10</color> \n举办宴会后将<color=#EC0907>重置你的投资</color>"));
    honorText = RequireComponent<engine::Text>(card, "honor/value");
    rateText = RequireComponent<engine::Text>(card, "rate/value");
    rewardCaption = RequireComponent<engine::Text>(card, "reward/caption");
    rewardText = RequireComponent<engine::Text>(card, "reward/text");
    rewardGold = RequireNode(card, "reward/gold");
    incomeCaption = RequireComponent<engine::Text>(card, "income/caption");
    incomeText = RequireComponent<engine::Text>(card, "income/text");
    Label(card, "startBtn/label", "举办");
    Label(card, "startBtn/gray/label", "举办");
    startGray = RequireNode(card, "startBtn/gray");
    coolingPanel = RequireNode(card, "coolingPanel");
    coolingText = RequireComponent<engine::Text>(card, "coolingPanel/time");
    Label(card, "coolingPanel/speedUpBtn/label", "加速");
    speedUpAd = RequireNode(card, "coolingPanel/speedUpBtn/adIcon");
    RequireComponent<engine::Button>(card, "closeBtn")->AddListener([this] { ClosePanel(); });
    RequireComponent<engine::Button>(card, "startBtn")->AddListener([this] { OnStartClick(); });
    RequireComponent<engine::Button>(card, "coolingPanel/speedUpBtn")->AddListener([this] { OnSpeedUpClick(); });

    startPanel = RequireNode(transform, "startPanel");
    Label(startPanel, "card/ribbon/title", "举办宴会");
    RequireComponent<engine::Text>(startPanel, "card/text")
        ->SetText(fmt::format(fmt::runtime(Tr("老板，豪华盛宴能让产能增加{0}倍哦！")), party.Config().luxuryText));
    Label(startPanel, "card/ordinaryBtn/label", "普通盛宴");
    Label(startPanel, "card/luxuryBtn/label", "豪华盛宴");
    RequireComponent<engine::Button>(startPanel, "card/closeBtn")->AddListener([this] { Close(startPanel); });
    RequireComponent<engine::Button>(startPanel, "card/ordinaryBtn")->AddListener([this] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        PartyReward(0);
    });
    RequireComponent<engine::Button>(startPanel, "card/luxuryBtn")->AddListener([this] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        // The luxury party is held in the video's callback, not by the tap itself; the ordinary
        // one above is held at once.
        luxuryVideo_.Play(AdsController::AdPos::Party, [this] {
            PartyReward(1);
            return true;
        });
    });

    successPanel = RequireNode(transform, "successPanel");
    Label(successPanel, "card/ribbon/title", "举办成功");
    Label(successPanel, "card/bonus/caption", "收益加成：");
    Label(successPanel, "card/honor/caption", "当前知名度：");
    successBonus = RequireComponent<engine::Text>(successPanel, "card/bonus/value");
    successHonor = RequireComponent<engine::Text>(successPanel, "card/honor/value");
    successText = RequireComponent<engine::Text>(successPanel, "card/text");
    doubleMark = RequireNode(successPanel, "card/double");
    RequireComponent<engine::Button>(successPanel, "card/closeBtn")->AddListener([this] { Close(successPanel); });

    // The rays are optional, looked up with Find and skipped when absent, unlike the required
    // nodes above. A relative, linear full turn ends where it began, so the endless loop shows no
    // jump.
    for (const char* rays : {"card/rays", "successPanel/card/rays"})
        if (engine::Node* n = transform->Find(rays))
            engine::Tweens::Rotate(n, -360.0f, 14.0f).SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1);

    honorText->SetText(BigNum::Show(party.Honor()));
    startPanel->SetActive(false);
    successPanel->SetActive(false);
    coolingPanel->SetActive(false);
    transform->SetActive(false);
}

// The timers' callbacks capture this, so they must not outlive the panel.
PartyPanel::~PartyPanel() {
    countdown_.Stop();
    for (Frenzy& f : frenzies_) f.timer.Stop();
}

// The order matters. UpdateGoldHandler prints the preview and the income text that UpdateShow
// fills, and it reads the cooling panel that CoolingTime shows or hides, so it comes after all
// three.
void PartyPanel::Start() {
    preview = party.MakePreview();
    UpdateShow();
    CoolingTime();
    if (Wallet::instance) UpdateGoldHandler(Wallet::instance->Gold());
    subscriptions_.Listen<Events::UpdateGold>(this, &PartyPanel::UpdateGoldHandler);
}

void PartyPanel::Destroy() {
    countdown_.Stop();
}

void PartyPanel::OpenPanel() {
    Open(transform);
    // Taken afresh at each opening, since gold earned while the panel was closed changes the honor
    // on offer. The same values are later passed to Hold.
    preview = party.MakePreview();
    if (Wallet::instance) UpdateGoldHandler(Wallet::instance->Gold());
    UpdateShow();
}

void PartyPanel::ClosePanel() {
    Close(transform);
}

// The visibility of the grey overlay is itself the state, with no separate flag to keep in step.
// Cooling does the same with its panel.
bool PartyPanel::StartGrey() const {
    return startGray->ActiveSelf();
}

bool PartyPanel::Cooling() const {
    return coolingPanel->ActiveSelf();
}

void PartyPanel::SetPartyDot(bool shown) {
    MainScreenParts::Show(MainScreenPart::partyRed, shown);
}

// The amount passed in is ignored: the threshold is compared with lifetime gold, not with gold in
// hand. The button and the red dot are updated even while the panel is hidden, the texts only
// while it is active.
void PartyPanel::UpdateGoldHandler(const Big& /*gold*/) {
    const bool reached = party.Reached();
    const bool grey = !reached || Cooling();
    startGray->SetActive(grey);
    // The dot is only switched on here, and only while the panel is closed; PartyReward switches
    // it off.
    if (reached && !Cooling() && !transform->ActiveSelf()) {
        engine::Node* dot = MainScreenParts::Get(MainScreenPart::partyRed);
        if (dot && !dot->ActiveSelf()) SetPartyDot(true);
    }
    if (!transform->ActiveSelf()) return;
    const Big total = Wallet::instance ? Wallet::instance->TotalGold() : Big{0, 0};
    const Big need = party.PartyGold();
    // With 500 needed and 300 earned, the card shows the missing 200 with the gold icon. At 500 or
    // more it shows the honor to be gained instead.
    if (BigNum::CompareTo(need, total) > 0) {
        rewardCaption->SetText(Tr("还需赚"));
        rewardText->SetText(BigNum::Show(BigNum::Subtract(need, total)));
        rewardGold->SetActive(true);
    } else {
        rewardCaption->SetText(Tr("可获得"));
        rewardText->SetText("x" + BigNum::Show(preview.getHonor));
        rewardGold->SetActive(false);
    }
    // Grey also covers a cool-down with the threshold already reached; the card then names the
    // honor on offer but still shows the current income.
    if (grey) {
        incomeCaption->SetText(Tr("当前收益"));
        incomeText->SetText(fmt::format("{}/{}", producePerSec, "s"));
    } else {
        incomeCaption->SetText(Tr("收益将"));
        incomeText->SetText("x" + PartyRules::RateText(preview.incomeRate));
    }
}

void PartyPanel::UpdateShow() {
    // The income of one second, kept as text so that a gold update need not compute it again.
    if (Companies::instance) producePerSec = BigNum::Show(Companies::instance->Income(1));
    rateText->SetText("x" + BigNum::Show(party.PartyTotalRate()));
    honorText->SetText(BigNum::Show(party.Honor()));
}

void PartyPanel::OnStartClick() {
    // The overlay alone marks the button as unavailable, so the tap has to be refused here.
    if (StartGrey()) return;
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    Open(startPanel);
}

void PartyPanel::PartyReward(int type) {
    // Hold comes first, since the honor and total rate shown below are read back from what it
    // saved. The returned factor already includes the choice of party, so the success window does
    // not use the preview's rate.
    const Big f = party.Hold(type, preview);
    doubleMark->SetActive(type == 1);
    const std::string rate = PartyRules::RateText(f);
    successBonus->SetText("x" + rate);
    successText->SetText(fmt::format(fmt::runtime(Tr("老板，本次宴会举办的十分成功！所有产业收益速度飙升了{0}倍！")), rate));
    successHonor->SetText(BigNum::Show(party.Honor()));
    UpdateShow();
    Close(startPanel);
    Open(successPanel);
    // Must precede the gold update at the end, which greys the button only if the cooling panel is
    // visible.
    CoolingTime();
    coolingText->SetText(PartyRules::CoolingText(party.Config().coolDown));
    SetPartyDot(false);
    StartFrenzy();
    // The next preview waits for the next opening; the button greys with the cool-down.
    if (Wallet::instance) UpdateGoldHandler(Wallet::instance->Gold());
}

void PartyPanel::StartFrenzy() {
    Frenzy f;
    // The effects hang on the main view when there is one, not on this panel, so closing the panel
    // does not hide them.
    engine::Node* screen = View::instance != nullptr ? View::instance->transform : transform->Parent();
    f.rain = engine::Templates::Instantiate("Prefabs/Effect/goldLoopRain", screen);
    f.rain->rect.anchoredPosition = {0.0f, kScreenHeight * 0.5f};
    for (int i = 0; i < f.rain->ChildCount(); ++i) {
        engine::Node* coin = f.rain->Child(i);
        // Spreads the coins so that they do not fall as one sheet. Coin 7 falls 2200 + 2 * 60 =
        // 2320 units in 2.4 + 3 * 0.3 = 3.3 seconds.
        const float fall = 2200.0f + static_cast<float>(i % 5) * 60.0f;
        engine::Tweens::AnchorPosY(coin, -fall, 2.4f + static_cast<float>(i % 4) * 0.3f)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
    }
    f.congratulation = engine::Templates::Instantiate("Prefabs/Effect/congratulation", screen);
    // Below the success window, so its words stay readable.
    f.congratulation->rect.anchoredPosition = {0.0f, -700.0f};
    if (engine::Node* rays = f.congratulation->Find("rays"))
        engine::Tweens::Rotate(rays, -360.0f, 8.0f).SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1);
    // Yoyo runs the scaling back again, so the mark pulses instead of jumping to its first size.
    if (engine::Node* x10 = f.congratulation->Find("x10"))
        engine::Tweens::Scale(x10, 1.15f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    // Speed and income are raised per frenzy and taken back per frenzy in EndFrenzy, so frenzies
    // that overlap add up and end one at a time.
    MainScreenParts::AnimSpeedAdd(kFrenzyAnimSpeed);
    if (Companies::instance) Companies::instance->MultiplyTempProduct(kFrenzyFactor);
    // Game time: the frenzy stands still while the app is paused, and each party's ends alone.
    f.timer = engine::Routines::After(kFrenzySeconds, [this] { EndFrenzy(); }, screen);
    frenzies_.push_back(f);
}

// The callback does not say which frenzy ended. Each lasts the same time and new ones join at the
// back, so the front one is the oldest and the next to end; a different duration for one of them
// would break this.
void PartyPanel::EndFrenzy() {
    if (frenzies_.empty()) return;
    Frenzy f = std::move(frenzies_.front());
    frenzies_.erase(frenzies_.begin());
    // The effect nodes belong to this frenzy alone, so a later one keeps its own rain.
    if (f.rain) f.rain->Destroy();
    if (f.congratulation) f.congratulation->Destroy();
    MainScreenParts::AnimSpeedRemove(kFrenzyAnimSpeed);
    if (Companies::instance) Companies::instance->MultiplyTempProduct(1.0f / kFrenzyFactor);
}

void PartyPanel::CoolingTime() {
    // Before the first party there is nothing to wait for, and the panel stays hidden as the
    // constructor left it.
    if (party.PartyCount() <= 0) return;
    coolingTimer = party.CoolingLeft();
    if (coolingTimer <= 0) {
        coolingPanel->SetActive(false);
        return;
    }
    // The video icon appears only while today's free skip is unused; without it the button leads
    // to the paid skip.
    speedUpAd->SetActive(party.AdSkipFree());
    coolingPanel->SetActive(true);
    coolingText->SetText(PartyRules::CoolingText(coolingTimer));
    // An earlier countdown must be stopped first, or two chains would each take a second off and
    // the clock would run at double speed.
    countdown_.Stop();
    countdown_ = engine::Routines::After(1.0f, [this] { Countdown(); }, View::instance ? View::instance->transform : nullptr);
}

// A one-shot timer that arms itself again. It counts ticks and does not read the clock: from 2 it
// shows 1, then 0, and the third tick hides the panel and frees the button if the gold suffices.
void PartyPanel::Countdown() {
    if (coolingTimer <= 0) {
        coolingPanel->SetActive(false);
        if (Wallet::instance) UpdateGoldHandler(Wallet::instance->Gold());
        return;
    }
    coolingTimer -= 1;
    coolingText->SetText(PartyRules::CoolingText(coolingTimer));
    countdown_ = engine::Routines::After(1.0f, [this] { Countdown(); }, View::instance ? View::instance->transform : nullptr);
}

void PartyPanel::OnSpeedUpClick() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    if (!party.AdSkipFree()) {
        // The price follows from the seconds left at the moment of the tap. The cool-down is
        // removed through the callback, not by opening this panel.
        ShowReduceTimePanel(TimeReduction::Currency::money, Big{0, 0},
                            PartyRules::SkipPrice(coolingTimer, party.Config().cashPerMinute), [this] { RemoveCooling(); });
        return;
    }
    // The day's free skip is marked as used only in the callback, so merely starting a video does
    // not spend it.
    coolingVideo_.Play(AdsController::AdPos::PartyCooling, [this] {
        RemoveCooling();
        party.MarkAdSkip();
        return true;
    });
}

void PartyPanel::RemoveCooling() {
    // The saved moment is moved as well as the local counter; otherwise the next CoolingTime would
    // read the old moment and bring the wait back.
    party.RemoveCooling();
    coolingTimer = 0;
    countdown_.Stop();
    // Hidden before the gold update, which would otherwise still see a cool-down and leave the
    // button grey.
    coolingPanel->SetActive(false);
    if (Wallet::instance) UpdateGoldHandler(Wallet::instance->Gold());
}
