#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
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

// The unit marks by exponent: read like a map, replaced only as a whole (by assignment), so the
// index Show looks its marks up in is rebuilt with every change and always in step with the map.
class ConversionTable {
public:
    using Map = std::map<int, Conversion>;
    ConversionTable() = default;
    ConversionTable(const ConversionTable& other) : map_(other.map_) { Reindex(); }
    ConversionTable& operator=(const ConversionTable& other) { return *this = other.map_; }
    ConversionTable& operator=(Map map) {
        map_ = std::move(map);
        Reindex();
        return *this;
    }
    const Map& map() const { return map_; }

    bool empty() const { return map_.empty(); }
    size_t size() const { return map_.size(); }
    size_t count(int parm) const { return map_.count(parm); }
    Map::const_iterator begin() const { return map_.begin(); }
    Map::const_iterator end() const { return map_.end(); }
    Map::const_iterator find(int parm) const { return map_.find(parm); }
    // The mark of an exponent; an empty one (no mark) when the table has none.
    const Conversion& operator[](int parm) const;
    // The mark of an exponent, or null: an index lookup for the exponents the game reaches.
    const Conversion* Find(int parm) const {
        const int64_t at = static_cast<int64_t>(parm) - kFirst;
        if (at >= 0 && at < static_cast<int64_t>(index_.size())) return index_[static_cast<size_t>(at)];
        const auto it = map_.find(parm);
        return it == map_.end() ? nullptr : &it->second;
    }

private:
    // Exponents from kFirst to kFirst + kIndexed - 1 are looked up by index, others in the map.
    static constexpr int kFirst = -64;
    static constexpr int kIndexed = 1024;
    void Reindex();
    Map map_;
    std::vector<const Conversion*> index_;
};

// Arithmetic on big numbers, all in single precision; every result is normalised and its
// mantissa rounded to six decimals, so what the player sees is stable and comparisons are made
// on rounded values.
class BigNum {
public:
    static constexpr int keepDigit = 6;
    static ConversionTable conversionDic;

    static void LoadData();  // reads "Data/count" into conversionDic

    static Big Sort(float value, float weight);
    static Big Sort(const Big& big) { return Sort(big[0], big[1]); }
    // True only when Sort would give the amount back bit for bit (mantissa in [1, 1000), already
    // rounded): Add and Subtract then skip normalising their operands. False may still be sorted.
    static bool IsSorted(const Big& big);

    static inline Big Add(const Big& left, const Big& right);
    static Big Add(const Big& left, float right);
    static inline Big Subtract(const Big& left, const Big& right);
    static Big Subtract(const Big& left, float right);
    static Big Subtract(float left, const Big& right);
    static Big Multiply(const Big& left, const Big& right);
    static Big Multiply(const Big& left, float right);
    static Big Divide(const Big& left, const Big& right);
    static Big Divide(const Big& left, float right);
    static Big Divide(float left, const Big& right);
    // Sign of left - right (> 0: left larger, 0: equal after rounding, < 0: left smaller).
    static inline float CompareTo(const Big& left, const Big& right);
    static float CompareTo(const Big& left, float right);
    static float CompareTo(float left, const Big& right);
    static Big DoubleToArr(double value);
    // Writes the root into `value` and returns it.
    static Big& Sqrt(Big& value);
    // The amount with its unit mark; past the last mark (or at a fractional exponent) in
    // scientific form ("1.234e2043"); "--" for NaN or infinite values.
    static std::string Show(const Big& value);
    // The number style the player chose: unit marks (the default) or, from a thousand up,
    // scientific form everywhere ("1.234e45").
    static void UseScientific(bool on);
    static bool UsesScientific();
    static constexpr const char* unknownText = "--";
    static std::string Show(float value);

    // A stored float array as a big number; a shorter array is a programming error (throws).
    static Big FromArray(const std::vector<float>& values);
    static std::vector<float> ToArray(const Big& value) { return {value[0], value[1]}; }

private:
    // The whole operations; the inline ones below answer the common cases first.
    static Big AddFull(const Big& left, const Big& right);
    static Big SubtractFull(const Big& left, const Big& right);
};

