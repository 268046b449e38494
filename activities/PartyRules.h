#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/BigNum.h"

struct Global;

// The party's numbers, read once from the Global table and checked there: a missing or
// out-of-range value falls back to the shipped one, so a damaged table never locks the party
// or hands out a negative factor.
struct PartyConfig {
    Big firstGold{200, 3};       // "cashForParty1": lifetime gold before the first party
    float goldRatio = 10;        // "cashForParty2": next threshold = lifetime gold x this
    int luxuryFactor = 3;        // "doubleParty": the luxury feast multiplies the factor by this
    int coolDown = 1800;         // "partyCD", seconds
    float cashPerMinute = 2;     // "cashCDperMinute": money per started minute of cool-down
    std::string luxuryText = "3";  // the raw text of "doubleParty" for the choice window

    static PartyConfig FromGlobals(const std::map<std::string, Global>& globals);
};

// The party's formulas as plain functions.
class PartyRules {
public:
    // Honor the next party gives: sqrt(totalGold / 10^12) x (partyCount + 1).
    static Big GetHonor(const Big& totalGold, int partyCount);
    // The income factor of the next party before the luxury factor:
    // getHonor / (honor + 10) x 1.015 / 1.5^partyCount + 2.84.
    static Big IncomeRate(const Big& getHonor, const Big& honor, int partyCount);
    // The factor a party of `type` (0 ordinary, 1 luxury) multiplies every company's output by.
    static Big Factor(const Big& incomeRate, int type, int luxuryFactor);
    // Lifetime gold needed for the party after this one.
    static Big NextPartyGold(const Big& totalGold, float goldRatio);

    // Seconds of cool-down left, `elapsed` whole seconds after the last party. Never more than
    // one cool-down: a party time in the future (the clock was moved back) locks one cool-down
    // at most, counted from now.
    static int CoolingLeft(int64_t elapsed, int coolDown);
    // Money to skip `left` seconds: cashPerMinute x (left / 60 + 1), whole minutes started.
    static int SkipPrice(int left, float cashPerMinute);

    // "x2.840" below a thousand, the big-number form above.
    static std::string RateText(const Big& rate);
    // "宴会准备中\n00:29:59".
    static std::string CoolingText(int left);
};
