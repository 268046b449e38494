#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// The company targets as plain rules: eleven ladders (companies 0-9 and, last, all companies),
// each an ordered list of level milestones that multiply a company's output or speed once.
// The rules only decide; the caller applies the factors and stores the flags.

// One target of a ladder.
struct TargetDef {
    int level = 0;    // the level that completes it (every company's, on the all-companies ladder)
    int company = 0;  // the company whose factor rises (ignored on the all-companies ladder)
    int kind = 1;     // 1 income ("收益"), anything else speed ("速度")
    int factor = 1;
    bool Income() const { return kind == 1; }
};

// A target that has just been reached.
struct TargetGrant {
    int ladder = 0;
    int index = 0;
    TargetDef target;
};

class TargetRules {
public:
    static constexpr int allLadder = 10;  // the all-companies ladder: the last one

    // Builds the ladders from the loaded table (ladder key -> four-int arrays in file order).
    // A target whose level is below 1, whose factor is below 1 or whose company is no company
    // of `companyCount` is left out (logged once), so a damaged table never zeroes an income.
    static std::vector<std::vector<TargetDef>> Ladders(const std::map<int, std::vector<std::vector<int>>>& table,
                                                       int companyCount, std::vector<std::string>* dropped = nullptr);

    static int Total(const std::vector<std::vector<TargetDef>>& ladders);

    using Done = std::function<bool(int ladder, int index)>;

    // Everything a level change of company `id` to `curLv` completes, in the order to grant it:
    // first its own ladder (completed targets passed over, stopping at the first one not yet
    // reached), then the all-companies ladder while every company's level (`levels`, index =
    // company) reaches the next open target.
    static std::vector<TargetGrant> Due(const std::vector<std::vector<TargetDef>>& ladders, int id, int curLv,
                                        const std::vector<int>& levels, const Done& done);

    // The level bar of a company: the first open target's level and the one before it (0 when
    // it is the first); both 0 when the ladder is complete.
    static void Target(const std::vector<TargetDef>& ladder, int ladderId, const Done& done, int& targetLv,
                       int& lastTargetLv);

    // First row shown: the last completed target when at least two leading ones are completed,
    // else the first (also when the whole ladder is complete).
    static int StartOffset(const std::vector<TargetDef>& ladder, int ladderId, const Done& done);

    // A row's completed mark, from current levels: the ladder's company's level reaches the target; on the
    // all-companies ladder every company's does (true for no companies).
    static bool RowCompleted(int ladderId, const TargetDef& target, const std::vector<int>& levels);

    // "面馆收益x2", "全体公司速度x2": the row's line; the notice is "给自己定个小目标\n" + the line.
    static std::string Line(const std::string& companyName, const TargetDef& target);
    static std::string Notice(const std::string& companyName, const TargetDef& target);
};
