/*
 * Fills a brand-new save by handing the same read-only model to one first-run writer per
 * subsystem, one after another. Nothing here checks for an existing save, so a second call would
 * run each writer again.
 */
#include "app/NewSave.h"

#include "activities/ActivitiesKeys.h"
#include "app/AppKeys.h"
#include "core/CoreKeys.h"
#include "economy/EconomyKeys.h"
#include "platform/PlatformKeys.h"
#include "progression/DailyKeys.h"
#include "progression/ProgressionKeys.h"
#include "screens/ScreensKeys.h"
#include "street/StreetKeys.h"
#include "tutorial/TutorialKeys.h"

void WriteNewSave(const Model& model) {
    WriteAppFirstRun(model);
    WriteCoreFirstRun(model);
    WriteTutorialFirstRun(model);
    WriteScreensFirstRun(model);
    WriteEconomyFirstRun(model);
    WriteStreetFirstRun(model);
    WriteProgressionFirstRun(model);
    WriteDailyTaskFirstRun(model);
    WriteActivitiesFirstRun(model);
    WritePlatformFirstRun(model);
}
