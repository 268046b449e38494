#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DeviceClock.h"

// The text forms in which the save keeps moments and days.
//
// Every device writes them the same way, in the Chinese (PRC) calendar forms, whatever its own
// locale, so a save reads back identically anywhere:
//   moment    "2026/12/23 5:03:07"  year in four digits, month, day and hour without leading zero,
//                                    minutes and seconds in two digits (local time, whole seconds)
//   day       "2026/12/23"
//   long day  "2026年12月23日"
//   never     the first moment of year 1: "0001/1/1 0:00:00" as a moment, "0001/1/1" as a day
//   epoch     seconds since 1970-01-01 00:00:00 on the local clock, as the text of a number
//
// Parsers ignore blanks around the text and give nullopt for anything that is not a real date.
// ParseMoment takes any of the three date forms (a day alone reads as its midnight) and also
// "2026-12-23 05:03:07"; ParseDay and ParseLongDay take only their own form.
class DateText {
public:
    static constexpr engine::DateTime never{1, 1, 1, 0, 0, 0};
    static constexpr const char* neverMoment = "0001/1/1 0:00:00";
    static constexpr const char* neverDay = "0001/1/1";

    static std::string FormatMoment(const engine::DateTime& t);
    static std::optional<engine::DateTime> ParseMoment(const std::string& text);
    static std::string FormatDay(const engine::DateTime& t);
    static std::optional<engine::DateTime> ParseDay(const std::string& text);  // time 00:00:00
    static std::string FormatLongDay(const engine::DateTime& t);
    static std::optional<engine::DateTime> ParseLongDay(const std::string& text);

    // The device's local time now, and today, in the forms above.
    static engine::DateTime NowMoment();
    static std::string NowMomentText();
    static std::string TodayText();

    // Epoch seconds: the shortest text that reads back to the same double ("1798000000.25"),
    // or a whole number.
    static std::string FormatEpochSeconds(double seconds);
    static std::string FormatWholeEpochSeconds(int64_t seconds);
    static std::optional<double> ParseEpochSeconds(const std::string& text);

    static bool IsValid(const engine::DateTime& t);
};
