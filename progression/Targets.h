#pragma once

#include <string>
#include <vector>

#include "progression/TargetRules.h"

class Model;

// The targets' state: the ladders of the table (checked once) and the completed flags in the
// save. A level change completes what it reaches at once, whether the screen is open or not:
// the factor goes to the company (income to ExtraProduct; speed to ExtraProduceAccel, which also
// cuts the running cycle short), the flag and the count are saved, and FinishTarget and
// TaskFinishTarget go out once per target. One per running game.
class Targets {
public:
    explicit Targets(const Model& model);

    const std::vector<std::vector<TargetDef>>& Ladders() const { return ladders_; }
    int Total() const { return total_; }
    bool Done(int ladder, int index) const;
    int FinishTargets() const;
    // Every company's level, by id.
    std::vector<int> Levels() const;

    // What the level change of company `id` to `lv` completes, granted in order (each one's
    // notice is for the caller to show).
    std::vector<TargetGrant> LevelChanged(int id, int lv);

    TargetRules::Done DoneFn() const;

private:
    void Grant(const TargetGrant& grant);
    std::vector<std::vector<TargetDef>> ladders_;
    int total_ = 0;
};
