#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/BigNum.h"
#include "core/ConfigRecords.h"

// The trade war's rules as plain values and functions: hearts, offers, the stake and the race of
// two revenue lines. Nothing here touches the save, the screen or the shared random stream, so
// every rule can be tried without a window. activities/TradeWar.h keeps the saved state.

// The table values the trade war runs on, each checked when read: a value missing from the table
// or out of its sensible range falls back to the default written here.
struct TradeWarTable {
    int lifeMax = 10;          // "battleLifeMax": most hearts
    int costLife = 2;          // "battleCostLife": hearts per battle
    int pickUpTime = 1200;     // "battlePickUpTime": seconds per heart
    int lifeCost = 10;         // "lifeCost": money per bought heart
    Big firstStake{50, 4};     // "firstBattle": stake of the first series
    float changeMin = 0.05f;   // "battleChangeLimit": size range of one news item's change
    float changeMax = 0.2f;
    float incomeUp = 0.55f;    // "battleIncomeUp": chance that a news item is a rise
    int bricks = 5;            // "battleGold": bricks paid at every claim
    std::array<int, 2> provoke{25101, 25111};  // text id ranges (upper excluded)
    std::array<int, 2> fail{25201, 25211};     // the rival's words when the player wins
    std::array<int, 2> victor{25301, 25311};   // ... and when the rival wins

    static TradeWarTable FromGlobals(const std::map<std::string, Global>& globals);
};

// ---------------------------------------------------------------------------------------- hearts

struct Hearts {
    int now = 0;      // hearts held
    int restore = 0;  // seconds until the next heart; a full period while hearts are full
};

// Saved values brought into range: hearts 0..lifeMax, countdown 1..pickUpTime (a full period when
// hearts are full).
Hearts CheckHearts(Hearts h, const TradeWarTable& t);
// `seconds` of refilling, as many one-second ticks would give: a heart each time the countdown
// runs out, the leftover seconds kept, never above lifeMax.
Hearts RefillHearts(Hearts h, long long seconds, const TradeWarTable& t);
// The hearts of one battle (the caller has checked there are enough); paying from full hearts
// starts the countdown at a full period.
Hearts PayHearts(Hearts h, const TradeWarTable& t);
// `count` hearts bought, never above lifeMax.
Hearts BuyHearts(Hearts h, int count, const TradeWarTable& t);

// ---------------------------------------------------------------------------------------- offers

struct TradeWarOffers {
    std::array<int, 3> project{0, 0, 0};  // TradeWar ids
    std::array<int, 3> enemy{0, 0, 0};    // Billboard ids
};

// The rivals' Billboard ids in rich-list order, richest first: sorted by worth, equal worths in
// table order (the rich list sorts the same way).
std::vector<int> RivalsByPlace(const std::vector<std::pair<int, Big>>& idAndWorth);

// The places the rivals of the offers are drawn from, for the player at `playerRank`: the top
// five without the player's own place while the player is among them, else every place above the
// player. Places count from 1 and never exceed `rivalCount`.
std::vector<int> RivalPlacePool(int playerRank, int rivalCount);

// Draws three different projects from 0..projectCount-1 and three different rivals from the pool's
// places (its first place is never drawn) with the shared random stream.
TradeWarOffers DrawOffers(int projectCount, const std::vector<int>& rivalsByPlace, int playerRank);

// ------------------------------------------------------------------------------------------ race

constexpr int raceSeconds = 179;
constexpr int raceNewsCount = 6;
constexpr int raceMaxVideos = 3;
constexpr float raceVideoBonus = 0.2f;
constexpr float raceRateLimit = 0.8f;
constexpr int emptyNewsKind = 100;

struct TradeWarNews {
    int kind = emptyNewsKind;  // 1..3 rises, -1..-3 falls, 100 not yet out
    float change = 0;
};

// What the player chose for one race.
struct TradeWarBet {
    int project = 0;      // TradeWar id
    int enemy = 0;        // Billboard id
    int index = 0;        // offer 0..2
    int branch = 1;       // 1 or 2
    bool firstSeries = false;  // the first series' news follow a fixed lesson: up, up, down, up, down, up
};

struct TradeWarRaceResult {
    std::array<TradeWarNews, raceNewsCount> news{};  // in the order they broke; unbroken ones empty
    float total = 0;  // sum of the broken news and the videos, as shown (may pass +-80 %)
    float rate = 0;   // total kept within +-80 %: what the bar, the report and the payout use
    bool won = false;     // rate above 0
    Big amount{0, 0};     // stake x |rate|: the profit or the loss
    Big payout{0, 0};     // what the claim gives back: stake + amount on a win, stake - amount else
};

// News items out when the race clock reads `remaining`: the first at the start, then one each
// time it passes 150, 120, 90, 60 and 30 seconds.
int RaceNewsDue(int remaining);

// The race from its own seed: the news it has broken after `newsOut` items, the videos watched
// and what it pays for `stake`. The same arguments always give the same race.
TradeWarRaceResult TradeWarRace(uint32_t seed, const Big& stake, const TradeWarBet& bet, int videos, int newsOut,
                                const TradeWarTable& t);

// The news as the report shows them: newest first, empty slots last.
std::array<TradeWarNews, raceNewsCount> NewestFirst(const std::array<TradeWarNews, raceNewsCount>& news);

// "HH:MM:SS" of a count of seconds (negative reads as 0).
std::string ClockText(int seconds);
