/*
 * Ranks the rivals and the player by worth and keeps the result in the save. Refresh sets the
 * player's worth, sorts, stores the place, records a passed rival as a pending award when the best
 * place improves, and then lowers the rivals below. Purchases are judged by the place stored in
 * the last Refresh. Places count from 1, row indexes from 0.
 */
#include "progression/RichList.h"

#include <algorithm>

#include "core/LocalData.h"
#include "engine/time/Random.h"
#include "core/SavedValues.h"

namespace {
constexpr const char* kAwardKey = "rankAward";
}

std::string RichList::WorthKey(int rivalId) {
    return "rank_" + std::to_string(rivalId);
}

// Keeps a pointer to the table, which must outlive this object. Rows start in id order with the
// player last; Refresh does the first sort.
RichList::RichList(const std::map<int, Billboard>& table) : rivals(&table) {
    rows.reserve(table.size() + 1);
    for (const auto& [id, rival] : table) {
        Row row;
        row.id = id;
        row.worth = SavedValues::ReadSavedBig(WorthKey(id), SavedValues::IsSoundBig(rival.assets, false) ? rival.assets : Big{0, 0});
        rows.push_back(row);
    }
    rows.push_back(Row{playerId, Big{0, 0}});
}

const Billboard* RichList::Rival(int rivalId) const {
    auto it = rivals->find(rivalId);
    return it == rivals->end() ? nullptr : &it->second;
}

// Last place is the fallback, as for a player who has passed nobody.
int RichList::StoredPlace() const {
    const int last = static_cast<int>(rows.size());
    return SavedValues::ReadSavedInt("playerRank", last, 1, last);
}

int RichList::StoredBestPlace() const {
    const int last = static_cast<int>(rows.size());
    return SavedValues::ReadSavedInt("playerBestRank", last, 1, last);
}

int RichList::PlayerPlace() const {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == playerId) return static_cast<int>(i) + 1;
    return static_cast<int>(rows.size());
}

// 0 means the rival is not in the list.
int RichList::PlaceOf(int rivalId) const {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == rivalId) return static_cast<int>(i) + 1;
    return 0;
}

RichList::Refreshed RichList::Refresh(const Big& playerWorth, float shrinkLow, float shrinkHigh) {
    for (Row& row : rows)
        if (row.id == playerId) row.worth = SavedValues::IsSoundBig(playerWorth, false) ? BigNum::Sort(playerWorth) : Big{0, 0};
    // Stable, so equal worths keep their earlier order and a tie does not move the player past a
    // rival.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return BigNum::CompareTo(a.worth, b.worth) > 0; });

    Refreshed result;
    // Must be read before playerRank is overwritten below.
    result.previousPlace = StoredPlace();
    result.place = PlayerPlace();
    LocalData::SetInt("playerRank", result.place);
    const int best = StoredBestPlace();
    if (result.place < best) {
        LocalData::SetInt("playerBestRank", result.place);
        // The rival now directly below the player is the highest one passed.
        if (result.place < static_cast<int>(rows.size())) {
            // Place counts from 1, so it is also the index of the next row: at place 3, rows[3] is
            // the fourth row.
            result.passedRival = rows[result.place].id;
            LocalData::SetInt(kAwardKey, result.passedRival);
        }
    } else if (!LocalData::HasKey("playerBestRank")) {
        LocalData::SetInt("playerBestRank", best);
    }

    // Factors outside (0, 1) would let a rival below jump back over the player and be passed
    // (and paid) again.
    float low = std::clamp(std::min(shrinkLow, shrinkHigh), 0.01f, 0.99f);
    float high = std::clamp(std::max(shrinkLow, shrinkHigh), 0.01f, 0.99f);
    // Each row becomes a fraction of the one above, so the order holds without another sort. With
    // the player at 100 and factors 0.9 and 0.8, the next two get 90 and 72.
    for (size_t p = static_cast<size_t>(result.place); p < rows.size(); ++p) {
        const Big above = rows[p - 1].worth;
        SetWorth(rows[p], BigNum::Multiply(above, engine::Random::Range(low, high)));
    }
    return result;
}

// The player's worth is not saved, as Refresh receives it anew.
void RichList::SetWorth(Row& row, const Big& worth) {
    row.worth = worth;
    if (row.id != playerId) LocalData::SetFloatArray(WorthKey(row.id), worth);
}

bool RichList::Bought(int rivalId) {
    return LocalData::GetInt("buyCompany_" + std::to_string(rivalId)) == 1;
}

void RichList::MarkBought(int rivalId) {
    LocalData::SetInt("buyCompany_" + std::to_string(rivalId), 1);
}

// The player must stand above the rival and hold more gold than the price; an equal amount is not
// enough.
bool RichList::Purchasable(int rivalId, const Big& gold) const {
    const Billboard* rival = Rival(rivalId);
    if (rival == nullptr || Bought(rivalId)) return false;
    const int place = PlaceOf(rivalId);
    if (place == 0 || StoredPlace() >= place) return false;
    return SavedValues::IsSoundBig(gold, false) && BigNum::CompareTo(gold, rival->price) > 0;
}

// Only records the purchase. The gold is not reduced here, and the rival keeps its row.
bool RichList::Buy(int rivalId, const Big& gold) {
    if (!Purchasable(rivalId, gold)) return false;
    MarkBought(rivalId);
    return true;
}

// Returns -1 when no award waits or its rival is not in the table. Reading keeps the award until
// ClearAward.
int RichList::PendingAward() const {
    if (!LocalData::HasKey(kAwardKey)) return -1;
    const int id = LocalData::GetInt(kAwardKey);
    return Rival(id) != nullptr ? id : -1;
}

void RichList::ClearAward() {
    LocalData::DeleteKey(kAwardKey);
}
