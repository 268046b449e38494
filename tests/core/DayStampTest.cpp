#include <gtest/gtest.h>

#include "core/DayStamp.h"

using engine::DateTime;

TEST(DayStamp, OnlyALaterDateIsANewDay) {
    const struct {
        const char* stamp;
        DateTime today;
        bool isNew;
        std::optional<int64_t> days;
    } cases[] = {
        {"2027/1/4", {2027, 1, 4, 23, 59, 59}, false, 0},
        {"2027/1/4", {2027, 1, 5, 0, 0, 0}, true, 1},
        {"2027/1/4", {2027, 1, 3, 12, 0, 0}, false, -1},  // clock moved back
        {"2027/1/4", {2027, 2, 4, 9, 0, 0}, true, 31},    // same day of the next month
        {"2026/12/31", {2027, 1, 1, 0, 0, 0}, true, 1},   // across the year
        {"2027/1/4", {2027, 3, 1, 0, 0, 0}, true, 56},    // a long way forward: still one new day
        {"", {2027, 1, 4, 0, 0, 0}, true, std::nullopt},
        {"4/1/2027", {2027, 1, 4, 0, 0, 0}, true, std::nullopt},
        {"2027/2/30", {2027, 1, 4, 0, 0, 0}, true, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayStamp::IsNewDay(c.stamp, c.today), c.isNew) << c.stamp;
        EXPECT_EQ(DayStamp::DaysSince(c.stamp, c.today), c.days) << c.stamp;
    }
}
