/*
 * Keeps the day's count of opened boxes and the lifetime count of each article, both restored by
 * Load and saved by OpenBox. An article's id minus 1 is its index in received_, which is why the
 * constructor insists on unbroken ids. OpenBox does not look at the date, so RollDay has to be
 * called before it for a new day to count.
 */
#include "activities/ExpressDeliveries.h"

#include <algorithm>
#include <climits>

#include "activities/DailyKeys.h"
#include "core/DataTable.h"
#include "core/DayStamp.h"
#include "core/LocalData.h"
#include "engine/time/Random.h"

namespace k = ActivityDailyKeys;

ExpressDeliveries::ExpressDeliveries(const std::map<int, Express>& table) : table_(table) {
    const int n = static_cast<int>(table_.size());
    if (n == 0) throw DataTableError("express: no articles");
    // Finding all of 1..n in a table of n entries also proves that it holds no other id.
    for (int id = 1; id <= n; ++id) {
        auto it = table_.find(id);
        if (it == table_.end()) throw DataTableError("express: articles must have the ids 1.." + std::to_string(n));
        const Express& e = it->second;
        if (e.comp < 0 || e.comp > kAllCompanies || (e.type != kFactor && e.type != kLevels) || e.parm < 1)
            throw DataTableError("express " + std::to_string(id) + ": comp, type or parm out of range");
    }
    received_.assign(n, 0);
}

void ExpressDeliveries::Load() {
    const std::vector<int> saved = LocalData::GetIntArray(k::expressDataArray);
    // The table sets the size: articles missing from an older save start at 0, and surplus or
    // negative entries are dropped.
    for (size_t i = 0; i < received_.size(); ++i) received_[i] = i < saved.size() ? std::max(0, saved[i]) : 0;
    opened_ = std::clamp(LocalData::GetInt(k::openExpressCount), 0, kBoxes);
    day_ = LocalData::GetString(k::expressDay);
    // Last, because it compares the date just loaded and may reset the count just loaded.
    RollDay();
}

bool ExpressDeliveries::RollDay() {
    if (!DayStamp::IsNewDay(day_)) return false;
    day_ = DayStamp::Today();
    opened_ = 0;
    LocalData::SetString(k::expressDay, day_);
    LocalData::SetInt(k::openExpressCount, 0);
    return true;
}

int ExpressDeliveries::Received(int id) const {
    return id >= 1 && id <= Articles() ? received_[id - 1] : 0;
}

std::optional<int> ExpressDeliveries::OpenBox() {
    if (opened_ >= kBoxes) return std::nullopt;
    const int id = engine::Random::Range(1, Articles() + 1);
    // Stops at INT_MAX, where a further increment would overflow; the box is still used up.
    if (received_[id - 1] < INT_MAX) ++received_[id - 1];
    ++opened_;
    LocalData::SetIntArray(k::expressDataArray, received_);
    LocalData::SetInt(k::openExpressCount, opened_);
    return id;
}

std::vector<int> ExpressDeliveries::Targets(const Express& article, int companyCount) {
    std::vector<int> out;
    if (article.comp == kAllCompanies) {
        for (int i = 0; i < companyCount; ++i) out.push_back(i);
    } else if (article.comp >= 0 && article.comp < companyCount) {
        out.push_back(article.comp);
    }
    return out;
}
