/*
 * Seeds the core's time entries from one clock reading, so both name the same day even at
 * midnight.
 */
#include "core/CoreKeys.h"
#include "core/DateText.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "engine/time/DeviceClock.h"

void WriteCoreFirstRun(const Model&) {
    const engine::DateTime now = engine::DeviceClock::NowLocal();
    LocalData::SetString(CoreKeys::offlineTime, DateText::FormatMoment(now));
    LocalData::SetInt(CoreKeys::nowDay, now.day);
}
