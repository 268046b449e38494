/*
 * Connects the target rules to the running game: it builds the ladders once, reads completion
 * flags from the save, and applies what a level change earns. LevelChanged collects the due
 * targets first and then grants them one by one, with flag, count, factor and events in that
 * order. The saved flag is what stops a factor from being applied twice, since later passes skip
 * targets already marked.
 */
#include "progression/Targets.h"

#include <limits>

#include "core/LocalData.h"
#include "core/Model.h"
#include "core/SavedValues.h"
#include "economy/Companies.h"
#include "engine/Log.h"
#include "progression/ProgressionKeys.h"
#include "progression/TargetEvents.h"

Targets::Targets(const Model& model) {
    std::vector<std::string> dropped;
    // Without Companies the count comes from the item level table, and it decides which company
    // ids the ladders accept.
    const int companies = Companies::instance ? Companies::instance->Count() : static_cast<int>(model.itemLvDic.size());
    ladders_ = TargetRules::Ladders(model.targetDic, companies, &dropped);
    for (const std::string& why : dropped) engine::Log::Error("Data/target: " + why);
    total_ = TargetRules::Total(ladders_);
}

bool Targets::Done(int ladder, int index) const {
    return LocalData::GetBool(ProgressionKeys::TargetDone(ladder, index));
}

TargetRules::Done Targets::DoneFn() const {
    // The callback holds this object's address, so it must not outlive the Targets it came from.
    return [this](int k, int i) { return Done(k, i); };
}

int Targets::FinishTargets() const {
    return SavedValues::ReadSavedInt(ProgressionKeys::finishTargets, 0, 0, std::numeric_limits<int>::max());
}

std::vector<int> Targets::Levels() const {
    std::vector<int> levels;
    // An empty list makes Due skip the all-companies ladder, so nothing is granted there without
    // Companies.
    if (!Companies::instance) return levels;
    for (int id = 0; id < Companies::instance->Count(); ++id) levels.push_back(Companies::instance->Level(id));
    return levels;
}

std::vector<TargetGrant> Targets::LevelChanged(int id, int lv) {
    // The whole list is settled before the first grant, so flags set by Grant cannot change what
    // this pass finds.
    const std::vector<TargetGrant> due = TargetRules::Due(ladders_, id, lv, Levels(), DoneFn());
    for (const TargetGrant& g : due) Grant(g);
    return due;
}

void Targets::Grant(const TargetGrant& g) {
    // The flag first: the company's row reads it when the factor below announces the change.
    LocalData::SetBool(ProgressionKeys::TargetDone(g.ladder, g.index), true);
    LocalData::SetInt(ProgressionKeys::finishTargets, SavedValues::SaturatingAdd(FinishTargets(), 1));
    if (Companies* c = Companies::instance) {
        const bool all = g.ladder == TargetRules::allLadder;
        for (int id = 0; id < c->Count(); ++id) {
            if (!all && id != g.target.company) continue;
            if (g.target.Income()) {
                // Factors multiply what the company already has, so income targets of x2 and then
                // x3 raise it sixfold in total.
                c->SetExtraProduct(id, BigNum::Multiply(c->ExtraProduct(id), static_cast<float>(g.target.factor)));
            } else {
                c->SetExtraProduceAccel(id, c->ExtraProduceAccel(id) * static_cast<float>(g.target.factor));
            }
        }
    }
    Emit<Events::FinishTarget>();
    Emit<Events::TaskFinishTarget>(1);
}
