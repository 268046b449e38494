/*
 * Turns game events into achievement progress on screen. Each handler passes its event to the
 * Achievements rules and hands the ids it completed to Completed, which restyles the row, shows
 * the banner and lights the dot. The reward goes another way: the rules call back into Reward
 * while still counting, so output has already changed when the banner appears. Start builds the
 * rows and then subscribes; from then on events count while the panel is hidden too, until
 * Destroy.
 */
#include "progression/AchievementPanel.h"

#include <fmt/format.h>

#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "economy/EconomyEvents.h"
#include "economy/EconomyKeys.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "progression/AchievementItem.h"
#include "progression/RenownEvents.h"
#include "screens/DropWarn.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {
std::vector<int> CompanyIds() {
    std::vector<int> ids;
    for (const auto& [id, company] : Model::instance->itemLvDic) ids.push_back(id);
    return ids;
}

int Buff() {
    try {
        return Model::instance->GetGlobal("achievementBuff").AsInt();
    } catch (const std::exception&) {
        return 1;  // a broken table value rewards nothing rather than stopping the game
    }
}
}  // namespace

void ShowAchievementPanel() {
    if (View::instance != nullptr && View::instance->achievementPanel != nullptr)
        View::instance->achievementPanel->OpenPanel();
}

// The rules keep pointers into Model's achievement table instead of copies, so that table must
// outlive the panel. Reward is called from inside Count, Gold, Bought and Won.
AchievementPanel::AchievementPanel(engine::Node* root) : transform(root) {
    rules_ = std::make_unique<Achievements>(Model::instance->achDic, CompanyIds(), Buff(),
                                            [this](int company, int factor) { Reward(company, factor); });
    scrollRect = RequireComponent<engine::ScrollView>(transform, "card/scrollView");
    for (int page = 1; page <= 4; ++page) {
        content[page - 1] = RequireNode(transform, "card/scrollView/viewport/content_" + std::to_string(page));
        auto* toggle = RequireComponent<engine::Toggle>(transform, "card/pages/btn_" + std::to_string(page));
        toggle->AddListener([this, page](bool on) {
            if (!on) return;
            if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
            ShowPage(page);
        });
    }
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        ClosePanel();
    });
    transform->SetActive(false);
}

AchievementPanel::~AchievementPanel() = default;

// Meant to run once, after companyPicture is set: a second call would add a second set of rows,
// and without the hook no picture gets its tap listener. Subscribing comes late so that a handler
// finds the rows in place.
void AchievementPanel::Start() {
    const Big gold = Wallet::instance != nullptr ? Wallet::instance->Gold() : Big{0, 0};
    for (const Achievement* a : rules_->Entries()) {
        // The rules admit only pages 1 to 4, so page - 1 stays inside the four content nodes.
        engine::Node* row = engine::Templates::Instantiate("Prefabs/achievementItem", content[a->page - 1]);
        rows_.push_back(std::make_unique<AchievementItem>(row, *a, *rules_));
        achList.push_back(rows_.back().get());
        rows_.back()->Refresh(gold);
    }
    // A tap on a company's picture counts for the taps of that company.
    for (const Achievement* a : rules_->Entries()) {
        if (a->type != Achievements::ClickCompany || !companyPicture) continue;
        engine::Node* picture = companyPicture(a->parm);
        // A picture that already has a button is left alone. Two achievements for the same company
        // thus share one listener; two listeners would emit the event twice and count each tap
        // double.
        if (picture == nullptr || picture->GetComponent<engine::Button>() != nullptr) continue;
        const int company = a->parm;
        picture->AddComponent<engine::Button>()->AddListener([company] { Emit<Events::ClickCompany>(company); });
        if (auto* image = picture->GetComponent<engine::Graphic>()) image->raycastTarget = true;
    }
    subscriptions_.Listen<Events::UnlockCompany>(this, &AchievementPanel::UnlockCompanyHandler);
    subscriptions_.Listen<Events::UpdateGold>(this, &AchievementPanel::GetGoldHandler);
    subscriptions_.Listen<Events::FinishTarget>(this, &AchievementPanel::FinishTargetHandler);
    subscriptions_.Listen<Events::WatchedAd>(this, &AchievementPanel::WatchedAdHandler);
    subscriptions_.Listen<Events::Invest>(this, &AchievementPanel::InvestHandler);
    subscriptions_.Listen<Events::PartySuccess>(this, &AchievementPanel::PartySuccessHandler);
    subscriptions_.Listen<Events::ClickCompany>(this, &AchievementPanel::ClickCompanyHandler);
    subscriptions_.Listen<Events::BuyCompany>(this, &AchievementPanel::BuyCompanyHandler);
    subscriptions_.Listen<Events::WinGame>(this, &AchievementPanel::WinGameHandler);
    ShowPage(1);
}

