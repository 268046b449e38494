/*
 * Keeps the box's wait, its video mark and two countdowns in memory and writes each change
 * straight to the save. The outcome methods go through the setters, where a countdown that runs
 * out restarts and flips the mark.
 */
#include "economy/FlyBoxCounters.h"

#include "core/LocalData.h"
#include "economy/DailyKeys.h"

namespace k = EconomyDailyKeys;

namespace {
int Saved(const char* key, int missing) {
    return LocalData::HasKey(key) ? LocalData::GetInt(key) : missing;
}
}  // namespace

void FlyBoxCounters::Load() {
    const int time = Saved(k::flyBoxTime, kFirstWait);
    // Only 90 and 120 are accepted; any other saved wait becomes 120.
    flyBoxTime_ = time == kTappedWait ? kTappedWait : kFirstWait;
    adFlyBox_ = LocalData::GetBool(k::adFlyBox);
    const int video = Saved(k::adFlyBoxCount, kVideoStart);
    // 0 is valid here, as this counter restarts only below 0. The plain counter restarts at 0
    // already, so its lowest valid value is 1.
    adFlyBoxCount_ = video >= 0 && video <= kVideoStart ? video : kVideoStart;
    const int plain = Saved(k::flyBoxCount, kPlainStart);
    flyBoxCount_ = plain >= 1 && plain <= kPlainStart ? plain : kPlainStart;
}

void FlyBoxCounters::SetFlyBoxTime(int seconds) {
    flyBoxTime_ = seconds;
    LocalData::SetInt(k::flyBoxTime, seconds);
}

void FlyBoxCounters::SetAdFlyBox(bool on) {
    adFlyBox_ = on;
    LocalData::SetBool(k::adFlyBox, on);
}

void FlyBoxCounters::SetFlyBoxCount(int value) {
    // From 1, a plain tap passes 0: the counter goes back to 2 and the mark goes on.
    if (value <= 0) {
        value = kPlainStart;
        SetAdFlyBox(true);
    }
    flyBoxCount_ = value;
    LocalData::SetInt(k::flyBoxCount, value);
}

void FlyBoxCounters::SetAdFlyBoxCount(int value) {
    if (value < 0) {
        value = kVideoStart;
        SetAdFlyBox(false);
    }
    adFlyBoxCount_ = value;
    LocalData::SetInt(k::adFlyBoxCount, value);
}

void FlyBoxCounters::PlainTapped() {
    SetFlyBoxTime(kTappedWait);
    SetFlyBoxCount(flyBoxCount_ - 1);
}

void FlyBoxCounters::VideoTapped() {
    SetFlyBoxTime(kTappedWait);
}

void FlyBoxCounters::VideoRewarded() {
    SetAdFlyBoxCount(adFlyBoxCount_ - 1);
}

void FlyBoxCounters::Missed() {
    SetFlyBoxTime(kFirstWait);
    SetAdFlyBox(false);
    // Neither start value triggers a restart, so the mark stays off as set above.
    SetAdFlyBoxCount(kVideoStart);
    SetFlyBoxCount(kPlainStart);
}
