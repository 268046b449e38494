/*
 * Holds the trade war's progress in memory and writes it to LocalData as it changes. Load has to
 * come first: it supplies the tables the other methods work with and counts the time spent away. A
 * race then goes from Begin through Tick, with videos added on the way, to ClaimRace, which clears
 * it and may open the next series. Until then its outcome is worked out afresh from seed, stake,
 * bet, videos and time left.
 */
#include "activities/TradeWarState.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "activities/ActivitiesKeys.h"
#include "core/LocalData.h"
#include "core/SavedValues.h"

namespace {

using namespace ActivitiesKeys;

// A saved amount of gold, or `fallback` when missing, negative or not a number.
Big ReadGold(const char* key, const Big& fallback) {
    return SavedValues::ReadSavedBig(key, fallback);
}

std::vector<int> ToVector(const std::array<int, 3>& a) {
    return {a[0], a[1], a[2]};
}

int64_t ReadClock(int64_t fallback) {
    const std::string text = LocalData::GetString(tradeWarClock);
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Text that is not one whole positive number gives the fallback; Load passes the current time,
    // so nothing counts as time away.
    if (ec != std::errc() || end != text.data() + text.size() || v <= 0) return fallback;
    return v;
}

}  // namespace

void TradeWarState::Load(const Setup& setup, int64_t nowUnix) {
    setup_ = setup;
    const TradeWarTable& t = setup_.table;
    hearts = CheckHearts({LocalData::GetInt(tradeWarHeart), LocalData::GetInt(tradeWarRestoreTime)}, t);
    first = LocalData::GetBool(isFirstTradeWar);
    needGold = ReadGold(investmentGold, Big{0, 0});

    const std::vector<float> saved = LocalData::GetFloatArray(tradeWarResultArray);
    for (int i = 0; i < 3; ++i) {
        // 0 marks an offer not yet played, so a missing or non-finite entry leaves that offer
        // open.
        const float r = i < static_cast<int>(saved.size()) ? saved[i] : 0.0f;
        results[i] = std::isfinite(r) ? std::clamp(r, -raceRateLimit, raceRateLimit) : 0.0f;
    }

    // Offers: ids the tables no longer have (or a damaged save) bring a new series.
    const std::vector<int> projects = LocalData::GetIntArray(tradeWarShowProjectId);
    const std::vector<int> enemies = LocalData::GetIntArray(tradeWarShowEnemyId);
    auto known = [&](int enemy) {
        return std::find(setup_.rivalsByPlace.begin(), setup_.rivalsByPlace.end(), enemy) != setup_.rivalsByPlace.end();
    };
    bool valid = LocalData::GetBool(tradeWarInit) && projects.size() == 3 && enemies.size() == 3;
    for (int i = 0; valid && i < 3; ++i) {
        valid = projects[i] >= 0 && projects[i] < setup_.projectCount && known(enemies[i]);
        offers.project[i] = valid ? projects[i] : 0;
        offers.enemy[i] = valid ? enemies[i] : 0;
    }
    seriesValid_ = valid;

    // The race in progress.
    over = LocalData::GetBool(tradeWarPKOver);
    begun = LocalData::GetBool(tradeWarPKBegin) || over;
    remaining = over ? 0 : std::clamp(LocalData::GetInt(tradeWarPKRemainingTime), 0, raceSeconds);
    // No time left means finished, even if the over flag did not reach the save.
    if (begun && remaining == 0) over = true;
    adCount = std::clamp(LocalData::GetInt(tradeWarAdCount), 0, raceMaxVideos);
    bet.index = std::clamp(LocalData::GetInt(tradeWarChooseIndex), 0, 2);
    bet.branch = LocalData::GetInt(tradeWarChooseProjectBranch) == 2 ? 2 : 1;
    bet.project = std::clamp(LocalData::GetInt(tradeWarChooseProjectId), 0, std::max(0, setup_.projectCount - 1));
    bet.enemy = LocalData::GetInt(tradeWarChooseEnemyId);
    // Relies on the offers read above. The rival has no part in the race's numbers, so replacing
    // it does not alter the payout.
    if (!known(bet.enemy)) bet.enemy = offers.enemy[bet.index];
    // first changes only when a claim closes the series, so it still has the value the race began
    // with.
    bet.firstSeries = first;
    seed = static_cast<uint32_t>(LocalData::GetInt(tradeWarPKSeed));
    stake = ReadGold(tradeWarPKStake, needGold);
    lastTick = ReadClock(nowUnix);
    // Comes last because it moves the hearts and race just read: a saved clock of 1000 and a
    // present of 1600 count 600 seconds.
    Tick(nowUnix);
}

