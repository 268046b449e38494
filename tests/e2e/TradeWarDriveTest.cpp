// Plays whole trade-war races through the real binary (tests/e2e/tradewar/*.script) and checks
// every amount of gold against the race the rules compute from the seed the game saved: the stake
// taken once, nothing paid before the claim, the claim paying the stake with the profit or less
// the loss exactly once, whatever crashes come in between.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "activities/TradeWarRules.h"
#include "core/ConfigRecords.h"
#include "tests/e2e/DriverRun.h"

namespace {

using driver_run::BigValue;
using driver_run::Number;
using driver_run::Output;

std::filesystem::path Script(const char* name) {
    return std::filesystem::path(TYCOON_SOURCE_ROOT) / "tests" / "e2e" / "tradewar" / name;
}

Output Play(const char* name, const std::string& args) {
    Output o = driver_run::Run(Script(name), name, "--clock '2026-12-23 10:00:00' " + args);
    EXPECT_EQ(o.status, 0) << o.err;
    return o;
}

TradeWarTable ShippedTable() {
    std::map<std::string, Global> globals;
    ForEachRecord("Data/global", [&](const nlohmann::json& j) {
        Global g = Global::FromJson(j);
        globals[g.key] = g;
    });
    return TradeWarTable::FromGlobals(globals);
}

double Value(const Big& b) {
    return b[0] * std::pow(1000.0, b[1]);
}

Big StoredBig(const Output& o, const std::string& name, int n) {
    const double v = BigValue(o, name, n);
    return BigNum::DoubleToArr(v);
}

// The race the game played, from what it saved.
TradeWarRaceResult Recomputed(const Output& o, bool firstSeries, int videos) {
    TradeWarBet bet;
    bet.firstSeries = firstSeries;
    const uint32_t seed = static_cast<uint32_t>(static_cast<int>(Number(o, "tradeWarPKSeed", 0)));
    return TradeWarRace(seed, StoredBig(o, "tradeWarPKStake", 0), bet, videos, raceNewsCount, ShippedTable());
}

// Gold is kept in single precision: equal to a millionth of the larger amount involved.
void ExpectGold(double actual, double expected, const char* what, double scale = 0) {
    EXPECT_NEAR(actual, expected, std::max(std::fabs(expected), scale) * 1e-6) << what;
}

TEST(TradeWarDriveTest, AWonRacePaysTheStakeAndItsProfitOnce) {
    const Output o = Play("race_won.script", "--seed 7 --ads instant");
    const double before = BigValue(o, "gold", 0), staked = BigValue(o, "gold", 1), after = BigValue(o, "gold", 2);
    const double stake = BigValue(o, "tradeWarPKStake", 0);
    EXPECT_DOUBLE_EQ(stake, 50e12);  // the first series' stake
    ExpectGold(staked, before - stake, "the stake is taken when the branch is chosen");
    EXPECT_EQ(Number(o, "tradeWarHeart", 0), 8);
    EXPECT_EQ(Number(o, "tradeWarAdCount", 0), 3);  // the fourth video counted nothing
    const TradeWarRaceResult race = Recomputed(o, true, 3);
    ASSERT_TRUE(race.won);
    ExpectGold(after, staked + Value(race.payout), "the claim pays stake and profit");
    ExpectGold(after - before, Value(race.amount), "the profit is the stake times the rate", after);
    EXPECT_EQ(Number(o, "brick", 0), 5);
    EXPECT_FLOAT_EQ(static_cast<float>(Number(o, "tradeWarResultArray", 0, "FloatArray1")), race.rate);
}

TEST(TradeWarDriveTest, ALostRaceGivesBackTheStakeLessTheLoss) {
    // The first of these seeds whose race is lost (about half of them are).
    Output o;
    for (int seed = 1; seed <= 12; ++seed) {
        o = Play("race_lost.script", "--seed " + std::to_string(seed));
        if (!Recomputed(o, false, 0).won) break;
    }
    const double before = BigValue(o, "gold", 0), staked = BigValue(o, "gold", 1);
    const double unpaid = BigValue(o, "gold", 2), after = BigValue(o, "gold", 3);  // unpaid: read just before the claim
    const double stake = BigValue(o, "tradeWarPKStake", 0);
    EXPECT_DOUBLE_EQ(stake, 1500.0);  // 150 s of 10 gold a second
    ExpectGold(staked, before - stake, "the stake is taken");
    const TradeWarRaceResult race = Recomputed(o, false, 0);
    ASSERT_FALSE(race.won);
    ExpectGold(after, unpaid + Value(race.payout), "the claim pays the stake less the loss");
    ExpectGold(stake - (after - unpaid), Value(race.amount), "the loss is the stake times the rate", after);
    EXPECT_GE(after - unpaid, 0.2 * stake);  // never more than 80 % is lost
    EXPECT_EQ(Number(o, "brick", 0), 5);
}

TEST(TradeWarDriveTest, CrashesAtAnyMomentNeitherLoseTheRaceNorPayItTwice) {
    const Output o = Play("race_crash.script", "--seed 7 --ads instant");
    const double start = BigValue(o, "gold", 0);
    // Cut in the frame of the choice: nothing was taken and no race began.
    ExpectGold(BigValue(o, "gold", 1), start, "no stake taken");
    EXPECT_EQ(Number(o, "tradeWarHeart", 0), 10);
    // Chosen again: the stake and the seed survive every crash.
    const double staked = BigValue(o, "gold", 2);
    ExpectGold(staked, start - 50e12, "the stake taken once");
    EXPECT_EQ(Number(o, "tradeWarPKSeed", 0), Number(o, "tradeWarPKSeed", 1));
    ExpectGold(BigValue(o, "gold", 3), staked, "a crash takes nothing more");
    // The time of the crash and of the start after it counts: 3 s, then 43 s more.
    EXPECT_EQ(Number(o, "tradeWarPKRemainingTime", 0), 176);
    EXPECT_EQ(Number(o, "tradeWarPKRemainingTime", 1), 133);
    EXPECT_EQ(Number(o, "tradeWarAdCount", 0), 1);  // the video watched before a crash counts
    for (int n = 4; n <= 6; ++n) ExpectGold(BigValue(o, "gold", n), staked, "nothing paid before the claim");
    // Cut in the frame of the claim: still waiting for it; claimed again, paid once.
    const TradeWarRaceResult race = Recomputed(o, true, 1);
    ExpectGold(BigValue(o, "gold", 7), staked + Value(race.payout), "paid once");
    EXPECT_EQ(Number(o, "brick", 0), 5);
    EXPECT_FLOAT_EQ(static_cast<float>(Number(o, "tradeWarResultArray", 0, "FloatArray2")), race.rate);
}

}  // namespace
