/*
 * Counts frame time down and stores the present moment about once a second.
 */
#include "economy/OfflineClock.h"

#include "core/CoreKeys.h"
#include "core/DateText.h"
#include "core/LocalData.h"
#include "engine/time/Routines.h"

void OfflineClock::Update(float dt) {
    untilNext_ -= dt;
    if (untilNext_ > 0.0f) return;
    // Reset, not added to: a five-second frame queues one write, not five.
    untilNext_ = 1.0f;
    engine::Routines::EndOfFrame([] { Renew(); });
}

void OfflineClock::Renew() {
    LocalData::SetString(CoreKeys::offlineTime, DateText::NowMomentText());
}
