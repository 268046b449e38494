/*
 * Checks the ProfitMath arithmetic on Big values, pairs that stand for b[0] times 1000 to the
 * power b[1]. Each test passes literal prices, levels and rates. Results that come straight from a
 * fixed branch are compared exactly; those that go through float powers are compared with a
 * tolerance, as doubles made by Value. The only state behind the tests is the BigNum table that
 * the fixture loads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "economy/ProfitMath.h"

namespace {

constexpr float kTol = 1e-3f;

// Gives one double to compare with plain arithmetic: {2, 3} becomes 2 * 1000^3 = 2e9. From b[1] =
// 103 on, the power is past the range of double.
double Value(const Big& b) {
    return static_cast<double>(b[0]) * std::pow(1000.0, static_cast<double>(b[1]));
}

class ProfitMathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The table outlives a single test, so only the first one to find it empty loads it. The
        // check on Show reads its mark at index 1.
        if (BigNum::conversionDic.empty()) BigNum::LoadData();
    }
};

TEST_F(ProfitMathTest, PriceOfUnboughtCompanyIsUnlockWhateverTheStep) {
    for (int n : {1, 10, 250}) {
        const Big price = ProfitMath::UpLvPrice(0, Big{5, 1}, Big{0, 0}, 1.09f, n);
        EXPECT_EQ(price, (Big{5, 1})) << n;
    }
}

// Once a company is bought the price is cost * (r + r^2 + ... + r^n), and the unlock price {1, 0}
// plays no part. Cost 100 at 1.07 for ten levels gives 1478.36.
TEST_F(ProfitMathTest, PriceIsTheSumOfTheNextLevels) {
    struct Case {
        Big cost;
        float r;
        int n;
        double expected;
    };
    const std::vector<Case> cases = {
        {{100, 0}, 1.07f, 1, 107.0},
        {{100, 0}, 1.07f, 10, 1478.36},
        {{10, 0}, 1.07f, 2, 10 * (1.07 + 1.07 * 1.07)},
        {{2, 3}, 1.15f, 25, 2e9 * (std::pow(1.15, 25) - 1) * 1.15 / 0.15},
    };
    for (const Case& c : cases) {
        const Big price = ProfitMath::UpLvPrice(3, Big{1, 0}, c.cost, c.r, c.n);
        // A ratio, because the expected values run from 22 to about 4.9e11 and no single absolute
        // tolerance fits both.
        EXPECT_NEAR(Value(price) / c.expected, 1.0, 1e-5) << c.n;
    }
    // The ten-level price reads with the thousands mark.
    const Big ten = ProfitMath::UpLvPrice(1, Big{1, 0}, Big{100, 0}, 1.07f, 10);
    EXPECT_EQ(ten[1], 1.0f);
    EXPECT_EQ(BigNum::Show(ten), "1.478" + BigNum::conversionDic[1].mark);
}

TEST_F(ProfitMathTest, LevelCostAfterPurchase) {
    // The first purchase sets the price of level 1, the unlock price; later ones grow by r^n.
    EXPECT_EQ(ProfitMath::NextLevelCost(Big{0, 0}, Big{10, 0}, 1.07f, 1), (Big{10, 0}));
    EXPECT_EQ(ProfitMath::NextLevelCost(Big{0, 0}, Big{10, 0}, 1.07f, 10), (Big{10, 0}));
    EXPECT_NEAR(Value(ProfitMath::NextLevelCost(Big{10, 0}, Big{10, 0}, 1.07f, 1)), 10.7, kTol);
    EXPECT_NEAR(Value(ProfitMath::NextLevelCost(Big{100, 0}, Big{10, 0}, 1.07f, 10)),
                100 * std::pow(1.07, 10), 1e-2);
}

TEST_F(ProfitMathTest, MaxLerpLvCountsAffordableLevels) {
    const Big cost{100, 0};
    const float r = 1.07f;
    struct Case {
        const char* what;
        bool open;
        Big gold;
        int expected;
    };
    // The price of n levels moved by 0.1 percent, so float rounding cannot tip the count. Ten
    // levels with slack 0.999 give about 1476.88, short of 1478.36, so nine are affordable. The
    // 100.0 has to match cost.
    const auto goldFor = [&](int n, double slack) {
        return BigNum::DoubleToArr(100.0 * ProfitMath::LevelSum(r, n) * slack);
    };
    const std::vector<Case> cases = {
        {"not bought", false, {5, 9}, 0},
        {"below one level", true, {50, 0}, 0},
        {"just over one level", true, goldFor(1, 1.001), 1},
        {"just under ten levels", true, goldFor(10, 0.999), 9},
        {"just over ten levels", true, goldFor(10, 1.001), 10},
        {"just over 400 levels", true, goldFor(400, 1.001), 400},
        {"more than the limit pays for", true, {1, 300}, ProfitMath::maxLerpLimit},
        {"overflowing double", true, {999, 5000}, ProfitMath::maxLerpLimit},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfitMath::MaxLerpLv(c.open, c.gold, cost, r), c.expected) << c.what;
}

TEST_F(ProfitMathTest, LerpLvPerMode) {
    struct Case {
        const char* what;
        int mode, tenStep, targetLv, curLv, maxLerp, expected;
    };
    // Mode 2 gives targetLv - curLv, here 25 - 3 = 22, and mode 3 gives maxLerp. Both are raised
    // to at least 1, so a finished target or no gold still shows one level.
    const std::vector<Case> cases = {
        {"one", 0, 10, 25, 3, 40, 1},
        {"ten", 1, 10, 25, 3, 40, 10},
        {"next to the target", 2, 10, 25, 3, 40, 22},
        {"next with every target done", 2, 10, 0, 300, 40, 1},
        {"next with the target already passed", 2, 10, 25, 25, 40, 1},
        {"max", 3, 10, 25, 3, 40, 40},
        {"max affording one", 3, 10, 25, 3, 1, 1},
        {"max affording none", 3, 10, 25, 3, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfitMath::LerpLv(c.mode, c.tenStep, c.targetLv, c.curLv, c.maxLerp), c.expected)
            << c.what;
}

TEST_F(ProfitMathTest, OutputAndIncomeUseEveryFactor) {
    // 30 per level x 4 levels x (2 x 10 x 1.5) = 3600 per cycle; a cycle of 3 s at speed 1.5 is 2 s.
    const Big product = ProfitMath::CurProduct(Big{30, 0}, 4, Big{2, 0}, Big{10, 0}, Big{1.5f, 0});
    EXPECT_NEAR(Value(product), 3600.0, kTol);
    const float time = ProfitMath::CurProductTime(3, 1.5f);
    EXPECT_FLOAT_EQ(time, 2.0f);
    EXPECT_NEAR(Value(ProfitMath::IncomePerSec(product, time)), 1800.0, kTol);
    // Level 0 earns nothing.
    EXPECT_EQ(ProfitMath::CurProduct(Big{30, 0}, 0, Big{2, 0}, Big{1, 0}, Big{1, 0})[0], 0.0f);

    EXPECT_EQ(ProfitMath::Income({}, 3600), (Big{0, 0}));
    EXPECT_EQ(ProfitMath::Income({{0, 0}, {0, 0}}, 60), (Big{0, 0}));
    // (1 + 1500 + 0) * 60 = 90060. The tolerance is wider than kTol because a float near 90.06,
    // times 1000, moves in steps of about 0.008.
    EXPECT_NEAR(Value(ProfitMath::Income({{1, 0}, {1.5f, 1}, {0, 0}}, 60)), 60.0 * 1501.0, 1e-1);
}

TEST_F(ProfitMathTest, InvestmentDiscount) {
    struct Case {
        const char* what;
        Big cost;
        float discount;
        double newCost, taken;
    };
    // taken is the old cost minus the new one. For 1.5 at 0.1 the product 0.15 is raised to 1,
    // which leaves 0.5 taken; a cost of 0 stays 0 and is not raised.
    const std::vector<Case> cases = {
        {"a tenth off", {100, 0}, 0.9f, 90.0, 10.0},
        {"half off a large price", {4, 2}, 0.5f, 2e6, 2e6},
        {"never below one", {1.5f, 0}, 0.1f, 1.0, 0.5},
        {"not bought yet", {0, 0}, 0.5f, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const ProfitMath::Sale sale = ProfitMath::OnSale(c.cost, c.discount);
        EXPECT_NEAR(Value(sale.levelCost), c.newCost, 1e-3 * (1 + c.newCost)) << c.what;
        EXPECT_NEAR(Value(sale.taken), c.taken, 1e-3 * (1 + c.taken)) << c.what;
    }
}

TEST_F(ProfitMathTest, BarFillAndClock) {
    EXPECT_EQ(ProfitMath::BarFill(Big{1, 0}), 0);
    EXPECT_EQ(ProfitMath::BarFill(Big{2, 0}), 1);
    EXPECT_EQ(ProfitMath::BarFill(Big{9.99f, 0}), 1);
    EXPECT_EQ(ProfitMath::BarFill(Big{10, 0}), 2);
    EXPECT_EQ(ProfitMath::BarFill(Big{20, 0}), 2);
    // 2000 fills the bar although its b[0] is only 2: the exponent has to count as well.
    EXPECT_EQ(ProfitMath::BarFill(Big{2, 1}), 2);

    EXPECT_EQ(ProfitMath::CycleClock(3725.9f), "01:02:05");
    EXPECT_EQ(ProfitMath::CycleClock(59.99f), "00:00:59");
    // Hours run on past 24 instead of wrapping into days, and fractions of a second are cut off,
    // not rounded.
    EXPECT_EQ(ProfitMath::CycleClock(90061.0f), "25:01:01");
    EXPECT_EQ(ProfitMath::CycleClock(0.4f), "00:00:00");
}

}  // namespace
