/*
 * Runs a countdown in seconds that survives restarts through the local save, and handles the day
 * check and amount of a separate daily gift. Load takes the countdown from the save, Tick and
 * SpendAway shorten it, and Claimed and Clean move it to its two ends; after loading, changes pass
 * through Set, which holds it between 0 and the cool-down. The gift functions keep no state here
 * and work on the saved day and the range they are given.
 */
#include "economy/HourlyEarnings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/DayStamp.h"
#include "core/LocalData.h"
#include "economy/DailyKeys.h"
#include "engine/time/Random.h"

namespace k = EconomyDailyKeys;

namespace {
constexpr int kSaveEvery = 5;
}

// The floor of 1 keeps Progress from dividing by zero.
HourlyEarnings::HourlyEarnings(int cooldown) : cooldown_(std::max(1, cooldown)) {}

void HourlyEarnings::Load() {
    const float saved = LocalData::GetFloat(k::hourIncomeCoolingTime);
    // A damaged value reads as claimable, one from the future as one full cool-down.
    remaining_ = std::isfinite(saved) ? std::clamp(saved, 0.0f, static_cast<float>(cooldown_)) : 0.0f;
    secondsSinceSave_ = 0;
}

float HourlyEarnings::Progress() const {
    return std::clamp(1.0f - remaining_ / static_cast<float>(cooldown_), 0.0f, 1.0f);
}

void HourlyEarnings::Set(float remaining) {
    remaining_ = std::clamp(remaining, 0.0f, static_cast<float>(cooldown_));
}

void HourlyEarnings::Save() {
    secondsSinceSave_ = 0;
    LocalData::SetFloat(k::hourIncomeCoolingTime, remaining_);
}

void HourlyEarnings::Claimed() {
    Set(static_cast<float>(cooldown_));
    Save();
}

void HourlyEarnings::Clean() {
    Set(0.0f);
    Save();
}

bool HourlyEarnings::Tick() {
    // An ended countdown leaves here, so Tick reports the end once and not on each later second.
    if (remaining_ <= 0.0f) return false;
    Set(remaining_ - 1.0f);
    if (remaining_ <= 0.0f) {
        Save();
        return true;
    }
    if (++secondsSinceSave_ >= kSaveEvery) Save();
    return false;
}

void HourlyEarnings::SpendAway(double seconds) {
    if (!std::isfinite(seconds)) return;
    // With 600 left, 900 seconds away gives -300, which ends as 0. The cool-down then ended
    // outside Tick, so no later Tick returns true for it.
    const double left = static_cast<double>(remaining_) - seconds;
    // Negative "away" time (the clock went back) would lengthen the rest: one cool-down at most.
    Set(static_cast<float>(std::clamp(left, -1.0, static_cast<double>(cooldown_))));
    Save();
}

std::string HourlyEarnings::ClockText() const {
    // Rounding up keeps the clock above zero until the claim is open: 0.3 shows as 00:00:01.
    const int t = static_cast<int>(std::ceil(std::max(remaining_, 0.0f)));
    return fmt::format("{:02}:{:02}:{:02}", t / 3600, t / 60 % 60, t % 60);
}

bool DailyCash::ButtonDue(const std::string& dailyMoney) {
    const std::optional<int64_t> days = DayStamp::DaysSince(dailyMoney, engine::DeviceClock::NowLocal());
    return !days || *days >= 2;
}

std::pair<int, int> DailyCash::Range(const std::string& param) {
    const size_t hash = param.find('#');
    if (hash == std::string::npos) return {0, 0};
    auto parse = [](const std::string& text, int& out) {
        const char* end = text.data() + text.size();
        // from_chars stops at the first character it can't use, so the end check is what rejects
        // "12x"; an empty half fails through ec.
        const auto r = std::from_chars(text.data(), end, out);
        return r.ec == std::errc() && r.ptr == end && out >= 0;
    };
    int lo = 0, hi = 0;
    if (!parse(param.substr(0, hash), lo) || !parse(param.substr(hash + 1), hi)) return {0, 0};
    return {std::min(lo, hi), std::max(lo, hi)};
}

int DailyCash::Draw(const std::pair<int, int>& range) {
    // The draw gets one past the maximum, so {3, 5} is passed as 3 and 6; the INT32_MAX test keeps
    // that + 1 from overflowing.
    if (range.second >= range.first && range.second < INT32_MAX)
        return engine::Random::Range(range.first, range.second + 1);
    return range.first;
}

void DailyCash::Taken() {
    LocalData::SetString(k::dailyMoney, DayStamp::Today());
}
