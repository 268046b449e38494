#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "activities/ECompetitionRules.h"

// The contest's saved state and every change to it. Each change is written to the save at once,
// in the caller's frame; every value read from the save is checked first.
//
// The contest runs on the wall clock: its start and end instants are fixed at the sign-up and
// compared with the clock at every tick, so a contest whose start or end passed while the game
// was closed begins or ends at the first tick of the next run.
class ECompetitionState {
public:
    enum class Change { None, Began, Ended, Missed };

    struct Prize {
        int money = 0;
        int bricks = 0;
        int place = 0;  // 0-based
    };

    void Load(const ecompetition::Config& config);

    // While not signed up the start follows the clock: recomputed (and saved when it moved).
    void FollowStart(int64_t now);
    // Signs up at `now`: the start and end are fixed. False (nothing changes) when signed up.
    bool SignUp(int64_t now);

    // The contest's step at `now` with company 9 at `level`: begins once the start has passed
    // with the level at 500 or more; ends once the end has passed (the final place measured at
    // that level first); a contest whose end passed before it could begin is missed and its
    // sign-up cleared, paying nothing (a start and end that both passed with the level held
    // begin it, and the next step ends it).
    Change Tick(int64_t now, int level);

    // Draws the rivals when this contest has none yet; true when it drew.
    bool EnsureRanking(int level, ecompetition::NamePool& pool, std::mt19937& random);
    // Places the player by `level` (500 or more; below it nothing moves). True when moved.
    bool Compare(int level);

    // What the final place pays (nothing when no band holds it).
    Prize PrizeOf(const std::map<int, ECReward>& table) const;
    // Pays a finished contest once: the prize, and the state back to not signed up.
    std::optional<Prize> Claim(const std::map<int, ECReward>& table);

    ecompetition::Config config;
    bool signedUp = false;
    bool begun = false;
    bool over = false;
    bool rankInit = false;
    int64_t beginTime = 0;
    int64_t overTime = 0;
    int runCount = 0;
    ecompetition::Ranking ranking;

private:
    void SaveRanking() const;
};
