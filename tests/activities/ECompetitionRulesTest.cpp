/*
 * Tests the contest's rules without screens: its clock, the drawing and moving of the ranking, the
 * prize bands and the saved state from sign-up to claim. Instants and player levels are passed in
 * as plain numbers, so no device clock is involved. The state tests write through LocalData and
 * load a second state object from it, which plays the part of a restart. Places count from 0
 * throughout, so place 2 is the third.
 */
#include <gtest/gtest.h>

#include <set>

#include "activities/ActivitiesKeys.h"
#include "activities/ECompetitionState.h"
#include "core/LocalData.h"
#include "engine/prefs/PrefStore.h"

using engine::PrefStore;
using namespace ecompetition;
using namespace ActivitiesKeys;

namespace {

// 2026-12-23 00:00:00 UTC.
constexpr int64_t day0 = 20445;
// Instants are whole seconds in UTC, so a day number times 86400 is that day's midnight.
constexpr int64_t midnight = day0 * 86400;

// Signing up on day0 gives a start on day0 + 1 and an end on day0 + 3: both spans count from the
// sign-up day, not from each other.
Config Shipped() {
    Config c;
    c.places = 30;
    c.enrollDays = 1;
    c.startHour = 12;
    c.firstHours = {12, 20};
    c.endDays = 3;
    c.endHour = 20;
    return c;
}

// Each band is first place, last place, cash and bricks. Together they cover places 0 to 29
// without a gap, matching the 30 places of Shipped.
std::map<int, ECReward> Prizes() {
    std::map<int, ECReward> t;
    const int bands[][4] = {{0, 0, 500, 30}, {1, 1, 400, 25}, {2, 2, 300, 20}, {3, 9, 200, 12}, {10, 29, 50, 3}};
    int id = 0;
    for (const auto& b : bands) t[id] = ECReward{id, {b[0], b[1]}, b[2], b[3]}, ++id;
    return t;
}

TEST(ECompetitionClockTest, HoursAreThoseOfAClockEightHoursAheadOfUtc) {
    EXPECT_EQ(ClockHour(day0, 8), midnight);  // 08:00 there is midnight UTC
    EXPECT_EQ(ClockHour(day0, 0), midnight - 8 * 3600);
    // One second before the epoch belongs to day -1; plain integer division would round towards
    // zero and answer 0.
    EXPECT_EQ(DayOf(-1), -1);
    const Config c = Shipped();
    // The first contest takes the candidate closest to the UTC hour, the earlier one on a tie.
    const struct { int utcHour; int expected; } first[] = {{15, 12}, {16, 12}, {17, 20}, {3, 12}, {23, 20}};
    for (const auto& f : first) {
        SCOPED_TRACE(f.utcHour);
        // The extra 59 seconds show that only the hour decides. Hour 16 is 4 away from both 12 and
        // 20, so the earlier wins; hour 17 is 3 from 20 and 5 from 12, so it takes 20.
        EXPECT_EQ(StartInstant(c, midnight + f.utcHour * 3600 + 59, 0), ClockHour(day0 + 1, f.expected));
    }
    // From the second contest on, the start hour of the enrolment day.
    EXPECT_EQ(StartInstant(c, midnight + 17 * 3600, 1), ClockHour(day0 + 1, 12));
    EXPECT_EQ(EndInstant(c, midnight + 5), ClockHour(day0 + 3, 20));
}

// The first argument is the player's drawn place, the second the rival's. The expected values fit
// 62.5 levels per place around 500 with the fraction dropped: 25 places above is 500 + 1562.5, so
// 2062, and one place below is 437.
TEST(ECompetitionRankingTest, RivalLevelsAroundThePlayer) {
    EXPECT_EQ(RivalLevel(25, 0), 2062);
    EXPECT_EQ(RivalLevel(25, 24), 562);
    EXPECT_EQ(RivalLevel(25, 26), 437);
    EXPECT_EQ(RivalLevel(26, 29), 312);
}

TEST(ECompetitionRankingTest, NamesNeverRepeatInAContestAndThePoolNeverRunsOut) {
    std::vector<int> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(i);
    NamePool pool(ids);
    std::mt19937 random(3);
    for (int contest = 0; contest < 20; ++contest) {  // 600 names from a table of 40
        Ranking r = Ranking::Draw(30, 600, pool, random);
        ASSERT_TRUE(r.IsSound(30));
        EXPECT_TRUE(r.playerRank == 25 || r.playerRank == 26);
        // Thirty different names in each contest, even when the pool of 40 has to refill in the
        // middle of one.
        EXPECT_EQ(std::set<int>(r.names.begin(), r.names.end()).size(), 30u);
        EXPECT_EQ(r.levels[static_cast<size_t>(r.playerRank)], 600);
    }
    // A table smaller than the ranking refills instead of running dry.
    NamePool small({7, 8});
    Ranking r = Ranking::Draw(30, 500, small, random);
    for (int name : r.names) EXPECT_TRUE(name == 7 || name == 8);
    NamePool none({});
    // -1 is the answer for a table with no names at all, where refilling cannot help.
    EXPECT_EQ(none.Draw(random), -1);
}

// The steps run one after another on the same ranking, so each starts from the place the last one
// left. That covers climbing as well as falling from first place to below the drawn one.
TEST(ECompetitionRankingTest, ThePlayerPassesEveryRivalAtOrBelowTheirLevel) {
    NamePool pool({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                   27, 28, 29});
    std::mt19937 random(1);
    Ranking r = Ranking::Draw(30, 500, pool, random);
    // The drawn place is kept aside because the rivals' levels were computed from it; r.playerRank
    // changes with every Compare.
    const int rank = r.playerRank;
    const int me = r.names[static_cast<size_t>(rank)];
    const struct { int level; int place; } steps[] = {
        {500, rank},                             // 500 is above every rival below, below the one above
        {RivalLevel(rank, rank - 1), rank - 1},  // a tie goes to the player
        {RivalLevel(rank, 3) + 1, 3},
        {99999, 0},                              // above everybody: first
        {400, rank + 1},                         // only the first rival below stays above 400
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.level);
        r.Compare(s.level);
        EXPECT_EQ(r.playerRank, s.place);
        EXPECT_EQ(r.names[static_cast<size_t>(s.place)], me);
        EXPECT_EQ(r.levels[static_cast<size_t>(s.place)], s.level);
        // Moving the player must shift the rivals in between, not overwrite one: all 30 names are
        // still there.
        EXPECT_EQ(std::set<int>(r.names.begin(), r.names.end()).size(), 30u);
    }
}

