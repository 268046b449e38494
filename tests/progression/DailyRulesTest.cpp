/*
 * Checks the rules that tie daily tasks and sign-in rewards to the calendar day: what a day's set
 * holds, how progress and claims are counted, and when a new day begins. Tests move a fixed clock
 * and then either call RollDay on a live object or load a second one, which sees only what was
 * saved. The save, clock, random seed and language are shared by the process, so the fixture sets
 * them up for each test; the clock must be set before anything loads, as the saved day comes from
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/DayStamp.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Random.h"
#include "progression/DailyKeys.h"
#include "progression/DailyTasks.h"
#include "progression/SignIn.h"

using engine::DateTime;
using engine::DeviceClock;

namespace {

// A new player's save with the real tables, the clock fixed at a given local time.
class DailyRules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PrefStore::DeleteAll();
        SetClock({2027, 1, 4, 10, 0, 0});
        engine::Random::Seed(11);
        Model::SetLanguageOverride("Chinese");
        root = std::make_unique<engine::Node>("root");
        model = std::make_unique<Model>(root.get());
    }
    void TearDown() override {
        // The model was given a raw pointer to root, so it has to go first.
        model.reset();
        root.reset();
        engine::PrefStore::DeleteAll();
        DeviceClock::Unfix();
        Model::SetLanguageOverride("");
    }
    static void SetClock(const DateTime& t) { DeviceClock::Fix(DeviceClock::FromLocal(t)); }
    // Ids are listed in slot order, so comparing two lists also checks that no task changed its
    // slot.
    static std::vector<int> Ids(const DailyTasks& tasks) {
        std::vector<int> ids;
        for (int i = 0; i < DailyTasks::kSlots; ++i) ids.push_back(tasks.At(i).id);
        return ids;
    }
    std::unique_ptr<engine::Node> root;
    std::unique_ptr<Model> model;
};

TEST_F(DailyRules, DrawnSetHoldsTenFixedTasksTwoOthersAndGoalsInRange) {
    for (uint32_t seed : {1u, 2u, 3u, 99u}) {
        engine::Random::Seed(seed);
        // Clearing the flag makes the save look like a new player's, so each seed gets its own
        // draw although the day has not changed.
        LocalData::SetBool(DailyKeys::isInitDailyTask, false);
        DailyTasks tasks(model->dailyTaskDic);
        EXPECT_TRUE(tasks.Load()) << "a new player gets a set although nowDay is today";
        std::set<int> first, last;
        for (int i = 0; i < DailyTasks::kSlots; ++i) {
            // Slots 0 to 9 hold the fixed tasks with ids 0 to 9; the two slots after them are
            // drawn from ids 10 to 19. Collecting ids in sets also shows up duplicates, as a
            // repeated id would make the set too small.
            const DailyTasks::Slot& s = tasks.At(i);
            (i < 10 ? first : last).insert(s.id);
            const DailyTask& t = model->dailyTaskDic.at(s.id);
            EXPECT_GE(s.denominator, t.parm[0]);
            // The upper limit is exclusive: limits of 3 and 6 allow goals 3, 4 and 5. When the
            // second limit is not above the first, as with 1 and 1, the bound becomes 2 and the
            // only goal is 1.
            EXPECT_LT(s.denominator, std::max(t.parm[0] + 1, t.parm[1]));
            EXPECT_EQ(LocalData::GetInt(DailyTasks::DenominatorKey(i)), s.denominator);
        }
        EXPECT_EQ(first, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(last.size(), 2u);
        for (int id : last) EXPECT_TRUE(id >= 10 && id < 20);
    }
}

TEST_F(DailyRules, ProgressCountsByTypeAndLevelsByCompany) {
    DailyTasks tasks(model->dailyTaskDic);
    tasks.Load();
    tasks.Count(2000, 1);
    tasks.Count(2000, 1);
    tasks.CountLevels(3, 10);
    for (int i = 0; i < DailyTasks::kSlots; ++i) {
        const DailyTask& t = tasks.Task(i);
        int expected = 0;
        if (t.type == 2000) expected = 2;
        // Of the type 2005 tasks, those with compId 3 or 10 advance by the given 10; the rest stay
        // at 0.
        if (t.type == 2005 && (t.compId == 3 || t.compId == 10)) expected = 10;
        EXPECT_EQ(tasks.At(i).molecule, expected) << "task " << t.id;
        EXPECT_EQ(LocalData::GetInt(DailyTasks::MoleculeKey(i)), expected);
    }
}

TEST_F(DailyRules, ClaimPaysOnceOnlyWhenReachedAndSurvivesARestartOnTheSameDay) {
    DailyTasks tasks(model->dailyTaskDic);
    tasks.Load();
    // The search has no upper bound and relies on the day's set containing a task of type 2009.
    int slot = 0;
    while (tasks.Task(slot).type != 2009) ++slot;  // the sign-in task, goal 1
    EXPECT_FALSE(tasks.Claim(slot)) << "not reached";
    tasks.Count(2009, 3);
    EXPECT_EQ(tasks.At(slot).molecule, 3) << "progress passes the goal";
    EXPECT_TRUE(tasks.AnyClaimable());
    const auto reward = tasks.Claim(slot);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->money, tasks.Task(slot).awardMoney);
    EXPECT_EQ(reward->brick, tasks.Task(slot).awardBrick);
    EXPECT_FALSE(tasks.Claim(slot)) << "claimed once";
    EXPECT_FALSE(tasks.AnyClaimable());

    SetClock({2027, 1, 4, 23, 59, 0});
    // A second object stands for the restart. Load returning false means the saved set was kept,
    // here at 23:59 on the same day.
    DailyTasks again(model->dailyTaskDic);
    EXPECT_FALSE(again.Load());
    EXPECT_EQ(Ids(again), Ids(tasks));
    EXPECT_TRUE(again.At(slot).complete);
    EXPECT_EQ(again.ClaimedCount(), 1);
}

TEST_F(DailyRules, OnlyALaterDateDrawsANewSetAndOnlyOnce) {
    DailyTasks tasks(model->dailyTaskDic);
    tasks.Load();
    tasks.Count(2000, 5);
    const std::vector<int> day1 = Ids(tasks);

    SetClock({2027, 1, 3, 12, 0, 0});  // moved back a day
    EXPECT_FALSE(tasks.RollDay());
    DailyTasks back(model->dailyTaskDic);
    EXPECT_FALSE(back.Load());
    EXPECT_EQ(Ids(back), day1);

    // Day 4 appears in both dates, so comparing only the day of the month would miss the change.
    SetClock({2027, 2, 4, 0, 0, 1});  // the same day of the month, a month later
    EXPECT_TRUE(tasks.RollDay());
    EXPECT_EQ(tasks.Day(), "2027/2/4");
    EXPECT_FALSE(tasks.RollDay()) << "one draw for the new day";
    for (int i = 0; i < DailyTasks::kSlots; ++i) {
        EXPECT_EQ(tasks.At(i).molecule, 0);
        EXPECT_FALSE(tasks.At(i).complete);
    }
}

TEST_F(DailyRules, ADamagedSetIsDrawnAgain) {
    DailyTasks tasks(model->dailyTaskDic);
    tasks.Load();
    const struct {
        int slot;
        // The three cases are an id outside both ranges, a negative id, and a duplicate of slot 6.
        // Each Load draws a whole new set, so the next case again starts from a valid one.
        int id;
    } cases[] = {{3, 25}, {4, -1}, {5, tasks.At(6).id}};
    for (const auto& c : cases) {
        LocalData::SetInt(DailyTasks::IdKey(c.slot), c.id);
        DailyTasks reread(model->dailyTaskDic);
        EXPECT_TRUE(reread.Load()) << c.id;
        std::set<int> ids;
        for (int id : Ids(reread)) ids.insert(id);
        EXPECT_EQ(ids.size(), 12u);
    }
    // Bad numbers are corrected and do not cost the player the set: a goal of -4 becomes 1 and
    // progress of -9 becomes 0, while Load still returns false.
    LocalData::SetInt(DailyTasks::DenominatorKey(0), -4);
    LocalData::SetInt(DailyTasks::MoleculeKey(0), -9);
    DailyTasks reread(model->dailyTaskDic);
    EXPECT_FALSE(reread.Load());
    EXPECT_EQ(reread.At(0).denominator, 1);
    EXPECT_EQ(reread.At(0).molecule, 0);
}

TEST(SignInHours, WindowsByHour) {
    for (int h = 0; h < 24; ++h) {
        // Both ends are inclusive, 7 to 14 for Noon and 16 to 23 for Night, so hour 15 belongs to
        // neither.
        EXPECT_EQ(SignIn::InWindow(SignIn::Reward::Noon, h), h >= 7 && h <= 14) << h;
        EXPECT_EQ(SignIn::InWindow(SignIn::Reward::Night, h), h >= 16) << h;
    }
}

TEST_F(DailyRules, SignInOncePerDayAndNothingNewWhenTheClockGoesBack) {
    using R = SignIn::Reward;
    SignIn s;
    s.Load();
    EXPECT_FALSE(s.BeginVideo(R::Night, 10)) << "outside its hours";
    // The refused BeginVideo left nothing pending, so there is nothing to pay.
    EXPECT_FALSE(s.FinishVideo());
    ASSERT_TRUE(s.BeginVideo(R::Noon, 10));
    EXPECT_EQ(s.FinishVideo(), R::Noon);
    EXPECT_FALSE(s.FinishVideo()) << "a second report pays nothing";
    EXPECT_TRUE(LocalData::GetBool(DailyKeys::noonSignIn));
    EXPECT_FALSE(s.BeginVideo(R::Noon, 11));

    SetClock({2027, 1, 2, 10, 0, 0});  // two days back
    SignIn back;
    back.Load();
    EXPECT_TRUE(back.Taken(R::Noon));
    EXPECT_FALSE(back.BeginVideo(R::Noon, 10));

    SetClock({2027, 1, 9, 10, 0, 0});  // a week ahead: one day's rewards
    // However many days were skipped, RollDay reports one change and opens one day's rewards; the
    // second call finds nothing new.
    EXPECT_TRUE(back.RollDay());
    EXPECT_FALSE(back.Taken(R::Noon));
    EXPECT_FALSE(back.RollDay());
    EXPECT_EQ(LocalData::GetString(DailyKeys::signInDay), "2027/1/9");
}

TEST_F(DailyRules, AVideoEndingAfterMidnightPaysYesterdaysReward) {
    using R = SignIn::Reward;
    SetClock({2027, 1, 4, 23, 59, 55});
    SignIn s;
    s.Load();
    ASSERT_TRUE(s.BeginVideo(R::Night, 23));
    SetClock({2027, 1, 5, 0, 0, 10});
    // The reward is fixed when the video begins, so it is paid although hour 0 is outside the
    // Night window. The test never calls RollDay, yet the saved day has moved on and the payment
    // is not marked against the new day.
    EXPECT_EQ(s.FinishVideo(), R::Night);
    EXPECT_FALSE(s.Taken(R::Night)) << "today's evening reward is still to come";
    EXPECT_EQ(LocalData::GetString(DailyKeys::signInDay), "2027/1/5");
}

}  // namespace
