/*
 * Writes the starting values of the wallet, the companies and the main screen's boosts into the
 * save, without looking at what is stored there, so running it on a played save resets the
 * economy.
 */
#include "core/BigNum.h"
#include "core/DateText.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "economy/DailyKeys.h"
#include "economy/EconomyKeys.h"

void WriteEconomyFirstRun(const Model& model) {
    using namespace EconomyKeys;
    LocalData::SetFloatArray(gold, Big{100, 0});
    LocalData::SetFloatArray(totalGold, Big{100, 0});
    LocalData::SetInt(money, 0);
    LocalData::SetInt(brick, 0);
    LocalData::SetString(EconomyDailyKeys::dailyMoney, DateText::neverDay);
    // Takes the ids to be 0 up to the table's size less one; with two rows numbered 0 and 2,
    // company 2 would get no values.
    for (int i = 0; i < static_cast<int>(model.itemLvDic.size()); ++i) {
        LocalData::SetInt(ProfitItemLv(i), 0);
        // Factors start at 1, which changes nothing when multiplied; level, price and discount
        // start at 0.
        LocalData::SetFloat(ProfitItemExtraProductAccel(i), 1);
        LocalData::SetFloatArray(ProfitItemExtraProduct(i), Big{1, 0});
        LocalData::SetFloatArray(ProfitItemUpLvCost(i), Big{0, 0});
        LocalData::SetFloatArray(InvestProduct(i), Big{1, 0});
        LocalData::SetFloatArray(InvestDiscount(i), Big{0, 0});
    }
    LocalData::SetFloat(doubleIncomeTime, 0);
    LocalData::SetFloat(EconomyDailyKeys::hourIncomeCoolingTime, 0);
    LocalData::SetBool(EconomyDailyKeys::adFlyBox, false);
    LocalData::SetInt(EconomyDailyKeys::flyBoxTime, 120);
    LocalData::SetInt(EconomyDailyKeys::adFlyBoxCount, 3);
    LocalData::SetInt(EconomyDailyKeys::flyBoxCount, 2);
    LocalData::SetInt(finalAimIndex, 0);
}
