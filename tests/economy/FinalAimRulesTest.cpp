/*
 * Checks how progress towards a final goal is measured. Measure takes a goal and the player's
 * current figures and returns the fill of the bar, the reached flag, the text and whether the goal
 * type is known. Gold and the counts grow towards their target, while a rank improves as its
 * number falls, so its bar is computed the other way round.
 */
#include <gtest/gtest.h>

#include "economy/FinalAimRules.h"

using namespace finalaim;

namespace {

// param matters for company level goals, where it is the index of the company; the other goals
// leave it at 0.
FinalAim Goal(int type, Big number, int param = 0) {
    FinalAim g;
    g.type = type;
    g.number = number;
    g.param = param;
    g.awardMoney = 10;
    return g;
}

TEST(FinalAimRulesTest, GoldGoalsCompareTheRealValue) {
    Measures m;
    const FinalAim goal = Goal(Gold, Big{100, 1});  // 100K
    // The second part of a Big is a power of 1000, so the first parts alone cannot be compared.
    // 999 with power 0 is only 0.00999 of 100K, while 5 with power 7 is far above it and fills the
    // bar to 1.
    const struct { Big gold; float bar; bool reached; } cases[] = {
        {Big{0, 0}, 0.0f, false},
        {Big{50, 1}, 0.5f, false},   // half the target fills half the bar
        {Big{999, 0}, 0.00999f, false},
        {Big{100, 1}, 1.0f, true},
        {Big{5, 7}, 1.0f, true},
    };
    for (const auto& c : cases) {
        m.gold = c.gold;
        const Progress p = Measure(goal, m);
        EXPECT_NEAR(p.bar, c.bar, 1e-4f);
        EXPECT_EQ(p.reached, c.reached);
    }
    // Gold above the target is shown as the target itself, so the text never reads more than full.
    m.gold = Big{5, 7};
    EXPECT_EQ(Measure(goal, m).text, BigNum::Show(Big{100, 1}) + "/" + BigNum::Show(Big{100, 1}));
    m.gold = Big{50, 1};
    EXPECT_EQ(Measure(goal, m).text, BigNum::Show(Big{50, 1}) + "/" + BigNum::Show(Big{100, 1}));
}

TEST(FinalAimRulesTest, RankGoalsAreReachedAtOrBetterThanTheirPlace) {
    Measures m;
    const FinalAim goal = Goal(Rank, Big{5, 0});
    // The bar is the target place divided by the rank: rank 8 for place 5 gives 0.625. Rank 0
    // means no rank, so it must not count as reached although 0 is below 5.
    const struct { int rank; bool reached; float bar; const char* text; } cases[] = {
        {8, false, 5.0f / 8.0f, "8/5"}, {6, false, 5.0f / 6.0f, "6/5"}, {5, true, 1.0f, "5/5"},
        {3, true, 1.0f, "3/5"},         {1, true, 1.0f, "1/5"},         {0, false, 0.0f, "-/5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        m.rank = c.rank;
        const Progress p = Measure(goal, m);
        EXPECT_EQ(p.reached, c.reached);
        EXPECT_FLOAT_EQ(p.bar, c.bar);
        EXPECT_EQ(p.text, c.text);
    }
}

TEST(FinalAimRulesTest, CountsAgainstTheTarget) {
    Measures m;
    m.streetLevel = 2;
    m.buildings = 4;
    m.parties = 1;
    m.contests = 3;
    m.companyLevels = {30, 0, 0, 0, 0, 0, 0, 0, 0, 12};
    // Unlike gold, counts keep their real value in the text, as in 30/25, while the bar still
    // stops at 1.
    const struct { FinalAim goal; bool reached; const char* text; } cases[] = {
        {Goal(StreetLevel, Big{3, 0}), false, "2/3"}, {Goal(Buildings, Big{4, 0}), true, "4/4"},
        {Goal(Parties, Big{5, 0}), false, "1/5"},     {Goal(Contests, Big{3, 0}), true, "3/3"},
        {Goal(CompanyLevel, Big{25, 0}, 0), true, "30/25"}, {Goal(CompanyLevel, Big{25, 0}, 9), false, "12/25"},
        {Goal(CompanyLevel, Big{25, 0}, 40), false, "0/25"},  // an index the list lacks counts 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Progress p = Measure(c.goal, m);
        EXPECT_EQ(p.reached, c.reached);
        EXPECT_EQ(p.text, c.text);
        EXPECT_LE(p.bar, 1.0f);
    }
    // A type without a rule is reported through the known flag.
    EXPECT_FALSE(Measure(Goal(9, Big{1, 0}), m).known);
}

}  // namespace
