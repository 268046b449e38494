/*
 * Supplies the game's time, either from the system clock or from a value that stands still until
 * advanced. Fix, Advance and Unfix change one shared state that NowUnix reads, and the current
 * local and UTC dates are derived from NowUnix. Calendar arithmetic goes through day numbers and
 * ignores time zones; only ToLocal and FromLocal convert with the device's zone.
 */
#include "engine/time/DeviceClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {
struct ClockState {
    bool fixed = false;
    double fixedUnix = 0.0;
};
ClockState& State() {
    static ClockState state;
    return state;
}

// Howard Hinnant's civil-from-days for the proleptic Gregorian calendar, days since 1970-01-01.
int64_t DaysFrom1970(int y, int m, int d) {
    // Years start in March here, so the leap day comes last. 1970-01-01 counts as part of 1969,
    // giving era 4 and day 306 of that year, and the sum less 719468 is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

DateTime FromEpochSeconds(int64_t s) {
    // Rounds down for negative times as well, keeping rem within 0 to 86399: -1 gives day -1 and
    // 23:59:59.
    int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    int64_t rem = s - days * 86400;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem % 3600 / 60);
    t.second = static_cast<int>(rem % 60);
    return t;
}

int64_t ToEpochSeconds(const DateTime& t) {
    return DaysFrom1970(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}
}  // namespace

bool DateTime::IsValid() const {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= days && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

int DateTime::DayOfWeek() const {
    int64_t days = DaysFrom1970(year, month, day);  // 1970-01-01 was a Thursday
    // days % 7 can be as low as -6, so 11 keeps the sum positive: day 0 gives 4, Thursday, and day
    // -1 gives 3.
    return static_cast<int>(((days % 7) + 11) % 7);
}

double DeviceClock::Held(double unixSeconds) {
    // clamp would hand a NaN straight back, so it becomes 0 first.
    if (std::isnan(unixSeconds)) return 0.0;
    return std::clamp(unixSeconds, minUnix, maxUnix);
}

double DeviceClock::NowUnix() {
    if (State().fixed) return State().fixedUnix;
    using namespace std::chrono;
    return Held(duration<double>(system_clock::now().time_since_epoch()).count());
}

DateTime DeviceClock::NowLocal() { return ToLocal(NowUnix()); }
DateTime DeviceClock::NowUtc() { return FromEpochSeconds(static_cast<int64_t>(std::floor(NowUnix()))); }

void DeviceClock::Fix(double unixSeconds) {
    State().fixed = true;
    State().fixedUnix = Held(unixSeconds);
}
void DeviceClock::Advance(double seconds) {
    // Does nothing while the real clock runs.
    if (State().fixed && !std::isnan(seconds)) State().fixedUnix = Held(State().fixedUnix + seconds);
}
void DeviceClock::Unfix() { State().fixed = false; }
bool DeviceClock::IsFixed() { return State().fixed; }

DateTime DeviceClock::ToLocal(double unixSeconds) {
    std::time_t t = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

double DeviceClock::FromLocal(const DateTime& local) {
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    // Lets mktime decide whether daylight saving applies at that date.
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm));
}

// Counts the local wall clock as if it were UTC, so two hours east of UTC the result is 7200 more
// than NowUnix, apart from the dropped fraction.
double DeviceClock::LocalEpochSeconds() { return static_cast<double>(ToEpochSeconds(NowLocal())); }

int64_t DeviceClock::DaysFromCivil(int year, int month, int day) {
    return DaysFrom1970(year, month, day) - DaysFrom1970(1, 1, 1);
}

DateTime DeviceClock::AddSeconds(const DateTime& t, int64_t seconds) {
    // With no zone rules involved, adding 86400 keeps the time of day even across a daylight
    // saving change.
    return FromEpochSeconds(ToEpochSeconds(t) + seconds);
}

int64_t DeviceClock::SecondsBetween(const DateTime& a, const DateTime& b) {
    return ToEpochSeconds(b) - ToEpochSeconds(a);
}

}  // namespace engine
