/*
 * Fills and shows one window for two events, a company's first level and a finished building
 * level, and pays gold for the building. Start subscribes to both events; each opening records
 * what it is for in kind_, id_ and level_, raises serial_ and ends in Open. A click on a company
 * closes the window and leads on to its envelopes, while a click on a building pays through
 * Reward, either directly or from the video's callback. paid_ guards against a second payment, and
 * serial_ ties a video to the opening that started it.
 */
#include "economy/NewCompanyWindow.h"

#include <fmt/format.h>

#include "core/Command.h"
#include "core/Model.h"
#include "core/Tool.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "economy/EconomyEvents.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsController.h"
#include "screens/CurrencyAnim.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"
#include "street/StreetEvents.h"
#include "street/StreetRules.h"

namespace {

// The result points into the model's table, so it holds only while that entry exists; an unknown
// id gives null.
const Street* StreetRecord(int id) {
    const auto& dic = Model::instance->streetDic;
    auto it = dic.find(id);
    return it == dic.end() ? nullptr : &it->second;
}

std::string TextOf(int id) {
    const auto& lan = Model::instance->lanDic;
    auto it = lan.find(id);
    return it == lan.end() ? std::string() : it->second;
}

// A setting that is absent, unreadable or outside 0 to 1 reads as 0. NaN fails both comparisons
// and ends there too.
float StreetAdChance() {
    const auto& g = Model::instance->globalDic;
    auto it = g.find("streetAd");
    if (it == g.end()) return 0.0f;
    try {
        const float v = it->second.AsFloat();
        return v >= 0.0f && v <= 1.0f ? v : 0.0f;
    } catch (...) {
        return 0.0f;
    }
}

}  // namespace

