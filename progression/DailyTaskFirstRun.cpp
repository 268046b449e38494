/*
 * Writes blank daily-task and sign-in values into a new save, with the task set marked as not
 * drawn, so DailyTasks::Load draws a real one when it first runs.
 */
#include <string>

#include "core/LocalData.h"
#include "progression/DailyKeys.h"

void WriteDailyTaskFirstRun(const Model&) {
    using namespace DailyKeys;
    for (int slot = 0; slot < 12; ++slot) {
        const std::string n = std::to_string(slot);
        LocalData::SetInt(taskId + n, 0);
        LocalData::SetInt(taskMolecule + n, 0);
        // One rather than zero, because progress is divided by this value.
        LocalData::SetInt(taskDenominator + n, 1);
        LocalData::SetBool(taskComplete + n, false);
    }
    LocalData::SetBool(isInitDailyTask, false);
    LocalData::SetBool(noonSignIn, false);
    LocalData::SetBool(nightSignIn, false);
}
