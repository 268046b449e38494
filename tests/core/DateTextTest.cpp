/*
 * Checks that DateText turns moments, days and epoch seconds into text and back without loss. The
 * parsers answer an optional, so text outside their forms gives nothing rather than a wrong date.
 * Tests that read the present fix DeviceClock first and must call Unfix at the end, because the
 * fixed time is shared and would reach later tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/DateText.h"
#include "engine/time/DeviceClock.h"

using engine::DateTime;
using engine::DeviceClock;

// Years are padded to four digits and minutes and seconds to two, while month, day and hour are
// not: 5:03:07 on 2 January 2027 is "2027/1/2 5:03:07". The texts therefore do not sort by date
// and have to be parsed before they are compared.
TEST(DateText, FixedFormsOfMomentDayAndLongDay) {
    const struct {
        DateTime t;
        const char* moment;
        const char* day;
        const char* longDay;
    } cases[] = {
        {{2026, 12, 23, 5, 3, 7}, "2026/12/23 5:03:07", "2026/12/23", "2026年12月23日"},
        {{2027, 1, 2, 23, 59, 59}, "2027/1/2 23:59:59", "2027/1/2", "2027年1月2日"},
        {{2024, 2, 29, 0, 0, 0}, "2024/2/29 0:00:00", "2024/2/29", "2024年2月29日"},
        {{1, 1, 1, 0, 0, 0}, "0001/1/1 0:00:00", "0001/1/1", "0001年1月1日"},
        {{9999, 12, 31, 12, 30, 5}, "9999/12/31 12:30:05", "9999/12/31", "9999年12月31日"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateText::FormatMoment(c.t), c.moment);
        EXPECT_EQ(DateText::FormatDay(c.t), c.day);
        EXPECT_EQ(DateText::FormatLongDay(c.t), c.longDay);
        EXPECT_EQ(DateText::ParseMoment(c.moment), c.t) << c.moment;
        const DateTime midnight{c.t.year, c.t.month, c.t.day, 0, 0, 0};
        EXPECT_EQ(DateText::ParseDay(c.day), midnight) << c.day;
        EXPECT_EQ(DateText::ParseLongDay(c.longDay), midnight) << c.longDay;
    }
}

TEST(DateText, NeverIsTheFirstMomentOfYearOne) {
    EXPECT_EQ(DateText::FormatMoment(DateText::never), DateText::neverMoment);
    EXPECT_EQ(DateText::FormatDay(DateText::never), DateText::neverDay);
    EXPECT_EQ(DateText::ParseMoment(DateText::neverMoment), DateText::never);
    EXPECT_EQ(DateText::ParseDay(DateText::neverDay), DateText::never);
    // A day stored as never is never today.
    DeviceClock::Fix(DeviceClock::FromLocal({2026, 1, 1, 0, 0, 0}));
    EXPECT_NE(DateText::TodayText(), DateText::neverDay);
    DeviceClock::Unfix();
}

TEST(DateText, EverySecondOfADayRoundTrips) {
    // Covers every hour/minute/second combination, and day boundaries around it.
    const DateTime start{2025, 12, 31, 0, 0, 0};
    // The two extra seconds reach 2026/1/1 0:00:00 and 0:00:01, so day, month and year all roll
    // over within the loop.
    for (int64_t s = 0; s < 86400 + 2; ++s) {
        const DateTime t = DeviceClock::AddSeconds(start, s);
        const auto back = DateText::ParseMoment(DateText::FormatMoment(t));
        // ASSERT rather than EXPECT, as the next line dereferences the optional.
        ASSERT_TRUE(back.has_value()) << DateText::FormatMoment(t);
        ASSERT_EQ(*back, t) << DateText::FormatMoment(t);
    }
}

TEST(DateText, MomentParserTakesEveryStoredForm) {
    const struct {
        const char* text;
        DateTime t;
    } cases[] = {
        {"  2026/12/23 5:03:07\t", {2026, 12, 23, 5, 3, 7}},
        {"2026/12/23 05:03:07", {2026, 12, 23, 5, 3, 7}},
        {"2026/12/23  5:03", {2026, 12, 23, 5, 3, 0}},
        {"2026/12/23", {2026, 12, 23, 0, 0, 0}},      // a day reads as its midnight
        {"2026年12月23日", {2026, 12, 23, 0, 0, 0}},  // so does a long day
        {"2026年12月23日 8:00:01", {2026, 12, 23, 8, 0, 1}},
        {"2026-12-23 05:03:07", {2026, 12, 23, 5, 3, 7}},
    };
    for (const auto& c : cases) EXPECT_EQ(DateText::ParseMoment(c.text), c.t) << c.text;
}

// Dates must exist in the calendar, separators may not be mixed, minutes need two digits and
// nothing may follow the time. ParseDay and ParseLongDay are narrower than ParseMoment: each takes
// its own form alone and refuses a time of day.
TEST(DateText, UnparsableTextGivesNothing) {
    const char* moments[] = {"",
                             "   ",
                             "never",
                             "2026/13/01 0:00:00",
                             "2026/2/29 0:00:00",  // not a leap year
                             "2026/4/31",
                             "0000/1/1 0:00:00",
                             "2026/12/23 24:00:00",
                             "2026/12/23 5:60:00",
                             "2026/12/23 5:03:60",
                             "2026/12/23 5:3:07",
                             "2026/12/23 5:03:07 PM",
                             "2026/12/235:03:07",
                             "2026-12/23",
                             "12026/1/1",
                             "2026/012/1",
                             "2026/12/23 5:03:07x",
                             "2026年12月23",
                             "-2026/1/1"};
    for (const char* text : moments) EXPECT_EQ(DateText::ParseMoment(text), std::nullopt) << text;
    const char* days[] = {"", "2026/12/23 5:03:07", "2026-12-23", "2026年12月23日", "2026/2/30", "2026/12"};
    for (const char* text : days) EXPECT_EQ(DateText::ParseDay(text), std::nullopt) << text;
    const char* longDays[] = {"", "2026/12/23", "2026年12月23日 5:03:07", "2026年2月30日", "2026年12月"};
    for (const char* text : longDays) EXPECT_EQ(DateText::ParseLongDay(text), std::nullopt) << text;
}

TEST(DateText, NowReadsTheDeviceClock) {
    const DateTime at{2026, 6, 1, 12, 0, 9};
    // The clock is set from local time, so the expected texts hold in whatever time zone the test
    // runs.
    DeviceClock::Fix(DeviceClock::FromLocal(at));
    EXPECT_EQ(DateText::NowMoment(), at);
    EXPECT_EQ(DateText::NowMomentText(), "2026/6/1 12:00:09");
    EXPECT_EQ(DateText::TodayText(), "2026/6/1");
    DeviceClock::Unfix();
}

TEST(DateText, EpochSecondsReadBackExactly) {
    const double values[] = {0.0, 1798000000.0, 1798000000.25, 1798000000.123456, 0.1, -86400.5};
    for (double v : values) {
        const std::string text = DateText::FormatEpochSeconds(v);
        EXPECT_EQ(text.find('e'), std::string::npos) << text;  // never in exponent form
        EXPECT_EQ(DateText::ParseEpochSeconds(text), v) << text;
    }
    EXPECT_EQ(DateText::FormatEpochSeconds(1798000000.0), "1798000000");
    EXPECT_EQ(DateText::FormatWholeEpochSeconds(1798000000), "1798000000");
    EXPECT_EQ(DateText::ParseEpochSeconds(" +1798000000 "), 1798000000.0);
    // The C function strtod would accept "inf" and "nan" and would read "12x" as 12; the parser
    // must refuse them. Blanks around the number and one plus sign are allowed, as the line above
    // shows.
    const char* bad[] = {"", "abc", "12x", "1 2", "inf", "nan", "+-1", "+"};
    for (const char* text : bad) EXPECT_EQ(DateText::ParseEpochSeconds(text), std::nullopt) << text;
}
