#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "core/BigNum.h"
#include "core/DataTable.h"
#include "engine/assets/Resources.h"

namespace {

std::string Text(const Big& b) {
    return "[" + std::to_string(b[0]) + ", " + std::to_string(b[1]) + "]";
}

// Results are rounded to decimal values, so they must be the very floats nearest to those values.
void ExpectBig(const Big& actual, float mantissa, float exponent, const std::string& what) {
    // Plain equality without tolerance: a result one float step away fails. It takes -0 and 0 as
    // equal, so the sign of a zero needs std::signbit.
    EXPECT_EQ(actual[0], mantissa) << what << " gave " << Text(actual);
    EXPECT_EQ(actual[1], exponent) << what << " gave " << Text(actual);
}

// Sort moves factors of one thousand between value and exponent: 1500.5 at 0 becomes 1.5005 at 1,
// and 0.5 at 2 becomes 500 at 1. Going down stops at exponent 0, so 0.0004 at 1 becomes 0.4 and
// stays a fraction. Zero at 3 drops to 0 as well, while zero at -2 keeps its exponent.
TEST(BigNumTest, SortNormalisesAndRounds) {
    struct Case {
        float value, weight;
        float mantissa, exponent;
    } cases[] = {
        {1500.5f, 0, 1.5005f, 1},
        {0.5f, 2, 500, 1},
        {0.0004f, 1, 0.4f, 0},
        {0, 3, 0, 0},
        {0, -2, 0, -2},
        {5e12f, 0, 5000, 3},  // past 32 bits the digit count stays at ten
        {3e9f, 0, 3, 3},
        {2147483520.0f, 0, 2.147484f, 3},  // the largest float below 2^31
        {2.5e15f, 1, 2500000, 4},
        {999.9999f, 0, 999.9999f, 0},
        {-1500.5f, 0, -1.5005f, 1},
        {-0.5f, 1, -500, 0},
        {123.4567891f, 0, 123.4568f, 0},   // seven significant digits
        {0.1234567891f, 0, 0.123457f, 0},  // then six decimals
        {100.03125f, 0, 100.0313f, 0},     // an exact half at the seventh digit goes away from zero
        {-100.03125f, 0, -100.0313f, 0},
        {0.5078125f, 0, 0.507813f, 0},  // an exact half at the sixth decimal likewise
        {5e-7f, 0, 0.000001f, 0},       // 4.99999987e-7: seven digits make it 5e-7, then a half
        {4.9e-7f, 0, 0, 0},
        {-4.9e-7f, 0, 0, 0},
        {1e-30f, 0, 0, 0},
        {1e-7f, 3, 100, 0},
    };
    for (const Case& c : cases) {
        ExpectBig(BigNum::Sort(c.value, c.weight), c.mantissa, c.exponent,
                  "Sort(" + std::to_string(c.value) + ", " + std::to_string(c.weight) + ")");
    }
    // A negative result that rounds to nothing is a plain zero, shown without a sign.
    EXPECT_FALSE(std::signbit(BigNum::Sort(-4.9e-7f, 0)[0]));
}

// The exact decimal text of a float rounded as described: seven significant digits, then `places`
// decimals, each half away from zero, worked on digit strings.
double ReferenceRound(float value, int places) {
    // One digit, the point, 150 decimals and the exponent fit in 200 characters. A float has at
    // most 112 significant decimal digits, so the text is exact and a half is seen as a half.
    char text[200];
    std::snprintf(text, sizeof(text), "%.150e", std::fabs(static_cast<double>(value)));
    std::string digits;
    const char* c = text;
    for (; *c != 'e'; ++c) {
        if (*c != '.') digits += *c;
    }
    int exponent = std::atoi(c + 1);
    if (std::fabs(value) == 0) return 0;
    // Seven significant digits.
    long long seven = std::stoll(digits.substr(0, 7));
    // With exact text the eighth digit alone decides. A carry from 9999999 to 10000000 does no
    // harm, as the result is used as a number, not as seven characters.
    if (digits[7] >= '5') seven += 1;
    int scale = 6 - exponent;  // value ~= seven x 10^-scale
    // Too many decimals: round again, starting from the seven-digit result. For 0.1234567891 the
    // exponent is -1, seven is 1234568 and scale is 7; unit becomes 10, (1234568 + 5) / 10 gives
    // 123457, and scale 6 makes it 0.123457.
    if (scale > places) {
        long long unit = 1;
        for (int i = 0; i < scale - places; ++i) unit *= 10;
        seven = (seven + unit / 2) / unit;
        scale = places;
    }
    std::string decimal = std::to_string(seven) + "e" + std::to_string(-scale);
    const double rounded = std::strtod(decimal.c_str(), nullptr);
    return value < 0 ? -rounded : rounded;
}

TEST(BigNumTest, SortRoundingMatchesDigitByDigitRounding) {
    std::mt19937 random(20240611);
    // The top is 10^2.9999, about 999.8, so no value reaches 1000 and Sort must leave the exponent
    // at 0.
    std::uniform_real_distribution<double> logMagnitude(-8.0, 2.9999);
    for (int i = 0; i < 100000; ++i) {
        float value = static_cast<float>(std::pow(10.0, logMagnitude(random)));
        if (i % 3 == 0) value = -value;
        // Few binary digits make exact halves common.
        if (i % 5 == 0) value = std::ldexp(std::round(std::ldexp(value, 12)), -12);
        const float expected = static_cast<float>(ReferenceRound(value, 6));
        const Big sorted = BigNum::Sort(value, 0);
        ASSERT_EQ(sorted[0], expected == 0 ? 0.0f : expected) << "value " << value;
        ASSERT_EQ(sorted[1], 0);
    }
    // Larger values are first divided by the power of one thousand of their integer digits (ten
    // at most); beyond 10^16 the mantissa keeps more than seven integer digits.
    std::uniform_real_distribution<double> largeMagnitude(3.0, 20.0);
    for (int i = 0; i < 20000; ++i) {
        const float value = static_cast<float>(std::pow(10.0, largeMagnitude(random)));
        const float magnitude = std::fabs(value);
        // Casting a float of 2^31 or more to int is undefined, so such values count as ten digits
        // without the cast.
        const int digits = magnitude >= 2147483648.0f
                               ? 10
                               : static_cast<int>(std::to_string(static_cast<int>(magnitude)).size());
        // 4 to 6 digits give 1, 7 to 9 give 2 and 10 gives 3, so 12345678 is divided by 1000^2.
        const int power = (digits - 1) / 3;
        // Divides in float, so the reference rounds a quotient that is already a float; a double
        // quotient could fall on the other side of a half.
        const float divided = value / static_cast<float>(std::pow(1000.0, power));
        const Big sorted = BigNum::Sort(value, 1);
        ASSERT_EQ(sorted[0], static_cast<float>(ReferenceRound(divided, 6))) << "value " << value;
        ASSERT_EQ(sorted[1], 1 + power) << "value " << value;
    }
}

// Mantissas already in [1, 1000) take a short rounding path in Sort (and so in every operation);
// drawn evenly over their bits (every binade alike) and checked against the digit-string model.
TEST(BigNumTest, SortOfNormalMantissasMatchesDigitByDigitRounding) {
#ifdef NDEBUG
    constexpr int count = 300000;
#else
    constexpr int count = 30000;
#endif
    std::mt19937 random(20270105);
    std::uniform_int_distribution<uint32_t> bits(std::bit_cast<uint32_t>(1.0f), std::bit_cast<uint32_t>(1000.0f) - 1);
    for (int i = 0; i < count; ++i) {
        uint32_t b = bits(random);
        // Few binary digits make exact halves of the sixth decimal common.
        if (i % 4 == 0) b &= ~0xFFFu;
        const float value = i % 2 == 0 ? std::bit_cast<float>(b) : -std::bit_cast<float>(b);
        const Big sorted = BigNum::Sort(value, i % 3 == 0 ? -0.0f : 3.0f);
        ASSERT_EQ(std::bit_cast<uint32_t>(sorted[0]), std::bit_cast<uint32_t>(static_cast<float>(ReferenceRound(value, 6))))
            << "value " << value;
        ASSERT_EQ(std::bit_cast<uint32_t>(sorted[1]), std::bit_cast<uint32_t>(i % 3 == 0 ? 0.0f : 3.0f));
    }
}

// Every float in [1, 1000) of both signs (a sample of them in unoptimised builds): the quick test
// says "sorted" exactly when Sort gives the amount back unchanged, powers of two aside.
TEST(BigNumTest, IsSortedExactlyWhereSortChangesNothing) {
#ifdef NDEBUG
    constexpr uint32_t stride = 1;
#else
    constexpr uint32_t stride = 61;
#endif
    const uint32_t first = std::bit_cast<uint32_t>(1.0f);
    const uint32_t last = std::bit_cast<uint32_t>(1000.0f);
    uint64_t sorted = 0;
    for (uint32_t bits = first; bits < last; bits += stride) {
        for (const float m : {std::bit_cast<float>(bits), -std::bit_cast<float>(bits)}) {
            const Big amount{m, 7.0f};
            const Big again = BigNum::Sort(amount);
            const bool same = std::bit_cast<uint32_t>(again[0]) == std::bit_cast<uint32_t>(m) && again[1] == 7.0f;
            const bool powerOfTwo = (bits & 0x7FFFFFu) == 0;
            if (BigNum::IsSorted(amount)) ++sorted;
            ASSERT_EQ(BigNum::IsSorted(amount), same && !powerOfTwo) << m;
        }
    }
    EXPECT_GT(sorted, 0u);
    for (const Big& never : {Big{0, 0}, Big{0.5f, 1}, Big{1000.0f, 0}, Big{1.5f, -0.0f}, Big{NAN, 0},
                             Big{INFINITY, 0}, Big{1e-40f, 0}})
        EXPECT_FALSE(BigNum::IsSorted(never)) << never[0] << " " << never[1];
}

// The operations as they were first written: both operands normalised, then combined. The quick
// paths must give the same bits for every pair.
Big ReferenceAddOrSubtract(const Big& left, const Big& right, bool subtract) {
    const Big a = BigNum::Sort(left);
    const Big b = BigNum::Sort(right);
    const float gap = std::fabs(a[1] - b[1]);
    const float thousands[] = {1.0f, 1e3f, 1e6f, 1e9f};
    if (!(gap < 4.0f)) {
        if (a[1] > b[1]) return a;
        return subtract ? Big{-b[0], b[1]} : b;
    }
    const float scale = thousands[static_cast<int>(gap)];
    if (a[1] > b[1]) return BigNum::Sort(subtract ? a[0] - b[0] / scale : a[0] + b[0] / scale, a[1]);
    if (a[1] < b[1]) return BigNum::Sort(subtract ? a[0] / scale - b[0] : b[0] + a[0] / scale, b[1]);
    if (!subtract) return BigNum::Sort(a[0] + b[0], b[1]);
    return BigNum::Sort(a[0] * 1000000.0f - b[0] * 1000000.0f, a[1] - 2.0f);
}

bool SameBits(const Big& x, const Big& y) {
    return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y);
}

