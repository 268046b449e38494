/*
 * Reads the party's tunable numbers out of the global table and works out the party formulas from
 * plain arguments, keeping no state between calls. FromGlobals starts from the built-in defaults
 * and replaces only values that pass their check. The formulas form a chain: GetHonor gives the
 * getHonor that IncomeRate takes, and IncomeRate gives the incomeRate that Factor takes.
 */
#include "activities/PartyRules.h"

#include <fmt/format.h>

#include <cmath>

#include "core/ConfigRecords.h"
#include "core/Tr.h"

namespace {

const Global* Find(const std::map<std::string, Global>& globals, const char* key) {
    const auto it = globals.find(key);
    return it == globals.end() ? nullptr : &it->second;
}

}  // namespace

PartyConfig PartyConfig::FromGlobals(const std::map<std::string, Global>& globals) {
    PartyConfig c;
    // Each key has its own try block, so a value that throws while being parsed keeps only its own
    // default and the keys after it are still read.
    try {
        if (const Global* g = Find(globals, "cashForParty1")) {
            const std::vector<float> v = g->AsFloatList();
            // The second number counts powers of 1000. A NaN there needs no separate test, as it
            // fails both comparisons.
            if (v.size() == 2 && std::isfinite(v[0]) && v[0] > 0 && v[1] >= 0 && v[1] < 100)
                c.firstGold = BigNum::Sort(v[0], v[1]);
        }
    } catch (const std::exception&) {
    }
    try {
        if (const Global* g = Find(globals, "cashForParty2")) {
            const float v = g->AsFloat();
            if (std::isfinite(v) && v >= 1 && v <= 1e6f) c.goldRatio = v;
        }
    } catch (const std::exception&) {
    }
    try {
        if (const Global* g = Find(globals, "doubleParty")) {
            const int v = g->AsInt();
            if (v >= 1 && v <= 1000) {
                c.luxuryFactor = v;
                c.luxuryText = g->param1;
            }
        }
    } catch (const std::exception&) {
    }
    try {
        if (const Global* g = Find(globals, "partyCD")) {
            const int v = g->AsInt();
            if (v >= 0 && v <= 7 * 24 * 3600) c.coolDown = v;
        }
    } catch (const std::exception&) {
    }
    try {
        if (const Global* g = Find(globals, "cashCDperMinute")) {
            const float v = g->AsFloat();
            if (std::isfinite(v) && v >= 0 && v <= 1e6f) c.cashPerMinute = v;
        }
    } catch (const std::exception&) {
    }
    return c;
}

Big PartyRules::GetHonor(const Big& totalGold, int partyCount) {
    // Big{1, 4} is 1000^4 = 10^12. With 4 x 10^12 gold and one party held, the ratio is 4, its
    // root 2, and the honor 2 x 2 = 4.
    Big ratio = BigNum::Divide(totalGold, Big{1, 4});
    if (ratio[0] < 0) ratio = Big{0, 0};
    BigNum::Sqrt(ratio);
    // A party count read from a damaged save may be INT_MAX: count in float, never wrap.
    return BigNum::Multiply(ratio, static_cast<float>(partyCount) + 1.0f);
}

Big PartyRules::IncomeRate(const Big& getHonor, const Big& honor, int partyCount) {
    Big rate = BigNum::Divide(getHonor, BigNum::Add(honor, 10.0f));
    rate = BigNum::Multiply(rate, 1.015f);
    rate = BigNum::Divide(rate, static_cast<float>(std::pow(1.5, partyCount)));
    return BigNum::Add(rate, 2.84f);
}

Big PartyRules::Factor(const Big& incomeRate, int type, int luxuryFactor) {
    return type != 0 ? BigNum::Multiply(incomeRate, static_cast<float>(luxuryFactor)) : incomeRate;
}

Big PartyRules::NextPartyGold(const Big& totalGold, float goldRatio) {
    return BigNum::Multiply(totalGold, goldRatio);
}

int PartyRules::CoolingLeft(int64_t elapsed, int coolDown) {
    if (elapsed < 0) return coolDown;
    if (elapsed >= coolDown) return 0;
    // The two returns above leave elapsed between 0 and coolDown - 1, so the cast to int cannot
    // overflow.
    return coolDown - static_cast<int>(elapsed);
}

int PartyRules::SkipPrice(int left, float cashPerMinute) {
    if (left < 0) left = 0;
    // The integer division happens before the + 1, so 90 seconds count as 2 minutes and 0 seconds
    // still as 1. At 2 per minute they cost 4 and 2.
    return static_cast<int>(cashPerMinute * static_cast<float>(left / 60 + 1));
}

std::string PartyRules::RateText(const Big& rate) {
    if (rate[1] > 0) return BigNum::Show(rate);
    return fmt::format("{:.3f}", rate[0]);
}

std::string PartyRules::CoolingText(int left) {
    if (left < 0) left = 0;
    const int hour = left / 3600;
    // Minutes past the full hours: 5025 seconds give hour 1, min 83 - 60 = 23 and sec 45, shown as
    // 01:23:45.
    const int min = left / 60 - hour * 60;
    const int sec = left % 60;
    return fmt::format("{}\n{:02}:{:02}:{:02}", Tr("宴会准备中"), hour, min, sec);
}
