#include "core/BigNum.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "core/ConfigRecords.h"
#include "core/DataTable.h"

ConversionTable BigNum::conversionDic;

void ConversionTable::Reindex() {
    index_.assign(kIndexed, nullptr);
    for (const auto& [parm, conversion] : map_) {
        if (parm >= kFirst && parm < kFirst + kIndexed) index_[static_cast<size_t>(parm - kFirst)] = &conversion;
    }
}

const Conversion& ConversionTable::operator[](int parm) const {
    static const Conversion none{};
    const Conversion* found = Find(parm);
    return found == nullptr ? none : *found;
}

namespace {

constexpr uint64_t kPow5[] = {1ull,         5ull,          25ull,         125ull,
                              625ull,       3125ull,       15625ull,      78125ull,
                              390625ull,    1953125ull,    9765625ull,    48828125ull,
                              244140625ull, 1220703125ull, 6103515625ull, 30517578125ull};
constexpr uint64_t kPow10[] = {
    1ull,           10ull,           100ull,           1000ull,           10000ull,
    100000ull,      1000000ull,      10000000ull,      100000000ull,      1000000000ull,
    10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull, 100000000000000ull};
constexpr double kPow10Double[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10,
                                   1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21,
                                   1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32};
// 1000^0 .. 1000^3, all exact in single precision.
constexpr float kThousands[] = {1.0f, 1e3f, 1e6f, 1e9f};

constexpr int kSignificant = 7;  // what single-precision text formatting keeps
constexpr uint64_t kSevenDigitsLow = 1000000;
constexpr uint64_t kSevenDigitsHigh = 10000000;

// A decimal number: (negative ? -1 : 1) x digits x 10^-scale.
struct Decimal {
    bool negative = false;
    uint64_t digits = 0;
    int scale = 0;
};

// The first seven significant digits of a finite |value| >= 1e7, truncated, the digit after them
// and the decimal exponent of the first. Such a float is a whole number (or a half) of at most 39
// digits, so 41 significant digits of text are its exact value.
void LeadingDigitsOfLarge(float magnitude, uint64_t& seven, int& eighth, int& exponent) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.40e", static_cast<double>(magnitude));
    seven = 0;
    int taken = 0;
    eighth = 0;
    const char* c = text;
    for (; *c != 'e'; ++c) {
        if (*c == '.') continue;
        if (taken < kSignificant) {
            seven = seven * 10 + static_cast<uint64_t>(*c - '0');
        } else if (taken == kSignificant) {
            eighth = *c - '0';
        }
        ++taken;
    }
    exponent = std::atoi(c + 1);
}

// Rounds a finite float the way single-precision text formatting with `decimals` places does: to
// seven significant digits of its exact value, then to `decimals` places, each time rounding
// halves away from zero. Integer arithmetic on the float's bits keeps this exact and fast.
Decimal RoundLikeText(float value, int decimals) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const int biased = static_cast<int>((bits >> 23) & 0xFFu);
    Decimal result;
    // Zero and subnormals (below 1.2e-38) round to zero at any number of places we use.
    if (biased == 0) return result;
    result.negative = (bits >> 31) != 0;
    const uint64_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;
    const int binaryExponent = biased - 150;  // |value| = mantissa x 2^binaryExponent
    const int log2Floor = biased - 127;
    // floor(log10 |value|) or one less (78913 / 2^18 is log10(2) to eight digits).
    int power = (log2Floor * 78913) >> 18;
    // Below 10^-(decimals + 1) even the first rounding cannot reach a half of the last place.
    if (power + 1 <= -(decimals + 2)) return result;

    uint64_t truncated = 0;
    bool roundUp = false;
    if (power >= kSignificant) {
        int eighth = 0;
        LeadingDigitsOfLarge(std::fabs(value), truncated, eighth, power);
        roundUp = eighth >= 5;
    } else {
        for (;;) {
            // |value| x 10^shift = mantissa x 5^shift x 2^(binaryExponent + shift): seven digits
            // before the point when `power` is right.
            const int shift = kSignificant - 1 - power;
            if (shift < 0) {  // the estimate was one low and |value| is 1e7 or more
                int eighth = 0;
                LeadingDigitsOfLarge(std::fabs(value), truncated, eighth, power);
                roundUp = eighth >= 5;
                break;
            }
            const uint64_t scaled = mantissa * kPow5[shift];
            const int twos = binaryExponent + shift;
            if (twos >= 0) {
                truncated = scaled << twos;
                roundUp = false;
            } else {
                truncated = scaled >> -twos;
                roundUp = ((scaled >> (-twos - 1)) & 1u) != 0;  // the first dropped bit is the half
            }
            if (truncated >= kSevenDigitsHigh) {
                ++power;
            } else if (truncated < kSevenDigitsLow) {
                --power;
            } else {
                break;
            }
        }
    }
    uint64_t digits = truncated + (roundUp ? 1 : 0);
    int scale = kSignificant - 1 - power;
    if (scale > decimals) {
        const uint64_t unit = kPow10[scale - decimals];
        digits = (digits + unit / 2) / unit;
        scale = decimals;
    }
    if (digits == 0) return Decimal{};
    result.digits = digits;
    result.scale = scale;
    return result;
}

