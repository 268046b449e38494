/*
 * Checks the investment rules on small hand-made tables: what one key buys, which slots are on
 * show, which records are kept and how a slot reads. The longest test plays random level-ups,
 * discounts and parties and compares each running price with a closed formula. The fixture fills
 * the BigNum table before a test does any arithmetic on Big values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "economy/ProfitMath.h"
#include "street/InvestRules.h"

namespace {

// Turns mantissa and exponent into one number, in steps of a thousand: Big{5, 1} is 5 * 1000 =
// 5000.
double Value(const Big& b) { return static_cast<double>(b[0]) * std::pow(1000.0, static_cast<double>(b[1])); }

class InvestRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The table is shared by the whole process, so the check keeps later tests from loading it
        // again.
        if (BigNum::conversionDic.empty()) BigNum::LoadData();
    }
};

TEST_F(InvestRulesTest, OneKeyBuysTheLeadingSlotsTheGoldPaysAndNeverSkips) {
    const std::vector<Big> prices{{100, 0}, {300, 0}, {1, 1}, {5, 0}, {1, 2}};
    // 100 + 300 + 1000 = 1400, which is Big{1.4, 1}: gold equal to the sum is enough.
    EXPECT_EQ(InvestRules::OneKeyCount(prices, Big{1.4f, 1}), 3);  // exactly the first three
    // 1399 pays the first two and leaves 999, too little for the third at 1000. The fourth costs
    // only 5 but is not bought, as buying stops at the first slot the gold can't pay.
    EXPECT_EQ(InvestRules::OneKeyCount(prices, Big{1.399f, 1}), 2);
    EXPECT_EQ(InvestRules::OneKeyCount(prices, Big{99, 0}), 0);
    EXPECT_EQ(InvestRules::OneKeyCount({}, Big{1, 5}), 0);
    EXPECT_EQ(InvestRules::OneKeyCount(prices, Big{1, 9}), 5);  // only the slots on show
}

TEST_F(InvestRulesTest, TenOnShowSkippingTheBoughtOnes) {
    std::vector<Invest> table;
    for (int i = 0; i < 14; ++i) table.push_back(Invest{i, 0, 1, 1.5f, Big{1, 0}});
    const std::set<int> bought{0, 2, 3};
    const auto shown = InvestRules::Shown(table, [&](int id) { return bought.count(id) > 0; });
    // Fourteen ids less three bought leave eleven; the list ends at ten, so id 13 has to wait.
    EXPECT_EQ(shown, (std::vector<int>{1, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const auto few = InvestRules::Shown(table, [](int id) { return id < 11; });
    EXPECT_EQ(few, (std::vector<int>{11, 12, 13}));
}

TEST_F(InvestRulesTest, HarmfulRecordsAreLeftOut) {
    // Only records 0 and 5 stay. The others fall to a type 2 value of 1.0 (a cut of 100%), a type
    // of 4, a negative value, a price of zero and a value that is not a number.
    const std::vector<Invest> table{{0, 0, 1, 2, {1, 1}},      {1, 0, 2, 1.0f, {1, 1}}, {2, 0, 4, 2, {1, 1}},
                                    {3, 0, 1, -2, {1, 1}},     {4, 0, 1, 2, {0, 0}},    {5, 0, 3, 0.1f, {3, 2}},
                                    {6, 0, 1, NAN, {1, 1}}};
    std::vector<std::string> dropped;
    const auto kept = InvestRules::Checked(table, &dropped);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[1].id, 5);
    EXPECT_EQ(dropped.size(), 5u);
}

// A player levels companies, buys discounts (some while a company is still locked) and holds
// parties in any order: the price of the last level bought always equals the unlock price grown
// level by level, times the discounts owned since the last party.
TEST_F(InvestRulesTest, GiveBackLeavesEveryPriceAsTheFormulaGivesIt) {
    struct Company {
        Big unlock;
        float r;
        int level = 0;
        Big cost{0, 0};
        Big taken{0, 0};
        float rate = 1;
        double owned = 1;  // product of the discounts bought since the last party
    };
    // The fixed seed repeats the same play on every run, so the run and step in a failure message
    // can be reached again.
    std::mt19937 rng(1234);
    for (int run = 0; run < 200; ++run) {
        std::vector<Company> c{{Big{10, 0}, 1.07f}, {Big{200, 0}, 1.09f}, {Big{5, 1}, 1.12f}};
        for (int step = 0; step < 120; ++step) {
            const int what = static_cast<int>(rng() % 10);
            Company& k = c[rng() % c.size()];
            if (what < 6) {  // level-ups, one or several
                const int n = 1 + static_cast<int>(rng() % 12);
                for (int i = 0; i < n; ++i) {
                    // The first level has no earlier price to grow from. It starts from the unlock
                    // price and the rate, so discounts bought while the company was locked still
                    // count.
                    k.cost = k.level == 0 ? InvestRules::FirstCost(k.unlock, k.rate)
                                          : ProfitMath::NextLevelCost(k.cost, k.unlock, k.r, 1);
                    ++k.level;
                }
            } else if (what < 9) {  // a discount on one company
                const float d = (rng() % 2) ? 0.9f : 0.75f;
                // At level 0 the cost is zero and stays zero; the discount lives on in the rate
                // until the first level is bought.
                const InvestRules::Sale s = InvestRules::OnSale(k.cost, d, k.rate);
                k.cost = s.levelCost;
                k.taken = BigNum::Add(k.taken, s.taken);
                k.rate = s.rate;
                k.owned *= d;
            } else {  // a party gives every discount back
                for (Company& x : c) {
                    x.cost = InvestRules::GiveBack(x.cost, x.rate, x.taken);
                    x.taken = Big{0, 0};
                    x.rate = 1;
                    x.owned = 1;
                }
            }
            for (const Company& x : c) {
                if (x.level == 0) {
                    EXPECT_EQ(x.cost, (Big{0, 0}));
                    continue;
                }
                // The power is level - 1 because the first level costs the unlock price itself.
                // Unlock 200, growth 1.09, level 3 and one 0.9 discount give 200 * 1.1881 * 0.9 =
                // 213.858.
                const double formula = Value(x.unlock) * std::pow(static_cast<double>(x.r), x.level - 1) * x.owned;
                // Dividing makes the tolerance relative, so it suits small and huge prices alike
                // and leaves room for float rounding.
                ASSERT_NEAR(Value(x.cost) / formula, 1.0, 2e-4) << "run " << run << " step " << step;
            }
        }
    }
}

TEST_F(InvestRulesTest, OldSavesWithoutTheProductAddTheAmountsBack) {
    // A rate of 0 can't be divided by, so the price comes back from the amount: 90 + 10 = 100.
    EXPECT_EQ(InvestRules::GiveBack(Big{90, 0}, 0.0f, Big{10, 0}), (Big{100, 0}));
    EXPECT_EQ(InvestRules::GiveBack(Big{90, 0}, 0.9f, Big{10, 0}), (Big{100, 0}));
    // A company without a level has no price to restore, so the amount taken is not added.
    EXPECT_EQ(InvestRules::GiveBack(Big{0, 0}, 0.9f, Big{10, 0}), (Big{0, 0}));
}

TEST_F(InvestRulesTest, SlotLines) {
    // Type 1 shows its value as a factor; types 2 and 3 show a fraction as a percentage, 0.1 as
    // 10%.
    EXPECT_EQ(InvestRules::Line(Invest{0, 2, 1, 1.5f, {1, 1}}, "面包房"), "面包房收益x1.5");
    EXPECT_EQ(InvestRules::Line(Invest{0, 10, 2, 0.1f, {1, 1}}, "全体公司"), "全体公司升级费用减少10%");
    EXPECT_EQ(InvestRules::Line(Invest{0, 0, 3, 0.1f, {1, 1}}, ""), "知名度增加10%");
}

}  // namespace
