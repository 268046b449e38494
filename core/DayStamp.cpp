/*
 * Compares calendar dates, ignoring the time of day; both IsNewDay forms rest on DaysSince.
 */
#include "core/DayStamp.h"

#include "core/DateText.h"

std::string DayStamp::Today() {
    return DateText::TodayText();
}

std::optional<int64_t> DayStamp::DaysSince(const std::string& stamp, const engine::DateTime& today) {
    const std::optional<engine::DateTime> day = DateText::ParseDay(stamp);
    if (!day) return std::nullopt;
    // Day numbers turn month ends into plain subtraction: stamp 2027/1/31 against 2027/2/1 gives
    // 1.
    return engine::DeviceClock::DaysFromCivil(today.year, today.month, today.day) -
           engine::DeviceClock::DaysFromCivil(day->year, day->month, day->day);
}

bool DayStamp::IsNewDay(const std::string& stamp, const engine::DateTime& today) {
    const std::optional<int64_t> days = DaysSince(stamp, today);
    // The empty case must be tested first, since dereferencing nullopt is undefined.
    return !days || *days > 0;
}

bool DayStamp::IsNewDay(const std::string& stamp) {
    return IsNewDay(stamp, engine::DeviceClock::NowLocal());
}
