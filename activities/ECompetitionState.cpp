/*
 * Carries a contest from sign-up to prize through three nested flags: begun implies signedUp, and
 * over implies begun. SignUp fixes the instants and raises the first flag, Tick raises the other
 * two, and Claim hands out the prize and clears them all for the next run. The ranking has its own
 * flag, rankInit: EnsureRanking must have drawn or Load restored a sound ranking before Compare
 * does anything.
 */
#include "activities/ECompetitionState.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "activities/ActivitiesKeys.h"
#include "core/LocalData.h"
#include "core/SavedValues.h"

using namespace ActivitiesKeys;

namespace {
// A Unix time saved as whole seconds; anything else (the first run's date text, a damaged
// entry) reads as nothing.
std::optional<int64_t> ReadInstant(const char* key) {
    const std::string text = LocalData::GetString(key);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The parser stops at the first character that is no digit, so "123abc" leaves ptr short of
    // the end and is refused as a whole; a number too large for 64 bits is refused through ec.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    if (value < 0 || value > 253402300799LL) return std::nullopt;
    return value;
}

void WriteInstant(const char* key, int64_t value) {
    LocalData::SetString(key, std::to_string(value));
}
}  // namespace

void ECompetitionState::Load(const ecompetition::Config& c) {
    config = c;
    signedUp = LocalData::GetBool(eCompetitionHasSignUp);
    // Each flag is read under the one before it, so a save holding a later phase without the
    // earlier one cannot load as such.
    begun = signedUp && LocalData::GetBool(eCompetitionHasBegin);
    over = begun && LocalData::GetBool(eCompetitionHasOver);
    runCount = SavedValues::ReadSavedInt(eCompetitionRunCount, 0, 0, 1000000000);
    const std::optional<int64_t> begin = ReadInstant(eCompetitionBeginTime);
    const std::optional<int64_t> end = ReadInstant(eCompetitionOverTime);
    // A missing instant becomes 0, but 0 is also a readable value; the check that follows
    // therefore tests the optionals and not these fields.
    beginTime = begin.value_or(0);
    overTime = end.value_or(0);
    // A sign-up without readable instants cannot be honoured: it is dropped, nothing is paid.
    if (signedUp && (!begin || !end)) {
        signedUp = begun = over = false;
        LocalData::SetBool(eCompetitionHasSignUp, false);
        LocalData::SetBool(eCompetitionHasBegin, false);
        LocalData::SetBool(eCompetitionHasOver, false);
    }
    ranking.names = LocalData::GetIntArray(eCompetitionNameArray);
    ranking.levels = LocalData::GetIntArray(eCompetitionLevelArray);
    ranking.playerRank =
        SavedValues::ReadSavedInt(eCompetitionPlayerRank, ecompetition::firstPlayerRank, 0, config.places - 1);
    // Needs the names, levels and rank loaded first, since IsSound judges them. A ranking that
    // fails leaves rankInit false, and the next EnsureRanking draws a new one.
    rankInit = LocalData::GetBool(eCompetitionRankInit) && ranking.IsSound(config.places);
    if (rankInit)
        for (int& level : ranking.levels) level = std::clamp(level, 0, 1000000000);
}

void ECompetitionState::FollowStart(int64_t now) {
    if (signedUp) return;
    const int64_t start = ecompetition::StartInstant(config, now, runCount);
    // Saves a write when nothing moved. The stored entry is checked as well, so an unreadable one
    // is rewritten even if the value in memory already matches.
    if (start == beginTime && ReadInstant(eCompetitionBeginTime)) return;
    beginTime = start;
    WriteInstant(eCompetitionBeginTime, beginTime);
}

bool ECompetitionState::SignUp(int64_t now) {
    if (signedUp) return false;
    beginTime = ecompetition::StartInstant(config, now, runCount);
    overTime = ecompetition::EndInstant(config, now);
    signedUp = true;
    // Dropping rankInit makes the next EnsureRanking draw rivals for this contest instead of
    // keeping the previous ones.
    begun = over = rankInit = false;
    // The instants are written before the sign-up flag, because Load throws away a sign-up that
    // lacks either of them.
    WriteInstant(eCompetitionBeginTime, beginTime);
    WriteInstant(eCompetitionOverTime, overTime);
    LocalData::SetBool(eCompetitionHasSignUp, true);
    LocalData::SetBool(eCompetitionHasBegin, false);
    LocalData::SetBool(eCompetitionHasOver, false);
    LocalData::SetBool(eCompetitionRankInit, false);
    return true;
}

