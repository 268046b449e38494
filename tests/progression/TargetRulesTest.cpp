/*
 * Checks the rules for level targets on small hand-made ladders, without a save or a running game.
 * A target lists its level, company, kind and factor; ladders 0 to 9 belong to single companies
 * and ladder 10 to all of them together. Which targets are complete is passed in as a function of
 * ladder and index, backed here by a plain set, so each case states its own past.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "progression/TargetRules.h"

namespace {

using Ladders = std::vector<std::vector<TargetDef>>;

// Ladder 0 of company 0 and the all-companies ladder; the rest empty.
Ladders Make(std::vector<TargetDef> own, std::vector<TargetDef> all) {
    Ladders l(11);
    l[0] = std::move(own);
    l[10] = std::move(all);
    return l;
}

struct Flags {
    std::set<std::pair<int, int>> set;
    // The returned function reads set through this, so later changes to set show at once, and the
    // Flags must outlive it.
    TargetRules::Done Fn() const {
        return [this](int k, int i) { return set.count({k, i}) > 0; };
    }
};

TEST(TargetRulesTest, OneJumpGrantsEveryTargetPassedInOrderAndStopsAtTheFirstNotReached) {
    const Ladders l = Make({{10, 0, 1, 2}, {25, 0, 2, 2}, {50, 0, 1, 3}, {75, 0, 1, 2}}, {});
    Flags f;
    f.set.insert({0, 0});
    // Level 60 passes 25 and 50 but not 75; the 10 is skipped as already done.
    const auto due = TargetRules::Due(l, 0, 60, {60, 0}, f.Fn());
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].index, 1);
    EXPECT_FALSE(due[0].target.Income());
    EXPECT_EQ(due[1].index, 2);
    EXPECT_EQ(due[1].target.factor, 3);
}

TEST(TargetRulesTest, ALaterLowerTargetWaitsBehindTheFirstOpenOne) {
    const Ladders l = Make({{10, 0, 1, 2}, {30, 0, 1, 2}, {20, 0, 1, 2}}, {});
    Flags f;
    // Level 25 is past the 20 at index 2, but the 30 before it is still open and blocks it.
    const auto due = TargetRules::Due(l, 0, 25, {25}, f.Fn());
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].index, 0);
}

TEST(TargetRulesTest, AllCompaniesLadderWaitsForTheSlowestCompanyLockedOnesIncluded) {
    const Ladders l = Make({}, {{25, 0, 1, 2}, {50, 0, 1, 2}, {100, 0, 2, 2}});
    Flags f;
    // Company 2 is still locked (level 0).
    EXPECT_TRUE(TargetRules::Due(l, 1, 80, {60, 40, 0}, f.Fn()).empty());
    // The level just reached counts before it is stored; both 25 and 50 are due, 100 is not.
    const auto due = TargetRules::Due(l, 2, 55, {60, 80, 0}, f.Fn());
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].ladder, 10);
    EXPECT_EQ(due[1].index, 1);
    // Completed ones are passed over.
    f.set = {{10, 0}, {10, 1}};
    EXPECT_TRUE(TargetRules::Due(l, 2, 99, {100, 100, 99}, f.Fn()).empty());
    // The new level 100 replaces company 2's stored 99, so the slowest company now stands at 100.
    EXPECT_EQ(TargetRules::Due(l, 2, 100, {100, 100, 99}, f.Fn()).size(), 1u);
}

TEST(TargetRulesTest, LevelBarAndListStart) {
    const std::vector<TargetDef> ladder{{10, 0, 1, 2}, {25, 0, 1, 2}, {50, 0, 1, 2}, {75, 0, 1, 2}};
    Flags f;
    int lv = -1, last = -1;
    struct Case {
        std::set<std::pair<int, int>> done;
        int targetLv, lastTargetLv, start;
    };
    // The list starts one row before the open target, which keeps the last completed one in view:
    // two done gives 1, three gives 2. With no target left open, all three values are 0.
    const Case cases[] = {
        {{}, 10, 0, 0},
        {{{3, 0}}, 25, 10, 0},
        {{{3, 0}, {3, 1}}, 50, 25, 1},
        {{{3, 0}, {3, 1}, {3, 2}}, 75, 50, 2},
        {{{3, 0}, {3, 1}, {3, 2}, {3, 3}}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        f.set = c.done;
        TargetRules::Target(ladder, 3, f.Fn(), lv, last);
        EXPECT_EQ(lv, c.targetLv) << c.done.size();
        EXPECT_EQ(last, c.lastTargetLv) << c.done.size();
        EXPECT_EQ(TargetRules::StartOffset(ladder, 3, f.Fn()), c.start) << c.done.size();
    }
}

TEST(TargetRulesTest, RowsAreMarkedFromCurrentLevels) {
    EXPECT_TRUE(TargetRules::RowCompleted(1, {25, 1, 1, 2}, {0, 25}));
    EXPECT_FALSE(TargetRules::RowCompleted(1, {25, 1, 1, 2}, {99, 24}));
    EXPECT_FALSE(TargetRules::RowCompleted(10, {25, 0, 1, 2}, {99, 24}));
    // With no levels given, none is below 25, so the row counts as complete.
    EXPECT_TRUE(TargetRules::RowCompleted(10, {25, 0, 1, 2}, {}));
}

TEST(TargetRulesTest, LinesAndNotice) {
    EXPECT_EQ(TargetRules::Line("面馆", {25, 0, 1, 2}), "面馆收益x2");
    EXPECT_EQ(TargetRules::Line("全体公司", {25, 0, 2, 3}), "全体公司速度x3");
    EXPECT_EQ(TargetRules::Notice("面馆", {25, 0, 1, 2}), "给自己定个小目标\n面馆收益x2");
}

TEST(TargetRulesTest, DamagedTableRowsAreLeftOut) {
    // Five rows are left out: a level of 0, a factor of 0, company 12, a row of only three values,
    // and the row of ladder 11, which lies beyond the last ladder.
    const std::map<int, std::vector<std::vector<int>>> table{
        {0, {{10, 0, 1, 2}, {0, 0, 1, 2}, {20, 0, 1, 0}, {30, 12, 1, 2}, {40, 0, 1}}},
        {10, {{25, 77, 1, 2}}},
        {11, {{25, 0, 1, 2}}},
    };
    std::vector<std::string> dropped;
    const Ladders l = TargetRules::Ladders(table, 10, &dropped);
    ASSERT_EQ(l.size(), 11u);
    ASSERT_EQ(l[0].size(), 1u);
    EXPECT_EQ(l[0][0].level, 10);
    ASSERT_EQ(l[10].size(), 1u);  // the all-companies ladder ignores the company index
    EXPECT_EQ(dropped.size(), 5u);
    EXPECT_EQ(TargetRules::Total(l), 2);
}

}  // namespace
