/*
 * Leads the player through a list of goals, one at a time, and pays money for each one reached.
 * The saved index picks the current goal, and an index without a goal means the list is finished.
 * RushValue measures the goal and decides whether it can be claimed, while ChangePanel fills in
 * its texts and its reward; a one-second routine runs both. A claim measures once more, pays,
 * moves the index on and then draws the next goal.
 */
#include "economy/FinalAimPanel.h"

#include <fmt/format.h>

#include "activities/ActivitiesKeys.h"
#include "activities/Rewards.h"
#include "core/Command.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/SavedValues.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "economy/EconomyKeys.h"
#include "economy/MainScreenParts.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "progression/ProgressionKeys.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"
#include "street/StreetKeys.h"

void ShowFinalAimPanel() {
    if (View::instance != nullptr && View::instance->finalAimPanel != nullptr) View::instance->finalAimPanel->OpenPanel();
}

FinalAimPanel::FinalAimPanel(engine::Node* transform) : transform(transform) {
    productSlider_ = RequireComponent<engine::Slider>(transform, "card/productSlider");
    productText_ = RequireComponent<engine::Text>(transform, "card/productSlider/productText");
    sloganText_ = RequireComponent<engine::Text>(transform, "card/sloganText");
    rewardText_ = RequireComponent<engine::Text>(transform, "card/reward/rewardText");
    infoText_ = RequireComponent<engine::Text>(transform, "card/infoText");
    tipText_ = RequireComponent<engine::Text>(transform, "card/tipText");
    rewardCountText_ = RequireComponent<engine::Text>(transform, "card/reward/rewardCountText");
    sprite_ = RequireComponent<engine::Image>(transform, "card/sprite");
    grayImg_ = RequireNode(transform, "card/claimBtn/gray");
    doneText_ = RequireNode(transform, "card/doneText");
    RequireComponent<engine::Button>(transform, "card/claimBtn")->AddListener([this] { OnClaim(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    const int goals = static_cast<int>(Model::instance->finalAimDic.size());
    // The upper bound is the number of goals and not the last id, because that value marks the
    // finished list: with goals 0 to 19, a saved 20 means all are done.
    index_ = SavedValues::ReadSavedInt(EconomyKeys::finalAimIndex, 0, 0, goals);
    transform->SetActive(false);
}

FinalAimPanel::~FinalAimPanel() {
    tick_.Stop();
}

// Puts the dot out first, since RushValue only ever switches it on. After that it shows only if
// the current goal is already reached.
void FinalAimPanel::Start() {
    MainScreenParts::Show(MainScreenPart::finalAimRed, false);
    RushValue();
    ChangePanel();
    tick_.Stop();
    tick_ = engine::Routines::After(1.0f, [this] { Update(); }, transform);
}

void FinalAimPanel::Destroy() {
    tick_.Stop();
}

void FinalAimPanel::Update() {
    tick_ = engine::Routines::After(1.0f, [this] { Update(); }, transform);
    RushValue();
    ChangePanel();
}

void FinalAimPanel::OpenPanel() {
    RushValue();
    ChangePanel();
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void FinalAimPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

// Points into the model's table, so the result is good only while that table stays unchanged. Null
// means that no goal is left, and callers must test for it.
const FinalAim* FinalAimPanel::Current() const {
    const auto& goals = Model::instance->finalAimDic;
    auto it = goals.find(index_);
    return it != goals.end() ? &it->second : nullptr;
}

// Gathers the figures a goal may ask for in one record, from the wallet and the companies if they
// exist and from the save for the others. A missing wallet or missing companies leave their fields
// at the defaults.
finalaim::Measures FinalAimPanel::Measure() {
    finalaim::Measures m;
    if (Wallet::instance != nullptr) m.gold = Wallet::instance->Gold();
    const Model& model = *Model::instance;
    m.streetLevel = SavedValues::ReadSavedInt(StreetKeys::streetLv, 0, 0, 1000000);
    // A building without a saved level reads as -1, so neither it nor one at level 0 counts:
    // levels of -1, 0, 1 and 3 make two buildings.
    for (const auto& [id, building] : model.streetDic)
        if (SavedValues::ReadSavedInt(StreetKeys::BuildLv(id), -1, -1, 1000000) > 0) ++m.buildings;
    m.parties = SavedValues::ReadSavedInt(ActivitiesKeys::partyCount, 0, 0, 1000000000);
    m.contests = SavedValues::ReadSavedInt(ActivitiesKeys::eCompetitionRunCount, 0, 0, 1000000000);
    // The player stands beside the billboard's own entries, so without a saved place he comes
    // last: 100 entries make that place 101.
    const int places = static_cast<int>(model.billboardDic.size()) + 1;
    m.rank = SavedValues::ReadSavedInt(ProgressionKeys::playerRank, places, 1, places);
    // Pushed in id order, so the position in the list is the company's id.
    if (Companies::instance != nullptr)
        for (int id = 0; id < Companies::instance->Count(); ++id) m.companyLevels.push_back(Companies::instance->Level(id));
    return m;
}

void FinalAimPanel::RushValue() {
    const FinalAim* goal = Current();
    if (goal == nullptr) {
        canReceive = false;
        return;
    }
    const finalaim::Progress p = finalaim::Measure(*goal, Measure());
    // A goal that cannot be measured leaves the slider, the text and canReceive as they were.
    if (!p.known) return;
    productSlider_->SetValue(p.bar);
    productText_->SetText(p.text);
    canReceive = p.reached;
    grayImg_->SetActive(!canReceive);
    if (canReceive) MainScreenParts::Show(MainScreenPart::finalAimRed, true);
}

// Shows either the goal or the closing words. The goal's parts are switched on each call, so both
// states come out right whatever was shown before.
void FinalAimPanel::ChangePanel() {
    const FinalAim* goal = Current();
    const bool done = goal == nullptr;
    doneText_->SetActive(done);
    for (const char* part : {"card/productSlider", "card/reward", "card/claimBtn", "card/infoText", "card/tipText"})
        RequireNode(transform, part)->SetActive(!done);
    if (done) {
        sloganText_->SetText(Tr("首富之路已经走完"));
        sprite_->SetSprite("title_crown");
        return;
    }
    const auto& texts = Model::instance->lanDic;
    auto text = [&texts](int id) {
        auto it = texts.find(id);
        return it != texts.end() ? it->second : std::string();
    };
    sloganText_->SetText(text(goal->goalTitle));
    rewardText_->SetText(text(goal->goal));
    infoText_->SetText(text(goal->desc));
    tipText_->SetText(text(goal->goalDesc));
    // Kept in a member because OnClaim pays this number without reading the table again, so this
    // method must have run for the current goal before a claim. A negative award counts as 0.
    count = std::max(0, goal->awardMoney);
    rewardCountText_->SetText(fmt::format("+{}", count));
    sprite_->SetSprite(goal->pic);
}

void FinalAimPanel::OnClaim() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // Measured afresh, as the figures may have changed since the last tick; gold spent in between
    // can take a goal out of reach again.
    RushValue();
    if (!canReceive) {
        if (View::instance != nullptr) View::instance->ShowWordWarn(Tr("未满足领取条件"));
        return;
    }
    Analytics::Track("FinalAimReward", {{"id", index_}});
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::gold);
    // Paid before the index moves, while count still belongs to the goal being claimed.
    PayReward(rewards::Amount::Money(count), RequireNode(transform, "card/claimBtn")->GetPosition());
    ++index_;
    // Saved at once, so that after a restart the player is at the next goal and cannot claim this
    // one again.
    LocalData::SetInt(EconomyKeys::finalAimIndex, index_);
    // Must be cleared before RushValue, which returns early for a goal it cannot measure and would
    // leave the old true standing for the next goal.
    canReceive = false;
    MainScreenParts::Show(MainScreenPart::finalAimRed, false);
    // If the next goal is already reached, this lights the dot again right away.
    RushValue();
    ChangePanel();
}
