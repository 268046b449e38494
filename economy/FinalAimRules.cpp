/*
 * Works out how far the player has come towards one goal: a bar fill, a caption and whether it is
 * reached. Everything comes from the two arguments, so the same goal and measures give the same
 * result. Measure chooses the arithmetic by goal type; plain counts and company levels share
 * Count, while gold and rank have their own.
 */
#include "economy/FinalAimRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace finalaim {

namespace {
Progress Count(int current, float target) {
    Progress p;
    // The goal is rounded and raised to at least 1, which keeps the division below from dividing
    // by zero. A current of 3 against a target of 4 gives a bar of 0.75 and the text "3/4".
    const int goal = std::max(1, static_cast<int>(std::lround(target)));
    current = std::max(0, current);
    p.bar = std::clamp(static_cast<float>(current) / static_cast<float>(goal), 0.0f, 1.0f);
    p.reached = current >= goal;
    p.text = fmt::format("{}/{}", current, goal);
    return p;
}
}  // namespace

Progress Measure(const FinalAim& goal, const Measures& m) {
    switch (goal.type) {
        case Gold: {
            Progress p;
            const Big target = BigNum::Sort(goal.number);
            const Big gold = BigNum::Sort(m.gold);
            const std::string shown = BigNum::Show(target);
            // This comparison alone decides whether the goal is reached, so rounding in the
            // division below cannot.
            if (BigNum::CompareTo(gold, target) >= 0) {
                p.bar = 1;
                p.reached = true;
                p.text = shown + "/" + shown;
                return p;
            }
            // gold / target below 1: its real value, mantissa times 1000 to the exponent.
            const Big q = BigNum::Divide(gold, target);
            // A quotient of mantissa 500 and exponent -1 becomes 500 * 0.001 = 0.5, half a bar.
            const double value = static_cast<double>(q[0]) * std::pow(1000.0, static_cast<double>(q[1]));
            p.bar = std::isfinite(value) ? static_cast<float>(std::clamp(value, 0.0, 1.0)) : 0.0f;
            p.text = BigNum::Show(gold) + "/" + shown;
            return p;
        }
        case StreetLevel: return Count(m.streetLevel, goal.number[0]);
        case Buildings: return Count(m.buildings, goal.number[0]);
        case Parties: return Count(m.parties, goal.number[0]);
        case Contests: return Count(m.contests, goal.number[0]);
        case Rank: {
            Progress p;
            const int target = std::max(1, static_cast<int>(std::lround(goal.number[0])));
            p.reached = m.rank >= 1 && m.rank <= target;
            // Smaller places are better, so the ratio is turned round: place 20 for target 10
            // fills half the bar. Without a place the bar is empty and the text shows "-".
            p.bar = m.rank >= 1 ? std::clamp(static_cast<float>(target) / static_cast<float>(m.rank), 0.0f, 1.0f) : 0.0f;
            p.text = fmt::format("{}/{}", m.rank >= 1 ? std::to_string(m.rank) : std::string("-"), target);
            return p;
        }
        case CompanyLevel: {
            // A param outside the list counts as level 0 instead of reading past its end.
            const int level = goal.param >= 0 && goal.param < static_cast<int>(m.companyLevels.size())
                                  ? m.companyLevels[static_cast<size_t>(goal.param)]
                                  : 0;
            return Count(level, goal.number[0]);
        }
        default: {
            Progress p;
            p.known = false;
            return p;
        }
    }
}

}  // namespace finalaim