float ToFloat(const Decimal& d) {
    double v = static_cast<double>(d.digits);
    v = d.scale >= 0 ? v / kPow10Double[d.scale] : v * kPow10Double[-d.scale];
    const float f = static_cast<float>(v);
    return d.negative ? -f : f;
}

// Seven significant digits of a mantissa in [1, 1000), the last rounded half up, and how many of
// them are decimals (6, 5 or 4): |value| x 10^scale is an exact 64-bit product of its bits. What
// RoundLikeText finds for such a value, without its search for the decimal exponent.
Decimal SevenDigitsOfNormal(float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const int biased = static_cast<int>((bits >> 23) & 0xFFu);
    const float magnitude = std::fabs(value);
    const uint64_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;
    const int scale = 6 - static_cast<int>(magnitude >= 10.0f) - static_cast<int>(magnitude >= 100.0f);
    const uint64_t scaled = mantissa * kPow5[scale];
    const int drop = 150 - biased - scale;  // 10 .. 17
    return {(bits >> 31) != 0, (scaled >> drop) + ((scaled >> (drop - 1)) & 1u), scale};
}

float RoundToKeepDigit(float value) {
    // Mantissas already in [1, 1000) (nearly every sum and product): six decimals are the seven
    // significant digits themselves.
    if (bignum_detail::InNormalRange(value)) return ToFloat(SevenDigitsOfNormal(value));
    if (!std::isfinite(value)) return value;
    return ToFloat(RoundLikeText(value, BigNum::keepDigit));
}

// RoundLikeText(value, 3) for a mantissa in [1, 1000): the seven digits rounded once more, half
// up, to three places.
Decimal ThreePlacesOfNormal(float value) {
    Decimal d = SevenDigitsOfNormal(value);
    switch (d.scale) {
        case 6: d.digits = (d.digits + 500) / 1000; break;
        case 5: d.digits = (d.digits + 50) / 100; break;
        default: d.digits = (d.digits + 5) / 10; break;
    }
    d.scale = 3;
    return d;
}

