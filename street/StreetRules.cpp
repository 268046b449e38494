/*
 * Turns configuration text, saved progress and moments handed in by the caller into street levels,
 * building steps and reward timing. Text goes through SplitHash and ParseInt, which drop
 * unreadable parts, before it becomes thresholds or ranges. A payment goes through AddBricks,
 * which first lets Sanitize bring the saved values into range, so the record's arrays are indexed
 * within Levels. The functions share no state and hand results back by value, so storing them is
 * up to the caller.
 */
#include "street/StreetRules.h"

#include <algorithm>
#include <charconv>

#include "core/DateText.h"

namespace street {

namespace {

// Surrounding blanks are allowed, but the rest must be one whole number: " 14 " gives 14, while
// "14a", an empty part or a number too big for int gives nullopt.
std::optional<int> ParseInt(const std::string& text) {
    size_t b = text.find_first_not_of(" \t\r\n");
    size_t e = text.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return std::nullopt;
    int value = 0;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

// Empty parts are kept, so "14##43" gives "14", "" and "43"; the callers drop the empty one when
// ParseInt refuses it.
std::vector<std::string> SplitHash(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t hash = text.find('#', start);
        parts.push_back(text.substr(start, hash == std::string::npos ? std::string::npos : hash - start));
        if (hash == std::string::npos) break;
        start = hash + 1;
    }
    return parts;
}

}  // namespace

int NeededPeople(const std::vector<int>& thresholds, int lv) {
    const int steps = std::clamp(lv, 0, static_cast<int>(thresholds.size()));
    int sum = 0;
    for (int i = 0; i < steps; ++i) sum += thresholds[i];
    return sum;
}

int MaxLevel(const std::vector<int>& thresholds) {
    return static_cast<int>(thresholds.size()) + 1;
}

// With thresholds 14, 29 and 43, level 1 and 50 people: 50 reaches 14 and then 14 + 29 = 43, but
// not 86, so the answer is 3. The bound by MaxLevel matters because NeededPeople stops growing
// there, and the loop would otherwise keep climbing.
int LevelAfter(const std::vector<int>& thresholds, int lv, int people) {
    int level = std::clamp(lv, 1, MaxLevel(thresholds));
    while (level < MaxLevel(thresholds) && people >= NeededPeople(thresholds, level)) ++level;
    return level;
}

std::vector<int> ParseThresholds(const std::string& text) {
    std::vector<int> out;
    for (const std::string& part : SplitHash(text)) {
        std::optional<int> v = ParseInt(part);
        // A dropped part closes the gap: "14#x#43" gives two thresholds, so 43 moves to the second
        // step and MaxLevel becomes 3.
        if (v && *v > 0) out.push_back(*v);
    }
    return out;
}

int Levels(const Street& record) {
    // Every per-level array must have an entry for a level to count.
    size_t n = record.name.size();
    n = std::min({n, record.pic.size(), record.cost.size(), record.count.size(), record.award.size()});
    return static_cast<int>(n);
}

int LevelCost(const Street& record, int lv) {
    if (lv < 0 || lv >= Levels(record)) return 0;
    // At least 1, so that Sanitize's upper bound of price minus one never falls below zero.
    return std::max(record.cost[lv], 1);
}

BuildProgress Sanitize(const Street& record, BuildProgress saved) {
    BuildProgress p;
    p.lv = std::clamp(saved.lv, -1, Levels(record));
    if (p.lv < 0 || p.lv >= Levels(record)) {
        p.cost = 0;
    } else {
        // With a price of 5, a saved 9 becomes 4: the level stays open and the next brick finishes
        // it.
        p.cost = std::clamp(saved.cost, 0, LevelCost(record, p.lv) - 1);
    }
    return p;
}

BuildStep AddBricks(const Street& record, BuildProgress progress, int price) {
    BuildStep step;
    progress = Sanitize(record, progress);
    if (progress.lv < 0) progress.lv = 0;  // the first brick starts the building
    step.after = progress;
    if (price <= 0 || progress.lv >= Levels(record)) return step;
    step.after.cost = progress.cost + price;
    // With a price of 5 and 4 bricks in, paying 1 or 3 both finish the level and leave cost at 0;
    // bricks beyond the price are not carried over.
    if (step.after.cost >= LevelCost(record, progress.lv)) {
        step.finished = true;
        // Indexed by the level just finished, before after.lv moves on.
        step.people = std::max(record.count[progress.lv], 0);
        step.after.cost = 0;
        step.after.lv = progress.lv + 1;
    }
    return step;
}

bool AllBuildMax(const std::vector<Street>& records, const std::vector<BuildProgress>& progress) {
    if (records.empty() || progress.size() < records.size()) return false;
    for (size_t i = 0; i < records.size(); ++i)
        if (progress[i].lv < Levels(records[i])) return false;
    return true;
}

int NextBuild(int finished, int buildingCount, bool allMax) {
    if (buildingCount <= 0) return 0;
    int next = finished + 1;
    if (next >= buildingCount) next = allMax ? buildingCount - 1 : 0;
    return std::max(next, 0);
}

int StartedCount(const std::vector<BuildProgress>& progress) {
    int n = 0;
    while (n < static_cast<int>(progress.size()) && progress[n].lv >= 0) ++n;
    return n;
}

std::optional<int64_t> RewardTimer(const std::string& lastReward, const engine::DateTime& now, int coolDown) {
    std::optional<engine::DateTime> last = DateText::ParseMoment(lastReward);
    if (!last) return std::nullopt;
    const int64_t elapsed = engine::DeviceClock::SecondsBetween(*last, now);
    if (elapsed < 0) return std::nullopt;
    // With a cool-down of 3600 and a reward 3000 seconds ago the result is -600: ten minutes still
    // to wait.
    return elapsed - std::max(coolDown, 0);
}

engine::DateTime FirstRewardMoment(const engine::DateTime& now, int coolDown) {
    // The cool-down comes off before the cut to midnight. At 00:30 today's midnight would be only
    // 1800 seconds back, too few for a cool-down of 3600; going back first lands on the day
    // before.
    engine::DateTime t = engine::DeviceClock::AddSeconds(now, -static_cast<int64_t>(std::max(coolDown, 0)));
    t.hour = t.minute = t.second = 0;
    return t;
}

const char* BubbleSprite(Bubble bubble) {
    switch (bubble) {
        case Bubble::money:
            return "moneyAnim";
        case Bubble::brick:
            return "brickAnim";
        case Bubble::gold:
            break;
    }
    return "goldAnim";
}

Bubble ChooseBubble(int streetLv, int buildingId, const Offers& offers) {
    if (streetLv > 1 && offers.moneyBuild == buildingId && offers.moneyReady) return Bubble::money;
    if (streetLv >= 3 && offers.brickBuild == buildingId && offers.brickReady) return Bubble::brick;
    return Bubble::gold;
}

int PickCandidate(const std::vector<int>& candidates, int draw) {
    if (candidates.empty()) return -1;
    // A draw outside the list takes the nearest end instead of reading past it.
    return candidates[std::clamp(draw, 0, static_cast<int>(candidates.size()) - 1)];
}

IntRange ParseRange(const std::string& text) {
    std::vector<int> values;
    for (const std::string& part : SplitHash(text)) {
        std::optional<int> v = ParseInt(part);
        if (v && *v >= 0) values.push_back(*v);
    }
    if (values.empty()) return {};
    if (values.size() == 1) return {values[0], values[0]};
    // Only the first two sound numbers count: "6#2" gives 2..6 and "x#5" has already returned
    // 5..5.
    return {std::min(values[0], values[1]), std::max(values[0], values[1])};
}

}  // namespace street
