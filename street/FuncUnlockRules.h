#pragma once

#include <vector>

#include "core/BigNum.h"

// When the little secretary announces a new function: notice 0 past 120e12 lifetime gold, notice
// 1 past 20e9, notice 2 when company 9 (the street's company) is above level 4. Each once.
class FuncUnlockRules {
public:
    static constexpr Big id_1{120, 4};
    static constexpr Big id_2{20, 3};
    static constexpr int streetCompany = 9;
    static constexpr int streetLevel = 4;

    // Notices a gold change brings, in the order to show them; shown[i] is "funcUnlock_{i+1}".
    static std::vector<int> DueOnGold(const Big& totalGold, const bool shown[3]);
    // Whether the level change of company `id` brings notice 2.
    static bool DueOnLevel(int id, int lv, bool shown2);
};
