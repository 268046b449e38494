/*
 * Checks the street's rules as plain functions, with no panel, saves or running clock: street
 * levels, bricks and building order, reward timing, bubbles and the reading of number lists.
 * Record and At build the inputs, and the current moment is passed in as a value. Most tests set
 * literal inputs against results worked out by hand, so they also show the edges of each rule.
 */
#include <gtest/gtest.h>

#include <vector>

#include "street/StreetRules.h"

namespace {

using street::BuildProgress;

// Builds a record with one entry per level in each array, index 0 for level 1. By default the
// levels cost 3, 6 and 10 bricks and bring 2, 3 and 4 people; record 1 gets the names 15011 to
// 15013.
Street Record(int id, std::vector<int> cost = {3, 6, 10}, std::vector<int> count = {2, 3, 4}) {
    Street s;
    s.id = id;
    s.cost = cost;
    s.count = count;
    for (size_t i = 0; i < cost.size(); ++i) {
        s.name.push_back(15000 + id * 10 + static_cast<int>(i) + 1);
        s.pic.push_back("build_" + std::to_string(id) + "_" + std::to_string(i + 1));
        s.award.push_back(30 * static_cast<int>(i + 1));
    }
    return s;
}

engine::DateTime At(int y, int mo, int d, int h, int mi, int s) {
    return {y, mo, d, h, mi, s};
}

TEST(StreetLevel, RaisesSeveralStepsAtOnceAndStopsAfterTheLastThreshold) {
    // Two thresholds make three levels. They are steps that add up: level 2 needs 10 people and
    // level 3 needs 10 + 20 = 30.
    const std::vector<int> t = {10, 20};
    EXPECT_EQ(street::NeededPeople(t, 1), 10);
    EXPECT_EQ(street::NeededPeople(t, 2), 30);
    EXPECT_EQ(street::NeededPeople(t, 3), 30);  // past every threshold: the sum of all
    EXPECT_EQ(street::LevelAfter(t, 1, 0), 1);
    EXPECT_EQ(street::LevelAfter(t, 1, 9), 1);
    EXPECT_EQ(street::LevelAfter(t, 1, 10), 2);
    EXPECT_EQ(street::LevelAfter(t, 1, 35), 3);
    EXPECT_EQ(street::LevelAfter(t, 3, 100000), 3);
    // A damaged saved level is brought back into range, never lowered below what it was.
    EXPECT_EQ(street::LevelAfter(t, 0, 0), 1);
    // Two thresholds allow level 3 at most, so 99 comes down to 3. Having 0 people does not lower
    // it further.
    EXPECT_EQ(street::LevelAfter(t, 99, 0), 3);
    // Without thresholds there is no step to climb, whatever the number of people.
    EXPECT_EQ(street::LevelAfter({}, 1, 50), 1);
}

TEST(StreetLevel, ThresholdsKeepOnlyPositiveWholeNumbers) {
    EXPECT_EQ(street::ParseThresholds("14#29#43"), (std::vector<int>{14, 29, 43}));
    // Parts that are not positive numbers are dropped and the rest keep their order; blanks around
    // the 7 do no harm.
    EXPECT_EQ(street::ParseThresholds("14#x#-3#0# 7 "), (std::vector<int>{14, 7}));
    EXPECT_TRUE(street::ParseThresholds("").empty());
}

TEST(StreetBuild, BricksFinishALevelWhenTheyReachOrPassItsPrice) {
    const Street s = Record(0);
    struct Case {
        // lv counts finished levels, with -1 for a building not yet started; cost is the bricks
        // already paid towards the next level.
        BuildProgress before;
        int price;
        BuildProgress after;
        bool finished;
        int people;
    };
    // Bricks beyond the price are not carried over: 1 paid plus 5 makes 6 against a price of 3,
    // and the next level still starts at 0. People come only with the step that finishes a level.
    const std::vector<Case> cases = {
        {{-1, 0}, 1, {0, 1}, false, 0},  // the first brick starts the building
        {{0, 1}, 1, {0, 2}, false, 0},
        {{0, 2}, 1, {1, 0}, true, 2},    // 3 of 3: level 1 done, its people come
        {{0, 1}, 5, {1, 0}, true, 2},    // past the price also finishes
        {{1, 5}, 1, {2, 0}, true, 3},
        {{2, 9}, 1, {3, 0}, true, 4},    // the last level
        {{3, 0}, 1, {3, 0}, false, 0},   // complete: takes nothing
        {{0, 0}, 0, {0, 0}, false, 0},   // no bricks, no change
    };
    for (const Case& c : cases) {
        const street::BuildStep step = street::AddBricks(s, c.before, c.price);
        EXPECT_EQ(step.after.lv, c.after.lv) << c.before.lv << "/" << c.before.cost << "+" << c.price;
        EXPECT_EQ(step.after.cost, c.after.cost) << c.before.lv << "/" << c.before.cost << "+" << c.price;
        EXPECT_EQ(step.finished, c.finished) << c.before.lv << "/" << c.before.cost;
        EXPECT_EQ(step.people, c.people) << c.before.lv << "/" << c.before.cost;
    }
}

TEST(StreetBuild, SavedProgressOutOfRangeIsBroughtBack) {
    const Street s = Record(0);
    struct Case {
        BuildProgress saved, sane;
    };
    // The limit for cost depends on the level: after level 1 the next one costs 6, so a saved 6
    // becomes 5 and one more brick finishes it. Outside the levels, at -1 or 3, cost is 0.
    for (const Case& c : std::vector<Case>{{{-7, 4}, {-1, 0}},
                                           {{9, 3}, {3, 0}},
                                           {{1, -2}, {1, 0}},
                                           {{1, 6}, {1, 5}},  // never a full level left unfinished
                                           {{0, 2}, {0, 2}}}) {
        const BuildProgress p = street::Sanitize(s, c.saved);
        EXPECT_EQ(p.lv, c.sane.lv) << c.saved.lv << "/" << c.saved.cost;
        EXPECT_EQ(p.cost, c.sane.cost) << c.saved.lv << "/" << c.saved.cost;
    }
    // A record whose arrays differ in length has as many levels as its shortest array.
    Street uneven = Record(1);
    // Cost and count still have three entries, but the third level has no award, so only two
    // levels can be used.
    uneven.award.pop_back();
    EXPECT_EQ(street::Levels(uneven), 2);
}

TEST(StreetBuild, BricksGoAlongTheStreetLevelByLevel) {
    EXPECT_EQ(street::NextBuild(0, 12, false), 1);
    EXPECT_EQ(street::NextBuild(10, 12, false), 11);
    EXPECT_EQ(street::NextBuild(11, 12, false), 0);  // level 2 starts again from the first
    EXPECT_EQ(street::NextBuild(11, 12, true), 11);   // all complete: stays in range
    // An empty street has no next building; 0 is returned without taking a remainder by zero.
    EXPECT_EQ(street::NextBuild(0, 0, false), 0);

    const std::vector<Street> records = {Record(0), Record(1)};
    EXPECT_FALSE(street::AllBuildMax(records, {{3, 0}}));  // one not even listed
    EXPECT_FALSE(street::AllBuildMax(records, {{3, 0}, {2, 0}}));
    EXPECT_TRUE(street::AllBuildMax(records, {{3, 0}, {3, 0}}));

    // Counting stops at the first building with level -1, so the {0, 1} after it is left out.
    // Level 0 counts as started.
    EXPECT_EQ(street::StartedCount({{1, 0}, {0, 2}, {-1, 0}, {0, 1}}), 2);  // strictly in order
    EXPECT_EQ(street::StartedCount({{-1, 0}, {0, 1}}), 0);
}

TEST(StreetReward, DueAfterOneCoolDownAndNeverWaitingLongerThanOne) {
    const engine::DateTime now = At(2026, 12, 23, 10, 0, 0);
    // The result is the seconds waited less the cool-down, and the reward is due from 0 up. Half
    // an hour gives 1800 - 3600 = -1800; a full day gives 86400 - 3600 = 82800.
    EXPECT_EQ(street::RewardTimer("2026/12/23 9:00:00", now, 3600), 0);
    EXPECT_EQ(street::RewardTimer("2026/12/23 9:30:00", now, 3600), -1800);
    EXPECT_EQ(street::RewardTimer("2026/12/22 10:00:00", now, 3600), 82800);
    // A moment in the future (the clock was moved back) or unreadable: the caller restarts the
    // wait from now, so at most one cool-down.
    EXPECT_EQ(street::RewardTimer("2026/12/24 10:00:00", now, 3600), std::nullopt);
    EXPECT_EQ(street::RewardTimer("yesterday", now, 3600), std::nullopt);
    EXPECT_EQ(street::RewardTimer("", now, 3600), std::nullopt);
    // The text has the right form, but February has no 30th, so it counts as unreadable.
    EXPECT_EQ(street::RewardTimer("2026/2/30 1:00:00", now, 3600), std::nullopt);
}

TEST(StreetReward, FirstLevelMakesTheFirstRewardDueAtOnce) {
    // At 0:30 today's midnight is only 1800 seconds back, less than the cool-down, so the moment
    // must be the midnight before: 88200 seconds. The last case has to step back over the new
    // year.
    for (const engine::DateTime now : {At(2026, 12, 23, 10, 0, 0), At(2026, 12, 23, 0, 30, 0),
                                       At(2027, 1, 1, 0, 0, 1)}) {
        const engine::DateTime t = street::FirstRewardMoment(now, 3600);
        // None of the parts is negative, so a sum of 0 means exactly midnight.
        EXPECT_EQ(t.hour + t.minute + t.second, 0);
        const int64_t waited = engine::DeviceClock::SecondsBetween(t, now);
        EXPECT_GE(waited, 3600);
        EXPECT_LT(waited, 3600 + 86400);
    }
}

TEST(StreetReward, MoneyFromLevelTwoBricksFromLevelThreeMoneyFirst) {
    using street::Bubble;
    // The fields are the building named for money, the one named for bricks, and whether each
    // offer is due.
    street::Offers both{4, 4, true, true};
    EXPECT_EQ(street::ChooseBubble(1, 4, both), Bubble::gold);
    EXPECT_EQ(street::ChooseBubble(2, 4, both), Bubble::money);
    EXPECT_EQ(street::ChooseBubble(3, 4, both), Bubble::money);
    street::Offers brickOnly{4, 4, false, true};
    // At level 2 a due brick offer is held back, and the building falls back to gold.
    EXPECT_EQ(street::ChooseBubble(2, 4, brickOnly), Bubble::gold);
    EXPECT_EQ(street::ChooseBubble(3, 4, brickOnly), Bubble::brick);
    // Only the building named for an offer may make it.
    street::Offers elsewhere{1, 2, true, true};
    EXPECT_EQ(street::ChooseBubble(5, 4, elsewhere), Bubble::gold);
    EXPECT_EQ(street::ChooseBubble(5, 1, elsewhere), Bubble::money);
    EXPECT_EQ(street::ChooseBubble(5, 2, elsewhere), Bubble::brick);
    EXPECT_STREQ(street::BubbleSprite(Bubble::brick), "brickAnim");
}

TEST(StreetReward, PicksAndRangesStayInBounds) {
    EXPECT_EQ(street::PickCandidate({}, 0), -1);
    EXPECT_EQ(street::PickCandidate({3, 5, 8}, 2), 8);
    // An index past the end takes the last candidate and a negative one the first; only an empty
    // list gives -1.
    EXPECT_EQ(street::PickCandidate({3, 5, 8}, 7), 8);
    EXPECT_EQ(street::PickCandidate({3, 5, 8}, -1), 3);
    struct Case {
        const char* text;
        int min, max;
    };
    // Bounds in the wrong order are swapped. If only one usable number is left it serves as both
    // bounds, as in "x#4" and "-3#2".
    for (const Case& c : std::vector<Case>{{"10#30", 10, 30}, {"30#10", 10, 30}, {"5", 5, 5},
                                           {"x#4", 4, 4}, {"", 0, 0}, {"-3#2", 2, 2}}) {
        const street::IntRange r = street::ParseRange(c.text);
        EXPECT_EQ(r.min, c.min) << c.text;
        EXPECT_EQ(r.max, c.max) << c.text;
    }
}

}  // namespace
