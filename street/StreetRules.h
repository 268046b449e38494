#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigRecords.h"
#include "engine/time/DeviceClock.h"

// The street's arithmetic, kept apart from its screens: levels from people, the order in which
// bricks go from building to building, construction progress, reward cool-downs and the choice
// of what a building's bubble offers. Nothing here reads the save or the clock by itself.
namespace street {

// --- street level -------------------------------------------------------------------------------

// People needed to leave level `lv` (1-based): the sum of the first `lv` thresholds; once the level
// has passed every threshold, the sum of all of them.
int NeededPeople(const std::vector<int>& thresholds, int lv);
// The highest level the street can reach: one more than the number of thresholds.
int MaxLevel(const std::vector<int>& thresholds);
// The level reached from `lv` with `people` on the street (several steps at once when enough
// people came). Never lower than `lv`, never above MaxLevel.
int LevelAfter(const std::vector<int>& thresholds, int lv, int people);
// "14#29#43": the thresholds of "streetLvUp"; parts that are no positive whole number are left out.
std::vector<int> ParseThresholds(const std::string& text);

// --- construction -------------------------------------------------------------------------------

// One building's saved progress: level (-1 not started, 0 first level under construction,
// n levels finished) and the bricks already put into the level under construction.
struct BuildProgress {
    int lv = -1;
    int cost = 0;
};

// The number of levels of a building: the length of its names.
int Levels(const Street& record);
// Bricks the level under construction needs; 0 when the building is complete.
int LevelCost(const Street& record, int lv);
// Brings saved values into range: level from -1 to Levels, bricks from 0 to one short of the
// level's price (a complete building holds none).
BuildProgress Sanitize(const Street& record, BuildProgress saved);

// What one payment of bricks did.
struct BuildStep {
    BuildProgress after;
    bool finished = false;  // a level was finished (after.lv is the new level)
    int people = 0;         // people that level brings to the street
};
// Puts `price` bricks into the level under construction. The level is finished when its bricks
// reach or pass the price; nothing happens to a complete building.
BuildStep AddBricks(const Street& record, BuildProgress progress, int price);

// Whether every building has reached its last level.
bool AllBuildMax(const std::vector<Street>& records, const std::vector<BuildProgress>& progress);
// The building the next brick goes to after `finished` was finished: the next one along the
// street, back to the first after the last unless every building is complete.
int NextBuild(int finished, int buildingCount, bool allMax);
// How many buildings have items on the street: those started, counted from the first and
// stopping at the first not started (the street is built strictly in order).
int StartedCount(const std::vector<BuildProgress>& progress);

// --- rewards ------------------------------------------------------------------------------------

// Seconds from the last reward to now, minus the cool-down: >= 0 means a reward is due. A moment
// that cannot be read, or lies in the future (the clock was moved back), answers nullopt: the
// caller then counts the last reward as now, so the wait is exactly one cool-down.
std::optional<int64_t> RewardTimer(const std::string& lastReward, const engine::DateTime& now, int coolDown);

// The moment stored when a building's first level is finished: the day of (now - cool-down), at
// its midnight, so the first reward is due at once.
engine::DateTime FirstRewardMoment(const engine::DateTime& now, int coolDown);

enum class Bubble { gold = 0, money = 1, brick = 2 };
// "goldAnim", "moneyAnim", "brickAnim": the bubble's picture.
const char* BubbleSprite(Bubble bubble);

// Who may offer money or bricks next, and from when.
struct Offers {
    int moneyBuild = 1;
    int brickBuild = 2;
    bool moneyReady = false;  // now is later than "nextMoneyShow"
    bool brickReady = false;  // now is later than "nextBrickShow"
};
// Money from street level 2 on, bricks from level 3, each only from the building named for it
// once its moment has passed; money first when both are possible; gold otherwise.
Bubble ChooseBubble(int streetLv, int buildingId, const Offers& offers);

// A uniform pick among `candidates` (building ids whose bubble is hidden) from `draw` in
// [0, candidates.size()); -1 when there is none.
int PickCandidate(const std::vector<int>& candidates, int draw);

// Brick and money amounts of an offer: "min#max", both included. Unreadable or reversed
// ranges give their sound part (a single number, or the two swapped); nothing at all gives 0..0.
struct IntRange {
    int min = 0;
    int max = 0;
};
IntRange ParseRange(const std::string& text);

}  // namespace street