// Appends fixed-point text with exactly `decimals` places to `out`; returns the new end. Written by
// hand into a small buffer so a shown amount costs one short string and no temporaries.
char* WriteFixed(const Decimal& d, int decimals, char* out) {
    char digits[24];
    int count = 0;
    uint64_t rest = d.digits;
    do {
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (d.negative) *out++ = '-';
    if (d.scale <= 0) {
        while (count > 0) *out++ = digits[--count];
        for (int i = 0; i < -d.scale; ++i) *out++ = '0';
        if (decimals > 0) *out++ = '.';
        for (int i = 0; i < decimals; ++i) *out++ = '0';
        return out;
    }
    while (count <= d.scale) digits[count++] = '0';  // leading zeros of "0.00x"
    while (count > d.scale) *out++ = digits[--count];
    *out++ = '.';
    while (count > 0) *out++ = digits[--count];
    for (int i = d.scale; i < decimals; ++i) *out++ = '0';
    return out;
}

// The unit mark of a whole exponent, or null when the table has none for it.
const Conversion* FindMark(float exponent) {
    if (!(exponent >= static_cast<float>(std::numeric_limits<int>::min()) &&
          exponent < 2147483648.0f) ||
        static_cast<float>(static_cast<int>(exponent)) != exponent)
        return nullptr;
    return BigNum::conversionDic.Find(static_cast<int>(exponent));
}

// An amount the unit table has no mark for: "d.ddde N", N the power of ten. A player who gets
// past the last mark sees the number still, never a crash.
std::string Scientific(float mantissa, float exponent) {
    if (mantissa == 0.0f) return "0";
    const double magnitude = std::fabs(static_cast<double>(mantissa));
    // A whole exponent only adds to the power; a fractional one shifts the leading digits too.
    const double whole = std::floor(static_cast<double>(exponent));
    const double digits = std::log10(magnitude) + 3.0 * (static_cast<double>(exponent) - whole);
    double tens = std::floor(digits);
    double lead = std::round(std::pow(10.0, digits - tens) * 1000.0) / 1000.0;
    if (lead >= 10.0) {
        lead /= 10.0;
        tens += 1.0;
    }
    return fmt::format("{}{:.3f}e{:.0f}", mantissa < 0.0f ? "-" : "", lead, 3.0 * whole + tens);
}

const Conversion kNoMark{};

// Number of decimal digits of the integer part as a 32-bit signed integer: ten for anything that
// does not fit.
int IntegerDigits(float magnitude) {
    if (!(magnitude < 2147483648.0f)) return 10;
    const auto n = static_cast<uint32_t>(magnitude);
    if (n < 10u) return 1;
    if (n < 100u) return 2;
    if (n < 1000u) return 3;
    if (n < 10000u) return 4;
    if (n < 100000u) return 5;
    if (n < 1000000u) return 6;
    if (n < 10000000u) return 7;
    if (n < 100000000u) return 8;
    if (n < 1000000000u) return 9;
    return 10;
}

}  // namespace

void BigNum::LoadData() {
    std::map<int, Conversion> loaded;
    for (const DataTableLine& row : ReadDataTable("Data/count")) {
        try {
            Conversion conversion = ConversionFromJson(row.value);
            loaded[conversion.parm] = conversion;
        } catch (const std::exception& e) {
            throw DataTableError("data table Data/count line " + std::to_string(row.lineNumber) + ": " +
                                 e.what());
        }
    }
    conversionDic = std::move(loaded);
}

Big BigNum::Sort(float value, float weight) {
    // Already in [1, 1000): nothing to scale, only the rounding (and -0 weights become +0).
    if (bignum_detail::InNormalRange(value)) return {ToFloat(SevenDigitsOfNormal(value)), weight + 0.0f};
    // A zero would only count the weight down to zero.
    if (value == 0.0f && weight > 0.0f) weight = 0.0f;
    while (weight > 0.0f && std::fabs(value) < 1.0f) {
        value *= 1000.0f;
        weight -= 1.0f;
    }
    const int power = (IntegerDigits(std::fabs(value)) - 1) / 3;
    value /= kThousands[power];
    return {RoundToKeepDigit(value), weight + static_cast<float>(power)};
}

namespace {

// For two mantissas in [1, 1000), Sort leaves the exponents as they are (-0 aside, which compares
// equal); when those are four or more apart, the larger amount, else nothing.
const Big* LargerFarApart(const Big& left, const Big& right) {
    auto inRange = [](float m) {
        const uint32_t biased = (std::bit_cast<uint32_t>(m) >> 23) & 0xFFu;
        return (biased - 127u <= 9u) & (std::fabs(m) < 1000.0f);
    };
    if (!(inRange(left[0]) & inRange(right[0]))) return nullptr;
    if (std::fabs(left[1] - right[1]) < 4.0f) return nullptr;
    return left[1] > right[1] ? &left : &right;
}

}  // namespace