TEST(ECompetitionRankingTest, PrizeOfThePlaceFromItsBand) {
    const auto t = Prizes();
    const struct { int place; int money; } cases[] = {{0, 500}, {2, 300}, {3, 200}, {9, 200}, {10, 50}, {29, 50}};
    for (const auto& c : cases) {
        ASSERT_NE(Prize(t, c.place), nullptr);
        EXPECT_EQ(Prize(t, c.place)->awardCash, c.money);
    }
    // Place 30 lies just past the last band, so there is no prize and the caller gets a null
    // pointer.
    EXPECT_EQ(Prize(t, 30), nullptr);
}

class ECompetitionStateTest : public testing::Test {
protected:
    void SetUp() override {
        PrefStore::Close();
        LocalData::InitProjectCode(ProjectCode::Project_x);
        LocalData::SetBool(eCompetitionHasSignUp, false);
        // Date text, unlike the second counts FollowStart saves later, so Load has to cope with a
        // value that is no instant.
        LocalData::SetString(eCompetitionBeginTime, "2027/12/23 10:00:00");  // the first run's text
        LocalData::SetString(eCompetitionOverTime, "2027/12/23 10:00:00");
        LocalData::SetIntArray(eCompetitionNameArray, std::vector<int>(30, 0));
        LocalData::SetIntArray(eCompetitionLevelArray, std::vector<int>(30, 0));
        LocalData::SetInt(eCompetitionPlayerRank, 26);
        LocalData::SetInt(eCompetitionRunCount, 0);
    }
    void TearDown() override { PrefStore::Close(); }

    // Each call builds a new state from what is saved at that moment, so calling it again in a
    // test acts as a restart.
    ECompetitionState Loaded() {
        ECompetitionState s;
        s.Load(Shipped());
        return s;
    }
};

