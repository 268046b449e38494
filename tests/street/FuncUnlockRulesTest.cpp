/*
 * Checks which unlock notices a gold amount or a level makes due, from plain values with no game
 * running.
 */
#include <gtest/gtest.h>

#include "street/FuncUnlockRules.h"

namespace {

TEST(FuncUnlockRulesTest, GoldNoticesInOrderEachOnce) {
    if (BigNum::conversionDic.empty()) BigNum::LoadData();
    const bool none[3] = {false, false, false};
    EXPECT_TRUE(FuncUnlockRules::DueOnGold(Big{20, 3}, none).empty());  // passing, not reaching
    EXPECT_EQ(FuncUnlockRules::DueOnGold(Big{21, 3}, none), (std::vector<int>{1}));
    // Notice 1 is due by Big{21, 3} and notice 0 only at the larger amount, yet the list runs by
    // index, so 0 comes first.
    EXPECT_EQ(FuncUnlockRules::DueOnGold(Big{121, 4}, none), (std::vector<int>{0, 1}));
    const bool second[3] = {false, true, false};
    EXPECT_EQ(FuncUnlockRules::DueOnGold(Big{121, 4}, second), (std::vector<int>{0}));
    EXPECT_TRUE(FuncUnlockRules::DueOnLevel(9, 5, false));
    EXPECT_FALSE(FuncUnlockRules::DueOnLevel(9, 4, false));
    EXPECT_FALSE(FuncUnlockRules::DueOnLevel(9, 50, true));
    EXPECT_FALSE(FuncUnlockRules::DueOnLevel(8, 50, false));
}

}  // namespace