TEST(BigNumTest, QuickPathsMatchTheFullOperationsOnAMillionPairs) {
    std::mt19937 random(20270104);
    std::uniform_real_distribution<float> mantissa(0.0f, 1000.0f);
    std::uniform_int_distribution<int> exponent(-3, 45);
    std::uniform_int_distribution<int> shape(0, 9);
    auto draw = [&]() -> Big {
        float m = mantissa(random);
        float e = static_cast<float>(exponent(random));
        switch (shape(random)) {
            case 0: return {0.0f, e};                          // zero
            case 1: return {-m, e};                            // raw negative
            case 2: return {m * 1000.0f, e};                   // not normalised
            case 3: return {999.9999f + m * 1e-7f, e};         // rounds across 1000
            case 4: return {m, e + 0.5f};                      // fractional exponent
            case 5: return BigNum::Sort(-m, e);                // sorted negative
            default: return BigNum::Sort(m, e);                // what the game holds
        }
    };
#ifdef NDEBUG
    constexpr int pairs = 1000000;
#else
    constexpr int pairs = 100000;
#endif
    for (int i = 0; i < pairs; ++i) {
        const Big a = draw();
        const Big b = i % 7 == 0 ? Big{a[0] * 1.0000001f, a[1]} : draw();  // near-equal pairs too
        const Big sum = BigNum::Add(a, b);
        const Big difference = BigNum::Subtract(a, b);
        ASSERT_TRUE(SameBits(sum, ReferenceAddOrSubtract(a, b, false))) << a[0] << "e" << a[1] << " + " << b[0] << "e" << b[1];
        ASSERT_TRUE(SameBits(difference, ReferenceAddOrSubtract(a, b, true))) << a[0] << "e" << a[1] << " - " << b[0] << "e" << b[1];
        ASSERT_EQ(std::bit_cast<uint32_t>(BigNum::CompareTo(a, b)), std::bit_cast<uint32_t>(difference[0]));
    }
}

