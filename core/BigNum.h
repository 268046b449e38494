#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

// A big number: [mantissa, exponent], value = mantissa x 1000^exponent, both single precision.
using Big = std::array<float, 2>;

// One unit mark of "Data/count": the mark shown after a mantissa of exponent `parm`.
struct Conversion {
    int id = 0;
    std::string mark;
    int parm = 0;
};

// Arithmetic on big numbers, all in single precision; every result is normalised and its
// mantissa rounded to six decimals, so what the player sees is stable and comparisons are made
// on rounded values.
class BigNum {
public:
    static constexpr int keepDigit = 6;
    static std::map<int, Conversion> conversionDic;

    static void LoadData();  // reads "Data/count" into conversionDic

    static Big Sort(float value, float weight);
    static Big Sort(const Big& big) { return Sort(big[0], big[1]); }
    // True only when Sort would give the amount back bit for bit (mantissa in [1, 1000), already
    // rounded): Add and Subtract then skip normalising their operands. False may still be sorted.
    static bool IsSorted(const Big& big);

    static Big Add(const Big& left, const Big& right);
    static Big Add(const Big& left, float right);
    static Big Subtract(const Big& left, const Big& right);
    static Big Subtract(const Big& left, float right);
    static Big Subtract(float left, const Big& right);
    static Big Multiply(const Big& left, const Big& right);
    static Big Multiply(const Big& left, float right);
    static Big Divide(const Big& left, const Big& right);
    static Big Divide(const Big& left, float right);
    static Big Divide(float left, const Big& right);
    // Sign of left - right (> 0: left larger, 0: equal after rounding, < 0: left smaller).
    static float CompareTo(const Big& left, const Big& right);
    static float CompareTo(const Big& left, float right);
    static float CompareTo(float left, const Big& right);
    static Big DoubleToArr(double value);
    // Writes the root into `value` and returns it.
    static Big& Sqrt(Big& value);
    // The amount with its unit mark; past the last mark (or at a fractional exponent) in
    // scientific form ("1.234e2043"); "--" for NaN or infinite values.
    static std::string Show(const Big& value);
    static constexpr const char* unknownText = "--";
    static std::string Show(float value);

    // A stored float array as a big number; a shorter array is a programming error (throws).
    static Big FromArray(const std::vector<float>& values);
    static std::vector<float> ToArray(const Big& value) { return {value[0], value[1]}; }
};
