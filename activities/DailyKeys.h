#pragma once

// Save keys of the express deliveries and the hires.
namespace ActivityDailyKeys {
inline constexpr const char* expressDataArray = "expressDataArray";
inline constexpr const char* openExpressCount = "openExpressCount";
// The day the opened-box count belongs to (short day form).
inline constexpr const char* expressDay = "expressDay";
inline constexpr const char* recruitmentPeople = "recruitmentPeople";
inline constexpr const char* recruitmentBuff = "recruitmentBuff";
}  // namespace ActivityDailyKeys
