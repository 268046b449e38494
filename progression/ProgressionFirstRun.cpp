/*
 * Writes the starting save for progression: no target done, title level 1, rivals unbought at
 * their table worth, and the player in last place.
 */
#include "core/LocalData.h"
#include "core/Model.h"
#include "progression/ProgressionKeys.h"

void WriteProgressionFirstRun(const Model& model) {
    using namespace ProgressionKeys;
    for (const auto& [k, targets] : model.targetDic)
        for (size_t j = 0; j < targets.size(); ++j) LocalData::SetBool(TargetDone(k, static_cast<int>(j)), false);
    LocalData::SetInt(finishTargets, 0);
    LocalData::SetInt(titleLevel, 1);
    for (const auto& [id, rival] : model.billboardDic) {
        LocalData::SetFloatArray(Rank(id), rival.assets);
        LocalData::SetInt(BuyCompany(id), 0);
    }
    // The list holds the rivals and the player, so 30 rivals put the player at place 31.
    const int firstRank = static_cast<int>(model.billboardDic.size()) + 1;
    LocalData::SetInt(playerRank, firstRank);
    LocalData::SetInt(playerBestRank, firstRank);
    LocalData::SetString(playerName, "");
    LocalData::SetString(playerHead, "avatar_man");
    LocalData::SetInt(gender, 1);
}