// Subtract can go below exponent 0: 5.5 - 5 is [500, -1]. Equal operands leave zero two exponents
// below their own, but not above 0, so exponent 0 gives -2, 1 gives -1 and 6 gives 0. Divide ends
// at 0 or above in these cases: [3, 2] / [5, 3] is 0.6 at -1, written as 0.0006 at 0.
TEST(BigNumTest, ArithmeticWorkedResults) {
    struct Case {
        const char* what;
        Big result;
        float mantissa, exponent;
    } cases[] = {
        {"Add([1, 2], [1, 1])", BigNum::Add(Big{1, 2}, Big{1, 1}), 1.001f, 2},
        {"Add([2, 5], [3, 1])", BigNum::Add(Big{2, 5}, Big{3, 1}), 2, 5},
        {"Add([3, 1], [2, 5])", BigNum::Add(Big{3, 1}, Big{2, 5}), 2, 5},
        {"Add([999.5, 0], [0.5, 0])", BigNum::Add(Big{999.5f, 0}, Big{0.5f, 0}), 1, 1},
        {"Add([5, 1], 250)", BigNum::Add(Big{5, 1}, 250.0f), 5.25f, 1},
        {"Add([1, 1], [-1, 1])", BigNum::Add(Big{1, 1}, Big{-1, 1}), 0, 0},
        {"Subtract([100, 0], [4, 0])", BigNum::Subtract(Big{100, 0}, Big{4, 0}), 96, 0},
        {"Subtract([100, 0], [100, 0])", BigNum::Subtract(Big{100, 0}, Big{100, 0}), 0, -2},
        {"Subtract([7, 1], [7, 1])", BigNum::Subtract(Big{7, 1}, Big{7, 1}), 0, -1},
        {"Subtract([7, 2], [7, 2])", BigNum::Subtract(Big{7, 2}, Big{7, 2}), 0, 0},
        {"Subtract([7, 6], [7, 6])", BigNum::Subtract(Big{7, 6}, Big{7, 6}), 0, 0},
        {"Subtract([5.5, 0], [5, 0])", BigNum::Subtract(Big{5.5f, 0}, Big{5, 0}), 500, -1},
        {"Subtract([1.5, 3], [1.2, 3])", BigNum::Subtract(Big{1.5f, 3}, Big{1.2f, 3}), 300, 2},
        {"Subtract([1.2, 3], [1.5, 3])", BigNum::Subtract(Big{1.2f, 3}, Big{1.5f, 3}), -300, 2},
        {"Subtract([1, 2], [1, 1])", BigNum::Subtract(Big{1, 2}, Big{1, 1}), 999, 1},
        {"Subtract([1, 1], [1, 2])", BigNum::Subtract(Big{1, 1}, Big{1, 2}), -999, 1},
        {"Subtract([3, 1], [2, 5])", BigNum::Subtract(Big{3, 1}, Big{2, 5}), -2, 5},
        {"Subtract([2, 5], [3, 1])", BigNum::Subtract(Big{2, 5}, Big{3, 1}), 2, 5},
        {"Subtract([3, 1], 1000)", BigNum::Subtract(Big{3, 1}, 1000.0f), 2, 1},
        {"Subtract(1000, [3, 1])", BigNum::Subtract(1000.0f, Big{3, 1}), -2, 1},
        {"Multiply([500, 1], [4, 0])", BigNum::Multiply(Big{500, 1}, Big{4, 0}), 2, 2},
        {"Multiply([500, 1], 0)", BigNum::Multiply(Big{500, 1}, 0.0f), 0, 0},
        {"Multiply([2, 3], [3, 4])", BigNum::Multiply(Big{2, 3}, Big{3, 4}), 6, 7},
        {"Multiply([1500, 1], 1)", BigNum::Multiply(Big{1500, 1}, 1.0f), 1.5f, 2},
        {"Divide([6, 3], [3, 1])", BigNum::Divide(Big{6, 3}, Big{3, 1}), 2, 2},
        {"Divide([3, 2], [5, 3])", BigNum::Divide(Big{3, 2}, Big{5, 3}), 0.0006f, 0},
        {"Divide([3, 2], [5, 4])", BigNum::Divide(Big{3, 2}, Big{5, 4}), 0.000001f, 0},
        {"Divide([3, 2], [5, 5])", BigNum::Divide(Big{3, 2}, Big{5, 5}), 0.000000f, 0},
        {"Divide([3, 2], [5, 6])", BigNum::Divide(Big{3, 2}, Big{5, 6}), 0, 0},
        {"Divide([0, 2], [5, 1])", BigNum::Divide(Big{0, 2}, Big{5, 1}), 0, 0},
        {"Divide([9, 1], 3)", BigNum::Divide(Big{9, 1}, 3.0f), 3, 1},
        {"Divide(1, [4, 0])", BigNum::Divide(1.0f, Big{4, 0}), 0.25f, 0},
        {"Divide([1, 0], [3, 0])", BigNum::Divide(Big{1, 0}, Big{3, 0}), 0.333333f, 0},
    };
    for (const Case& c : cases) ExpectBig(c.result, c.mantissa, c.exponent, c.what);
}