Big BigNum::AddFull(const Big& left, const Big& right) {
    // Amounts four or more powers of 1000 apart: only the larger one counts, so only it is sorted.
    if (const Big* larger = LargerFarApart(left, right)) {
        const Big sorted = IsSorted(*larger) ? *larger : Sort(*larger);
        return sorted;
    }
    const bool sorted = IsSorted(left) & IsSorted(right);
    const Big a = sorted ? left : Sort(left);
    const Big b = sorted ? right : Sort(right);
    const float gap = std::fabs(a[1] - b[1]);
    if (!(gap < 4.0f)) return a[1] > b[1] ? a : b;
    const float scale = kThousands[static_cast<int>(gap)];
    if (a[1] > b[1]) {
        const float smaller = b[0] / scale;
        return Sort(a[0] + smaller, a[1]);
    }
    if (a[1] < b[1]) {
        const float smaller = a[0] / scale;
        return Sort(b[0] + smaller, b[1]);
    }
    return Sort(a[0] + b[0], b[1]);
}

Big BigNum::Add(const Big& left, float right) {
    return Add(left, Big{right, 0.0f});
}

Big BigNum::SubtractFull(const Big& left, const Big& right) {
    // Amounts four or more powers of 1000 apart: only the larger one counts, so only it is sorted.
    if (const Big* larger = LargerFarApart(left, right)) {
        const Big sorted = IsSorted(*larger) ? *larger : Sort(*larger);
        return larger == &left ? sorted : Big{-sorted[0], sorted[1]};
    }
    const bool sorted = IsSorted(left) & IsSorted(right);
    const Big a = sorted ? left : Sort(left);
    const Big b = sorted ? right : Sort(right);
    const float gap = std::fabs(a[1] - b[1]);
    if (!(gap < 4.0f)) {
        if (a[1] > b[1]) return a;
        return {-b[0], b[1]};
    }
    const float scale = kThousands[static_cast<int>(gap)];
    if (a[1] > b[1]) {
        const float smaller = b[0] / scale;
        return Sort(a[0] - smaller, a[1]);
    }
    if (a[1] < b[1]) {
        const float smaller = a[0] / scale;
        return Sort(smaller - b[0], b[1]);
    }
    // Equal exponents: six more digits keep a small difference between nearly equal amounts.
    const float x = a[0] * 1000000.0f;
    const float y = b[0] * 1000000.0f;
    return Sort(x - y, a[1] - 2.0f);
}

Big BigNum::Subtract(const Big& left, float right) {
    return Subtract(left, Big{right, 0.0f});
}
Big BigNum::Subtract(float left, const Big& right) {
    return Subtract(Big{left, 0.0f}, right);
}

Big BigNum::Multiply(const Big& left, const Big& right) {
    const float x = left[0] * right[0];
    if (x == 0.0f) return {0.0f, 0.0f};
    return Sort(x, left[1] + right[1]);
}

Big BigNum::Multiply(const Big& left, float right) {
    return Multiply(left, Big{right, 0.0f});
}

Big BigNum::Divide(const Big& left, const Big& right) {
    const float gap = left[1] - right[1];
    if (gap < -3.0f || left[0] == 0.0f) return {0.0f, 0.0f};
    Big divisor = right;
    if (gap < 0.0f) {
        const int lift = static_cast<int>(-gap);
        divisor[0] *= kThousands[lift];
        divisor[1] -= static_cast<float>(lift);
    }
    return Sort(left[0] / divisor[0], left[1] - divisor[1]);
}

Big BigNum::Divide(const Big& left, float right) {
    return Divide(left, Big{right, 0.0f});
}
Big BigNum::Divide(float left, const Big& right) {
    return Divide(Big{left, 0.0f}, right);
}

float BigNum::CompareTo(const Big& left, float right) {
    return Subtract(left, right)[0];
}
float BigNum::CompareTo(float left, const Big& right) {
    return Subtract(left, right)[0];
}

