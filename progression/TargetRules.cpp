/*
 * Turns the raw target table into ladders, then answers questions about them: which targets a
 * level change completes, which level a progress bar aims at, and how a row reads. Everything here
 * works from its arguments. Completion comes in through the Done callback, keyed by ladder and
 * index, so an index must keep its meaning for as long as its flag is stored. Due and Target walk
 * a ladder from the front, which relies on levels rising along it.
 */
#include "progression/TargetRules.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Tr.h"

std::vector<std::vector<TargetDef>> TargetRules::Ladders(const std::map<int, std::vector<std::vector<int>>>& table,
                                                         int companyCount, std::vector<std::string>* dropped) {
    // All eleven slots exist even when the table lacks a key, so a missing ladder is simply empty
    // and ladder ids can be used as indexes.
    std::vector<std::vector<TargetDef>> ladders(allLadder + 1);
    for (const auto& [key, rows] : table) {
        if (key < 0 || key > allLadder) {
            if (dropped) dropped->push_back(fmt::format("ladder {} is no ladder", key));
            continue;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::vector<int>& r = rows[i];
            TargetDef t;
            // The fields are read only after the size check. The company is forced to 0 on the
            // all-companies ladder, where the file's value has no effect.
            if (r.size() == 4) t = TargetDef{r[0], key == allLadder ? 0 : r[1], r[2], r[3]};
            const bool companyOk = key == allLadder || (t.company >= 0 && t.company < companyCount);
            if (r.size() != 4 || t.level < 1 || t.factor < 1 || !companyOk) {
                // The number logged is the row's place in the file. A target's own index counts
                // kept rows, so after a dropped row 1, file row 2 becomes index 1.
                if (dropped) dropped->push_back(fmt::format("target {} of ladder {} left out", i, key));
                continue;
            }
            ladders[key].push_back(t);
        }
    }
    return ladders;
}

int TargetRules::Total(const std::vector<std::vector<TargetDef>>& ladders) {
    int total = 0;
    for (const auto& l : ladders) total += static_cast<int>(l.size());
    return total;
}

std::vector<TargetGrant> TargetRules::Due(const std::vector<std::vector<TargetDef>>& ladders, int id, int curLv,
                                          const std::vector<int>& levels, const Done& done) {
    std::vector<TargetGrant> due;
    if (id >= 0 && id < allLadder && id < static_cast<int>(ladders.size())) {
        const auto& ladder = ladders[id];
        for (size_t i = 0; i < ladder.size(); ++i) {
            if (done(id, static_cast<int>(i))) continue;
            // With levels 10, 25 and 50, the first done and curLv 30, index 1 is granted and the
            // walk ends at 50. A jump over several levels grants them together.
            if (ladder[i].level > curLv) break;
            due.push_back({id, static_cast<int>(i), ladder[i]});
        }
    }
    if (static_cast<int>(ladders.size()) > allLadder) {
        const auto& all = ladders[allLadder];
        // The level just reached counts even before the caller stores it.
        std::vector<int> now = levels;
        // Works on the copy, and max keeps a stale, lower curLv from pulling the level down. With
        // levels 30, 24, 40 and company 1 reaching 25, the lowest becomes 25, so an all-companies
        // target of 25 is met.
        if (id >= 0 && id < static_cast<int>(now.size())) now[id] = std::max(now[id], curLv);
        const int lowest = now.empty() ? 0 : *std::min_element(now.begin(), now.end());
        for (size_t i = 0; i < all.size(); ++i) {
            if (done(allLadder, static_cast<int>(i))) continue;
            if (now.empty() || lowest < all[i].level) break;
            due.push_back({allLadder, static_cast<int>(i), all[i]});
        }
    }
    return due;
}

void TargetRules::Target(const std::vector<TargetDef>& ladder, int ladderId, const Done& done, int& targetLv,
                         int& lastTargetLv) {
    targetLv = 0;
    lastTargetLv = 0;
    for (size_t i = 0; i < ladder.size(); ++i) {
        if (done(ladderId, static_cast<int>(i))) continue;
        targetLv = ladder[i].level;
        // With levels 10, 25 and 50 and the first done, the bar runs from 10 to 25.
        lastTargetLv = i == 0 ? 0 : ladder[i - 1].level;
        return;
    }
}

int TargetRules::StartOffset(const std::vector<TargetDef>& ladder, int ladderId, const Done& done) {
    // Here i is the first open index: 0 and 1 give offset 0, 2 gives 1, 3 gives 2, which keeps one
    // completed row in view above the open one.
    for (size_t i = 0; i < ladder.size(); ++i)
        if (!done(ladderId, static_cast<int>(i))) return i > 1 ? static_cast<int>(i) - 1 : 0;
    return 0;
}

bool TargetRules::RowCompleted(int ladderId, const TargetDef& target, const std::vector<int>& levels) {
    if (ladderId == allLadder) {
        for (int lv : levels)
            if (lv < target.level) return false;
        return true;
    }
    if (ladderId < 0 || ladderId >= static_cast<int>(levels.size())) return false;
    return levels[ladderId] >= target.level;
}

std::string TargetRules::Line(const std::string& companyName, const TargetDef& target) {
    // The pattern is translated while running, so fmt cannot check it at compile time. A
    // translation must keep valid placeholders, or fmt throws.
    return fmt::format(fmt::runtime(Tr(target.Income() ? "{0}收益x{1}" : "{0}速度x{1}")), companyName, target.factor);
}

std::string TargetRules::Notice(const std::string& companyName, const TargetDef& target) {
    return Tr("给自己定个小目标") + "\n" + Line(companyName, target);
}