TEST(BigNumTest, OperandsAreLeftUnchanged) {
    // 1500 at exponent 0 is not in Sort's form, so an operation that tidied its argument in place
    // would turn it into [1.5, 1] and be noticed.
    const Big left{1500, 0};
    const Big right{2, 1};
    BigNum::Add(left, right);
    BigNum::Subtract(left, right);
    BigNum::Multiply(left, right);
    BigNum::Divide(left, right);
    EXPECT_EQ(left, (Big{1500, 0}));
    EXPECT_EQ(right, (Big{2, 1}));
}

// Only the sign is checked, not the size of the answer. At equal exponents 1.0000004 against 1 is
// a tie after rounding, while 1.000001 is already greater.
TEST(BigNumTest, CompareToSignsFollowTheRoundedDifference) {
    struct Case {
        Big left, right;
        int sign;
    } cases[] = {
        {{1, 2}, {1, 2}, 0},          {{7, 6}, {7, 6}, 0},
        {{1.5f, 1}, {1500, 0}, 0},     // the same amount written two ways
        {{1.0000004f, 2}, {1, 2}, 0},  // equal after six decimals
        {{1.000001f, 2}, {1, 2}, 1},  {{1, 2}, {1.000001f, 2}, -1},
        {{2, 5}, {999, 4}, 1},        {{999, 4}, {2, 5}, -1},
        {{1, 1}, {1, 5}, -1},  // too small to count, still negative
        {{0, 0}, {0, 0}, 0},          {{-1, 1}, {1, 0}, -1},
    };
    for (const Case& c : cases) {
        const float result = BigNum::CompareTo(c.left, c.right);
        const int sign = result > 0 ? 1 : (result < 0 ? -1 : 0);
        EXPECT_EQ(sign, c.sign) << Text(c.left) << " vs " << Text(c.right) << " gave " << result;
    }
    EXPECT_GT(BigNum::CompareTo(Big{1, 1}, 999.0f), 0);
    EXPECT_LT(BigNum::CompareTo(999.0f, Big{1, 1}), 0);
    EXPECT_EQ(BigNum::CompareTo(1000.0f, Big{1, 1}), 0);
}