Big BigNum::DoubleToArr(double value) {
    if (!std::isfinite(value)) return {static_cast<float>(value), 0.0f};
    // The value as text with six decimals from fifteen significant digits; the position of its
    // decimal point gives the power of one thousand.
    char text[40];
    std::snprintf(text, sizeof(text), "%.14e", std::fabs(value));
    const char* e = text;
    while (*e != 'e') ++e;
    const int exponent = std::atoi(e + 1);
    char digits[15];
    int count = 0;
    for (const char* c = text; c != e; ++c) {
        if (*c != '.') digits[count++] = *c;
    }
    int integerDigits = 1;
    bool zeroText = false;
    if (value == 0.0) {
        zeroText = true;
    } else if (exponent >= 0) {
        integerDigits = exponent + 1;
        // Rounding to six places carries into a new leading digit only after a run of nines.
        const int kept = integerDigits + 6;
        if (kept < count) {
            bool nines = true;
            for (int i = 0; i < kept && nines; ++i) nines = digits[i] == '9';
            if (nines && digits[kept] >= '5') ++integerDigits;
        }
    } else {
        zeroText = exponent < -7 || (exponent == -7 && digits[0] < '5');
    }
    // A minus sign is written only before a text that is not all zeros.
    const int point = integerDigits + (value < 0.0 && !zeroText ? 1 : 0);
    const int k = (point - 1) / 3;
    return {static_cast<float>(value / std::pow(1000.0, k)), static_cast<float>(k)};
}

Big& BigNum::Sqrt(Big& value) {
    float root = std::sqrt(value[0]);
    const float half = value[1] * 0.5f;
    // Rounded down, not toward zero: an odd negative exponent (a value below one) would otherwise
    // come out a thousand times too large.
    const float exponent = std::floor(half);
    if (half != exponent) root *= 31.622776f;
    value = {root, exponent + 0.0f};
    return value;
}

namespace {
bool gScientific = false;
}

void BigNum::UseScientific(bool on) { gScientific = on; }
bool BigNum::UsesScientific() { return gScientific; }

std::string BigNum::Show(const Big& value) {
    // Not a number, or no amount at all: nothing to show rather than "nan" or "inf".
    if (!std::isfinite(value[0]) || !std::isfinite(value[1])) return unknownText;
    if (gScientific && value[1] >= 1.0f) return Scientific(value[0], value[1]);
    const Conversion* found = FindMark(value[1]);
    if (found == nullptr) {
        // Below the first mark it is a fraction of a coin and shows as 0.
        if (!(value[1] < 0.0f && value[1] == std::floor(value[1]))) return Scientific(value[0], value[1]);
        found = &kNoMark;
    }
    const Conversion& conversion = *found;
    if (value[1] > 0.0f) {
        // At most 39 integer digits (a mantissa that was never normalised), a point and three places.
        char text[64];
        const Decimal d = bignum_detail::InNormalRange(value[0]) ? ThreePlacesOfNormal(value[0])
                                                                  : RoundLikeText(value[0], 3);
        char* end = WriteFixed(d, 3, text);
        std::string shown;
        shown.reserve(static_cast<size_t>(end - text) + conversion.mark.size());
        shown.append(text, end);
        shown += conversion.mark;
        return shown;
    }
    // The whole part of the amount itself: a value below one carries a negative exponent and
    // shows as 0, not as its mantissa.
    double whole = std::trunc(static_cast<double>(value[0]) * std::pow(1000.0, value[1]));
    if (whole == 0.0) whole = 0.0;  // no "-0"
    if (std::fabs(whole) < 1e15) {
        const auto n = static_cast<int64_t>(whole);
        Decimal d{n < 0, static_cast<uint64_t>(n < 0 ? -n : n), 0};
        char text[24];
        char* end = WriteFixed(d, 0, text);
        std::string shown;
        shown.reserve(static_cast<size_t>(end - text) + conversion.mark.size());
        shown.append(text, end);
        shown += conversion.mark;
        return shown;
    }
    return fmt::format("{:.0f}", whole) + conversion.mark;
}

std::string BigNum::Show(float value) {
    return Show(Sort(value, 0.0f));
}

Big BigNum::FromArray(const std::vector<float>& values) {
    if (values.size() < 2) {
        throw std::invalid_argument("a big number needs two floats, got " + std::to_string(values.size()));
    }
    return {values[0], values[1]};
}
