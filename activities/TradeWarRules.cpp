/*
 * Works out hearts, offers and race results from the values passed in, keeping no state between
 * calls. The table is checked once as it is built, and the other functions lean on its ranges, for
 * example when they divide by the refill period. Offers are drawn from the engine's shared random
 * stream, while a race uses a private generator started from its seed, so it can be recomputed at
 * any moment.
 */
#include "activities/TradeWarRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "engine/time/Random.h"

namespace {

const Global* Find(const std::map<std::string, Global>& globals, const char* key) {
    auto it = globals.find(key);
    return it == globals.end() ? nullptr : &it->second;
}

// An integer in [lo, hi], or `fallback` when missing, malformed or out of range.
int IntIn(const std::map<std::string, Global>& globals, const char* key, int lo, int hi, int fallback) {
    const Global* g = Find(globals, key);
    if (!g) return fallback;
    try {
        const int v = g->AsInt();
        return v >= lo && v <= hi ? v : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

float FloatIn(const std::map<std::string, Global>& globals, const char* key, float lo, float hi, float fallback) {
    const Global* g = Find(globals, key);
    if (!g) return fallback;
    try {
        const float v = g->AsFloat();
        return std::isfinite(v) && v >= lo && v <= hi ? v : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

// "a#b" with a < b, both positive text ids.
std::array<int, 2> IdRange(const std::map<std::string, Global>& globals, const char* key, std::array<int, 2> fallback) {
    const Global* g = Find(globals, key);
    if (!g) return fallback;
    try {
        const std::vector<int> v = g->AsIntList();
        if (v.size() == 2 && v[0] > 0 && v[1] > v[0]) return {v[0], v[1]};
    } catch (const std::exception&) {
    }
    return fallback;
}

// The race's own dice: the same conversions as the shared stream's, on a generator of its own, so
// a race reads the same from its seed alone on every platform.
class RaceDice {
public:
    explicit RaceDice(uint32_t seed) : engine_(seed) {}
    // Dropping 8 of the 32 bits leaves 0 to 16777215, so the division reaches both 0 and 1
    // exactly.
    float Value() { return static_cast<float>(static_cast<double>(engine_() >> 8) / 16777215.0); }
    float Range(float lo, float hi) {
        const float v = Value();
        return v >= 1.0f ? hi : lo + (hi - lo) * v;
    }
    int Range(int lo, int hi) {
        if (hi <= lo) return lo;
        const uint64_t span = static_cast<uint64_t>(hi - lo);
        // Splits the generator's range into equal blocks and redraws what lies past the last one,
        // so no result is favoured. For a span of 3 a block is 1431655765 wide, the limit is
        // 4294967295, and just the one highest draw is thrown away.
        const uint64_t blocks = (uint64_t{1} << 32) / span;
        const uint64_t limit = blocks * span;
        uint64_t draw = engine_();
        while (draw >= limit) draw = engine_();
        return lo + static_cast<int>(draw / blocks);
    }

private:
    std::mt19937 engine_;
};

// Used in place of the chance draw: 0 is below any incomeUp above zero and gives a rise, 1 is
// never below it and gives a fall.
constexpr std::array<float, raceNewsCount> lessonDraws{0, 0, 1, 0, 1, 0};

}  // namespace

TradeWarTable TradeWarTable::FromGlobals(const std::map<std::string, Global>& globals) {
    TradeWarTable t;
    t.lifeMax = IntIn(globals, "battleLifeMax", 1, 1000, t.lifeMax);
    // lifeMax has to be read first because it caps the cost: with lifeMax 1 and no valid costLife,
    // the default 2 drops to 1, so full hearts can still pay for a battle.
    t.costLife = IntIn(globals, "battleCostLife", 1, t.lifeMax, std::min(t.costLife, t.lifeMax));
    t.pickUpTime = IntIn(globals, "battlePickUpTime", 1, 7 * 86400, t.pickUpTime);
    t.lifeCost = IntIn(globals, "lifeCost", 0, 1000000, t.lifeCost);
    t.bricks = IntIn(globals, "battleGold", 0, 1000000, t.bricks);
    t.incomeUp = FloatIn(globals, "battleIncomeUp", 0, 1, t.incomeUp);
    if (const Global* g = Find(globals, "firstBattle")) {
        try {
            const std::vector<int> v = g->AsIntList();
            if (v.size() == 2 && v[0] > 0 && v[1] >= 0 && v[1] < 100) t.firstStake = BigNum::Sort(float(v[0]), float(v[1]));
        } catch (const std::exception&) {
        }
    }
    if (const Global* g = Find(globals, "battleChangeLimit")) {
        try {
            const std::vector<float> v = g->AsFloatList();
            // Both ends are taken or neither, as a new minimum beside the default maximum could
            // turn the range upside down.
            if (v.size() == 2 && std::isfinite(v[0]) && std::isfinite(v[1]) && v[0] >= 0 && v[1] >= v[0] && v[1] <= 1) {
                t.changeMin = v[0];
                t.changeMax = v[1];
            }
        } catch (const std::exception&) {
        }
    }
    t.provoke = IdRange(globals, "battleProvoke", t.provoke);
    t.fail = IdRange(globals, "battleFail", t.fail);
    t.victor = IdRange(globals, "battleVictor", t.victor);
    return t;
}

Hearts CheckHearts(Hearts h, const TradeWarTable& t) {
    h.now = std::clamp(h.now, 0, t.lifeMax);
    // A countdown left at 0 would make RefillHearts hand out a heart on the very next second.
    if (h.now >= t.lifeMax || h.restore <= 0 || h.restore > t.pickUpTime) h.restore = t.pickUpTime;
    return h;
}

Hearts RefillHearts(Hearts h, long long seconds, const TradeWarTable& t) {
    h = CheckHearts(h, t);
    if (seconds <= 0 || h.now >= t.lifeMax) return h;
    if (seconds < h.restore) {
        h.restore -= static_cast<int>(seconds);
        return h;
    }
    // The first heart uses up the running countdown, later ones a full period each. With a period
    // of 1200, 3 hearts, 200 seconds to go and 3000 passed, 2800 remain: 1 + 2 hearts gained make
    // 6, and the 400 left over put the countdown at 800.
    seconds -= h.restore;
    const long long gained = 1 + seconds / t.pickUpTime;
    if (gained >= t.lifeMax - h.now) return {t.lifeMax, t.pickUpTime};
    h.now += static_cast<int>(gained);
    h.restore = t.pickUpTime - static_cast<int>(seconds % t.pickUpTime);
    return h;
}

Hearts PayHearts(Hearts h, const TradeWarTable& t) {
    h = CheckHearts(h, t);
    if (h.now >= t.lifeMax) h.restore = t.pickUpTime;
    // Below full, the countdown runs on: at a cost of 2, 5 hearts with 300 seconds to go become 3
    // with the same 300.
    h.now = std::max(0, h.now - t.costLife);
    return h;
}

Hearts BuyHearts(Hearts h, int count, const TradeWarTable& t) {
    h = CheckHearts(h, t);
    h.now = std::min(t.lifeMax, h.now + std::max(0, count));
    return CheckHearts(h, t);
}

std::vector<int> RivalsByPlace(const std::vector<std::pair<int, Big>>& idAndWorth) {
    std::vector<std::pair<int, Big>> sorted = idAndWorth;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return BigNum::CompareTo(a.second, b.second) > 0; });
    std::vector<int> ids;
    for (const auto& [id, worth] : sorted) ids.push_back(id);
    return ids;
}

std::vector<int> RivalPlacePool(int playerRank, int rivalCount) {
    const int r = std::clamp(playerRank, 1, rivalCount + 1);
    std::vector<int> pool;
    // Rank 3 among 20 rivals gives places 1, 2, 4 and 5; rank 8 gives 1 to 7.
    const int last = r <= 5 ? 5 : r - 1;
    for (int place = 1; place <= std::min(last, rivalCount); ++place)
        if (place != r) pool.push_back(place);
    return pool;
}

TradeWarOffers DrawOffers(int projectCount, const std::vector<int>& rivalsByPlace, int playerRank) {
    TradeWarOffers offers;
    std::vector<int> projects;
    for (int id = 0; id < projectCount; ++id) projects.push_back(id);
    std::vector<int> places = RivalPlacePool(playerRank, static_cast<int>(rivalsByPlace.size()));
    for (int i = 0; i < 3; ++i) {
        if (!projects.empty()) {
            const int at = engine::Random::Range(0, static_cast<int>(projects.size()));
            offers.project[i] = projects[at];
            // With fewer than three projects the same one comes round again.
            if (projects.size() > 1) projects.erase(projects.begin() + at);
        }
        if (!places.empty()) {
            // The first place of the pool is never drawn while there is any other.
            const int from = places.size() > 1 ? 1 : 0;
            const int at = engine::Random::Range(from, static_cast<int>(places.size()));
            offers.enemy[i] = rivalsByPlace[places[at] - 1];
            // Removing a drawn place prevents repeats, but the last two stay so that the skipped
            // first one is not reached. Four places are just enough for three different rivals;
            // with fewer, a rival repeats.
            if (places.size() > 2) places.erase(places.begin() + at);
        }
    }
    return offers;
}

int RaceNewsDue(int remaining) {
    remaining = std::clamp(remaining, 0, raceSeconds);
    int due = 1;
    // The comparison is strict: 150 seconds left still means one item, 149 means two, and 29 or
    // less means all six.
    for (int mark = 150; mark >= 30; mark -= 30)
        if (remaining < mark) ++due;
    return due;
}

TradeWarRaceResult TradeWarRace(uint32_t seed, const Big& stake, const TradeWarBet& bet, int videos, int newsOut,
                                const TradeWarTable& t) {
    TradeWarRaceResult r;
    RaceDice dice(seed);
    newsOut = std::clamp(newsOut, 0, raceNewsCount);
    // Every item is drawn, shown or not, so the later news never depend on when they were read.
    for (int k = 0; k < raceNewsCount; ++k) {
        const float p = bet.firstSeries ? lessonDraws[k] : dice.Value();
        TradeWarNews n;
        if (p < t.incomeUp) {
            // The order of the draws is part of the result: since a race is recomputed from its
            // seed, adding or moving one would change the news of a race already under way.
            n.change = dice.Range(t.changeMin, t.changeMax);
            n.kind = dice.Range(1, 4);
        } else {
            n.change = dice.Range(-t.changeMax, -t.changeMin);
            n.kind = -dice.Range(1, 4);
        }
        if (k < newsOut) r.news[k] = n;
    }
    const int v = std::clamp(videos, 0, raceMaxVideos);
    float total = 0;
    for (const TradeWarNews& n : r.news) total += n.change;
    // Slots not yet out hold a change of 0 and add nothing. News worth +0.5 with two videos show a
    // total of 0.9, but the rate stops at 0.8 and the payout is 1.8 times the stake.
    r.total = total + v * raceVideoBonus;
    r.rate = std::clamp(r.total, -raceRateLimit, raceRateLimit);
    r.won = r.rate > 0;
    const Big safeStake = BigNum::CompareTo(stake, 0.0f) > 0 ? stake : Big{0, 0};
    r.amount = BigNum::Multiply(safeStake, std::fabs(r.rate));
    r.payout = BigNum::Multiply(safeStake, 1.0f + r.rate);
    return r;
}

std::array<TradeWarNews, raceNewsCount> NewestFirst(const std::array<TradeWarNews, raceNewsCount>& news) {
    // Filled from the front, so the slots never written keep the empty kind and end up last.
    std::array<TradeWarNews, raceNewsCount> out{};
    int j = 0;
    for (int k = raceNewsCount - 1; k >= 0; --k)
        if (news[k].kind != emptyNewsKind) out[j++] = news[k];
    return out;
}

std::string ClockText(int seconds) {
    seconds = std::max(0, seconds);
    char buf[32];
    // Hours are not wrapped at a day: 90000 seconds read 25:00:00.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}
