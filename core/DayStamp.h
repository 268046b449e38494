#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DeviceClock.h"

// The day a daily reward belongs to. Every daily reward (tasks, sign-in, deliveries, the cash
// gift) keeps the full date it was handed out on, in the save's short day form ("2027/1/4"), and
// only a date later than that one is a new day. So a device clock moved back never hands out the
// same day again, and a clock moved forward by a week still gives one day's worth, not seven.
class DayStamp {
public:
    // Today on the device clock, as a stamp.
    static std::string Today();
    // Whole calendar days from the stamp's day to `today` (negative when the clock went back);
    // nullopt when the stamp is not a real day (missing, damaged or hand-edited).
    static std::optional<int64_t> DaysSince(const std::string& stamp, const engine::DateTime& today);
    // Whether `today` begins a new day for a reward stamped so: a later date, or no usable stamp.
    static bool IsNewDay(const std::string& stamp, const engine::DateTime& today);
    static bool IsNewDay(const std::string& stamp);  // against the device clock
};
