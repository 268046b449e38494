/*
 * Puts saved tutorial progress back to its starting values, whatever was stored.
 */
#include "core/LocalData.h"
#include "tutorial/TutorialKeys.h"

void WriteTutorialFirstRun(const Model&) {
    LocalData::SetInt(TutorialKeys::cutscenesIndex, 0);
    // The guide starts at 1, unlike the page count.
    LocalData::SetInt(TutorialKeys::guide, 1);
    LocalData::SetBool(TutorialKeys::newBieReward, false);
}
