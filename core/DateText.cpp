/*
 * Turns dates into text and back with hand-written rules, so the result does not depend on the
 * device's locale. Each date parser trims the text, walks a cursor over that copy with small
 * grammar functions, requires the cursor to reach the end, and lets the calendar check decide
 * whether the date exists. The grammar settles shape only, so 2026/2/30 gets through it and fails
 * at the check. Epoch seconds bypass the cursor and go through the standard character conversions.
 */
#include "core/DateText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/Blanks.h"

using engine::DateTime;

namespace {

// The month indexes the table unchecked, so it must already be 1 to 12. February 2000 gives 29
// because 400 divides the year; February 1900 gives 28.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// A small cursor over the text being parsed.
class Reader {
public:
    // Keeps a reference, not a copy: the string must outlive the reader, which is why the parsers
    // hold the trimmed text in a local variable.
    explicit Reader(const std::string& text) : text_(text) {}
    bool AtEnd() const { return pos_ == text_.size(); }
    // An unsigned number of minDigits to maxDigits digits.
    bool Number(int minDigits, int maxDigits, int& out) {
        // Digits are counted in n first and the cursor moves only on success, so a failed call
        // consumes nothing. With a limit of 2, "123" stops after 12, sees the 3 and fails.
        size_t n = 0;
        int value = 0;
        while (pos_ + n < text_.size() && n < static_cast<size_t>(maxDigits) && text_[pos_ + n] >= '0' &&
               text_[pos_ + n] <= '9')
            value = value * 10 + (text_[pos_ + n++] - '0');
        if (n < static_cast<size_t>(minDigits)) return false;
        // More digits than allowed is not a shorter number followed by text.
        if (pos_ + n < text_.size() && text_[pos_ + n] >= '0' && text_[pos_ + n] <= '9') return false;
        pos_ += n;
        out = value;
        return true;
    }
    // Compares bytes, so a multi-byte character such as 年 matches as a unit. At the end of the
    // text the comparison simply fails.
    bool Literal(const char* word) {
        const std::string w(word);
        if (text_.compare(pos_, w.size(), w) != 0) return false;
        pos_ += w.size();
        return true;
    }
    bool Blanks() {
        const size_t start = pos_;
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
        // True only if at least one blank was passed; ParseMoment uses this to demand a gap.
        return pos_ > start;
    }
    // The zero character at the end matches no separator, so callers need no end test of their
    // own.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

private:
    const std::string& text_;
    size_t pos_ = 0;
};

// "Y/M/D" (or "Y-M-D" when dashes are allowed).
bool ShortDate(Reader& r, DateTime& t, bool allowDash) {
    if (!r.Number(1, 4, t.year)) return false;
    const char sep = r.Peek();
    if (sep != '/' && !(allowDash && sep == '-')) return false;
    // Both separators must be the same character: "2026/12-23" fails at the second one.
    const char separator[] = {sep, '\0'};
    return r.Literal(separator) && r.Number(1, 2, t.month) && r.Literal(separator) && r.Number(1, 2, t.day);
}

bool LongDate(Reader& r, DateTime& t) {
    return r.Number(1, 4, t.year) && r.Literal("年") && r.Number(1, 2, t.month) && r.Literal("月") &&
           r.Number(1, 2, t.day) && r.Literal("日");
}

// "H:MM" or "H:MM:SS".
bool TimeOfDay(Reader& r, DateTime& t) {
    if (!r.Number(1, 2, t.hour) || !r.Literal(":") || !r.Number(2, 2, t.minute)) return false;
    // Seconds may be left out, so "5:03" reads as 5:03:00; once a second colon is present, two
    // digits must follow it.
    t.second = 0;
    if (r.Peek() == ':') return r.Literal(":") && r.Number(2, 2, t.second);
    return true;
}

// The last step of each date parser, turning a well-formed but impossible date into nullopt.
std::optional<DateTime> Checked(const DateTime& t) {
    if (!DateText::IsValid(t)) return std::nullopt;
    return t;
}

}  // namespace

