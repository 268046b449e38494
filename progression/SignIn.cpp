/*
 * Keeps the two taken flags with the day they belong to, and writes each change through to
 * LocalData. Load comes first, because RollDay compares the clock with the loaded day. BeginVideo
 * notes a reward and its day, and FinishVideo uses that note once.
 */
#include "progression/SignIn.h"

#include "core/DayStamp.h"
#include "core/LocalData.h"
#include "progression/DailyKeys.h"

bool SignIn::InWindow(Reward reward, int hour) {
    return reward == Reward::Noon ? hour >= 7 && hour <= 14 : hour >= 16 && hour <= 23;
}

void SignIn::Load() {
    noon_ = LocalData::GetBool(DailyKeys::noonSignIn);
    night_ = LocalData::GetBool(DailyKeys::nightSignIn);
    day_ = LocalData::GetString(DailyKeys::signInDay);
    RollDay();
}

bool SignIn::RollDay() {
    if (!DayStamp::IsNewDay(day_)) return false;
    day_ = DayStamp::Today();
    LocalData::SetString(DailyKeys::signInDay, day_);
    SetFlag(Reward::Noon, false);
    SetFlag(Reward::Night, false);
    return true;
}

bool SignIn::Available(Reward reward, int hour) const {
    return InWindow(reward, hour) && !Taken(reward);
}

bool SignIn::AnyAvailable(int hour) const {
    return Available(Reward::Noon, hour) || Available(Reward::Night, hour);
}

bool SignIn::BeginVideo(Reward reward, int hour) {
    RollDay();
    if (!Available(reward, hour)) return false;
    pending_ = reward;
    pendingDay_ = day_;
    return true;
}

std::optional<SignIn::Reward> SignIn::FinishVideo() {
    if (!pending_) return std::nullopt;
    const Reward reward = *pending_;
    // Cleared before the payout is reported, so a second call finds nothing.
    pending_.reset();
    // Rolled before the comparison: a Night video begun on day A and finished on day B finds day_
    // at B and pendingDay_ at A, so no flag is set.
    RollDay();
    // Yesterday's video is paid but marks nothing of today.
    if (pendingDay_ == day_) SetFlag(reward, true);
    return reward;
}

void SignIn::SetFlag(Reward reward, bool value) {
    (reward == Reward::Noon ? noon_ : night_) = value;
    LocalData::SetBool(reward == Reward::Noon ? DailyKeys::noonSignIn : DailyKeys::nightSignIn, value);
}
