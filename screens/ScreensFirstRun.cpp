/*
 * Saves the music, sound effect and vibration switches as switched on.
 */
#include "core/LocalData.h"
#include "screens/ScreensKeys.h"

void WriteScreensFirstRun(const Model&) {
    LocalData::SetBool(ScreensKeys::bgm, true);
    LocalData::SetBool(ScreensKeys::sound, true);
    LocalData::SetBool(ScreensKeys::vibrate, true);
}
