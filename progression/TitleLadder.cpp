/*
 * Decides which title a gold total earns and how large its bonus is, and reads and writes the
 * stored level. Incomes and totals are checked for soundness before use, so a damaged value leaves
 * the level as it was or gives a zero bonus.
 */
#include "progression/TitleLadder.h"

#include <algorithm>

#include "core/LocalData.h"
#include "engine/time/Random.h"
#include "core/SavedValues.h"

TitleLadder::TitleLadder(const std::map<int, Title>& table) : titles(&table) {}

int TitleLadder::HighestReachable() const {
    // Ids are taken to run from 0 without gaps: twelve titles give 10 as the highest. Tables of
    // one or no title give 0.
    return std::max(0, Count() - 2);
}

const Title* TitleLadder::Find(int level) const {
    auto it = titles->find(level);
    return it == titles->end() ? nullptr : &it->second;
}

int TitleLadder::StoredLevel() const {
    // The default is capped as well, so in a table of two titles or fewer it is 0 and stays inside
    // the allowed range.
    return SavedValues::ReadSavedInt("titleLevel", std::min(1, HighestReachable()), 0, HighestReachable());
}

void TitleLadder::Store(int level) {
    LocalData::SetInt("titleLevel", level);
}

int TitleLadder::Reached(const Big& total, int current) const {
    if (!SavedValues::IsSoundBig(total, false)) return current;
    int reached = current;
    for (int level = current + 1; level <= HighestReachable(); ++level) {
        const Title* title = Find(level);
        // A missing or unsound title is passed over rather than ending the search, so a higher one
        // can still be reached.
        if (title == nullptr || !SavedValues::IsSoundBig(title->income, false)) continue;
        if (BigNum::CompareTo(total, title->income) > 0) reached = level;
    }
    return reached;
}

Big TitleLadder::Bonus(int level, int lowPercent, int highPercent) const {
    const Title* title = Find(level);
    if (title == nullptr || !SavedValues::IsSoundBig(title->income, false)) return Big{0, 0};
    // Percentages below zero count as zero. Bounds of 10 and 30 become 0.1 and 0.3, so an income
    // of 1000 yields a bonus between 100 and 300.
    const float low = static_cast<float>(std::max(0, lowPercent)) / 100.0f;
    const float high = static_cast<float>(std::max(0, highPercent)) / 100.0f;
    return BigNum::Multiply(title->income, engine::Random::Range(low, high));
}
