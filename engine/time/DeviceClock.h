#pragma once

#include <cstdint>

namespace engine {

// A date and time on the device's local calendar.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
    // A date that exists on the calendar (years 1 to 9999; Feb 29 only in leap years) at a time
    // of day from 00:00:00 to 23:59:59.
    bool IsValid() const;
    int DayOfWeek() const;  // 0 = Sunday
};

// Every read of the local or UTC time goes through here, so tests and the driver can fix it.
// When fixed, time stands still except for Advance (the driver advances it with each frame).
// The clock is held within years 1 to 9999 on every calendar (a day inside either end), so every
// moment the game stores reads back; NaN moves are ignored.
class DeviceClock {
public:
    static double NowUnix();     // seconds since 1970-01-01 00:00:00 UTC
    // The range NowUnix() is held in.
    static constexpr double minUnix = -62135596800.0 + 86400.0;  // 0001-01-02 00:00:00 UTC
    static constexpr double maxUnix = 253402300799.0 - 86400.0;  // 9999-12-30 23:59:59 UTC
    static double Held(double unixSeconds);
    static DateTime NowLocal();  // local calendar time, whole seconds
    static DateTime NowUtc();

    static void Fix(double unixSeconds);
    static void Advance(double seconds);
    static void Unfix();
    static bool IsFixed();

    static DateTime ToLocal(double unixSeconds);
    static double FromLocal(const DateTime& local);
    // Seconds since 1970-01-01 00:00:00 counted on the local clock (no zone shift).
    static double LocalEpochSeconds();
    // Days from 0001-01-01 for a calendar date; handy for day differences.
    static int64_t DaysFromCivil(int year, int month, int day);
    static DateTime AddSeconds(const DateTime& t, int64_t seconds);
    // Whole seconds from a to b (b - a) on the local calendar.
    static int64_t SecondsBetween(const DateTime& a, const DateTime& b);
};

}  // namespace engine
