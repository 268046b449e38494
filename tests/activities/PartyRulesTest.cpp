/*
 * Checks the party's arithmetic without a running game: honor and income factor, the gold for the
 * next party, the cool-down left, the price of skipping it, and the texts shown for them. The
 * formulas are worked out again in plain doubles and compared with the Big results by ratio,
 * because the amounts span many powers of ten. The number tables must be loaded before a Big is
 * built from a double, which the fixture sees to. The last test reads the party settings from text
 * and checks what becomes of values that make no sense.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "activities/PartyRules.h"
#include "core/ConfigRecords.h"

namespace {

double Value(const Big& b) { return static_cast<double>(b[0]) * std::pow(1000.0, static_cast<double>(b[1])); }

class PartyRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dictionary is shared by all tests in the process, so it is loaded only when still
        // empty.
        if (BigNum::conversionDic.empty()) BigNum::LoadData();
    }
};

TEST_F(PartyRulesTest, HonorAndFactorFollowTheFormulas) {
    struct Case {
        double total, honor;
        int count;
    };
    // Pairs small and huge totals with different numbers of past parties, including zero honor and
    // a total below 1e12.
    const Case cases[] = {{2e11, 0, 0}, {2e14, 0, 0}, {3.5e16, 45.6, 1}, {7e19, 1234, 4}, {1e30, 9e7, 12}};
    for (const Case& c : cases) {
        const Big getHonor = PartyRules::GetHonor(BigNum::DoubleToArr(c.total), c.count);
        // For a total of 2e14 and no earlier party this is sqrt(200) * 1, about 14.14.
        const double honor = std::sqrt(c.total / 1e12) * (c.count + 1);
        EXPECT_NEAR(Value(getHonor) / honor, 1.0, 1e-5) << c.total;
        const Big rate = PartyRules::IncomeRate(getHonor, BigNum::DoubleToArr(c.honor), c.count);
        // The 10 keeps the divisor above zero when there is no honor yet, and 2.84 is the least
        // the rate can be. For 2e14 it gives 14.14 / 10 * 1.015 + 2.84, about 4.28.
        const double expected = honor / (c.honor + 10) * 1.015 / std::pow(1.5, c.count) + 2.84;
        EXPECT_NEAR(Value(rate) / expected, 1.0, 1e-5) << c.total;
        EXPECT_GE(Value(rate), 2.84 - 1e-6);
        EXPECT_NEAR(Value(PartyRules::Factor(rate, 1, 3)) / (3 * expected), 1.0, 1e-5);
        // Choice 0 must hand the rate back unchanged, so it is compared exactly, while choice 1
        // multiplies it by 3.
        EXPECT_EQ(PartyRules::Factor(rate, 0, 3), rate);
    }
    // 2e12 times the ratio 10 is 2e13; the margin of 1e7 only covers float rounding.
    EXPECT_NEAR(Value(PartyRules::NextPartyGold(Big{2, 4}, 10)), 2e13, 1e7);
}

TEST_F(PartyRulesTest, CoolDownNeverLocksLongerThanOneCoolDown) {
    struct Case {
        long long elapsed;
        int left;
    };
    // A negative elapsed time means the saved start lies in the future and counts as zero. Past
    // the end the result stops at 0.
    const Case cases[] = {{-1000000, 1800}, {-1, 1800}, {0, 1800}, {1, 1799}, {1799, 1}, {1800, 0}, {99999999, 0}};
    for (const Case& c : cases) EXPECT_EQ(PartyRules::CoolingLeft(c.elapsed, 1800), c.left) << c.elapsed;
    EXPECT_EQ(PartyRules::CoolingLeft(-5, 0), 0);
}

// The price is (seconds / 60 + 1) minutes in whole numbers, so 1799 seconds make 30 minutes and
// cost 60. A negative time still costs one minute.
TEST_F(PartyRulesTest, SkipIsPricedByStartedMinutes) {
    EXPECT_EQ(PartyRules::SkipPrice(59, 2), 2);
    EXPECT_EQ(PartyRules::SkipPrice(60, 2), 4);
    EXPECT_EQ(PartyRules::SkipPrice(1799, 2), 60);
    EXPECT_EQ(PartyRules::SkipPrice(-3, 2), 2);
}

TEST_F(PartyRulesTest, TextsOfRateAndCoolDown) {
    EXPECT_EQ(PartyRules::RateText(Big{2.84f, 0}), "2.840");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; a negative time is shown as zero.
    EXPECT_EQ(PartyRules::CoolingText(3725), "宴会准备中\n01:02:05");
    EXPECT_EQ(PartyRules::CoolingText(-4), "宴会准备中\n00:00:00");
}

TEST_F(PartyRulesTest, DamagedGlobalsFallBackToTheShippedValues) {
    std::map<std::string, Global> g;
    // Writing a key again replaces its value, so the second half of the test damages the same five
    // entries.
    auto put = [&g](const char* k, const char* v) { g[k] = Global{k, v}; };
    // Gold is written as mantissa#exponent, so this reads as Big{20, 3}.
    put("cashForParty1", "20#3");
    put("cashForParty2", "5");
    put("doubleParty", "4");
    put("partyCD", "600");
    put("cashCDperMinute", "3");
    PartyConfig c = PartyConfig::FromGlobals(g);
    EXPECT_EQ(c.firstGold, (Big{20, 3}));
    EXPECT_EQ(c.goldRatio, 5);
    EXPECT_EQ(c.luxuryFactor, 4);
    EXPECT_EQ(c.luxuryText, "4");
    EXPECT_EQ(c.coolDown, 600);
    EXPECT_EQ(c.cashPerMinute, 3);
    put("cashForParty1", "-1#3");
    put("cashForParty2", "0.5");
    put("doubleParty", "x");
    put("partyCD", "-60");
    put("cashCDperMinute", "nan");
    c = PartyConfig::FromGlobals(g);
    // A default-built config holds the shipped values, which each refused entry has to fall back
    // to.
    const PartyConfig d;
    EXPECT_EQ(c.firstGold, d.firstGold);
    EXPECT_EQ(c.goldRatio, d.goldRatio);
    EXPECT_EQ(c.luxuryFactor, d.luxuryFactor);
    EXPECT_EQ(c.coolDown, d.coolDown);
    EXPECT_EQ(c.cashPerMinute, d.cashPerMinute);
}

}  // namespace
