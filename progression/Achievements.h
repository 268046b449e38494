#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "core/ConfigRecords.h"

// The rules of the achievements: every achievement of "Data/achievement" on pages 1-4 counts one
// kind of game event with its own counter, completes once, and multiplies the output of one
// company (or of all) by "achievementBuff" exactly once. The screen (AchievementPanel) draws this
// and forwards the events.
//
// Kinds (the event that counts) and their goals:
//   1001 company unlocked  ("unlockProfit_{id}", goal `parm`)
//   1002 gold owned        (no counter; goal the big number {condition, parm})
//   1003 target completed  ("finishTarget_{id}", goal `condition`)
//   1004 video watched     ("ads_{id}")      1005 investment made ("invest_{id}")
//   1006 party held        ("party_{id}")    1007 tap on company `parm` ("clickProfit_{id}")
//   1008 rival `parm` bought (no counter, shown 0 of 1)
//   1009 e-sports contest finished at place `condition` or better (no counter, shown 0 of 1)
class Achievements {
public:
    enum Kind {
        UnlockCompany = 1001,
        GetGold = 1002,
        FinishTarget = 1003,
        WatchedAd = 1004,
        Invest = 1005,
        PartySuccess = 1006,
        ClickCompany = 1007,
        BuyCompany = 1008,
        WinGame = 1009,
    };

    // Called once per completion with the company to reward (or allCompanies) and the factor.
    using Reward = std::function<void(int company, int factor)>;
    static constexpr int allCompanies = -1;

    // Only records on pages 1-4 take part. companyIds are the ids of "Data/upgrade"; buff is the
    // factor of "achievementBuff" (a value below 1 is taken as 1: a reward never lowers output).
    Achievements(const std::map<int, Achievement>& table, const std::vector<int>& companyIds, int buff, Reward reward);

    // One event of a counting kind (1001, 1003-1006) or a tap on company `arg` (1007). Returns
    // the ids completed by it, in table order.
    std::vector<int> Count(Kind kind, int arg = 0);
    // Gold changed: every gold achievement whose goal the amount reaches completes.
    std::vector<int> Gold(const Big& gold);
    // A rival was bought.
    std::vector<int> Bought(int rivalId);
    // An e-sports contest ended with the player at that place (1 = first).
    std::vector<int> Won(int place);

    struct Progress {
        int count = 0;
        int goal = 1;
        bool done = false;
    };
    // The shown progress of one achievement (for gold: 0 of 1 until done).
    Progress ProgressOf(int id) const;
    bool Done(int id) const;
    const std::vector<const Achievement*>& Entries() const { return entries; }
    const Achievement* Find(int id) const;
    // The rewarded company, or allCompanies when `compId` names none.
    int RewardedCompany(const Achievement& a) const;
    int Buff() const { return buff; }
    // The gold goal of a kind-1002 achievement.
    static Big GoldGoal(const Achievement& a);

    // The counter key of an achievement, empty for the kinds without one.
    static std::string CounterKey(const Achievement& a);
    static std::string DoneKey(int id);  // "achievement_{id}"
    // The goal of a counting kind (at least 1).
    static int Goal(const Achievement& a);

private:
    void Complete(const Achievement& a, std::vector<int>& completed);
    // The counter read from the save, clamped to [0, goal].
    int ReadCount(const Achievement& a) const;

    std::vector<const Achievement*> entries;
    std::vector<int> companyIds;
    int buff = 1;
    Reward reward;
};