void AchievementPanel::Destroy() {
    subscriptions_.Clear();
}

void AchievementPanel::OpenPanel() {
    if (mainDot != nullptr) mainDot->SetActive(false);
    // The gold rows' texts follow the gold only while the list is seen: bring them up to date.
    const Big gold = Wallet::instance != nullptr ? Wallet::instance->Gold() : Big{0, 0};
    for (AchievementItem* row : achList)
        if (row->ach->type == Achievements::GetGold) row->Refresh(gold);
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void AchievementPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
    for (AchievementItem* row : achList) row->DropNewMark();
}

// Page 3 activates content[2] and hides the other three. The scroll view is pointed at the new
// node, which starts again at its origin; StopMovement ends a swipe still running, which would
// otherwise carry the new page along. A page outside 1 to 4 changes nothing.
void AchievementPanel::ShowPage(int page) {
    if (page < 1 || page > 4) return;
    for (int i = 0; i < 4; ++i) content[i]->SetActive(i == page - 1);
    scrollRect->content = content[page - 1];
    content[page - 1]->rect.anchoredPosition = {0.0f, 0.0f};
    scrollRect->StopMovement();
}

AchievementItem* AchievementPanel::RowOf(int id) const {
    for (AchievementItem* row : achList)
        if (row->ach->id == id) return row;
    return nullptr;
}

void AchievementPanel::RefreshRow(int id) {
    if (AchievementItem* row = RowOf(id))
        row->Refresh(Wallet::instance != nullptr ? Wallet::instance->Gold() : Big{0, 0});
}

// Scales the extra product already there, so rewards on one company multiply: factor 2 paid twice
// gives 4 times the extra product. With allCompanies each index from 0 to Count() - 1 is scaled,
// otherwise just the matching one.
void AchievementPanel::Reward(int company, int factor) {
    Companies* companies = Companies::instance;
    if (companies == nullptr) return;
    const float f = static_cast<float>(factor);
    for (int id = 0; id < companies->Count(); ++id)
        if (company == Achievements::allCompanies || company == id)
            companies->SetExtraProduct(id, BigNum::Multiply(companies->ExtraProduct(id), f));
}

// Runs after the rules have stored the flags and called the reward; what happens here is display
// only. One event can complete several ids, and each gets its own banner.
void AchievementPanel::Completed(const std::vector<int>& ids) {
    const Model& model = *Model::instance;
    for (int id : ids) {
        AchievementItem* row = RowOf(id);
        const Achievement* a = rules_->Find(id);
        if (row == nullptr || a == nullptr) continue;
        row->ShowCompleted(true);
        const int company = rules_->RewardedCompany(*a);
        const std::string who = company == Achievements::allCompanies ? Tr("全体公司") : model.GetText(10001 + company);
        std::string desc = model.GetText(a->desc);
        try {
            // The pattern comes from the text table, so it is checked only at run time. If it does
            // not fit, the unformatted text is shown. A gold goal goes through BigNum::Show
            // because its condition is just one half of the big number.
            desc = fmt::format(fmt::runtime(desc), a->type == Achievements::GetGold
                                                       ? BigNum::Show(Achievements::GoldGoal(*a))
                                                       : std::to_string(a->condition));
        } catch (const fmt::format_error&) {
        }
        if (View* view = View::instance; view != nullptr && view->dropWarn != nullptr) {
            view->dropWarn->Show(a->picUnlock, fmt::format("{0}\n{1}", desc, fmt::format(fmt::runtime(Tr("{0}收益x{1}")), who, rules_->Buff())));
            if (flyTarget != nullptr) view->dropWarn->MoveToTarget(flyTarget, a->picUnlock);
        }
        if (!transform->ActiveInHierarchy() && mainDot != nullptr) mainDot->SetActive(true);
    }
}

