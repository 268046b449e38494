#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "activities/TradeWarRules.h"

// The trade war's saved state and every change to it: hearts, the three offers of a series, the
// race in progress and its claim. Gold comes in and goes out as values; the caller moves it in the
// wallet in the same frame, so a crash never keeps one half of a change.
//
// Time runs on the trade war's own clock: the moment of the last tick is saved with every tick,
// and whatever time has passed since (the game closed, paused, killed or crashed) is counted once
// at the next tick, for hearts and race alike.
class TradeWarState {
public:
    enum class Refusal { None, Gold, Hearts, Busy };

    struct Claim {
        TradeWarRaceResult race;
        Big payout{0, 0};  // gold handed back: the stake with the profit or less the loss
        int bricks = 0;
        bool seriesOver = false;
    };

    // Everything the state needs from the tables and the rich list.
    struct Setup {
        TradeWarTable table;
        int projectCount = 0;
        std::vector<int> rivalsByPlace;  // Billboard ids, richest first
        int playerRank = 1;
    };

    // Reads the save (every value checked) and brings the clock up to `nowUnix`.
    void Load(const Setup& setup, int64_t nowUnix);
    // Draws the offers of a new series when none is drawn (a new game, a finished series, ids the
    // tables no longer have); true when it drew.
    bool EnsureSeries();

    // Counts the seconds since the last tick (none when the clock went back); returns how many
    // news items broke in them.
    int Tick(int64_t nowUnix);

    // The stake of the series: the first series' fixed one, else 150 seconds of income. Saved.
    void ChangeNeedGold(const Big& incomePerSec);

    Refusal CanInvest(const Big& gold) const;
    // Starts a race on offer `index` with `branch`: returns the gold left, or nothing (and changes
    // nothing) when refused. `seed` is the race's own, saved with it.
    std::optional<Big> Begin(int index, int branch, const Big& gold, uint32_t seed, int64_t nowUnix);

    bool CanWatchVideo() const;  // a race to boost and fewer than three videos
    bool AddVideo();             // false (nothing changes) when no video may count

    // Hearts bought with money: returns the money left, or nothing when short.
    std::optional<int> BuyHeartCount(int count, int money);

    // Pays a finished race once: nothing when no race is over.
    std::optional<Claim> ClaimRace();

    TradeWarRaceResult Race() const;  // the race as it stands
    bool ShowRed(const Big& gold) const;

    // The rich list as it stands, for the next series' draw.
    void UpdateRivals(const std::vector<int>& rivalsByPlace, int playerRank);

    const TradeWarTable& table() const { return setup_.table; }

    Hearts hearts;
    bool first = true;                 // "isFirstTradeWar"
    Big needGold{0, 0};                // "investmentGold": the series' stake
    TradeWarOffers offers;
    std::array<float, 3> results{0, 0, 0};
    bool begun = false, over = false;  // "tradeWarPKBegin", "tradeWarPKOver"
    int remaining = raceSeconds;
    int adCount = 0;
    TradeWarBet bet;                   // the race being played
    uint32_t seed = 0;
    Big stake{0, 0};                   // the race's own stake, kept with it
    int64_t lastTick = 0;

private:
    void DrawSeries();
    bool seriesValid_ = false;
    void SaveHearts() const;
    void SaveRace() const;
    void SaveNews() const;
    void EndRace();

    Setup setup_;
};
