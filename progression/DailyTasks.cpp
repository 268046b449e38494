/*
 * Owns the day's task slots: draws them, counts progress and decides what may be claimed, keeping
 * the save in step with memory at each change. Load must run first, since it fills the slots and
 * day_ from the save or draws a new set. After that RollDay replaces the set when the day changes,
 * Count and CountLevels raise the progress, and Claim releases each slot's reward once. No method
 * here touches the screen or the wallet.
 */
#include "progression/DailyTasks.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <vector>

#include "core/DataTable.h"
#include "core/DayStamp.h"
#include "core/LocalData.h"
#include "engine/time/Random.h"
#include "progression/DailyKeys.h"

// The whole pool is checked once here, so the later at() lookups by task id and the reads of
// parm[0] and parm[1] in Draw need no checks of their own.
DailyTasks::DailyTasks(const std::map<int, DailyTask>& table) : table_(table) {
    for (int id = 0; id < kPool; ++id) {
        auto it = table_.find(id);
        if (it == table_.end()) throw DataTableError("dailyTask: no task " + std::to_string(id));
        if (it->second.parm.size() != 2)
            throw DataTableError("dailyTask " + std::to_string(id) + ": parm needs a low and a high bound");
    }
}

std::string DailyTasks::IdKey(int slot) {
    return DailyKeys::taskId + std::to_string(slot);
}
std::string DailyTasks::MoleculeKey(int slot) {
    return DailyKeys::taskMolecule + std::to_string(slot);
}
std::string DailyTasks::DenominatorKey(int slot) {
    return DailyKeys::taskDenominator + std::to_string(slot);
}
std::string DailyTasks::CompleteKey(int slot) {
    return DailyKeys::taskComplete + std::to_string(slot);
}

// Returns true when a new set was drawn. Reading stops at the first bad slot; the slots filled
// until then do not matter, because Draw overwrites them all.
bool DailyTasks::Load() {
    day_ = LocalData::GetString(DailyKeys::taskDay);
    bool usable = LocalData::GetBool(DailyKeys::isInitDailyTask);
    std::array<bool, kPool> seen{};
    for (int i = 0; i < kSlots && usable; ++i) {
        Slot& s = slots_[i];
        s.id = LocalData::GetInt(IdKey(i));
        // A set with an unknown or repeated task cannot be shown: draw afresh.
        if (s.id < 0 || s.id >= kPool || seen[s.id]) {
            usable = false;
            break;
        }
        seen[s.id] = true;
        // The limits keep a damaged save from giving negative progress or a target of zero, which
        // RushItem would divide by.
        s.molecule = std::max(0, LocalData::GetInt(MoleculeKey(i)));
        s.denominator = std::max(1, LocalData::GetInt(DenominatorKey(i)));
        s.complete = LocalData::GetBool(CompleteKey(i));
    }
    if (!usable || DayStamp::IsNewDay(day_)) {
        Draw();
        return true;
    }
    return false;
}

bool DailyTasks::RollDay() {
    if (!DayStamp::IsNewDay(day_)) return false;
    Draw();
    return true;
}

void DailyTasks::Draw() {
    std::vector<int> pool;
    for (int id = 0; id < kPool; ++id) pool.push_back(id);
    for (int i = 0; i < kSlots; ++i) {
        // Slots 0..9 take the first ten ids (always 0..9 still left) in random order; the last two
        // slots take any of the ids 10..19.
        const int span = i < kFixedSlots ? kFixedSlots - i : static_cast<int>(pool.size());
        // The result indexes pool, so it has to stay below span. For slot 3 the span is 10 - 3 =
        // 7, the low ids still left at the front; for slot 10 it is the ten ids 10..19, and for
        // slot 11 the nine that remain.
        const int at = engine::Random::Range(0, span);
        Slot& s = slots_[i];
        s.id = pool[at];
        // Erasing keeps the rest in ascending order, which the span relies on, and rules out
        // drawing a task twice.
        pool.erase(pool.begin() + at);
        const std::vector<int>& parm = table_.at(s.id).parm;
        s.denominator = std::max(1, engine::Random::Range(parm[0], parm[1]));
        s.molecule = 0;
        s.complete = false;
        SaveSlot(i);
    }
    // Written last, so the set is marked as drawn for today only after every slot has been saved.
    day_ = DayStamp::Today();
    LocalData::SetString(DailyKeys::taskDay, day_);
    LocalData::SetBool(DailyKeys::isInitDailyTask, true);
}

void DailyTasks::AddProgress(int slot, int number) {
    if (number <= 0) return;
    Slot& s = slots_[slot];
    // Tested by subtraction, because the sum itself could overflow: with a molecule of INT_MAX - 2
    // and a number of 5 the result stays at INT_MAX.
    s.molecule = s.molecule > INT_MAX - number ? INT_MAX : s.molecule + number;
    LocalData::SetInt(MoleculeKey(slot), s.molecule);
}

// Several slots can hold tasks of the same type, and one action then advances each of them.
void DailyTasks::Count(int type, int number) {
    for (int i = 0; i < kSlots; ++i)
        if (table_.at(slots_[i].id).type == type) AddProgress(i, number);
}

void DailyTasks::CountLevels(int companyId, int levels) {
    constexpr int kLevelType = 2005;
    for (int i = 0; i < kSlots; ++i) {
        const DailyTask& task = table_.at(slots_[i].id);
        if (task.type != kLevelType) continue;
        // Levels gained in one company advance both the tasks for that company and those open to
        // any company.
        if (task.compId == companyId || task.compId == kAnyCompany) AddProgress(i, levels);
    }
}

bool DailyTasks::Reached(int slot) const {
    const Slot& s = slots_.at(slot);
    return s.molecule >= s.denominator;
}

std::optional<DailyTasks::Reward> DailyTasks::Claim(int slot) {
    // The range is tested before Reached, whose at() would throw on a bad slot.
    if (slot < 0 || slot >= kSlots || !Reached(slot) || slots_[slot].complete) return std::nullopt;
    slots_[slot].complete = true;
    // Saved before the reward is handed back, so the slot still counts as claimed after a restart.
    // Negative awards in the table are paid as zero.
    LocalData::SetBool(CompleteKey(slot), true);
    const DailyTask& task = Task(slot);
    return Reward{std::max(0, task.awardMoney), std::max(0, task.awardBrick)};
}

int DailyTasks::ClaimedCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.complete; }));
}

bool DailyTasks::AnyClaimable() const {
    for (int i = 0; i < kSlots; ++i)
        if (Reached(i) && !slots_[i].complete) return true;
    return false;
}

void DailyTasks::SaveSlot(int slot) const {
    const Slot& s = slots_[slot];
    LocalData::SetInt(IdKey(slot), s.id);
    LocalData::SetInt(MoleculeKey(slot), s.molecule);
    LocalData::SetInt(DenominatorKey(slot), s.denominator);
    LocalData::SetBool(CompleteKey(slot), s.complete);
}
