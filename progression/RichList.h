#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "core/ConfigRecords.h"

// The rules of the rich list: the player among the rivals of "Data/rank", ranked by net worth
// (the player's is the total gold ever earned, a rival's is "rank_{id}"). A refresh sorts, finds
// the player's place, records a congratulation for a new best place, then shrinks every rival
// below the player so the player only climbs. The screen (BillboardPanel) draws what this holds.
class RichList {
public:
    static constexpr int playerId = -1;

    struct Row {
        int id = playerId;  // a rival's id, or playerId
        Big worth{0, 0};
    };

    // What one refresh found.
    struct Refreshed {
        int place = 0;         // the player's place, 1 = top
        int previousPlace = 0;
        int passedRival = -1;  // the highest rival passed to a new best place (congratulated), or -1
    };

    // Rows in table order, the player's last; worths from the save (a damaged worth reads as the
    // rival's starting assets).
    explicit RichList(const std::map<int, Billboard>& rivals);

    // Sorts by worth, largest first, equal worths keeping their order; stores "playerRank" and
    // "playerBestRank"; a place better than the best so far records the rival just below the
    // player as the pending congratulation ("rankAward"), so each place pays once, a place lost
    // and won back pays nothing, and an unclaimed congratulation survives a restart. Then every
    // rival below the player gets worth = the row above x a factor drawn in [shrinkLow, shrinkHigh]
    // (clamped into (0, 1) so a shrunk rival can never climb back above the player).
    Refreshed Refresh(const Big& playerWorth, float shrinkLow, float shrinkHigh);

    const std::vector<Row>& Rows() const { return rows; }
    // The player's place in the current order (1 = top).
    int PlayerPlace() const;
    // 1-based place of a rival in the current order; 0 when unknown.
    int PlaceOf(int rivalId) const;
    const Billboard* Rival(int rivalId) const;

    // A rival can be bought once the player ranks above it and the gold (not the total) is
    // strictly greater than its price.
    bool Purchasable(int rivalId, const Big& gold) const;
    static bool Bought(int rivalId);  // "buyCompany_{id}"
    static void MarkBought(int rivalId);
    // Marks the rival bought when it is purchasable; the caller takes the price. False otherwise.
    bool Buy(int rivalId, const Big& gold);

    // The pending congratulation's rival, or -1 ("rankAward" absent or naming no rival).
    int PendingAward() const;
    // Clears the pending congratulation (claimed or forfeited).
    static void ClearAward();

    // Stored places, checked: 1 .. rivals + 1.
    int StoredPlace() const;
    int StoredBestPlace() const;

    static std::string WorthKey(int rivalId);  // "rank_{id}"

private:
    Big WorthOf(const Row& row) const;
    void SetWorth(Row& row, const Big& worth);

    const std::map<int, Billboard>* rivals;
    std::vector<Row> rows;
};
