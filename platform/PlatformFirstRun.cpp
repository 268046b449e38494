/*
 * Writes the platform save's starting value: zero watched videos.
 */
#include "core/LocalData.h"
#include "platform/PlatformKeys.h"

void WritePlatformFirstRun(const Model&) {
    LocalData::SetInt(PlatformKeys::ads, 0);
}