// The short paths, inline: two amounts in normal form four or more powers of 1000 apart add,
// subtract and compare to the larger one alone (the smaller is below its sixth decimal), which is
// most of the sums a running game makes. Anything else goes to the whole operation.
namespace bignum_detail {

inline constexpr uint64_t kPow5[] = {1ull, 5ull, 25ull, 125ull, 625ull, 3125ull, 15625ull, 78125ull};
inline constexpr uint64_t kPow10[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull};

// A mantissa in [1, 1000): Sort keeps its exponent as it is.
inline bool InNormalRange(float m) {
    const uint32_t biased = (std::bit_cast<uint32_t>(m) >> 23) & 0xFFu;
    return (biased - 127u <= 9u) & (std::fabs(m) < 1000.0f);
}

// Both mantissas in [1, 1000) and the exponents four or more apart (or not comparable).
inline bool FarApart(const Big& left, const Big& right) {
    return InNormalRange(left[0]) & InNormalRange(right[0]) & !(std::fabs(left[1] - right[1]) < 4.0f);
}

}  // namespace bignum_detail

// True when Sort would hand the amount back bit for bit: a mantissa in [1, 1000) that already
// holds what the six-decimal rounding gives, and an exponent other than -0 (Sort adds +0 to it).
// Amounts the game holds are kept so, which lets the operations skip normalising them.
inline bool BigNum::IsSorted(const Big& big) {
    using namespace bignum_detail;
    const uint32_t bits = std::bit_cast<uint32_t>(big[0]);
    const uint32_t biased = (bits >> 23) & 0xFFu;
    const float magnitude = std::fabs(big[0]);
    const uint64_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;
    // In [1, 1000), not a power of two (those have a narrower gap below them), exponent not -0.
    // Written without branches: the operands of a running game are anything but predictable.
    const bool plain = (biased - 127u <= 9u) & (magnitude < 1000.0f) & (mantissa != 0x800000u) &
                       (std::bit_cast<uint32_t>(big[1]) != 0x80000000u);
    const int binaryExponent = static_cast<int>(biased) - 150;  // -23 .. -14 when plain
    const int scale = 6 - static_cast<int>(magnitude >= 10.0f) - static_cast<int>(magnitude >= 100.0f);
    // Seven significant digits, the last rounded half up: |value| x 10^scale, an exact product.
    const uint64_t scaled = mantissa * kPow5[scale];
    const int drop = (-(binaryExponent + scale)) & 63;  // 8 .. 17 when plain
    const uint64_t digits = (scaled >> drop) + ((scaled >> ((drop - 1) & 63)) & 1u);
    // The mantissa is unchanged when digits / 10^scale rounds back to it: when it lies within half
    // a step of the float either side (a tie goes to the even one). Compared exactly in integers.
    const int64_t point = static_cast<int64_t>(digits << ((1 - binaryExponent) & 63));
    const int64_t step = static_cast<int64_t>(kPow10[scale]);
    const int64_t off = point - 2 * static_cast<int64_t>(mantissa) * step;
    const int64_t distance = off < 0 ? -off : off;
    const bool inside = distance < step;
    const bool tie = (distance == step) & ((mantissa & 1u) == 0);
    return plain & (inside | tie);
}

inline Big BigNum::Add(const Big& left, const Big& right) {
    if (bignum_detail::FarApart(left, right)) {
        const Big& larger = left[1] > right[1] ? left : right;
        if (IsSorted(larger)) return larger;
    }
    return AddFull(left, right);
}

inline Big BigNum::Subtract(const Big& left, const Big& right) {
    if (bignum_detail::FarApart(left, right)) {
        if (left[1] > right[1]) {
            if (IsSorted(left)) return left;
        } else if (IsSorted(right)) {
            return {-right[0], right[1]};
        }
    }
    return SubtractFull(left, right);
}

inline float BigNum::CompareTo(const Big& left, const Big& right) {
    if (bignum_detail::FarApart(left, right)) {
        if (left[1] > right[1]) {
            if (IsSorted(left)) return left[0];
        } else if (IsSorted(right)) {
            return -right[0];
        }
    }
    return SubtractFull(left, right)[0];
}
