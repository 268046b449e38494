/*
 * Decides when an achievement advances and completes, with its lasting state in LocalData: a done
 * flag per achievement and, for the counting kinds, a counter. Count, Gold, Bought and Won each
 * scan the entries for their kind, skip what is done and pass what reached its goal to Complete,
 * which sets the flag, calls the reward and adds the id to the returned list.
 */
#include "progression/Achievements.h"

#include <algorithm>

#include "core/LocalData.h"
#include "core/SavedValues.h"

Achievements::Achievements(const std::map<int, Achievement>& table, const std::vector<int>& companies, int factor,
                           Reward onReward)
    : companyIds(companies), buff(std::max(1, factor)), reward(std::move(onReward)) {
    // The entries point into the table, so it must outlive this object and keep its records. Map
    // order makes them ascend by table key, and the returned ids follow that order.
    for (const auto& [id, a] : table)
        if (a.page >= 1 && a.page <= 4 && a.type >= UnlockCompany && a.type <= WinGame) entries.push_back(&a);
}

std::string Achievements::DoneKey(int id) {
    return "achievement_" + std::to_string(id);
}

std::string Achievements::CounterKey(const Achievement& a) {
    const std::string id = std::to_string(a.id);
    switch (a.type) {
        case UnlockCompany: return "unlockProfit_" + id;
        case FinishTarget: return "finishTarget_" + id;
        case WatchedAd: return "ads_" + id;
        case Invest: return "invest_" + id;
        case PartySuccess: return "party_" + id;
        case ClickCompany: return "clickProfit_" + id;
        default: return "";
    }
}

int Achievements::Goal(const Achievement& a) {
    if (a.type == UnlockCompany) return std::max(1, a.parm);
    if (a.type == GetGold || a.type == BuyCompany || a.type == WinGame) return 1;
    return std::max(1, a.condition);
}

// A pair that IsSoundBig rejects is replaced by {1, 0}, so the comparison in Gold has a valid
// goal.
Big Achievements::GoldGoal(const Achievement& a) {
    const Big goal{static_cast<float>(a.condition), static_cast<float>(a.parm)};
    return SavedValues::IsSoundBig(goal, false) ? BigNum::Sort(goal) : Big{1, 0};
}

const Achievement* Achievements::Find(int id) const {
    for (const Achievement* a : entries)
        if (a->id == id) return a;
    return nullptr;
}

bool Achievements::Done(int id) const {
    return LocalData::GetInt(DoneKey(id)) == 1;
}

int Achievements::ReadCount(const Achievement& a) const {
    return std::clamp(LocalData::GetInt(CounterKey(a)), 0, Goal(a));
}

// An unknown id reads as 0 of 1, not done. A done achievement shows its full goal whatever its
// counter holds.
Achievements::Progress Achievements::ProgressOf(int id) const {
    Progress p;
    const Achievement* a = Find(id);
    if (a == nullptr) return p;
    p.goal = Goal(*a);
    p.done = Done(id);
    if (p.done) {
        p.count = p.goal;
    } else if (!CounterKey(*a).empty()) {
        p.count = ReadCount(*a);
    }
    return p;
}

int Achievements::RewardedCompany(const Achievement& a) const {
    return std::find(companyIds.begin(), companyIds.end(), a.compId) != companyIds.end() ? a.compId : allCompanies;
}

void Achievements::Complete(const Achievement& a, std::vector<int>& completed) {
    // Since the flag is set before the reward is called, an event raised by the reward cannot
    // complete the same achievement again.
    if (Done(a.id)) return;
    // The flag and the factor are written in the same frame, so they are saved together: a
    // reward is never paid without its flag, nor the flag set without its reward.
    LocalData::SetInt(DoneKey(a.id), 1);
    if (reward) reward(RewardedCompany(a), buff);
    completed.push_back(a.id);
}

std::vector<int> Achievements::Count(Kind kind, int arg) {
    std::vector<int> completed;
    for (const Achievement* a : entries) {
        if (a->type != kind || Done(a->id)) continue;
        if (kind == ClickCompany && a->parm != arg) continue;
        const int goal = Goal(*a);
        const int count = ReadCount(*a) + 1;
        // With goal 3 and 2 stored, count is 3: 3 is saved and the achievement completes. With 0
        // stored, 1 is saved and nothing else happens.
        LocalData::SetInt(CounterKey(*a), std::min(count, goal));
        // A counter read at or past its goal (a damaged save) completes at the next event.
        if (count >= goal) Complete(*a, completed);
    }
    return completed;
}

std::vector<int> Achievements::Gold(const Big& gold) {
    std::vector<int> completed;
    if (!SavedValues::IsSoundBig(gold, false)) return completed;
    for (const Achievement* a : entries)
        if (a->type == GetGold && !Done(a->id) && BigNum::CompareTo(gold, GoldGoal(*a)) >= 0) Complete(*a, completed);
    return completed;
}

std::vector<int> Achievements::Bought(int rivalId) {
    std::vector<int> completed;
    for (const Achievement* a : entries)
        if (a->type == BuyCompany && !Done(a->id) && a->parm == rivalId) Complete(*a, completed);
    return completed;
}

std::vector<int> Achievements::Won(int place) {
    std::vector<int> completed;
    // A place of 0 or less would pass the test place <= condition below, so it is turned away
    // first.
    if (place < 1) return completed;
    // A better place than the goal reaches it too: first place completes "top three" as well.
    for (const Achievement* a : entries)
        if (a->type == WinGame && !Done(a->id) && place <= a->condition) Complete(*a, completed);
    return completed;
}