void TradeWarState::UpdateRivals(const std::vector<int>& rivalsByPlace, int playerRank) {
    setup_.rivalsByPlace = rivalsByPlace;
    setup_.playerRank = playerRank;
}

bool TradeWarState::EnsureSeries() {
    if (seriesValid_) return false;
    DrawSeries();
    return true;
}

void TradeWarState::DrawSeries() {
    seriesValid_ = true;
    offers = DrawOffers(setup_.projectCount, setup_.rivalsByPlace, setup_.playerRank);
    LocalData::SetIntArray(tradeWarShowProjectId, ToVector(offers.project));
    LocalData::SetIntArray(tradeWarShowEnemyId, ToVector(offers.enemy));
    LocalData::SetBool(tradeWarInit, true);
}

int TradeWarState::Tick(int64_t nowUnix) {
    const int64_t elapsed = nowUnix - lastTick;
    // Moved before the early return, so after a clock set back from 1000 to 400 the tick at 401
    // counts one second instead of waiting for 1000 to come round.
    lastTick = nowUnix;
    LocalData::SetString(tradeWarClock, std::to_string(lastTick));
    // A clock set back counts nothing; the time from there on counts as usual.
    if (elapsed <= 0) return 0;
    const Hearts before = hearts;
    hearts = RefillHearts(hearts, elapsed, setup_.table);
    if (hearts.now != before.now || hearts.restore != before.restore) SaveHearts();
    if (!begun || over) return 0;
    const int dueBefore = RaceNewsDue(remaining);
    // The smaller value is picked in 64 bits, so a long absence neither overflows nor takes the
    // clock below 0. Going from 155 to 115 passes 150 and 120, so two items break in one call.
    remaining -= static_cast<int>(std::min<int64_t>(elapsed, remaining));
    const int broke = RaceNewsDue(remaining) - dueBefore;
    LocalData::SetInt(tradeWarPKRemainingTime, remaining);
    if (remaining == 0) EndRace();
    if (broke > 0 || over) SaveNews();
    return broke;
}

void TradeWarState::EndRace() {
    over = true;
    remaining = 0;
    LocalData::SetBool(tradeWarPKOver, true);
    LocalData::SetInt(tradeWarPKRemainingTime, 0);
}

void TradeWarState::ChangeNeedGold(const Big& incomePerSec) {
    needGold = first ? setup_.table.firstStake : BigNum::Multiply(incomePerSec, 150.0f);
    // A running race is untouched by a new value here, as it pays from its own copy of the stake.
    if (!SavedValues::IsSoundBig(needGold, false)) needGold = Big{0, 0};
    LocalData::SetFloatArray(investmentGold, needGold);
}

TradeWarState::Refusal TradeWarState::CanInvest(const Big& gold) const {
    if (begun || over) return Refusal::Busy;
    // Exactly the stake is not enough, so some gold is left after a start. The first failed test
    // decides the answer, gold before hearts.
    if (BigNum::CompareTo(gold, needGold) <= 0) return Refusal::Gold;
    if (hearts.now < setup_.table.costLife) return Refusal::Hearts;
    return Refusal::None;
}

std::optional<Big> TradeWarState::Begin(int index, int branch, const Big& gold, uint32_t raceSeed, int64_t nowUnix) {
    if (index < 0 || index > 2 || (branch != 1 && branch != 2) || results[index] != 0) return std::nullopt;
    // Must precede the bet, which copies its project and rival from the offers.
    EnsureSeries();
    if (CanInvest(gold) != Refusal::None) return std::nullopt;
    bet = {offers.project[index], offers.enemy[index], index, branch, first};
    stake = needGold;
    seed = raceSeed;
    hearts = PayHearts(hearts, setup_.table);
    begun = true;
    over = false;
    remaining = raceSeconds;
    adCount = 0;
    // Seconds since the last tick belong to the time before the race and would otherwise be taken
    // off its clock.
    lastTick = nowUnix;
    LocalData::SetString(tradeWarClock, std::to_string(lastTick));
    SaveHearts();
    SaveRace();
    SaveNews();
    return BigNum::Subtract(gold, stake);
}

