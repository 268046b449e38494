#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "core/ConfigRecords.h"

class Model;

// The e-sports contest as plain rules: its clock, the ranking of rivals and the prizes.
//
// Times are Unix seconds. The contest's clock hours are those of a clock eight hours ahead of
// UTC: hour h of day d (Unix seconds / 86400) is the instant d * 86400 + h * 3600 - 28800.
namespace ecompetition {

inline constexpr int minLevel = 500;        // company 9's level that lets the player take part
inline constexpr int companyId = 9;         // the player's level is this company's
inline constexpr int firstPlayerRank = 26;  // the place of a player not yet ranked (0-based)
inline constexpr int64_t daySeconds = 86400;

int64_t ClockHour(int64_t day, int hour);
int64_t DayOf(int64_t unixSeconds);  // floor division, also before 1970

// The table's settings, read once and checked: a ranking of at least 27 places (the player's
// first place must lie inside it), hours of the day 0..23.
struct Config {
    int places = 30;
    int enrollDays = 1;               // days from the sign-up to the start
    int startHour = 12;               // the start's hour from the second contest on
    std::vector<int> firstHours{12};  // candidates for the first contest's start
    int endDays = 3;                  // days from the sign-up to the end
    int endHour = 20;

    static Config FromModel(const Model& model);
};

// The start instant for a sign-up at `now`: from the second contest on the start hour of the
// enrolment day; for the first, the candidate hour closest to the UTC hour of `now` (the earlier
// candidate on a tie).
int64_t StartInstant(const Config& config, int64_t now, int runCount);
// The end instant for a sign-up at `now`.
int64_t EndInstant(const Config& config, int64_t now);

// A rival's level at place i with the player at `playerRank`: the largest integer not above
// ((playerRank - i) * 0.125 + 1) * 500, never below 1.
int RivalLevel(int playerRank, int place);

// The names a contest draws from: every name of the table, each drawn once within a contest;
// Refill puts them all back for the next one. Should the table hold fewer names than a ranking
// has places, the pool refills itself rather than run dry (names then repeat).
class NamePool {
public:
    explicit NamePool(std::vector<int> ids);
    void Refill();
    int Draw(std::mt19937& random);  // -1 only when the table has no names at all
    size_t Left() const { return left_.size(); }

private:
    std::vector<int> all_;
    std::vector<int> left_;
};

// The ranking: a name id and a level per place, and the player's place (0-based).
struct Ranking {
    std::vector<int> names;
    std::vector<int> levels;
    int playerRank = firstPlayerRank;

    // A fresh ranking: the player at 25 or 26, every name drawn from a refilled pool.
    static Ranking Draw(int places, int playerLevel, NamePool& pool, std::mt19937& random);
    // Moves the player to the number of rivals whose level is above `playerLevel` (a rival with
    // the same level is placed below the player). True when the place changed.
    bool Compare(int playerLevel);
    bool IsSound(int places) const;
};

// The prize of a final place (0-based): the last band holding it, or none.
const ECReward* Prize(const std::map<int, ECReward>& table, int place);

}  // namespace ecompetition
