/*
 * Checks the economy values that outlive a session: the flying box counters, the hourly cooldown
 * and the daily cash. Each test starts with an empty preference store and a clock fixed at 10:00
 * on 4 January 2027, so that day counts as today. Tests put values into the save, load an object
 * from it and compare both what the object reports and what it writes back. This covers damaged
 * saved values as well as the moment at which a change is stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/LocalData.h"
#include "economy/DailyKeys.h"
#include "economy/FlyBoxCounters.h"
#include "economy/HourlyEarnings.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Random.h"

using engine::DeviceClock;
namespace k = EconomyDailyKeys;

namespace {

class DailyEconomy : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PrefStore::DeleteAll();
        DeviceClock::Fix(DeviceClock::FromLocal({2027, 1, 4, 10, 0, 0}));
    }
    void TearDown() override {
        engine::PrefStore::DeleteAll();
        DeviceClock::Unfix();
    }
};

TEST_F(DailyEconomy, FlyBoxTwoPlainBoxesThenFourVideoBoxesThenPlainAgain) {
    FlyBoxCounters c;
    c.Load();
    // Which boxes carry the video mark, box by box, every box tapped and its video watched.
    std::string marks;
    for (int box = 0; box < 9; ++box) {
        // A second object loaded in each round must agree with the live one, which holds only if
        // each tap stores its counts at once.
        FlyBoxCounters reread;  // the counters live in the save
        reread.Load();
        EXPECT_EQ(reread.AdFlyBox(), c.AdFlyBox());
        EXPECT_EQ(reread.FlyBoxCount(), c.FlyBoxCount());
        EXPECT_EQ(reread.AdFlyBoxCount(), c.AdFlyBoxCount());
        marks += c.AdFlyBox() ? 'V' : 'p';
        if (c.AdFlyBox()) {
            // A video box takes two calls, the tap and then the reward, where a plain box takes
            // one. Both routes must end with the same wait.
            c.VideoTapped();
            c.VideoRewarded();
        } else {
            c.PlainTapped();
        }
        EXPECT_EQ(c.FlyBoxTime(), FlyBoxCounters::kTappedWait);
    }
    // The video count starts at 3, yet four boxes in a row carry the mark before two plain ones
    // return.
    EXPECT_EQ(marks, "ppVVVVppV");
}

TEST_F(DailyEconomy, FlyBoxMissedStartsOverAndBadSavedValuesReadAsNew) {
    FlyBoxCounters c;
    c.Load();
    c.PlainTapped();
    c.PlainTapped();
    ASSERT_TRUE(c.AdFlyBox());
    // A missed box drops the video mark and restores the starting counts of 2 and 3 and the 120
    // wait, which is also saved.
    c.Missed();
    EXPECT_FALSE(c.AdFlyBox());
    EXPECT_EQ(c.FlyBoxCount(), 2);
    EXPECT_EQ(c.AdFlyBoxCount(), 3);
    EXPECT_EQ(c.FlyBoxTime(), 120);
    EXPECT_EQ(LocalData::GetInt(k::flyBoxTime), 120);

    // Values outside their range are replaced by the starting value, not cut to the nearest limit:
    // a saved count of 70 reads as 2.
    LocalData::SetInt(k::flyBoxTime, -5);
    LocalData::SetInt(k::flyBoxCount, 70);
    LocalData::SetInt(k::adFlyBoxCount, -2);
    FlyBoxCounters bad;
    bad.Load();
    EXPECT_EQ(bad.FlyBoxTime(), 120);
    EXPECT_EQ(bad.FlyBoxCount(), 2);
    EXPECT_EQ(bad.AdFlyBoxCount(), 3);
}

TEST_F(DailyEconomy, HourlyCooldownNeverLongerThanOneCooldown) {
    // Negative values read as 0 and values above the cooldown are cut to 3600. Infinity reads as 0
    // and not as 3600, so values that are not finite must be sorted out before the upper limit is
    // applied.
    const struct {
        float saved;
        float read;
    } cases[] = {{0.0f, 0.0f}, {-30.0f, 0.0f}, {1800.0f, 1800.0f}, {90000.0f, 3600.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {std::numeric_limits<float>::infinity(), 0.0f}};
    for (const auto& c : cases) {
        LocalData::SetFloat(k::hourIncomeCoolingTime, c.saved);
        HourlyEarnings h(3600);
        h.Load();
        EXPECT_EQ(h.Remaining(), c.read) << c.saved;
    }
    HourlyEarnings h(3600);
    h.Load();
    h.Claimed();
    EXPECT_EQ(LocalData::GetFloat(k::hourIncomeCoolingTime), 3600.0f) << "saved at once";
    // Negative time away must not lengthen the wait; plain subtraction would give 90000.
    h.SpendAway(-86400.0);  // the clock went back a day while away
    EXPECT_EQ(h.Remaining(), 3600.0f);
    // 3600 less 600 leaves 3000 s, which is 50 minutes on the clock text.
    h.SpendAway(600.0);
    EXPECT_EQ(h.Remaining(), 3000.0f);
    EXPECT_EQ(h.ClockText(), "00:50:00");
    // More time than remains stops at 0, and that 0 is stored as well.
    h.SpendAway(1e9);
    EXPECT_TRUE(h.Claimable());
    EXPECT_EQ(LocalData::GetFloat(k::hourIncomeCoolingTime), 0.0f);
}

TEST_F(DailyEconomy, HourlyTickSavesEveryFewSecondsAndAtTheEnd) {
    LocalData::SetFloat(k::hourIncomeCoolingTime, 7.0f);
    HourlyEarnings h(3600);
    h.Load();
    // Four ticks bring 7 down to 3 without a save, and the fifth stores 2. The seventh reaches 0,
    // stores it and returns true. The eighth returns false, so the end is reported once.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(h.Tick());
    EXPECT_EQ(LocalData::GetFloat(k::hourIncomeCoolingTime), 7.0f);
    EXPECT_FALSE(h.Tick());
    EXPECT_EQ(LocalData::GetFloat(k::hourIncomeCoolingTime), 2.0f);
    EXPECT_FALSE(h.Tick());
    EXPECT_TRUE(h.Tick());
    EXPECT_EQ(LocalData::GetFloat(k::hourIncomeCoolingTime), 0.0f);
    EXPECT_FALSE(h.Tick());
    EXPECT_FLOAT_EQ(h.Progress(), 1.0f);
}

TEST_F(DailyEconomy, DailyCashComesBackTheDayAfterTomorrowNeverFromTheFuture) {
    // With today at 4 January, cash taken on the 2nd is due and cash taken on the 3rd is not. A
    // day in the future is not due either, while text that is no date counts as due.
    const struct {
        const char* day;
        bool due;
    } cases[] = {{"0001/1/1", true}, {"2027/1/2", true}, {"2027/1/3", false}, {"2027/1/4", false},
                 {"2027/1/9", false}, {"", true}, {"garbage", true}};
    for (const auto& c : cases) EXPECT_EQ(DailyCash::ButtonDue(c.day), c.due) << c.day;
    DailyCash::Taken();
    EXPECT_EQ(LocalData::GetString(k::dailyMoney), "2027/1/4");
}

TEST_F(DailyEconomy, DailyCashRangeIsCheckedAndDrawsInclusive) {
    EXPECT_EQ(DailyCash::Range("50#200"), (std::pair<int, int>{50, 200}));
    // Ends in the wrong order are swapped. Text with a missing, negative, fractional or
    // non-numeric part is rejected whole and gives 0 for both ends.
    EXPECT_EQ(DailyCash::Range("200#50"), (std::pair<int, int>{50, 200}));
    for (const char* bad : {"", "50", "a#b", "-5#10", "5#", "1.5#3"})
        EXPECT_EQ(DailyCash::Range(bad), (std::pair<int, int>{0, 0})) << bad;
    engine::Random::Seed(3);
    bool low = false, high = false;
    // Across 400 draws from three values both ends should turn up, and the fixed seed makes the
    // result repeatable. A draw that left out the upper end would never give 3.
    for (int i = 0; i < 400; ++i) {
        const int v = DailyCash::Draw({1, 3});
        EXPECT_TRUE(v >= 1 && v <= 3);
        low |= v == 1;
        high |= v == 3;
    }
    EXPECT_TRUE(low && high) << "both ends can come out";
}

}  // namespace