TEST_F(ECompetitionStateTest, AContestRunsFromSignUpToClaimOnce) {
    ECompetitionState s = Loaded();
    // 10:00 UTC is nearer to 12 than to 20, so the start is 12:00 on the next day of the contest's
    // clock, which is 04:00 UTC and 18 hours away.
    const int64_t now = midnight + 10 * 3600;
    s.FollowStart(now);
    EXPECT_EQ(LocalData::GetString(eCompetitionBeginTime), std::to_string(ClockHour(day0 + 1, 12)));
    EXPECT_EQ(s.Claim(Prizes()), std::nullopt);  // nothing to claim yet
    ASSERT_TRUE(s.SignUp(now));
    EXPECT_FALSE(s.SignUp(now + 5));
    // Without the sign-up, a day later would have moved the start to day0 + 2.
    s.FollowStart(now + 86400);  // a sign-up fixes the start
    EXPECT_EQ(s.beginTime, ClockHour(day0 + 1, 12));

    // Below level 500 the contest cannot begin, even past its start.
    EXPECT_EQ(s.Tick(s.beginTime - 1, 900), ECompetitionState::Change::None);
    EXPECT_EQ(s.Tick(s.beginTime + 100, 499), ECompetitionState::Change::None);
    EXPECT_EQ(s.Tick(s.beginTime + 100, 500), ECompetitionState::Change::Began);
    EXPECT_TRUE(LocalData::GetBool(eCompetitionHasBegin));

    NamePool pool({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                   26, 27, 28, 29, 30});
    std::mt19937 random(5);
    EXPECT_TRUE(s.EnsureRanking(500, pool, random));
    // True is the answer only when rivals were drawn; the second call finds them and must leave
    // them alone, or the player would meet new rivals.
    EXPECT_FALSE(s.EnsureRanking(500, pool, random));
    s.Compare(RivalLevel(s.ranking.playerRank, 2));  // ties with the third: third place
    EXPECT_EQ(s.ranking.playerRank, 2);
    EXPECT_EQ(LocalData::GetInt(eCompetitionPlayerRank), 2);

    // A restart reads the same contest back.
    ECompetitionState again = Loaded();
    EXPECT_TRUE(again.begun);
    EXPECT_TRUE(again.rankInit);
    EXPECT_EQ(again.ranking.names, s.ranking.names);
    EXPECT_EQ(again.Tick(again.overTime - 1, 600), ECompetitionState::Change::None);
    // The end instant itself already counts as ended, and the change is reported once: the later
    // Tick answers None.
    EXPECT_EQ(again.Tick(again.overTime, 600), ECompetitionState::Change::Ended);
    EXPECT_EQ(again.Tick(again.overTime + 9, 600), ECompetitionState::Change::None);

    const auto prize = again.Claim(Prizes());
    ASSERT_TRUE(prize.has_value());
    // The place read back from the save is 2, whose band pays 300 cash and 20 bricks.
    EXPECT_EQ(prize->money, 300);
    EXPECT_EQ(prize->bricks, 20);
    EXPECT_EQ(prize->place, 2);
    EXPECT_EQ(again.Claim(Prizes()), std::nullopt);
    // The claim closes the contest: the run count goes up, which changes how the next start hour
    // is chosen, and the rank returns to its starting 26.
    EXPECT_EQ(LocalData::GetInt(eCompetitionRunCount), 1);
    EXPECT_EQ(LocalData::GetInt(eCompetitionPlayerRank), 26);
    EXPECT_FALSE(LocalData::GetBool(eCompetitionHasSignUp));
    EXPECT_FALSE(LocalData::GetBool(eCompetitionRankInit));
    // The next contest starts at the start hour.
    ECompetitionState next = Loaded();
    // At 20:00 UTC a first contest would take hour 20; with one run counted, the start hour 12
    // applies.
    next.FollowStart(midnight + 20 * 3600);
    EXPECT_EQ(next.beginTime, ClockHour(day0 + 1, 12));
}

// The begin and over times are still the date texts from SetUp, so the sign-up cannot stand, and
// the begun and drawn flags fall with it. The rank of 400 lies outside the 30 places and goes back
// to 26.
TEST_F(ECompetitionStateTest, DamagedSavesReadSafely) {
    // A sign-up whose instants cannot be read is dropped; rivals of the wrong count are drawn again.
    LocalData::SetBool(eCompetitionHasSignUp, true);
    LocalData::SetBool(eCompetitionHasBegin, true);
    LocalData::SetBool(eCompetitionRankInit, true);
    LocalData::SetIntArray(eCompetitionNameArray, {1, 2, 3});
    LocalData::SetInt(eCompetitionPlayerRank, 400);
    ECompetitionState s = Loaded();
    EXPECT_FALSE(s.signedUp);
    EXPECT_FALSE(s.begun);
    EXPECT_FALSE(s.rankInit);
    EXPECT_EQ(s.ranking.playerRank, 26);
    EXPECT_FALSE(LocalData::GetBool(eCompetitionHasSignUp));
}

TEST_F(ECompetitionStateTest, AContestWhoseEndPassedBeforeItBeganIsMissed) {
    ECompetitionState s = Loaded();
    ASSERT_TRUE(s.SignUp(midnight));
    // Level 300 is below the 500 needed to begin, so the passed end drops the sign-up; there is
    // nothing to claim and the run is not counted.
    EXPECT_EQ(s.Tick(s.overTime + 1, 300), ECompetitionState::Change::Missed);
    EXPECT_FALSE(s.signedUp);
    EXPECT_EQ(s.Claim(Prizes()), std::nullopt);
    EXPECT_EQ(LocalData::GetInt(eCompetitionRunCount), 0);
    // Begun and ended in one step when both passed while closed with the level held.
    ASSERT_TRUE(s.SignUp(midnight));
    EXPECT_EQ(s.Tick(s.overTime + 1, 700), ECompetitionState::Change::Began);
    // A Tick reports one change, so a second call at the same instant is needed to get from begun
    // to ended.
    EXPECT_EQ(s.Tick(s.overTime + 1, 700), ECompetitionState::Change::Ended);
}

}  // namespace