bool TradeWarState::CanWatchVideo() const {
    // over is not tested: a finished race can still be boosted until it is claimed.
    return begun && adCount < raceMaxVideos;
}

bool TradeWarState::AddVideo() {
    if (!CanWatchVideo()) return false;
    ++adCount;
    LocalData::SetInt(tradeWarAdCount, adCount);
    return true;
}

std::optional<int> TradeWarState::BuyHeartCount(int count, int money) {
    // Only hearts that fit are charged: at 8 of 10 and 10 money each, asking for 5 buys 2 for 20,
    // and 50 money leaves 30.
    count = std::clamp(count, 0, setup_.table.lifeMax - hearts.now);
    const long long cost = static_cast<long long>(count) * setup_.table.lifeCost;
    if (money < cost) return std::nullopt;
    hearts = BuyHearts(hearts, count, setup_.table);
    SaveHearts();
    return static_cast<int>(money - cost);
}

std::optional<TradeWarState::Claim> TradeWarState::ClaimRace() {
    if (!begun || !over) return std::nullopt;
    Claim c;
    // Read before the reset below, which wipes seed, stake and bet. over is set here, so all six
    // news count.
    c.race = Race();
    c.payout = c.race.payout;
    c.bricks = setup_.table.bricks;
    results[bet.index] = c.race.rate;
    c.seriesOver = std::all_of(results.begin(), results.end(), [](float r) { return r != 0; });
    if (c.seriesOver) {
        // The next series is drawn at once, so no finished offer can be played again.
        results = {0, 0, 0};
        first = false;
        LocalData::SetBool(isFirstTradeWar, false);
        DrawSeries();
    }
    LocalData::SetFloatArray(tradeWarResultArray, std::vector<float>(results.begin(), results.end()));
    begun = over = false;
    remaining = raceSeconds;
    adCount = 0;
    bet = {};
    seed = 0;
    stake = Big{0, 0};
    SaveRace();
    SaveNews();
    return c;
}

TradeWarRaceResult TradeWarState::Race() const {
    if (!begun) return {};
    return TradeWarRace(seed, stake, bet, adCount, over ? raceNewsCount : RaceNewsDue(remaining), setup_.table);
}

bool TradeWarState::ShowRed(const Big& gold) const {
    // Lit for a payout waiting to be claimed or a race that could be paid for now.
    return over || CanInvest(gold) == Refusal::None;
}

void TradeWarState::SaveHearts() const {
    LocalData::SetInt(tradeWarHeart, hearts.now);
    LocalData::SetInt(tradeWarRestoreTime, hearts.restore);
}

void TradeWarState::SaveRace() const {
    LocalData::SetBool(tradeWarPKBegin, begun);
    LocalData::SetBool(tradeWarPKOver, over);
    LocalData::SetInt(tradeWarPKRemainingTime, remaining);
    LocalData::SetInt(tradeWarAdCount, adCount);
    LocalData::SetInt(tradeWarChooseIndex, bet.index);
    LocalData::SetInt(tradeWarChooseProjectId, bet.project);
    LocalData::SetInt(tradeWarChooseEnemyId, bet.enemy);
    LocalData::SetInt(tradeWarChooseProjectBranch, begun ? bet.branch : 0);
    // The seed's 32 bits pass through int and are turned back in Load, so the same race is
    // rebuilt.
    LocalData::SetInt(tradeWarPKSeed, static_cast<int>(seed));
    LocalData::SetFloatArray(tradeWarPKStake, stake);
}

void TradeWarState::SaveNews() const {
    // Both arrays share one order, so entry i of each belongs to the same item. Load reads neither
    // back; with no race, every slot is written as empty.
    const auto slots = NewestFirst(Race().news);
    std::vector<float> changes;
    std::vector<int> kinds;
    for (const TradeWarNews& n : slots) {
        changes.push_back(n.change);
        kinds.push_back(n.kind);
    }
    LocalData::SetFloatArray(profitabilityArray, changes);
    LocalData::SetIntArray(profitabilityKindArray, kinds);
}
