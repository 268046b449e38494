/*
 * Works out the contest's start and end, draws and reorders its ranking, and finds the prize for a
 * place. The clock time and the random generator are passed in, so the same inputs give the same
 * results. Config supplies the settings for the instants; Ranking::Draw combines the name pool
 * with RivalLevel, and Compare later moves the player within that ranking. Places count from 0
 * throughout.
 */
#include "activities/ECompetitionRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/Model.h"

namespace ecompetition {

int64_t ClockHour(int64_t day, int hour) {
    // Hour 12 is 04:00 UTC of the same day; hours below 8 fall on the UTC day before.
    return day * daySeconds + static_cast<int64_t>(hour) * 3600 - 28800;
}

int64_t DayOf(int64_t unixSeconds) {
    int64_t day = unixSeconds / daySeconds;
    // Division rounds toward zero, so -1 would land on day 0; the step down gives -1.
    if (unixSeconds % daySeconds < 0) --day;
    return day;
}

namespace {
int Hour(int h) { return std::clamp(h, 0, 23); }
int Days(int d) { return std::clamp(d, 0, 365); }
}  // namespace

Config Config::FromModel(const Model& model) {
    Config c;
    // The lower limit of 27 keeps place 26 inside the ranking.
    c.places = std::clamp(model.GetGlobal("eCompetitionNumber").AsInt(), firstPlayerRank + 1, 1000);
    const std::vector<int> enroll = model.GetGlobal("eCompetitionEnroll").AsIntList();
    if (!enroll.empty()) c.enrollDays = Days(enroll[0]);
    c.startHour = Hour(model.GetGlobal("startTime").AsInt());
    std::vector<int> first = model.GetGlobal("firstStartTime").AsIntList();
    if (!first.empty()) {
        // Cleared only when the table has hours, so an empty entry keeps the default 12.
        c.firstHours.clear();
        for (int h : first) c.firstHours.push_back(Hour(h));
    }
    const std::vector<int> battle = model.GetGlobal("eCompetitionBattle").AsIntList();
    if (battle.size() >= 2) {
        c.endDays = Days(battle[0]);
        c.endHour = Hour(battle[1]);
    }
    return c;
}

int64_t StartInstant(const Config& config, int64_t now, int runCount) {
    const int64_t day = DayOf(now) + config.enrollDays;
    if (runCount > 0 || config.firstHours.empty()) return ClockHour(day, config.startHour);
    const int utcHour = static_cast<int>((now - DayOf(now) * daySeconds) / 3600);
    int best = config.firstHours.front();
    for (int h : config.firstHours)
        if (std::abs(h - utcHour) < std::abs(best - utcHour)) best = h;
    return ClockHour(day, best);
}

int64_t EndInstant(const Config& config, int64_t now) {
    return ClockHour(DayOf(now) + config.endDays, config.endHour);
}

int RivalLevel(int playerRank, int place) {
    // Levels fall by 62.5 a place: with the player at 26, place 0 gets 2125 and place 27 gets 437.
    const double level = std::floor(((playerRank - place) * 0.125 + 1.0) * 500.0);
    return std::max(1, static_cast<int>(level));
}

NamePool::NamePool(std::vector<int> ids) : all_(std::move(ids)) {
    Refill();
}

void NamePool::Refill() {
    left_ = all_;
}

int NamePool::Draw(std::mt19937& random) {
    if (all_.empty()) return -1;
    // Refilling here keeps the list non-empty, so the size minus one below cannot wrap around.
    if (left_.empty()) Refill();
    std::uniform_int_distribution<size_t> pick(0, left_.size() - 1);
    const size_t i = pick(random);
    const int id = left_[i];
    left_.erase(left_.begin() + static_cast<std::ptrdiff_t>(i));
    return id;
}

Ranking Ranking::Draw(int places, int playerLevel, NamePool& pool, std::mt19937& random) {
    Ranking r;
    r.playerRank = std::uniform_int_distribution<int>(0, 1)(random) == 0 ? 25 : 26;
    r.playerRank = std::min(r.playerRank, places - 1);
    pool.Refill();
    for (int i = 0; i < places; ++i) {
        r.names.push_back(pool.Draw(random));
        // The player's real level may not fit the falling order around it until Compare runs.
        r.levels.push_back(i == r.playerRank ? playerLevel : RivalLevel(r.playerRank, i));
    }
    return r;
}

// Rivals must already stand in falling order, as only the player's entry moves. With levels 625,
// 562, 500, 437 and the player third, a new level of 600 has one rival above, giving 625, 600,
// 562, 437.
bool Ranking::Compare(int playerLevel) {
    int place = 0;
    for (size_t i = 0; i < levels.size(); ++i)
        if (static_cast<int>(i) != playerRank && levels[i] > playerLevel) ++place;
    // Needs a drawn ranking with playerRank inside it. The count left the player out, so it is the
    // right index once the entry is removed.
    const int name = names[static_cast<size_t>(playerRank)];
    names.erase(names.begin() + playerRank);
    levels.erase(levels.begin() + playerRank);
    names.insert(names.begin() + place, name);
    levels.insert(levels.begin() + place, playerLevel);
    const bool moved = place != playerRank;
    playerRank = place;
    return moved;
}

bool Ranking::IsSound(int places) const {
    return static_cast<int>(names.size()) == places && static_cast<int>(levels.size()) == places && playerRank >= 0 &&
           playerRank < places;
}

// Both bounds are inclusive, and records lacking one are passed over. The pointer refers into the
// table, so it is valid only as long as that record.
const ECReward* Prize(const std::map<int, ECReward>& table, int place) {
    const ECReward* found = nullptr;
    for (const auto& [id, r] : table)
        if (r.rank.size() >= 2 && r.rank[0] <= place && place <= r.rank[1]) found = &r;
    return found;
}

}  // namespace ecompetition
