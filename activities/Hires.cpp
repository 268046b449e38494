/*
 * Keeps two running totals, people hired and their bonus, as non-negative ints that are written to
 * the save right after each change.
 */
#include "activities/Hires.h"

#include <algorithm>
#include <climits>

#include "activities/DailyKeys.h"
#include "core/LocalData.h"

namespace k = ActivityDailyKeys;

namespace {
// A negative b adds nothing, and a sum past INT_MAX stops there.
int AddCapped(int a, int b) {
    return b > 0 && a > INT_MAX - b ? INT_MAX : a + std::max(b, 0);
}
}  // namespace

void Hires::Load() {
    people_ = std::max(0, LocalData::GetInt(k::recruitmentPeople));
    buff_ = std::max(0, LocalData::GetInt(k::recruitmentBuff));
}

void Hires::ChangeData(int people, int factor) {
    people_ = AddCapped(people_, people);
    LocalData::SetInt(k::recruitmentPeople, people_);
    buff_ = buff_ <= 0 ? std::max(factor, 0) : AddCapped(buff_, factor);
    LocalData::SetInt(k::recruitmentBuff, buff_);
}
