/*
 * Writes the starting values of the activities' save keys, so code that reads them later finds a
 * value under each key set here. Most are fixed zeros and false flags; the party's gold, the trade
 * war's hearts and the length of the delivery list come from the model, so the tables must be
 * loaded before the call. The current local time and a moment one year ahead come from the device
 * clock. Each call overwrites what those keys held, which would reset a game in progress.
 */
#include <string>
#include <vector>

#include "activities/ActivitiesKeys.h"
#include "activities/DailyKeys.h"
#include "core/BigNum.h"
#include "core/DataTable.h"
#include "core/DateText.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "engine/time/DeviceClock.h"

void WriteActivitiesFirstRun(const Model& model) {
    using namespace ActivitiesKeys;
    const std::string nowMoment = DateText::FormatMoment(engine::DeviceClock::NowLocal());
    LocalData::SetFloatArray(honor, Big{0, 0});
    LocalData::SetInt(partyCount, 0);
    LocalData::SetString(partyTime, nowMoment);
    LocalData::SetString(partyAdAccelTime, DateText::neverDay);
    // The table gives the amount as two numbers, mantissa then exponent. The size is checked
    // before indexing, since a shorter list would be read past its end.
    const std::vector<float> firstPartyGold = model.GetGlobal("cashForParty1").AsFloatList();
    if (firstPartyGold.size() != 2) throw DataTableError("global cashForParty1: expected mantissa#exponent");
    LocalData::SetFloatArray(partyGold, Big{firstPartyGold[0], firstPartyGold[1]});
    // Mantissa 1 with exponent 0 is the number one, unlike the honor and investment sums, which
    // start at zero.
    LocalData::SetFloatArray(partyTotalRate, Big{1, 0});
    LocalData::SetFloatArray(investmentGold, Big{0, 0});
    LocalData::SetBool(isFirstTradeWar, true);
    LocalData::SetInt(tradeWarHeart, model.GetGlobal("battleLifeMax").AsInt());
    LocalData::SetBool(tradeWarInit, false);
    LocalData::SetIntArray(tradeWarShowEnemyId, {0});
    LocalData::SetIntArray(tradeWarShowProjectId, {0});
    LocalData::SetInt(tradeWarAdCount, 0);
    LocalData::SetInt(tradeWarChooseEnemyId, 0);
    LocalData::SetInt(tradeWarChooseProjectId, 0);
    LocalData::SetInt(tradeWarChooseIndex, 0);
    LocalData::SetInt(tradeWarChooseProjectBranch, 0);
    LocalData::SetInt(tradeWarRestoreTime, 1200);
    LocalData::SetBool(tradeWarPKBegin, false);
    LocalData::SetInt(tradeWarPKRemainingTime, 179);
    LocalData::SetBool(tradeWarPKOver, false);
    LocalData::SetFloatArray(tradeWarResultArray, std::vector<float>{0, 0, 0});
    LocalData::SetFloatArray(profitabilityArray, std::vector<float>{0});
    LocalData::SetIntArray(profitabilityKindArray, {0});
    LocalData::SetBool(eCompetitionHasSignUp, false);
    LocalData::SetBool(eCompetitionHasBegin, false);
    LocalData::SetBool(eCompetitionHasOver, false);
    LocalData::SetBool(eCompetitionRankInit, false);
    // One year ahead, in seconds on the local clock, written as a double's text.
    const std::string yearAheadText =
        DateText::FormatEpochSeconds(engine::DeviceClock::LocalEpochSeconds() + 365.0 * 86400.0);
    // The three contest flags start false and all three instants lie in the future, so no contest
    // time has passed in a new save.
    LocalData::SetString(eCompetitionHasSignUpTime, yearAheadText);
    LocalData::SetString(eCompetitionBeginTime, yearAheadText);
    LocalData::SetString(eCompetitionOverTime, yearAheadText);
    LocalData::SetIntArray(eCompetitionNameArray, std::vector<int>(30, 0));
    LocalData::SetIntArray(eCompetitionLevelArray, std::vector<int>(30, 0));
    LocalData::SetInt(eCompetitionRunCount, 0);
    // Counted from 0, so 26 is the 27th place and falls inside the 30 entries of the two lists
    // above.
    LocalData::SetInt(eCompetitionPlayerRank, 26);
    // One zero for each delivery record of the model, so the list's length follows the table.
    LocalData::SetIntArray(ActivityDailyKeys::expressDataArray, std::vector<int>(model.expressDic.size(), 0));
    LocalData::SetInt(ActivityDailyKeys::openExpressCount, 0);
    LocalData::SetInt(ActivityDailyKeys::recruitmentPeople, 0);
    LocalData::SetInt(ActivityDailyKeys::recruitmentBuff, 0);
}
