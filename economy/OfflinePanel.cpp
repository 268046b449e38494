#include "economy/OfflinePanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "core/Command.h"
#include "core/Model.h"
#include "core/Singleton.h"
#include "core/Tr.h"
#include "economy/AccelPanel.h"
#include "economy/EarningPanel.h"
#include "core/CoreKeys.h"
#include "core/DateText.h"
#include "core/LocalData.h"
#include "economy/Companies.h"
#include "economy/OfflineClock.h"
#include "economy/GamePanel.h"
#include "economy/Wallet.h"
#include "engine/time/DeviceClock.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AdsController.h"
#include "screens/CurrencyAnim.h"
#include "screens/RainWarn.h"
#include "screens/Require.h"
#include "screens/RewardedVideo.h"
#include "screens/View.h"
#include "tutorial/TutorialKeys.h"

OfflinePanel::OfflinePanel(engine::Node* transform) : transform(transform) {
    incomeText = RequireComponent<engine::Text>(transform, "card/incomeRow/incomeText");
    awayText = RequireComponent<engine::Text>(transform, "card/awayText");
    capText = RequireComponent<engine::Text>(transform, "card/capText");
    closeBtn = RequireComponent<engine::Button>(transform, "card/closeBtn");
    videoBtn = RequireComponent<engine::Button>(transform, "card/videoBtn");
    RequireComponent<engine::Text>(transform, "card/ribbon/title")->SetText(Tr("离线收益"));
    RequireComponent<engine::Text>(transform, "card/line")->SetText(Tr("您不在公司的时候赚了"));
    RequireComponent<engine::Text>(transform, "card/videoBtn/label")->SetText(Tr("翻倍"));
    RequireComponent<engine::Text>(transform, "card/closeBtn/label")->SetText(Tr("领取"));
    closeBtn->AddListener([this] { OnCollect(); });
    videoBtn->AddListener([this] { OnVideo(); });
    // The light behind the picture turns slowly (its tween dies with the panel).
    if (engine::Node* rays = transform->Find("card/rays")) {
        engine::Tweens::Rotate(rays, -360.0f, 12.0f).SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1);
    }
    transform->SetActive(false);
}

OfflinePanel::~OfflinePanel() = default;

void OfflinePanel::UpdateShow(int offlineTime) {
    View* view = View::instance;
    // Hand the span to the timers that keep running while the player is away. The e-sports
    // sign-up joins here as it comes into the game; the trade war counts time away from its own
    // saved clock (it also sees absences too short for this panel, and crashes, once).
    if (view->accelPanel != nullptr) {
        view->accelPanel->offlineTime = static_cast<float>(offlineTime);
        view->accelPanel->ChangeSpeedAnim();
    }
    if (view->earningPanel != nullptr) view->earningPanel->SpendAway(offlineTime);

    const int cap = Model::instance->GetGlobal("offlineIncomeMax").AsInt();
    const int paidSeconds = std::min(offlineTime, cap);
    income = Companies::instance->Income(paidSeconds);
    incomeText->SetText(BigNum::Show(income));
    // How long the player was away, and that the earnings stop counting at the cap.
    awayText->SetText(fmt::format(fmt::runtime(Tr("你离开了{0}")), DurationText(offlineTime)));
    capText->SetText(fmt::format(fmt::runtime(offlineTime >= cap ? Tr("离线收益最多累计{0}，已达上限")
                                                                 : Tr("离线收益最多累计{0}")),
                                 DurationText(cap)));
    SendCommand(Notifier(Command::OpenPanel, transform));
}

std::string OfflinePanel::DurationText(int seconds) {
    seconds = std::max(seconds, 0);
    const int days = seconds / 86400;
    const int hours = seconds / 3600 % 24;
    const int minutes = seconds / 60 % 60;
    if (days > 0) {
        return hours > 0 ? fmt::format(fmt::runtime(Tr("{0}天{1}小时")), days, hours)
                         : fmt::format(fmt::runtime(Tr("{0}天")), days);
    }
    if (hours > 0) {
        return minutes > 0 ? fmt::format(fmt::runtime(Tr("{0}小时{1}分钟")), hours, minutes)
                           : fmt::format(fmt::runtime(Tr("{0}小时")), hours);
    }
    return fmt::format(fmt::runtime(Tr("{0}分钟")), std::max(minutes, 1));
}

void OfflinePanel::OnCollect() {
    if (closed_) return;
    View* view = View::instance;
    GamePanel* game = view->gamePanel;
    if (game != nullptr && game->billboardRed != nullptr) game->billboardRed->SetActive(false);
    Wallet::instance->AddGold(income);
    if (view->goldAnim != nullptr) view->goldAnim->PlayCurrencyAnim(closeBtn->node->GetPosition());
    ClosePanel();
}

void OfflinePanel::OnVideo() {
    video_.Play(AdsController::AdPos::Offline, [this] { return PayTwice(); });
}

void OfflinePanel::AdReward() {
    if (PayTwice()) Singleton<AdsController>::Instance().AdsCallback(AdsController::AdPos::Offline);
}

bool OfflinePanel::PayTwice() {
    // Collected meanwhile: the amount was paid already.
    if (closed_) return false;
    View* view = View::instance;
    const Big paid = BigNum::Multiply(income, 2.0f);
    Wallet::instance->AddGold(paid);
    ClosePanel();
    if (view->goldAnim != nullptr) view->goldAnim->PlayRain();
    if (view->rainWarn != nullptr) {
        view->rainWarn->ShowWarn(RewardWarn::Currency::gold, BigNum::Show(paid), RewardWarn::Currency::gold,
                                 "");
    }
    return true;
}

void OfflinePanel::ClosePanel() {
    if (closed_) return;
    closed_ = true;
    SendCommand(Notifier(Command::ClosePanel, transform));
    if (View::instance != nullptr && View::instance->offlinePanel == this)
        View::instance->offlinePanel = nullptr;
    transform->Destroy();
}

void ShowOfflineIncome(std::unique_ptr<OfflinePanel>& slot) {
    View* view = View::instance;
    if (view == nullptr) return;
    const Model& model = *Model::instance;
    if (LocalData::GetInt(TutorialKeys::guide) < model.GetGlobal("guideAwardStep").AsInt()) return;
    // A save without a readable moment of leaving has nothing to pay for.
    const auto left = DateText::ParseMoment(LocalData::GetString(CoreKeys::offlineTime));
    if (!left) return;
    const double away = engine::DeviceClock::NowUnix() - engine::DeviceClock::FromLocal(*left);
    // A clock set years ahead must not wrap the seconds round to a negative number.
    const int seconds = away >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(away);
    if (seconds < model.GetGlobal("offlineIncomeMin").AsInt()) return;
    // This absence is handed out now; measured again after a kill it would pay twice.
    OfflineClock::Renew();
    if (view->offlinePanel == nullptr) {
        slot = std::make_unique<OfflinePanel>(view->Create("Prefabs/offlinePanel"));
        view->offlinePanel = slot.get();
    }
    view->offlinePanel->UpdateShow(seconds);
}
