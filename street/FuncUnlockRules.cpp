/*
 * Decides from plain values which notices are due; the comparisons are strict, so a total exactly
 * at its limit brings nothing yet.
 */
#include "street/FuncUnlockRules.h"

std::vector<int> FuncUnlockRules::DueOnGold(const Big& totalGold, const bool shown[3]) {
    std::vector<int> due;
    if (!shown[0] && BigNum::CompareTo(totalGold, id_1) > 0) due.push_back(0);
    if (!shown[1] && BigNum::CompareTo(totalGold, id_2) > 0) due.push_back(1);
    return due;
}

bool FuncUnlockRules::DueOnLevel(int id, int lv, bool shown2) {
    return id == streetCompany && !shown2 && lv > streetLevel;
}