// The exponent follows the length of the whole part in the six-decimal text, (characters - 1) / 3:
// 1234.5 has four characters and gets 1, 123456789012 has twelve and gets 3. The mantissa is the
// double divided by that power and cast to float, without Sort's rounding, so 1e-7 is kept.
TEST(BigNumTest, DoubleToArrSplitsAtThePowerOfTheDecimalPoint) {
    struct Case {
        double value;
        float mantissa, exponent;
    } cases[] = {
        {0, 0, 0},
        {5, 5, 0},
        {999, 999, 0},
        {1234.5, static_cast<float>(1234.5 / 1000), 1},
        {999.9999999, static_cast<float>(999.9999999 / 1000), 1},  // its six-decimal text is 1000.000000
        {999.9999994, 999.9999994f, 0},
        {1e15, 1, 5},
        {123456789012.0, static_cast<float>(123456789012.0 / 1e9), 3},
        {0.0000001, 0.0000001f, 0},
        {-5, -5, 0},
        {-123, -0.123f, 1},  // the minus sign counts as a character before the point
        {-99, -99, 0},
        {-0.0000001, -0.0000001f, 0},
    };
    for (const Case& c : cases) {
        ExpectBig(BigNum::DoubleToArr(c.value), c.mantissa, c.exponent,
                  "DoubleToArr(" + std::to_string(c.value) + ")");
    }
}

