#pragma once

// Save keys of the fly box, the hourly earnings and the daily cash gift.
namespace EconomyDailyKeys {
inline constexpr const char* flyBoxTime = "flyBoxTime";
inline constexpr const char* adFlyBox = "AdFlyBox";
inline constexpr const char* adFlyBoxCount = "AdFlyBoxCount";
inline constexpr const char* flyBoxCount = "FlyBoxCount";
inline constexpr const char* hourIncomeCoolingTime = "hourIncomeCoolingTime";
// The day of the last daily cash gift (short day form).
inline constexpr const char* dailyMoney = "dailyMoney";
}  // namespace EconomyDailyKeys
