/*
 * Writes the starting values of a new save for the street and the investments, so that later reads
 * find every building, investment and company present.
 */
#include "core/DateText.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "street/StreetKeys.h"

void WriteStreetFirstRun(const Model& model) {
    using namespace StreetKeys;
    const std::string neverMoment = DateText::neverMoment;
    LocalData::SetInt(streetLv, 1);
    LocalData::SetInt(streetPeople, 0);
    LocalData::SetInt(selectedBuildID, 0);
    // Ids are looked up as 0, 1, 2 and so on; a gap in the table makes at() throw.
    for (int k = 0; k < static_cast<int>(model.streetDic.size()); ++k) {
        const int id = model.streetDic.at(k).id;
        // Level -1 is a building not started; its first brick sets 0.
        LocalData::SetInt(BuildLv(id), -1);
        LocalData::SetInt(BuildCost(id), 0);
        LocalData::SetString(BuildTime(id), neverMoment);
    }
    LocalData::SetInt(getMoneyBuild, 1);
    LocalData::SetInt(getBrickBuild, 2);
    LocalData::SetString(nextMoneyShow, neverMoment);
    LocalData::SetString(nextBrickShow, neverMoment);
    for (const Invest& invest : model.investArr) LocalData::SetBool(InvestBought(invest.id), false);
    // Without this 1 the rate would read as 0, and the company would count as an old save.
    for (const auto& [id, company] : model.itemLvDic) LocalData::SetFloat(InvestDiscountRate(id), 1.0f);
}
