/*
 * Offers a random reward on a repeating timer and pays it when a video finishes. Start arms the
 * first turn; after that Check arms the next and, if MayOpen agrees, OpenPanel draws an id and
 * OpenWith fills the card. The video button leads through OnVideo to AdReward, which pays and
 * closes. Two fields carry the state between these steps: r tells which record can still be paid,
 * and serial_ tells which offer a running video belongs to.
 */
#include "activities/RandomRewardPanel.h"

#include <fmt/format.h>

#include "activities/RewardRules.h"
#include "core/Command.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Tool.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "economy/ProfitMath.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsController.h"
#include "progression/DailyTaskEvents.h"
#include "screens/CurrencyAnim.h"
#include "screens/Require.h"
#include "screens/View.h"
#include "tutorial/TutorialKeys.h"

namespace {

const RandomReward* Record(int id) {
    const auto& dic = Model::instance->randomRewardDic;
    auto it = dic.find(id);
    return it == dic.end() ? nullptr : &it->second;
}

// Answers 0 both for an unknown id and while there is no Companies instance, so MayOpen and the
// draw treat either case as a company that is not open.
int CompanyLevel(int id) {
    Companies* c = Companies::instance;
    return c != nullptr && c->Has(id) ? c->Level(id) : 0;
}

std::string CompanyName(int id) {
    const auto& lan = Model::instance->lanDic;
    auto it = lan.find(Companies::instance->Record(id).name);
    return it == lan.end() ? std::string() : it->second;
}

std::string LevelLine(const RandomReward& rec) {
    return fmt::format(fmt::runtime(Tr("{0}等级+{1}")), CompanyName(rec.compId), rec.parm);
}

}  // namespace

void GiveCompanyLevels(int companyId, int levels) {
    Companies* c = Companies::instance;
    if (c == nullptr || !c->Has(companyId) || levels <= 0) return;
    const int lv = c->Level(companyId);
    if (lv <= 0) return;  // a locked company is never given levels
    const ItemLv& rec = c->Record(companyId);
    // The next price moves on as if the levels had been bought.
    c->SetLevelCost(companyId, ProfitMath::NextLevelCost(c->LevelCost(companyId), rec.unlock, rec.levelUp, levels));
    c->SetLevel(companyId, lv + levels);
}

RandomRewardPanel::RandomRewardPanel(engine::Node* transform) : transform(transform) {
    pic_ = RequireComponent<engine::Image>(transform, "card/pic");
    info_ = RequireComponent<engine::Text>(transform, "card/info");
    effect_ = RequireComponent<engine::Text>(transform, "card/effect");
    videoBtn_ = RequireComponent<engine::Button>(transform, "card/videoBtn");
    closeBtn_ = RequireComponent<engine::Button>(transform, "card/closeBtn");
    RequireComponent<engine::Text>(transform, "card/ribbon/title")->SetText(Tr("发财啦"));
    RequireComponent<engine::Text>(transform, "card/videoBtn/adText")->SetText(Tr("领取"));
    videoBtn_->AddListener([this] { OnVideo(); });
    closeBtn_->AddListener([this] { ClosePanel(); });
    // The rays are optional decoration, looked up with Find instead of a Require call. A relative
    // full turn at linear speed ends where it began, so the endless loop shows no jump.
    if (engine::Node* rays = transform->Find("card/rays"))
        engine::Tweens::Rotate(rays, -360.0f, 12.0f).SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1);
    // The active flag doubles as the "is open" state. If the panel began active, OpenWith would
    // take it for open and never send its OpenPanel command.
    transform->SetActive(false);
}

RandomRewardPanel::~RandomRewardPanel() {
    // The timer's callback holds this object's pointer, so it must not outlive the panel.
    timer_.Stop();
}

void RandomRewardPanel::Start() {
    // Stopping first keeps a second Start from leaving two timer chains running side by side.
    timer_.Stop();
    if (Tool::instance != nullptr) timer_ = Tool::instance->Timerdown(interval, [this] { Check(); }, transform->Parent());
}

void RandomRewardPanel::Destroy() {
    timer_.Stop();
}