TEST(BigNumTest, SqrtHalvesTheExponentInPlace) {
    Big even{4, 2};
    Big& same = BigNum::Sqrt(even);
    EXPECT_EQ(&same, &even);
    ExpectBig(even, 2, 1, "Sqrt([4, 2])");

    // An odd exponent leaves one factor of one thousand under the root: 9 x 1000^3 is 9 x 1000 x
    // 1000^2, so the mantissa is 3 times the root of 1000, at exponent 1.
    Big odd{9, 3};
    ExpectBig(BigNum::Sqrt(odd), 3 * 31.622776f, 1, "Sqrt([9, 3])");
    // 0.5 = [500, -1]: its root 0.7071 is [707.1, -1], not [707.1, 0].
    Big belowOne{500, -1};
    ExpectBig(BigNum::Sqrt(belowOne), std::sqrt(500.0f) * 31.622776f, -1, "Sqrt([500, -1])");
    Big negative{-4, 0};
    EXPECT_TRUE(std::isnan(BigNum::Sqrt(negative)[0]));
}

class BigNumMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = BigNum::conversionDic.map();
        BigNum::conversionDic = {{-2, {1, "", -2}}, {-1, {2, "", -1}}, {0, {3, "", 0}},
                                 {1, {4, "K", 1}},  {2, {5, "M", 2}},  {5, {8, "aa", 5}}};
    }
    void TearDown() override { BigNum::conversionDic = saved_; }
    std::map<int, Conversion> saved_;
};