ECompetitionState::Change ECompetitionState::Tick(int64_t now, int level) {
    if (!signedUp || over) return Change::None;
    if (!begun) {
        // With a start of 1000 and an end of 2000, a level one short of the minimum at 1500 gives
        // None, reaching the minimum at 1600 gives Began, and still being short at 2000 gives
        // Missed.
        if (now >= beginTime && level >= ecompetition::minLevel) {
            begun = true;
            LocalData::SetBool(eCompetitionHasBegin, true);
            return Change::Began;
        }
        // Tested after the start, so a player with the level begins even when the end has passed
        // too. A missed contest leaves runCount as it was.
        if (now >= overTime) {
            signedUp = false;
            rankInit = false;
            LocalData::SetBool(eCompetitionHasSignUp, false);
            LocalData::SetBool(eCompetitionRankInit, false);
            return Change::Missed;
        }
        return Change::None;
    }
    if (now < overTime) return Change::None;
    over = true;
    LocalData::SetBool(eCompetitionHasOver, true);
    return Change::Ended;
}

bool ECompetitionState::EnsureRanking(int level, ecompetition::NamePool& pool, std::mt19937& random) {
    if (rankInit) return false;
    ranking = ecompetition::Ranking::Draw(config.places, std::max(level, 0), pool, random);
    rankInit = true;
    // The ranking is stored before its flag, so a saved flag has the data it vouches for.
    SaveRanking();
    LocalData::SetBool(eCompetitionRankInit, true);
    return true;
}

bool ECompetitionState::Compare(int level) {
    // Without a drawn ranking the levels may be empty, and the index by playerRank would run past
    // them.
    if (!rankInit || level < ecompetition::minLevel) return false;
    // Read before the ranking changes, so that a new level is saved even when the place stays the
    // same.
    const int before = ranking.levels[static_cast<size_t>(ranking.playerRank)];
    const bool moved = ranking.Compare(level);
    if (moved || before != level) SaveRanking();
    return moved;
}

ECompetitionState::Prize ECompetitionState::PrizeOf(const std::map<int, ECReward>& table) const {
    Prize prize;
    prize.place = ranking.playerRank;
    // With no band for the place both amounts stay 0, and a negative award in the table counts as
    // 0.
    if (const ECReward* r = ecompetition::Prize(table, ranking.playerRank)) {
        prize.money = std::max(0, r->awardCash);
        prize.bricks = std::max(0, r->awardGold);
    }
    return prize;
}

std::optional<ECompetitionState::Prize> ECompetitionState::Claim(const std::map<int, ECReward>& table) {
    if (!over) return std::nullopt;
    // Taken before the reset, which overwrites playerRank. The amounts are just returned here;
    // crediting them is up to the caller.
    const Prize prize = PrizeOf(table);
    signedUp = begun = over = rankInit = false;
    // The run count feeds StartInstant, so it takes part in choosing the next contest's start.
    ++runCount;
    // Limited to the last place, so a contest with few places still gets a valid index.
    ranking.playerRank = std::min(ecompetition::firstPlayerRank, config.places - 1);
    LocalData::SetBool(eCompetitionHasSignUp, false);
    LocalData::SetBool(eCompetitionHasBegin, false);
    LocalData::SetBool(eCompetitionHasOver, false);
    LocalData::SetBool(eCompetitionRankInit, false);
    LocalData::SetInt(eCompetitionRunCount, runCount);
    LocalData::SetInt(eCompetitionPlayerRank, ranking.playerRank);
    return prize;
}

void ECompetitionState::SaveRanking() const {
    LocalData::SetIntArray(eCompetitionNameArray, ranking.names);
    LocalData::SetIntArray(eCompetitionLevelArray, ranking.levels);
    LocalData::SetInt(eCompetitionPlayerRank, ranking.playerRank);
}