void RandomRewardPanel::Check() {
    // Armed before the opening test, so a turn on which the panel may not open still leads to
    // another try one interval later.
    if (Tool::instance != nullptr) timer_ = Tool::instance->Timerdown(interval, [this] { Check(); }, transform->Parent());
    if (MayOpen()) OpenPanel();
}

bool RandomRewardPanel::MayOpen() const {
    if (View::instance == nullptr || !View::instance->openPanelList.empty()) return false;
    // Ids 0, 1 and 2 must all have a level above 0; one closed company is enough to hold the panel
    // back.
    for (int id = 0; id < 3; ++id)
        if (CompanyLevel(id) <= 0) return false;
    return LocalData::GetInt(TutorialKeys::guide) >= Model::instance->GetGlobal("guideMaxStep").AsInt();
}

bool RandomRewardPanel::OpenPanel() {
    const std::vector<int> ids = rewards::DrawableRandomRewards(Model::instance->randomRewardDic, CompanyLevel);
    if (ids.empty()) return false;
    // Relies on Range leaving out its upper bound: with 4 ids the index has to stay within 0 to 3.
    OpenWith(ids[engine::Random::Range(0, static_cast<int>(ids.size()))]);
    return true;
}

void RandomRewardPanel::OpenWith(int id) {
    const RandomReward* rec = Record(id);
    // An unknown id returns before any field changes, so an offer already on the card stays as it
    // is.
    if (rec == nullptr) return;
    r = id;
    // A new number for each offer makes a video started for the previous one fail the comparison
    // in OnVideo.
    ++serial_;
    pic_->SetSprite(rec->pic);
    if (rec->type == 1) {
        info_->SetText(Model::instance->GetText(rec->desc));
        effect_->SetText(LevelLine(*rec));
    } else {
        info_->SetText(Tr("天降金币"));
        // AdReward adds this stored value instead of asking again, so the gold paid equals the
        // gold shown even if the companies' income changes during the video.
        income = Companies::instance != nullptr ? Companies::instance->Income(rec->parm) : Big{0, 0};
        effect_->SetText(fmt::format(fmt::runtime(Tr("获得{0}")), BigNum::Show(income)));
    }
    // When the panel is already open only its content is replaced; no second open command is sent.
    if (!transform->ActiveSelf()) SendCommand(Notifier(Command::OpenPanel, transform));
}

void RandomRewardPanel::OnVideo() {
    if (r < 0) return;
    const int serial = serial_;
    // The serial is captured by value and compared when the video reports back. ClosePanel does
    // not change serial_, so a video that finishes after a close passes this test and is turned
    // away in AdReward, where r is -1.
    video_.Play(AdsController::AdPos::RandomReward, [this, serial] {
        if (serial != serial_) return false;
        return AdReward();
    });
}

bool RandomRewardPanel::AdReward() {
    const RandomReward* rec = Record(r);
    // Cleared before anything is paid, so a repeated call finds no offer. rec stays usable because
    // it points into the reward table, not at r.
    r = -1;
    if (rec == nullptr) return false;
    if (rec->type == 1) {
        GiveCompanyLevels(rec->compId, rec->parm);
        if (View::instance != nullptr) View::instance->ShowWordWarn(LevelLine(*rec), 0.1f);
    } else if (Wallet::instance != nullptr) {
        Wallet::instance->AddGold(income);
        if (View::instance != nullptr)
            View::instance->ShowRewardWarn(RewardWarn::Currency::gold, BigNum::Show(income), Tr("恭喜获得:"), 0.1f);
        if (View::instance != nullptr && View::instance->goldAnim != nullptr)
            View::instance->goldAnim->PlayCurrencyAnim(transform->Find("card/pic")->GetPosition());
    }
    // Both kinds of reward, levels and gold, count as one claim for the task.
    Emit<Events::TaskRewardRandom>(1);
    ClosePanel();
    return true;
}

void RandomRewardPanel::ClosePanel() {
    r = -1;  // a reward not claimed is lost
    if (transform->ActiveSelf()) SendCommand(Notifier(Command::ClosePanel, transform));
}