TEST_F(BigNumMarksTest, ShowWritesThreeDecimalsAboveExponentZeroAndTheWholePartOtherwise) {
    struct Case {
        Big value;
        const char* text;
    } cases[] = {
        {{1.5f, 1}, "1.500K"},
        {{999.9f, 0}, "999"},
        {{999.9999f, 2}, "1000.000M"},
        {{1.0005f, 1}, "1.001K"},      // 1.00049996 -> seven digits 1.000500 -> 1.001
        {{1.2344999f, 5}, "1.235aa"},  // 1.23449993 -> 1.234500 -> 1.235
        {{-2.5f, 1}, "-2.500K"},
        {{-0.0001f, 1}, "0.000K"},
        {{0, 0}, "0"},
        {{-7.9f, 0}, "-7"},
        {{0, -2}, "0"},
        {{500, -1}, "0"},  // half a coin is no coin, not 500 of them
    };
    for (const Case& c : cases) EXPECT_EQ(BigNum::Show(c.value), c.text) << Text(c.value);
    EXPECT_EQ(BigNum::Show(1500.5f), "1.501K");  // Sort gives 1.5005, shown rounded at three places
    EXPECT_EQ(BigNum::Show(42.0f), "42");
}

// Shown mantissas in [1, 1000) take a short rounding path: every shown text of a sample drawn
// evenly over their bits matches the digit-string model rounded to three places.
TEST_F(BigNumMarksTest, ShownMantissasMatchDigitByDigitRounding) {
#ifdef NDEBUG
    constexpr int count = 200000;
#else
    constexpr int count = 20000;
#endif
    std::mt19937 random(20270106);
    std::uniform_int_distribution<uint32_t> bits(std::bit_cast<uint32_t>(1.0f), std::bit_cast<uint32_t>(1000.0f) - 1);
    for (int i = 0; i < count; ++i) {
        uint32_t b = bits(random);
        if (i % 4 == 0) b &= ~0x3FFu;  // exact halves of the third decimal
        const float value = i % 2 == 0 ? std::bit_cast<float>(b) : -std::bit_cast<float>(b);
        const float exponent = i % 3 == 0 ? 5.0f : 1.0f;
        char expected[64];
        std::snprintf(expected, sizeof(expected), "%.3f%s", ReferenceRound(value, 3), exponent == 5.0f ? "aa" : "K");
        ASSERT_EQ(BigNum::Show(Big{value, exponent}), expected) << "value " << value;
    }
}

// Show finds its marks by index; a table put in place later is what it shows, never the old one.
TEST_F(BigNumMarksTest, ShowFollowsTheTableItIsGiven) {
    EXPECT_EQ(BigNum::Show(Big{2.0f, 2}), "2.000M");
    BigNum::conversionDic = {{0, {1, "", 0}}, {1, {2, "k", 1}}, {5000, {3, "far", 5000}}};
    EXPECT_EQ(BigNum::Show(Big{2.0f, 1}), "2.000k");
    EXPECT_EQ(BigNum::Show(Big{2.0f, 2}), "2.000e6") << "no mark for 2 any more";
    EXPECT_EQ(BigNum::Show(Big{2.0f, 5000}), "2.000far") << "beyond the index the map still answers";
    EXPECT_EQ(BigNum::conversionDic[1].mark, "k");
    EXPECT_EQ(BigNum::conversionDic[7].mark, "") << "no mark, and nothing added";
    EXPECT_EQ(BigNum::conversionDic.size(), 3u);
    const ConversionTable copy = BigNum::conversionDic;
    BigNum::conversionDic = ConversionTable::Map{};
    EXPECT_EQ(copy[1].mark, "k") << "a copy keeps its own index";
    EXPECT_EQ(BigNum::Show(Big{2.0f, 1}), "2.000e3");
}