bool DateText::IsValid(const DateTime& t) {
    // The month range is tested before DaysInMonth is called; the short-circuit keeps its table
    // index in bounds.
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
           t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

std::string DateText::FormatMoment(const DateTime& t) {
    char out[48];
    std::snprintf(out, sizeof out, "%04d/%d/%d %d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return out;
}

std::string DateText::FormatDay(const DateTime& t) {
    char out[32];
    std::snprintf(out, sizeof out, "%04d/%d/%d", t.year, t.month, t.day);
    return out;
}

std::string DateText::FormatLongDay(const DateTime& t) {
    char out[48];
    std::snprintf(out, sizeof out, "%04d年%d月%d日", t.year, t.month, t.day);
    return out;
}

std::optional<DateTime> DateText::ParseMoment(const std::string& text) {
    const std::string trimmed = TrimBlanks(text);
    Reader r(trimmed);
    DateTime t;
    // The long form is told apart by what follows the year.
    Reader probe(trimmed);
    // The probe reads ahead on its own cursor, so r still starts at the year whichever form is
    // chosen.
    int year;
    const bool isLong = probe.Number(1, 4, year) && probe.Literal("年");
    if (!(isLong ? LongDate(r, t) : ShortDate(r, t, true))) return std::nullopt;
    if (r.AtEnd()) return Checked(t);  // a day alone: its midnight
    // The short form needs a blank before the hour. The long form does not, because 日 already ends
    // the day: "2026年12月23日5:03" is accepted.
    if (!isLong && !r.Blanks()) return std::nullopt;
    if (isLong) r.Blanks();
    if (!TimeOfDay(r, t) || !r.AtEnd()) return std::nullopt;
    return Checked(t);
}

std::optional<DateTime> DateText::ParseDay(const std::string& text) {
    const std::string trimmed = TrimBlanks(text);
    Reader r(trimmed);
    DateTime t;
    // Dashes are refused here, and so is a time after the day.
    if (!ShortDate(r, t, false) || !r.AtEnd()) return std::nullopt;
    return Checked(t);
}

std::optional<DateTime> DateText::ParseLongDay(const std::string& text) {
    const std::string trimmed = TrimBlanks(text);
    Reader r(trimmed);
    DateTime t;
    if (!LongDate(r, t) || !r.AtEnd()) return std::nullopt;
    return Checked(t);
}

DateTime DateText::NowMoment() {
    return engine::DeviceClock::NowLocal();
}
std::string DateText::NowMomentText() {
    return FormatMoment(NowMoment());
}
std::string DateText::TodayText() {
    return FormatDay(NowMoment());
}

std::string DateText::FormatEpochSeconds(double seconds) {
    char out[64];
    // Fixed notation keeps exponents out of the text. A value too long for the buffer, such as
    // 1e100 with its 101 digits, gives "0".
    const auto res = std::to_chars(out, out + sizeof out, seconds, std::chars_format::fixed);
    if (res.ec != std::errc()) return "0";
    return std::string(out, res.ptr);
}

std::string DateText::FormatWholeEpochSeconds(int64_t seconds) {
    return std::to_string(seconds);
}

std::optional<double> DateText::ParseEpochSeconds(const std::string& text) {
    const std::string t = TrimBlanks(text);
    if (t.empty()) return std::nullopt;
    const char* first = t.data();
    if (*first == '+') {  // from_chars takes no plus sign
        // Refuses a lone "+" and also "+-5", which would otherwise be read as -5 once the plus is
        // skipped.
        if (t.size() < 2 || first[1] == '-') return std::nullopt;
        ++first;
    }
    double value = 0;
    const auto res = std::from_chars(first, t.data() + t.size(), value);
    // The whole text must be used, so "12abc" fails. The finite test is needed because from_chars
    // also accepts "inf" and "nan".
    if (res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}