void AchievementPanel::UnlockCompanyHandler() {
    // The main screen's express button waits for every company to be bought.
    if (Companies* companies = Companies::instance) {
        // Recounted from the levels instead of incremented, so the stored number cannot drift:
        // levels 4, 1 and 0 store 2.
        int bought = 0;
        for (int id = 0; id < companies->Count(); ++id)
            if (companies->Level(id) > 0) ++bought;
        LocalData::SetInt(EconomyKeys::unlockProfit, bought);
    }
    // Counting comes first, so the rows redraw with the new counters; Completed comes last, so
    // Refresh does not run over the finished look.
    const std::vector<int> done = rules_->Count(Achievements::UnlockCompany);
    for (const Achievement* a : rules_->Entries())
        if (a->type == Achievements::UnlockCompany) RefreshRow(a->id);
    Completed(done);
}

// Completion is tested on each gold change, shown or not; just the redraw depends on the panel
// being visible. OpenPanel makes up for the skipped redraws.
void AchievementPanel::GetGoldHandler(const Big& gold) {
    Completed(rules_->Gold(gold));
    if (!transform->ActiveInHierarchy()) return;  // the texts follow the gold only where seen
    for (AchievementItem* row : achList)
        if (row->ach->type == Achievements::GetGold) row->Refresh(gold);
}

namespace {
// The common course of the counting handlers below: count, redraw the rows of that kind, then
// announce completions. As a free function it cannot reach the private RefreshRow and Completed,
// so they come in as callbacks. Only ClickCompany uses arg; the others pass 0.
void CountAndShow(Achievements& rules, Achievements::Kind kind, int arg, const std::function<void(int)>& refresh,
                  const std::function<void(const std::vector<int>&)>& completed) {
    const std::vector<int> done = rules.Count(kind, arg);
    for (const Achievement* a : rules.Entries())
        if (a->type == kind) refresh(a->id);
    completed(done);
}
}  // namespace

void AchievementPanel::FinishTargetHandler() {
    CountAndShow(*rules_, Achievements::FinishTarget, 0, [this](int id) { RefreshRow(id); },
                 [this](const std::vector<int>& d) { Completed(d); });
}
void AchievementPanel::WatchedAdHandler() {
    CountAndShow(*rules_, Achievements::WatchedAd, 0, [this](int id) { RefreshRow(id); },
                 [this](const std::vector<int>& d) { Completed(d); });
}
void AchievementPanel::InvestHandler() {
    CountAndShow(*rules_, Achievements::Invest, 0, [this](int id) { RefreshRow(id); },
                 [this](const std::vector<int>& d) { Completed(d); });
}
void AchievementPanel::PartySuccessHandler() {
    CountAndShow(*rules_, Achievements::PartySuccess, 0, [this](int id) { RefreshRow(id); },
                 [this](const std::vector<int>& d) { Completed(d); });
}
void AchievementPanel::ClickCompanyHandler(int profitId) {
    CountAndShow(*rules_, Achievements::ClickCompany, profitId, [this](int id) { RefreshRow(id); },
                 [this](const std::vector<int>& d) { Completed(d); });
}
// This kind has no counter, so nothing can have changed but a completed row, and no redraw of the
// others is needed. The same holds for WinGameHandler.
void AchievementPanel::BuyCompanyHandler(int companyId) {
    Completed(rules_->Bought(companyId));
}
void AchievementPanel::WinGameHandler(int rank) {
    Completed(rules_->Won(rank));
}
