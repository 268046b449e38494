/*
 * Exercises the trade war rules at two levels. Free functions for the table, hearts, offers and
 * race are called with literal values. TradeWarState is then driven through Begin, Tick and
 * ClaimRace, with LocalData carrying its progress from one instance to the next. A restart is
 * simulated by building a new state on the same store, so whatever a test expects to survive must
 * already have been saved. Time is passed in as a number and random draws are seeded, which makes
 * each run repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "activities/TradeWarState.h"
#include "activities/ActivitiesKeys.h"
#include "core/LocalData.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Random.h"

using engine::PrefStore;
using namespace ActivitiesKeys;

namespace {

TradeWarTable Table() {
    return TradeWarTable{};  // the shipped values: 10 hearts, 2 a battle, 1200 s each, ...
}

// Turns a Big into a plain float: b[0] times 1000 to the power b[1], so {4, 2} becomes 4,000,000.
// Precision is that of a float, hence the tolerances on computed amounts below.
float Value(const Big& b) {
    return b[0] * std::pow(1000.0f, b[1]);
}

// ------------------------------------------------------------------------------------- the table

Global G(const std::string& key, const std::string& value) {
    return Global{key, value};
}

TEST(TradeWarTableTest, ReadsTheGlobalsAndRefusesValuesOutOfRange) {
    // The map is kept for both halves of the test: the second loop overwrites the same nine keys,
    // so no good value from the first half is left to hide a failed fallback.
    std::map<std::string, Global> g;
    for (const Global& x : {G("battleLifeMax", "8"), G("battleCostLife", "3"), G("battlePickUpTime", "600"),
                            G("lifeCost", "20"), G("firstBattle", "7#2"), G("battleChangeLimit", "0.1#0.3"),
                            G("battleIncomeUp", "0.4"), G("battleGold", "9"), G("battleProvoke", "1#4")})
        g[x.key] = x;
    TradeWarTable t = TradeWarTable::FromGlobals(g);
    EXPECT_EQ(t.lifeMax, 8);
    EXPECT_EQ(t.costLife, 3);
    EXPECT_EQ(t.pickUpTime, 600);
    EXPECT_EQ(t.lifeCost, 20);
    // "7#2" is split at the # into the two parts of a Big: 7 * 1000^2 = 7e6.
    EXPECT_FLOAT_EQ(Value(t.firstStake), 7e6f);
    EXPECT_FLOAT_EQ(t.changeMin, 0.1f);
    EXPECT_FLOAT_EQ(t.changeMax, 0.3f);
    EXPECT_FLOAT_EQ(t.incomeUp, 0.4f);
    EXPECT_EQ(t.bricks, 9);
    EXPECT_EQ(t.provoke, (std::array<int, 2>{1, 4}));

    // Nonsense falls back to the defaults instead of reaching the arithmetic.
    for (const Global& x : {G("battleLifeMax", "0"), G("battleCostLife", "99"), G("battlePickUpTime", "-5"),
                            G("lifeCost", "x"), G("firstBattle", "7"), G("battleChangeLimit", "0.3#0.1"),
                            G("battleIncomeUp", "1.5"), G("battleGold", "-1"), G("battleProvoke", "4#1")})
        g[x.key] = x;
    t = TradeWarTable::FromGlobals(g);
    // A default-built table is the yardstick, so the fallback checks still hold if the shipped
    // numbers change. The bad inputs cover zero, negative, too large, not a number, a missing
    // second part ("7") and pairs in the wrong order ("0.3#0.1", "4#1").
    const TradeWarTable d;
    EXPECT_EQ(t.lifeMax, d.lifeMax);
    EXPECT_EQ(t.costLife, d.costLife);
    EXPECT_EQ(t.pickUpTime, d.pickUpTime);
    EXPECT_EQ(t.lifeCost, d.lifeCost);
    EXPECT_EQ(t.firstStake, d.firstStake);
    EXPECT_FLOAT_EQ(t.changeMin, d.changeMin);
    EXPECT_FLOAT_EQ(t.incomeUp, d.incomeUp);
    EXPECT_EQ(t.bricks, d.bricks);
    EXPECT_EQ(t.provoke, d.provoke);
    EXPECT_EQ(TradeWarTable::FromGlobals({}).lifeMax, d.lifeMax);
}

// ------------------------------------------------------------------------------------------ hearts

TEST(TradeWarHeartsTest, RefillByTheClockKeepsLeftoverSecondsAndStopsAtTheMaximum) {
    // Hearts is written as {count, seconds until the next one}. Take {7, 300} after 1505 s: 300 s
    // finish the eighth heart, 1200 s the ninth, and the last 5 s come off a new period, leaving
    // 1195.
    struct Case {
        Hearts from;
        long long seconds;
        Hearts to;
    } cases[] = {
        {{7, 1200}, 3000, {9, 600}},     // 2.5 periods: two hearts, half a period off the countdown
        {{7, 1200}, 1199, {7, 1}},
        {{7, 1200}, 1200, {8, 1200}},
        {{7, 300}, 300 + 1200 + 5, {9, 1195}},
        {{7, 1200}, 3600, {10, 1200}},   // reaching the maximum: full, countdown at a full period
        {{7, 1200}, 1000000000LL, {10, 1200}},
        {{0, 1}, 1, {1, 1200}},
        {{10, 5}, 100, {10, 1200}},      // full hearts do not count down
        {{4, 600}, 0, {4, 600}},
        {{4, 600}, -50, {4, 600}},       // a clock set back gives nothing and takes nothing
        {{99, 600}, 0, {10, 1200}},      // a saved count above the table's maximum drops to it
        {{-3, 99999}, 0, {0, 1200}},
    };
    for (const Case& c : cases) {
        const Hearts h = RefillHearts(c.from, c.seconds, Table());
        EXPECT_EQ(h.now, c.to.now) << c.from.now << " hearts, " << c.seconds << " s";
        EXPECT_EQ(h.restore, c.to.restore) << c.from.now << " hearts, " << c.seconds << " s";
    }
    // Many short ticks give what one long absence gives.
    Hearts stepped{3, 777};
    // From {3, 777}, 5000 s give one heart after 777 s and three more after 3600 s; the other 623
    // s leave 577 on the countdown. The result, seven hearts, stays below the maximum, so lost
    // leftover seconds would show up here.
    for (int s = 0; s < 5000; ++s) stepped = RefillHearts(stepped, 1, Table());
    const Hearts once = RefillHearts({3, 777}, 5000, Table());
    EXPECT_EQ(stepped.now, once.now);
    EXPECT_EQ(stepped.restore, once.restore);
}

TEST(TradeWarHeartsTest, PayingFromFullRestartsTheCountdownAndBuyingStopsAtTheMaximum) {
    // Full hearts have no countdown under way, so the payment that leaves the maximum has to start
    // one at a full period.
    Hearts h = PayHearts({10, 1200}, Table());
    EXPECT_EQ(h.now, 8);
    EXPECT_EQ(h.restore, 1200);
    h = PayHearts({8, 321}, Table());
    EXPECT_EQ(h.now, 6);
    EXPECT_EQ(h.restore, 321);  // a running countdown carries on
    // 6 + 9 would be 15; the count stops at 10 and the countdown goes back to a full period, the
    // same form a refill to the maximum leaves.
    h = BuyHearts({6, 321}, 9, Table());
    EXPECT_EQ(h.now, 10);
    EXPECT_EQ(h.restore, 1200);
    // A negative purchase must not work as a way of taking hearts.
    EXPECT_EQ(BuyHearts({6, 321}, -4, Table()).now, 6);
}

// ------------------------------------------------------------------------------------------ offers

TEST(TradeWarOffersTest, RivalsComeFromThePlacesAboveThePlayerNeverTheTopOne) {
    // The pool holds the places better than the player's, but at least four: place 1 has nobody
    // above it and gets 2 to 5. The player's own place is left out, and a place below 1 is handled
    // like place 1.
    EXPECT_EQ(RivalPlacePool(1, 20), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(RivalPlacePool(5, 20), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(RivalPlacePool(6, 20), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(RivalPlacePool(21, 20).size(), 20u);
    EXPECT_EQ(RivalPlacePool(999, 20).size(), 20u);  // a damaged place never reaches past the list
    EXPECT_EQ(RivalPlacePool(-4, 20), (std::vector<int>{2, 3, 4, 5}));

    // Places are turned into the rivals standing there: id 10 is the richest here.
    const std::vector<int> byPlace = RivalsByPlace(
        {{0, {5, 3}}, {1, {5, 3}}, {2, {1, 1}}, {3, {9, 2}}, {10, {1, 4}}, {5, {2, 3}}, {6, {3, 0}}});
    // The second part of a worth outranks the first: id 5 with {2, 3} is 2e9 and stands before id
    // 3 with {9, 2}, which is 9e6. Ids 0 and 1 are equal and keep the order they were given in.
    EXPECT_EQ(byPlace, (std::vector<int>{10, 0, 1, 5, 3, 2, 6}));  // equal worths keep table order

    // The allowed places are the pool without its first entry. Rank 1 has the pool 2 to 5 and may
    // offer 3, 4, 5; rank 6 has 1 to 5 and may offer 2 to 5.
    struct Case {
        int rank;
        std::set<int> places;  // every place an offer may take
        bool exact;            // the offers take all of them
    } cases[] = {{1, {3, 4, 5}, true}, {5, {2, 3, 4}, true}, {6, {2, 3, 4, 5}, false}, {8, {2, 3, 4, 5, 6, 7}, false}};
    for (const Case& c : cases) {
        for (uint32_t s = 1; s < 40; ++s) {
            // The generator is shared, so it is seeded before each draw; a failure can then be
            // repeated from its seed.
            engine::Random::Seed(s);
            const TradeWarOffers o = DrawOffers(10, byPlace, c.rank);
            // Offers hold rival ids, so each id is looked up in byPlace to get its place back. An
            // id that is not in the list comes out as place 8, which no case allows. Sets drop
            // duplicates, so a size of 3 proves three different picks.
            std::set<int> projects(o.project.begin(), o.project.end()), places;
            for (int id : o.enemy) places.insert(int(std::find(byPlace.begin(), byPlace.end(), id) - byPlace.begin()) + 1);
            EXPECT_EQ(projects.size(), 3u);
            EXPECT_EQ(places.size(), 3u) << "rank " << c.rank;
            for (int p : places) EXPECT_TRUE(c.places.count(p)) << "rank " << c.rank << " place " << p;
            if (c.exact) {
                EXPECT_EQ(places, c.places);
            }
            for (int id : o.project) EXPECT_TRUE(id >= 0 && id < 10);
        }
    }
}

// -------------------------------------------------------------------------------------------- race

TEST(TradeWarRaceTest, NewsBreakAtTheStartAndEveryThirtySeconds) {
    // Pairs of seconds left and news due. The first is due from the start, and another each time
    // the remainder drops below 150, 120, 90, 60 and 30; exactly 150 still gives 1. Values outside
    // the race stay within 1 to 6.
    const std::pair<int, int> cases[] = {{179, 1}, {151, 1}, {150, 1}, {149, 2}, {120, 2}, {119, 3},
                                         {79, 4},  {60, 4},  {59, 5},  {30, 5},  {29, 6},  {0, 6},
                                         {-9, 6},  {500, 1}};
    for (auto [remaining, due] : cases) EXPECT_EQ(RaceNewsDue(remaining), due) << remaining;
}

TEST(TradeWarRaceTest, TheSeedAloneDecidesTheRaceAndItsPayout) {
    const TradeWarTable t = Table();
    const Big stake{4, 2};  // 4M
    TradeWarBet bet;
    // 4000000000 does not fit a signed 32-bit int, so a seed squeezed through one on the way would
    // be noticed.
    for (uint32_t seed : {1u, 7u, 123456u, 4000000000u}) {
        // The fourth argument is the number of videos watched, the fifth how many news to reveal.
        const TradeWarRaceResult full = TradeWarRace(seed, stake, bet, 0, 6, t);
        EXPECT_EQ(TradeWarRace(seed, stake, bet, 0, 6, t).total, full.total);
        float sum = 0;
        for (int k = 0; k < 6; ++k) {
            const TradeWarNews& n = full.news[k];
            ASSERT_NE(n.kind, emptyNewsKind);
            // The sign of kind gives the direction and must agree with the change; its size, 1 to
            // 3, picks the variant.
            EXPECT_EQ(n.kind > 0, n.change > 0);
            EXPECT_TRUE(std::abs(n.kind) >= 1 && std::abs(n.kind) <= 3);
            EXPECT_GE(std::fabs(n.change), t.changeMin - 1e-6f);
            EXPECT_LE(std::fabs(n.change), t.changeMax + 1e-6f);
            sum += n.change;
            // The news read early are the same as the news read at the end.
            const TradeWarRaceResult part = TradeWarRace(seed, stake, bet, 0, k + 1, t);
            // Compared exactly, not within a tolerance: revealing fewer news must not alter the
            // draws, or a headline already shown would change later in the race.
            EXPECT_EQ(part.news[k].change, n.change);
            if (k < 5) {
                EXPECT_EQ(part.news[k + 1].kind, emptyNewsKind);
            }
        }
        EXPECT_FLOAT_EQ(full.total, sum);
        // Three videos add exactly sixty points to what is shown.
        const TradeWarRaceResult boosted = TradeWarRace(seed, stake, bet, 3, 6, t);
        EXPECT_NEAR(boosted.total - full.total, 0.6f, 1e-5f);
        EXPECT_EQ(TradeWarRace(seed, stake, bet, 9, 6, t).total, boosted.total);  // never a fourth
        for (const TradeWarRaceResult& r : {full, boosted}) {
            // The total is shown as it is, while the rate that decides the money is held within 80
            // % either way.
            EXPECT_FLOAT_EQ(r.rate, std::clamp(r.total, -0.8f, 0.8f));
            EXPECT_EQ(r.won, r.rate > 0);
            // The amount is the size of the win or loss, the payout what comes back. With a rate
            // of -0.25 on 4M, the amount is 1M and the payout 3M.
            EXPECT_NEAR(Value(r.amount), 4e6f * std::fabs(r.rate), 10.0f);
            EXPECT_NEAR(Value(r.payout), 4e6f * (1 + r.rate), 10.0f);
        }
    }
    // Different seeds give different races.
    EXPECT_NE(TradeWarRace(1, stake, bet, 0, 6, t).total, TradeWarRace(2, stake, bet, 0, 6, t).total);
}

TEST(TradeWarRaceTest, TheFirstSeriesTeachesUpUpDownUpDownUpAndLimitsHoldAtEightyPercent) {
    TradeWarTable t = Table();
    TradeWarBet bet;
    bet.firstSeries = true;
    // The chance of good news runs from almost none to certain, yet the first series must keep its
    // fixed pattern of signs.
    for (float up : {0.01f, 0.55f, 1.0f}) {
        t.incomeUp = up;
        const TradeWarRaceResult r = TradeWarRace(99, {1, 1}, bet, 0, 6, t);
        const int signs[] = {1, 1, -1, 1, -1, 1};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(r.news[k].kind > 0 ? 1 : -1, signs[k]) << "chance " << up;
    }
    // Big swings: the shown total passes 80 %, the payout stops there and a loss never takes more
    // than the stake.
    t = Table();
    // Equal limits make each news exactly 0.5. With a chance of 1, six rises give 3.0 and three
    // videos add 0.6, so the total is 3.6; the rate stops at 0.8 and a 1M stake returns 1.8M.
    t.changeMin = t.changeMax = 0.5f;
    t.incomeUp = 1.0f;
    bet.firstSeries = false;
    TradeWarRaceResult r = TradeWarRace(5, {1, 2}, bet, 3, 6, t);
    EXPECT_NEAR(r.total, 3.6f, 1e-5f);
    EXPECT_FLOAT_EQ(r.rate, 0.8f);
    EXPECT_NEAR(Value(r.payout), 1.8e6f, 1.0f);
    // A chance of 0 turns all six news down: -3.0 is held at -0.8, so 0.2M of the 1M stake comes
    // back.
    t.incomeUp = 0.0f;
    r = TradeWarRace(5, {1, 2}, bet, 0, 6, t);
    EXPECT_FLOAT_EQ(r.rate, -0.8f);
    EXPECT_FALSE(r.won);
    EXPECT_NEAR(Value(r.payout), 0.2e6f, 1.0f);
    EXPECT_GT(Value(r.payout), 0.0f);
    // A damaged stake pays nothing rather than a negative amount.
    EXPECT_EQ(Value(TradeWarRace(5, {-3, 1}, bet, 0, 6, t).payout), 0.0f);
}

TEST(TradeWarRaceTest, NewsAreShownNewestFirstAndTheClockInHoursMinutesSeconds) {
    std::array<TradeWarNews, 6> news{};
    news[0] = {1, 0.1f};
    news[1] = {-2, -0.05f};
    // Only two news have broken. The later one leads, and the empty slots stay behind them instead
    // of being turned to the front.
    const auto shown = NewestFirst(news);
    EXPECT_EQ(shown[0].kind, -2);
    EXPECT_EQ(shown[1].kind, 1);
    EXPECT_EQ(shown[2].kind, emptyNewsKind);
    EXPECT_EQ(ClockText(179), "00:02:59");
    EXPECT_EQ(ClockText(3725), "01:02:05");
    EXPECT_EQ(ClockText(-1), "00:00:00");
}

// ------------------------------------------------------------------------------- the saved state

class TradeWarStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrefStore::Close();  // in memory, empty
        LocalData::InitProjectCode(ProjectCode::Project_x);
        LocalData::SetInt(tradeWarHeart, 10);
        LocalData::SetInt(tradeWarRestoreTime, 1200);
        LocalData::SetBool(isFirstTradeWar, true);
        engine::Random::Seed(3);
        setup.projectCount = 10;
        // Place p is held by id p - 1, and rank 21 puts the player just below all twenty rivals.
        for (int id = 0; id < 20; ++id) setup.rivalsByPlace.push_back(id);
        setup.playerRank = 21;
    }
    void TearDown() override { PrefStore::Close(); }

    // A fresh start of the game on the same save, and the hub opened.
    TradeWarState Started(int64_t now) {
        // The order matters to the tests: the save is loaded first, then the stake is worked out
        // from income, then offers are drawn if the save has none to keep. Income is read at the
        // call, so a test can change it before a restart.
        TradeWarState w;
        w.Load(setup, now);
        w.ChangeNeedGold(income);
        w.EnsureSeries();
        return w;
    }

    TradeWarState::Setup setup;
    Big income{2, 1};  // 2K a second
    Big rich{1, 6};    // far more gold than any stake here
    const int64_t t0 = 1800000000;
};

TEST_F(TradeWarStateTest, AStakeNeedsMoreGoldThanItAndEnoughHearts) {
    TradeWarState w = Started(t0);
    ASSERT_EQ(Value(w.needGold), 50e12f);  // the first series' fixed stake
    // Gold equal to the stake is refused; the player must own more than is put in.
    EXPECT_EQ(w.CanInvest({50, 4}), TradeWarState::Refusal::Gold);
    EXPECT_FALSE(w.Begin(0, 1, {50, 4}, 11, t0).has_value());
    // A refused Begin must leave the save alone: no race marked and no hearts taken.
    EXPECT_FALSE(LocalData::GetBool(tradeWarPKBegin));
    EXPECT_EQ(LocalData::GetInt(tradeWarHeart), 10);

    w.hearts = {1, 600};
    EXPECT_EQ(w.CanInvest(rich), TradeWarState::Refusal::Hearts);
    EXPECT_FALSE(w.Begin(0, 1, rich, 11, t0).has_value());
    w.hearts = {10, 1200};
    EXPECT_FALSE(w.Begin(3, 1, rich, 11, t0).has_value());  // no such offer
    EXPECT_FALSE(w.Begin(0, 3, rich, 11, t0).has_value());  // no such branch

    // Begin returns the gold left after the stake: 51e12 - 50e12 = 1e12. An empty result means
    // refusal.
    const std::optional<Big> left = w.Begin(1, 2, {51, 4}, 11, t0);
    ASSERT_TRUE(left.has_value());
    EXPECT_NEAR(Value(*left), 1e12f, 1e6f);
    EXPECT_EQ(w.CanInvest(rich), TradeWarState::Refusal::Busy);  // one race at a time
    EXPECT_FALSE(w.Begin(0, 1, rich, 12, t0).has_value());
    EXPECT_EQ(LocalData::GetInt(tradeWarHeart), 8);
    EXPECT_EQ(LocalData::GetInt(tradeWarChooseIndex), 1);
    EXPECT_EQ(LocalData::GetInt(tradeWarChooseProjectBranch), 2);
    EXPECT_EQ(LocalData::GetInt(tradeWarChooseProjectId), w.offers.project[1]);
    EXPECT_EQ(LocalData::GetInt(tradeWarChooseEnemyId), w.offers.enemy[1]);
    EXPECT_EQ(LocalData::GetIntArray(profitabilityKindArray).size(), 6u);
    // At the start just one news is due, so the second of the six saved slots must still be empty.
    EXPECT_EQ(LocalData::GetIntArray(profitabilityKindArray)[1], emptyNewsKind);
}

TEST_F(TradeWarStateTest, ARaceCutAtAnyMomentComesBackTheSameAndPaysOnce) {
    TradeWarState w = Started(t0);
    ASSERT_TRUE(w.Begin(0, 1, rich, 4242, t0).has_value());
    // The reference race, computed from the seed alone; every restart below has to reproduce its
    // news.
    const TradeWarRaceResult whole = TradeWarRace(4242, w.needGold, w.bet, 0, 6, w.table());
    // Restarts at several moments, the game away for a while each time.
    int64_t now = t0;
    // The steps add up, so the restarts happen 0, 20, 21, 66, 69 and 129 s into the race, the last
    // with 50 s left and five news out.
    for (int step : {0, 20, 1, 45, 3, 60}) {
        now += step;
        TradeWarState again = Started(now);
        ASSERT_TRUE(again.begun);
        EXPECT_EQ(again.remaining, 179 - (now - t0));
        const TradeWarRaceResult r = again.Race();
        for (int k = 0; k < RaceNewsDue(again.remaining); ++k) EXPECT_EQ(r.news[k].change, whole.news[k].change);
        EXPECT_FALSE(again.ClaimRace().has_value());  // not before the end
        EXPECT_TRUE(again.begun);
    }
    // The time runs out while the game is closed: over, waiting for the claim.
    now = t0 + 500;
    TradeWarState end = Started(now);
    ASSERT_TRUE(end.over);
    // The mark shows even with no gold, because a finished race is waiting to be claimed.
    EXPECT_TRUE(end.ShowRed({0, 0}));
    EXPECT_EQ(LocalData::GetInt(tradeWarPKRemainingTime), 0);
    const std::optional<TradeWarState::Claim> claim = end.ClaimRace();
    ASSERT_TRUE(claim.has_value());
    EXPECT_EQ(claim->race.total, whole.total);
    EXPECT_EQ(claim->payout, whole.payout);
    EXPECT_EQ(claim->bricks, 5);
    EXPECT_FALSE(end.ClaimRace().has_value());
    // A claim has to be saved as well as remembered, or a restart would pay the same race again.
    EXPECT_FALSE(Started(now + 10).ClaimRace().has_value());  // nor after a restart
    EXPECT_EQ(LocalData::GetFloatArray(tradeWarResultArray)[0], whole.rate);
    EXPECT_FALSE(LocalData::GetBool(tradeWarPKBegin));
    EXPECT_FALSE(LocalData::GetBool(tradeWarPKOver));
}

TEST_F(TradeWarStateTest, TimeAwayCountsOnceAndAClockSetBackCountsNothing) {
    TradeWarState w = Started(t0);
    ASSERT_TRUE(w.Begin(0, 1, rich, 9, t0).has_value());
    // Tick returns how many news broke since the last call: 179 s left means one was out, 79 s
    // means four.
    EXPECT_EQ(w.Tick(t0 + 100), 3);  // away 100 s with 179 left: three news at once
    EXPECT_EQ(w.remaining, 79);
    EXPECT_EQ(w.Tick(t0 + 100), 0);
    EXPECT_EQ(w.Tick(t0 + 40), 0);  // clock set back an hour... and nothing given or taken
    EXPECT_EQ(w.remaining, 79);
    // The backward reading became the new reference, so t0 + 40 to t0 + 60 counts 20 s: 79 becomes
    // 59 and the fifth news breaks. Measured from t0 + 100, nothing would have counted.
    EXPECT_EQ(w.Tick(t0 + 60), 1);  // counting resumes from the new reading
    EXPECT_EQ(w.remaining, 59);
    EXPECT_EQ(w.hearts.now, 8);
    EXPECT_EQ(w.hearts.restore, 1200 - 100 - 20);

    // Hearts alone, over a long absence through a restart, never above the maximum.
    TradeWarState later = Started(t0 + 60 + 100000);
    EXPECT_EQ(later.hearts.now, 10);
    EXPECT_EQ(LocalData::GetInt(tradeWarHeart), 10);
}

TEST_F(TradeWarStateTest, TheRaceKeepsItsStakeWhenTheSeriesStakeMoves) {
    LocalData::SetBool(isFirstTradeWar, false);
    TradeWarState w = Started(t0);
    ASSERT_EQ(Value(w.needGold), 300e3f);  // 150 s of 2K a second
    ASSERT_TRUE(w.Begin(2, 1, rich, 77, t0).has_value());
    income = {9, 2};  // income grew before the restart
    TradeWarState again = Started(t0 + 400);
    // The stake for the next race follows the new income, 150 s of 9M, while the race already
    // begun pays from the 300K it was started with.
    EXPECT_NEAR(Value(again.needGold), 1.35e9f, 1e3f);
    const auto claim = again.ClaimRace();
    ASSERT_TRUE(claim.has_value());
    EXPECT_NEAR(Value(claim->payout), 300e3f * (1 + claim->race.rate), 1.0f);
}

TEST_F(TradeWarStateTest, VideosCountToThreeAndOnlyDuringARace) {
    TradeWarState w = Started(t0);
    EXPECT_FALSE(w.AddVideo());
    ASSERT_TRUE(w.Begin(0, 1, rich, 5, t0).has_value());
    const float before = w.Race().total;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(w.AddVideo());
    EXPECT_FALSE(w.CanWatchVideo());
    EXPECT_FALSE(w.AddVideo());
    EXPECT_EQ(LocalData::GetInt(tradeWarAdCount), 3);
    EXPECT_NEAR(w.Race().total - before, 0.6f, 1e-5f);
    w.Tick(t0 + 179);
    ASSERT_TRUE(w.over);
    EXPECT_EQ(Started(t0 + 180).adCount, 3);
}

TEST_F(TradeWarStateTest, ThreeResultsEndTheSeriesAndDrawTheNextAtOnce) {
    TradeWarState w = Started(t0);
    const TradeWarOffers firstOffers = w.offers;
    int64_t now = t0;
    int seriesEnds = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(w.Begin(i, 1, rich, 100 + i, now).has_value()) << i;
        EXPECT_FALSE(w.Begin(i, 1, rich, 100 + i, now).has_value());
        now += 200;
        w.Tick(now);
        const auto claim = w.ClaimRace();
        ASSERT_TRUE(claim.has_value());
        // In the results 0 stands for an offer not yet played, so a race ending at exactly 0 would
        // make the checks below meaningless.
        ASSERT_NE(claim->race.rate, 0.0f);
        // The third claim clears the results and draws new offers, so these checks hold for the
        // first two races only.
        if (i < 2) {
            EXPECT_FALSE(w.Begin(i, 1, rich, 1, now).has_value()) << "a played offer stays played";
            EXPECT_NE(w.results[i], 0.0f);
        }
        seriesEnds += claim->seriesOver;
        w.hearts = {10, 1200};
    }
    EXPECT_EQ(seriesEnds, 1);
    EXPECT_FALSE(w.first);
    EXPECT_FALSE(LocalData::GetBool(isFirstTradeWar));
    EXPECT_EQ(w.results, (std::array<float, 3>{0, 0, 0}));
    EXPECT_TRUE(LocalData::GetBool(tradeWarInit));
    TradeWarState again = Started(now);
    // The next series was saved as soon as it was drawn; a restart must not draw different offers.
    EXPECT_EQ(again.offers.project, w.offers.project);
    EXPECT_EQ(again.offers.enemy, w.offers.enemy);
    EXPECT_FALSE(again.first);
    EXPECT_NE(again.offers.project, firstOffers.project);
}

TEST_F(TradeWarStateTest, DamagedSavedValuesAreBroughtIntoRange) {
    LocalData::SetInt(tradeWarHeart, 500);
    // Marks a race as running, so that the damaged race values below are really taken up on
    // loading.
    LocalData::SetBool(tradeWarPKBegin, true);
    LocalData::SetInt(tradeWarPKRemainingTime, 9999);
    LocalData::SetInt(tradeWarAdCount, -7);
    LocalData::SetInt(tradeWarChooseIndex, 12);
    LocalData::SetInt(tradeWarChooseProjectBranch, 5);
    // Two entries where three belong: NAN becomes 0, 9 is held at 0.8 and the missing third reads
    // as 0.
    LocalData::SetFloatArray(tradeWarResultArray, std::vector<float>{NAN, 9.0f});
    LocalData::SetFloatArray(tradeWarPKStake, std::vector<float>{-5, 2});
    LocalData::SetBool(tradeWarInit, true);
    // With ten projects, id 55 does not exist. One bad id causes the offers to be drawn again, and
    // the new ones replace the saved list.
    LocalData::SetIntArray(tradeWarShowProjectId, {0, 55, 1});
    LocalData::SetIntArray(tradeWarShowEnemyId, {1, 2, 3});
    LocalData::SetString(tradeWarClock, "soon");
    TradeWarState w = Started(t0);
    EXPECT_EQ(w.hearts.now, 10);
    // 9999 is cut to the race's full 179 s, and a clock text that is no number counts no time
    // away, so nothing is taken off.
    EXPECT_EQ(w.remaining, 179);
    EXPECT_EQ(w.adCount, 0);
    EXPECT_EQ(w.bet.index, 2);
    EXPECT_EQ(w.bet.branch, 1);
    EXPECT_EQ(w.results, (std::array<float, 3>{0, 0.8f, 0}));
    EXPECT_GE(BigNum::CompareTo(w.stake, 0.0f), 0);
    for (int id : w.offers.project) EXPECT_TRUE(id >= 0 && id < 10);  // redrawn
    EXPECT_NE(LocalData::GetIntArray(tradeWarShowProjectId)[1], 55);
}

TEST_F(TradeWarStateTest, HeartsBoughtWithMoneyStopAtTheMaximum) {
    TradeWarState w = Started(t0);
    w.hearts = {6, 500};
    // Three hearts at 10 each cost 30, so 29 buys none, not even the two it would cover.
    EXPECT_FALSE(w.BuyHeartCount(3, 29).has_value());
    EXPECT_EQ(w.hearts.now, 6);
    EXPECT_EQ(w.BuyHeartCount(9, 100), std::optional<int>(60));  // only four fit: 40 money
    EXPECT_EQ(w.hearts.now, 10);
    EXPECT_EQ(LocalData::GetInt(tradeWarHeart), 10);
    // Buying nothing succeeds with the money unchanged, which differs from the empty result of a
    // refusal.
    EXPECT_EQ(w.BuyHeartCount(0, 0), std::optional<int>(0));
}

}  // namespace
