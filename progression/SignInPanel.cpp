/*
 * Shows the two sign-in rewards, plays their videos and pays them out, leaving the rules on hours,
 * days and flags to SignIn. A tap goes through OnVideo to SignIn::BeginVideo and the video player,
 * whose callback AdReward asks FinishVideo what is owed before it touches the wallet. A timer that
 * re-arms itself each second keeps either the open screen or the red dot in step with the clock.
 * The model must exist before the panel is built, since the constructor reads its globals.
 */
#include "progression/SignInPanel.h"

#include "progression/DailyTaskEvents.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "core/Command.h"
#include "core/FormatText.h"
#include "economy/Companies.h"
#include "economy/Wallet.h"
#include "screens/Music.h"
#include "economy/MainScreenParts.h"
#include "engine/scene/Node.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AdsController.h"
#include "screens/CurrencyAnim.h"
#include "screens/RainWarn.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {

int Hour() {
    return engine::DeviceClock::NowLocal().hour;
}

// A Global read as a whole number of at least 0 (a bad value pays nothing rather than stopping
// the game).
int GlobalCount(const char* key) {
    auto it = Model::instance->globalDic.find(key);
    if (it == Model::instance->globalDic.end()) return 0;
    try {
        // A negative count is raised to 0, and a value that AsInt cannot convert throws and also
        // ends as 0.
        return std::max(0, it->second.AsInt());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void ShowSignInPanel() {
    if (View::instance != nullptr && View::instance->signInPanel != nullptr) View::instance->signInPanel->OpenPanel();
}

SignInPanel::SignInPanel(engine::Node* transform) : transform(transform) {
    noonCanBtn = RequireNode(transform, "card/noon/canBtn");
    noonCantBtn = RequireNode(transform, "card/noon/cantBtn");
    noonCantText = RequireComponent<engine::Text>(transform, "card/noon/cantBtn/text");
    nightCanBtn = RequireNode(transform, "card/night/canBtn");
    nightCantBtn = RequireNode(transform, "card/night/cantBtn");
    nightCantText = RequireComponent<engine::Text>(transform, "card/night/cantBtn/text");
    const std::string bill = "x" + std::to_string(GlobalCount("signinBill"));
    // The setting is in seconds and whole division drops the rest: 3600 shows 60 minutes, 3659
    // also shows 60.
    const std::string minutes = FormatText(Tr("+{0}分钟收益"), GlobalCount("signinIncome") / 60);
    for (const char* area : {"card/noon/", "card/night/"}) {
        RequireComponent<engine::Text>(transform, std::string(area) + "money/brickCount")->SetText(bill);
        RequireComponent<engine::Text>(transform, std::string(area) + "gold/goldCount")->SetText(minutes);
    }
    noonCantText->SetText(Tr("已领取"));
    nightCantText->SetText(Tr("未开启"));
    RequireComponent<engine::Button>(noonCanBtn, "")->AddListener([this] { OnVideo(true); });
    RequireComponent<engine::Button>(nightCanBtn, "")->AddListener([this] { OnVideo(false); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    // Loaded here so that the flags and their day are ready when Start first paints the areas.
    signIn.Load();
    transform->SetActive(false);
}

SignInPanel::~SignInPanel() {
    // The waiting callback holds this, so it must not outlive the panel.
    tick_.Stop();
}

void SignInPanel::Start() {
    ChangePanel();
    SetSignRed(signIn.AnyAvailable(Hour()));
    // Stops a timer left by an earlier Start, so that two chains of ticks never run side by side.
    tick_.Stop();
    tick_ = engine::Routines::After(1.0f, [this] { Tick(); }, transform);
}

void SignInPanel::Destroy() {
    tick_.Stop();
}

void SignInPanel::Tick() {
    // After fires once, so each tick books the next one.
    tick_ = engine::Routines::After(1.0f, [this] { Tick(); }, transform);
    // The hours and the day move on while the game runs: the screen and the dot follow them.
    signIn.RollDay();
    // The dot is left alone while the screen is open. Once it is closed, the next tick lights the
    // dot again if a reward is still waiting.
    if (transform->ActiveSelf())
        ChangePanel();
    else
        SetSignRed(signIn.AnyAvailable(Hour()));
}

void SignInPanel::OpenPanel() {
    SendCommand(Notifier(Command::OpenPanel, transform));
    SetSignRed(false);
    // Rolled before painting, so a screen opened after midnight does not show yesterday's flags.
    signIn.RollDay();
    ChangePanel();
}

void SignInPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

void SignInPanel::ChangePanel() {
    const int hour = Hour();
    struct Area {
        SignIn::Reward reward;
        engine::Node* can;
        engine::Node* cant;
        engine::Text* cantText;
    };
    for (const Area& a : {Area{SignIn::Reward::Noon, noonCanBtn, noonCantBtn, noonCantText},
                          Area{SignIn::Reward::Night, nightCanBtn, nightCantBtn, nightCantText}}) {
        // Exactly one of the two nodes is active per area. At hour 15 neither window is open, so
        // both areas show the blocked one.
        const bool available = signIn.Available(a.reward, hour);
        a.can->SetActive(available);
        a.cant->SetActive(!available);
        // A reward already taken reads as claimed even outside its hours; otherwise the text says
        // it is not open.
        if (!available) a.cantText->SetText(signIn.Taken(a.reward) ? Tr("已领取") : Tr("未开启"));
    }
}

void SignInPanel::OnVideo(bool noon) {
    const SignIn::Reward reward = noon ? SignIn::Reward::Noon : SignIn::Reward::Night;
    // The hour is checked again at the tap: a screen left open past its hours refuses.
    if (!signIn.BeginVideo(reward, Hour())) {
        if (View::instance != nullptr) View::instance->ShowWordWarn(Tr("不在领取时间内"));
        // Repaints at once, so the button that was just refused does not stay up until the next
        // tick.
        ChangePanel();
        return;
    }
    isNoon = noon;
    video_.Play(noon ? AdsController::AdPos::Sign_0 : AdsController::AdPos::Sign_1, [this] { return AdReward(); });
}

bool SignInPanel::AdReward() {
    // SignIn decides which reward is paid, if any; isNoon is not consulted. Returning false here
    // leaves wallet, animations and task event untouched.
    const std::optional<SignIn::Reward> reward = signIn.FinishVideo();
    if (!reward) return false;
    // Worked out when the video ends, from the same setting that the constructor shows as minutes.
    // Both rewards pay the same amounts.
    const Big gold = Companies::instance->Income(GlobalCount("signinIncome"));
    const int bill = GlobalCount("signinBill");
    Wallet::instance->AddGold(gold);
    Wallet::instance->AddMoney(bill);
    if (View* view = View::instance) {
        if (view->moneyAnim != nullptr) view->moneyAnim->PlayRain();
        if (view->goldAnim != nullptr) view->goldAnim->PlayRain();
        if (view->rainWarn != nullptr)
            view->rainWarn->ShowWarn(RewardWarn::Currency::money, std::to_string(bill), RewardWarn::Currency::gold,
                                     BigNum::Show(gold));
    }
    Emit<Events::TaskSignIn>(1);
    // Painted after FinishVideo has set the flag, so the area changes to claimed.
    ChangePanel();
    return true;
}

void SignInPanel::SetSignRed(bool shown) {
    MainScreenParts::Show(MainScreenPart::signRed, shown);
}