NewCompanyWindow::NewCompanyWindow(engine::Node* transform) : transform(transform) {
    icon_ = RequireComponent<engine::Image>(transform, "card/icon");
    des_ = RequireComponent<engine::Text>(transform, "card/des");
    streetReward_ = RequireNode(transform, "card/streetReward");
    people_ = RequireComponent<engine::Text>(transform, "card/streetReward/peopleBox/people");
    gold_ = RequireComponent<engine::Text>(transform, "card/streetReward/goldBox/gold");
    btnText_ = RequireComponent<engine::Text>(transform, "card/btn/btnText");
    ad_ = RequireNode(transform, "card/btn/ad");
    bgImg_ = RequireNode(transform, "card/rays");
    closeBtn_ = RequireNode(transform, "card/closeBtn");
    RequireComponent<engine::Text>(transform, "card/ribbon/title")->SetText(Tr("开业大吉"));
    RequireComponent<engine::Text>(transform, "card/btn/ad/adText")->SetText(Tr("领取"));
    RequireComponent<engine::Text>(transform, "card/streetReward/label")->SetText(Tr("获取奖励"));
    RequireComponent<engine::Button>(transform, "card/btn")->AddListener([this] { OnClick(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    transform->SetActive(false);
}

NewCompanyWindow::~NewCompanyWindow() {
    // The timer's callback captures this, so it must not fire once the window is gone.
    closeTimer_.Stop();
}

void NewCompanyWindow::Start() {
    subscriptions_.Listen<Events::UpLv>(this, &NewCompanyWindow::UpLvHandler);
    subscriptions_.Listen<Events::BuildingFinished>(this, &NewCompanyWindow::BuildingFinishedHandler);
}

void NewCompanyWindow::Destroy() {
    subscriptions_.Clear();
    closeTimer_.Stop();
}

void NewCompanyWindow::UpLvHandler(int id, int level) {
    // Level 1 is the purchase that opens a company.
    if (level == 1) OpenCompany(id);
}

void NewCompanyWindow::BuildingFinishedHandler(int streetId, int level) {
    OpenBuilding(streetId, level);
}

void NewCompanyWindow::OpenCompany(int companyId) {
    Companies* c = Companies::instance;
    if (c == nullptr || !c->Has(companyId)) return;
    const ItemLv& rec = c->Record(companyId);
    if (rec.hongbao.size() < 2) return;
    kind_ = Kind::company;
    id_ = companyId;
    level_ = 0;
    // A company pays no gold here, so the opening starts out as paid and Reward has nothing to
    // give.
    paid_ = true;
    // A video still playing for an earlier building holds the old number and no longer matches.
    ++serial_;
    // Otherwise the timer of an earlier building opening could bring up the close button on this
    // one.
    closeTimer_.Stop();
    closeBtn_->SetActive(false);
    streetReward_->SetActive(false);
    ad_->SetActive(false);
    btnText_->SetText(Tr("点击关闭"));
    des_->SetText(fmt::format(fmt::runtime(Tr("{0}开业啦")), TextOf(rec.name)));
    icon_->SetSprite(rec.head);
    // Buildings share this icon node and leave it at native size and scale 1, so both values are
    // set again here; 150 at scale 2 shows as 300.
    icon_->node->SetSize({150.0f, 150.0f});
    icon_->node->rect.localScale = {2.0f, 2.0f};
    Open();
}

void NewCompanyWindow::OpenBuilding(int streetId, int level) {
    const Street* rec = StreetRecord(streetId);
    // Levels count from 1 and the record's lists from 0: level 1 reads entry 0, and a level of 0
    // would index -1.
    if (rec == nullptr || level < 1 || level > street::Levels(*rec)) return;
    kind_ = Kind::building;
    id_ = streetId;
    level_ = level;
    paid_ = false;
    ++serial_;
    closeTimer_.Stop();
    closeBtn_->SetActive(false);
    streetReward_->SetActive(true);
    icon_->SetSprite("SpriteDynamic/" + rec->pic[level - 1]);
    icon_->SetNativeSize();
    icon_->node->rect.localScale = {1.0f, 1.0f};
    des_->SetText(TextOf(rec->name[level - 1]));
    people_->SetText(fmt::format("+{}", rec->count[level - 1]));
    // BuildingAward reads kind_, id_ and level_, so they must be set by now. The label keeps the
    // amount of this moment, while Reward works it out again from the income at the time of
    // payment.
    gold_->SetText("+" + BigNum::Show(BuildingAward()));
    // The very first building level of the game is always free.
    const bool free = streetId == 0 && level == 1;
    // A draw at or below the chance asks for a video: with a chance of 0.3, a draw of 0.2 does and
    // 0.7 does not.
    const bool video = !free && !(engine::Random::Value() > StreetAdChance());
    if (!video) {
        ad_->SetActive(false);
        btnText_->SetText(Tr("领取"));
    } else {
        ad_->SetActive(true);
        btnText_->SetText("");
        if (Tool::instance != nullptr)
            closeTimer_ = Tool::instance->Timerdown(2.0f, [this] { closeBtn_->SetActive(true); }, transform);
    }
    Open();
}

void NewCompanyWindow::Open() {
    // Ends the turn left from an earlier opening before the rays start again from 0.
    engine::Tweens::Kill(bgImg_);
    bgImg_->rect.rotationZ = 0.0f;
    if (Tool::instance != nullptr) Tool::instance->Rotate(bgImg_, 4.0f, false);
    // An event that arrives while the window is up just refills it, without a second open command.
    if (!IsOpen()) SendCommand(Notifier(Command::OpenPanel, transform));
}

Big NewCompanyWindow::BuildingAward() const {
    const Street* rec = kind_ == Kind::building ? StreetRecord(id_) : nullptr;
    if (rec == nullptr || Companies::instance == nullptr || level_ < 1 || level_ > street::Levels(*rec))
        return Big{0, 0};
    // An award of 600 at an income of 50 a second gives 30000; a negative award counts as 0.
    return BigNum::Multiply(Companies::instance->Income(1), static_cast<float>(std::max(rec->award[level_ - 1], 0)));
}

bool NewCompanyWindow::NeedsVideo() const {
    // The ad mark doubles as state: OpenBuilding shows or hides it, and OnClick reads it back to
    // choose between paying at once and playing a video.
    return ad_->ActiveSelf();
}

bool NewCompanyWindow::CloseShown() const {
    return closeBtn_->ActiveSelf();
}

void NewCompanyWindow::OnClick() {
    if (kind_ == Kind::company) {
        // Closing leaves id_ as it was, so the envelopes still open for the right company.
        ClosePanel();
        if (openRedEnvelopes) openRedEnvelopes(id_);
        return;
    }
    if (kind_ != Kind::building || paid_) return;
    if (!NeedsVideo()) {
        Reward();
        ClosePanel();
        return;
    }
    // The window stays open until the video pays; a video for an earlier opening pays nothing.
    const int serial = serial_;
    video_.Play(AdsController::AdPos::StreetBuild, [this, serial] {
        // A video started at serial 4 finds 5 after another opening and returns false.
        if (serial != serial_) return false;
        return AdReward();
    });
}

void NewCompanyWindow::Reward() {
    if (kind_ != Kind::building || paid_ || Wallet::instance == nullptr) return;
    // Marked before the gold is added, so a call that comes back here during AddGold pays nothing.
    paid_ = true;
    const Big award = BuildingAward();
    Wallet::instance->AddGold(award);
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::gold);
    if (View::instance != nullptr && View::instance->goldAnim != nullptr)
        View::instance->goldAnim->PlayCurrencyAnim(icon_->node->GetPosition());
}

bool NewCompanyWindow::AdReward() {
    if (kind_ != Kind::building || paid_) return false;
    // Reward has to come first, here as in OnClick: ClosePanel sets paid_, and Reward would then
    // refuse.
    Reward();
    ClosePanel();
    return true;
}

void NewCompanyWindow::ClosePanel() {
    paid_ = true;  // leaving without claiming pays nothing, and no late video pays either
    closeTimer_.Stop();
    if (IsOpen()) SendCommand(Notifier(Command::ClosePanel, transform));
}

bool NewCompanyWindow::IsOpen() const {
    return transform->ActiveSelf();
}
