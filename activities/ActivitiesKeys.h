#pragma once

// What the activities save: parties, the trade war and e-sports (deliveries and hires keep
// theirs in DailyKeys.h).
namespace ActivitiesKeys {
constexpr const char* honor = "honor";
constexpr const char* partyCount = "partyCount";
constexpr const char* partyTime = "partyTime";
constexpr const char* partyAdAccelTime = "partyAdAccelTime";
constexpr const char* partyGold = "partyGold";
constexpr const char* partyTotalRate = "partyTotalRate";
constexpr const char* investmentGold = "investmentGold";
constexpr const char* isFirstTradeWar = "isFirstTradeWar";
constexpr const char* tradeWarHeart = "tradeWarHeart";
constexpr const char* tradeWarInit = "tradeWarInit";
constexpr const char* tradeWarShowEnemyId = "tradeWarShowEnemyId";
constexpr const char* tradeWarShowProjectId = "tradeWarShowProjectId";
constexpr const char* tradeWarAdCount = "tradeWarAdCount";
constexpr const char* tradeWarChooseEnemyId = "tradeWarChooseEnemyId";
constexpr const char* tradeWarChooseProjectId = "tradeWarChooseProjectId";
constexpr const char* tradeWarChooseIndex = "tradeWarChooseIndex";
constexpr const char* tradeWarChooseProjectBranch = "tradeWarChooseProjectBranch";
constexpr const char* tradeWarRestoreTime = "tradeWarRestoreTime";
constexpr const char* tradeWarPKBegin = "tradeWarPKBegin";
constexpr const char* tradeWarPKRemainingTime = "tradeWarPKRemainingTime";
constexpr const char* tradeWarPKOver = "tradeWarPKOver";
constexpr const char* tradeWarResultArray = "tradeWarResultArray";
constexpr const char* profitabilityArray = "profitabilityArray";
constexpr const char* profitabilityKindArray = "profitabilityKindArray";
// The race's own seed and stake, so a restart plays and pays the very same race, and the Unix
// seconds of the trade war's last tick, from which time away is counted.
constexpr const char* tradeWarPKSeed = "tradeWarPKSeed";
constexpr const char* tradeWarPKStake = "tradeWarPKStake";
constexpr const char* tradeWarClock = "tradeWarClock";
constexpr const char* eCompetitionHasSignUp = "ECompetitionHasSignUp";
constexpr const char* eCompetitionHasBegin = "ECompetitionHasBegin";
constexpr const char* eCompetitionHasOver = "ECompetitionHasOver";
constexpr const char* eCompetitionRankInit = "ECompetitionRankInit";
constexpr const char* eCompetitionHasSignUpTime = "ECompetitionHasSignUpTime";
constexpr const char* eCompetitionBeginTime = "ECompetitionBeginTime";
constexpr const char* eCompetitionOverTime = "ECompetitionOverTime";
constexpr const char* eCompetitionNameArray = "ECompetitionNameArray";
constexpr const char* eCompetitionLevelArray = "ECompetitionLevelArray";
constexpr const char* eCompetitionRunCount = "ECompetitionRunCount";
constexpr const char* eCompetitionPlayerRank = "ECompetitionPlayerRank";
}  // namespace ActivitiesKeys

class Model;

void WriteActivitiesFirstRun(const Model& model);
