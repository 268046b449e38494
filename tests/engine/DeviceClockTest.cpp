/*
 * Checks the calendar rules behind DateTime and that the device clock cannot be moved to a moment
 * outside them. The clock is process-wide state, so the test pins it with Fix, moves it with
 * Advance, reads it, and releases it with Unfix at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/DateText.h"
#include "engine/time/DeviceClock.h"

using engine::DateTime;
using engine::DeviceClock;

TEST(DeviceClockTest, OnlyDatesOnTheCalendarAreValid) {
    struct Case {
        DateTime t;
        bool valid;
    } cases[] = {
        {{2026, 2, 28, 23, 59, 59}, true}, {{2024, 2, 29, 0, 0, 0}, true},   {{2000, 2, 29, 12, 0, 0}, true},
        {{1, 1, 1, 0, 0, 0}, true},        {{9999, 12, 31, 23, 59, 59}, true}, {{2026, 2, 29, 0, 0, 0}, false},
        {{1900, 2, 29, 0, 0, 0}, false},   {{2026, 2, 31, 0, 0, 0}, false},  {{2026, 4, 31, 0, 0, 0}, false},
        {{0, 1, 1, 0, 0, 0}, false},       {{-5, 1, 1, 0, 0, 0}, false},     {{10000, 1, 1, 0, 0, 0}, false},
        {{2026, 13, 1, 0, 0, 0}, false},   {{2026, 0, 1, 0, 0, 0}, false},   {{2026, 1, 0, 0, 0, 0}, false},
        {{2026, 1, 1, 24, 0, 0}, false},   {{2026, 1, 1, 0, 60, 0}, false},  {{2026, 1, 1, 0, 0, 60}, false},
    };
    // Leap years follow the Gregorian rule: 2024 and 2000 have a 29 February, while 1900,
    // divisible by 100 but not by 400, does not.
    for (const Case& c : cases)
        EXPECT_EQ(c.t.IsValid(), c.valid) << c.t.year << "-" << c.t.month << "-" << c.t.day << " " << c.t.hour
                                          << ":" << c.t.minute << ":" << c.t.second;
}

// However far the clock is pushed, every moment it gives is a date that reads back.
TEST(DeviceClockTest, TheClockStaysWithinYearsOneTo9999) {
    const double pushes[] = {1e12, -1e12, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (const double push : pushes) {
        // Pinned again for each push, so that none starts from where the last one ended.
        DeviceClock::Fix(DeviceClock::FromLocal({2026, 1, 2, 3, 4, 5}));
        DeviceClock::Advance(push);
        const DateTime now = DeviceClock::NowLocal();
        EXPECT_TRUE(now.IsValid()) << push << " gave year " << now.year;
        const auto back = DateText::ParseMoment(DateText::FormatMoment(now));
        ASSERT_TRUE(back.has_value()) << push;
        EXPECT_EQ(*back, now);
        // The same number as an absolute time. Local and UTC readings are both checked, because a
        // zone offset could carry one of them past the limit.
        DeviceClock::Fix(push);
        EXPECT_TRUE(DeviceClock::NowLocal().IsValid()) << push;
        EXPECT_TRUE(DeviceClock::NowUtc().IsValid()) << push;
    }
    DeviceClock::Fix(100.0);
    // A NaN step is ignored, leaving the clock at 100.
    DeviceClock::Advance(std::nan(""));
    EXPECT_EQ(DeviceClock::NowUnix(), 100.0);
    DeviceClock::Unfix();
}
