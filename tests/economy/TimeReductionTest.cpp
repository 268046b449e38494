/*
 * Drives TimeReduction::Pay with a price equal to the balance and one just above it in three
 * currencies, checking the returned notice and the balances left behind.
 */
#include <gtest/gtest.h>

#include "economy/TimeReduction.h"

namespace {

using C = TimeReduction::Currency;

TEST(TimeReductionTest, PaysExactlyTheBalanceAndRefusesAnyShortfall) {
    if (BigNum::conversionDic.empty()) BigNum::LoadData();
    struct Case {
        C currency;
        Big goldPrice;
        int price;
        bool paid;
        const char* notice;
    };
    const Case cases[] = {
        {C::money, {0, 0}, 20, true, ""},       {C::money, {0, 0}, 21, false, "钞票不足！"},
        {C::brick, {0, 0}, 5, true, ""},        {C::brick, {0, 0}, 6, false, "金条不足！"},
        {C::gold, {1.5f, 2}, 0, true, ""},      {C::gold, {1.6f, 2}, 0, false, "金币不足！"},
    };
    for (const Case& c : cases) {
        // Fresh balances per case, because Pay changes them in place: 20 money against a price of
        // 20 leaves 0 and an empty notice, while 21 leaves all three balances as they were.
        TimeReduction::Balances b{Big{1.5f, 2}, 20, 5};
        const std::string notice = TimeReduction::Pay(c.currency, c.goldPrice, c.price, b);
        EXPECT_EQ(notice, c.notice);
        if (c.paid) {
            EXPECT_EQ(c.currency == C::money ? b.money : c.currency == C::brick ? b.bricks : int(b.gold[0]), 0);
        } else {
            EXPECT_EQ(b.money, 20);
            EXPECT_EQ(b.bricks, 5);
            EXPECT_EQ(b.gold, (Big{1.5f, 2}));
        }
    }
}

}  // namespace
