#pragma once

// Every save key of the trade war (the hub and its races).
namespace tradewarkeys {
// Hearts.
inline constexpr const char* tradeWarHeart = "tradeWarHeart";
inline constexpr const char* tradeWarRestoreTime = "tradeWarRestoreTime";
// The series of three offers.
inline constexpr const char* tradeWarInit = "tradeWarInit";
inline constexpr const char* tradeWarShowProjectId = "tradeWarShowProjectId";
inline constexpr const char* tradeWarShowEnemyId = "tradeWarShowEnemyId";
inline constexpr const char* tradeWarResultArray = "tradeWarResultArray";
inline constexpr const char* investmentGold = "investmentGold";
inline constexpr const char* isFirstTradeWar = "isFirstTradeWar";
// The race being played.
inline constexpr const char* tradeWarChooseProjectId = "tradeWarChooseProjectId";
inline constexpr const char* tradeWarChooseEnemyId = "tradeWarChooseEnemyId";
inline constexpr const char* tradeWarChooseIndex = "tradeWarChooseIndex";
inline constexpr const char* tradeWarChooseProjectBranch = "tradeWarChooseProjectBranch";
inline constexpr const char* tradeWarPKBegin = "tradeWarPKBegin";
inline constexpr const char* tradeWarPKOver = "tradeWarPKOver";
inline constexpr const char* tradeWarPKRemainingTime = "tradeWarPKRemainingTime";
inline constexpr const char* tradeWarAdCount = "tradeWarAdCount";
inline constexpr const char* profitabilityArray = "profitabilityArray";
inline constexpr const char* profitabilityKindArray = "profitabilityKindArray";
// The race's own seed and stake, so a restart plays and pays the very same race.
inline constexpr const char* tradeWarPKSeed = "tradeWarPKSeed";
inline constexpr const char* tradeWarPKStake = "tradeWarPKStake";
// Unix seconds of the trade war's last tick: time away is counted from it.
inline constexpr const char* tradeWarClock = "tradeWarClock";
}  // namespace tradewarkeys
