#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "core/ConfigRecords.h"

// The rich goals as plain rules: what each kind of goal measures and when it is reached.
namespace finalaim {

enum Type { Gold = 0, StreetLevel = 1, Buildings = 2, Parties = 3, Contests = 4, Rank = 5, CompanyLevel = 6 };

// What the goals measure, read from the save by the panel.
struct Measures {
    Big gold{0, 0};
    int streetLevel = 0;
    int buildings = 0;  // street buildings above level 0
    int parties = 0;
    int contests = 0;  // e-sports contests claimed
    int rank = 0;      // rich-list place, 1 the richest; 0 no place
    std::vector<int> companyLevels;
};

struct Progress {
    float bar = 0;  // 0..1
    std::string text;
    bool reached = false;
    bool known = true;  // false for a kind of goal the game does not know: bar and text stay
};

// Gold: the real value against the target. Counts: current over the target's mantissa. Rank:
// reached at the target place or better (a number from 1 to the target), the bar target / place.
Progress Measure(const FinalAim& goal, const Measures& m);

}  // namespace finalaim
