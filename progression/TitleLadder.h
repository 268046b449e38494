#pragma once

#include <map>

#include "core/BigNum.h"
#include "core/ConfigRecords.h"

// The rules of the titles: the stored "titleLevel" rises with the total gold ever earned. A title
// is reached when the total is strictly greater than its `income`; the last title of the table
// only bounds the one before it and is never reached.
class TitleLadder {
public:
    explicit TitleLadder(const std::map<int, Title>& titles);

    // The stored level, checked into 0 .. the second-to-last id (1 when absent).
    int StoredLevel() const;
    // The highest title above `current` the total has passed, or `current` when none. Totals past
    // several thresholds (or past the last one) land on the highest reachable title at once.
    int Reached(const Big& total, int current) const;
    // Stores the level ("titleLevel").
    static void Store(int level);

    // The good-news bonus of a title: its income x a factor drawn in [low%, high%].
    Big Bonus(int level, int lowPercent, int highPercent) const;

    const Title* Find(int level) const;
    int HighestReachable() const;  // the second-to-last id
    int Count() const { return static_cast<int>(titles->size()); }

private:
    const std::map<int, Title>* titles;
};