// Amounts the marks do not cover, and values no arithmetic should ever show.
TEST_F(BigNumMarksTest, ShowNeverThrowsAndNeverPrintsNanOrInf) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Big value;
        const char* text;
    } cases[] = {
        {{1, 3}, "1.000e9"},              // a gap in the marks
        {{1.5f, 6}, "1.500e18"},          // past the last mark
        {{-2.25f, 6}, "-2.250e18"},
        {{999.9999f, 6}, "1.000e21"},     // rounding carries into the next power
        {{12.5f, 1e9f}, "1.250e3000000001"},
        {{1.5f, 1.5f}, "4.743e4"},        // not a whole exponent: no mark fits
        {{0, 9}, "0"},
        {{7, -5}, "0"},                   // below the first mark: a fraction of a coin
        {{7, -1e38f}, "0"},
        {{nan, 1}, "--"},
        {{inf, 1}, "--"},
        {{-inf, 0}, "--"},
        {{1, nan}, "--"},
        {{1, inf}, "--"},
        {{1, -inf}, "--"},
    };
    for (const Case& c : cases) EXPECT_EQ(BigNum::Show(c.value), c.text) << Text(c.value);
    EXPECT_EQ(BigNum::Show(nan), "--");
}

TEST(BigNumTest, FromArrayNeedsTwoFloats) {
    EXPECT_EQ(BigNum::FromArray({1.5f, 2}), (Big{1.5f, 2}));
    EXPECT_THROW(BigNum::FromArray({0}), std::invalid_argument);
    EXPECT_EQ(BigNum::ToArray(Big{3, 4}), (std::vector<float>{3, 4}));
}

TEST(BigNumTest, ShippedCountTableMarksEveryExponent) {
    BigNum::LoadData();
    for (int e = -2; e <= 100; ++e) ASSERT_EQ(BigNum::conversionDic.count(e), 1u) << "exponent " << e;
    for (int e = -2; e <= 0; ++e) EXPECT_EQ(BigNum::conversionDic[e].mark, "");
    EXPECT_EQ(BigNum::conversionDic[1].mark, "K");
    EXPECT_EQ(BigNum::conversionDic[4].mark, "T");
    EXPECT_EQ(BigNum::conversionDic[5].mark, "aa");
    EXPECT_EQ(BigNum::conversionDic[30].mark, "az");
    EXPECT_EQ(BigNum::conversionDic[31].mark, "ba");
    std::set<std::string> seen;
    for (const auto& [parm, conversion] : BigNum::conversionDic) {
        EXPECT_EQ(parm, conversion.parm);
        if (parm > 0) {
            EXPECT_TRUE(seen.insert(conversion.mark).second) << "mark repeated: " << conversion.mark;
        }
    }
    EXPECT_EQ(BigNum::Show(Big{12.5f, 31}), "12.500ba");
    EXPECT_EQ(BigNum::Show(Big{12.5f, 680}), "12.500zz");
    EXPECT_EQ(BigNum::Show(Big{12.5f, 681}), "1.250e2044");  // past the last mark
}

TEST(BigNumTest, LoadDataNamesTheBadLine) {
    const std::string previous = engine::Resources::Root();
    const auto dir = std::filesystem::temp_directory_path() / ("tycoon_count_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "data");
    std::ofstream(dir / "data" / "count.txt")
        << "[\n{\"id\": 1, \"mark\": \"K\", \"parm\": 1},\n{\"id\": 2, \"parm\": 2}\n]\n";
    engine::Resources::SetRoot(dir.string());
    const auto saved = BigNum::conversionDic;
    try {
        BigNum::LoadData();
        ADD_FAILURE() << "a row without its mark must not load";
    } catch (const DataTableError& e) {
        EXPECT_NE(std::string(e.what()).find("Data/count line 3"), std::string::npos) << e.what();
    }
    EXPECT_EQ(BigNum::conversionDic.size(), saved.size()) << "a failed load keeps the marks it had";
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(dir);
}

}  // namespace
