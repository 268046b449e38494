#pragma once

#include <string>

#include "core/BigNum.h"

// Every value the game reads back from the save goes through one of these: a value outside its
// range (a damaged or hand-edited save, NaN, infinities, wrapped counters) is replaced by its
// first-run value, written back and logged, and never reaches the arithmetic or the screen. A
// missing entry gives the first-run value quietly.
class SavedValues {
public:
    // Exponents a saved amount may carry: from the smallest unit mark to far past the last one
    // (a float counts whole numbers exactly well beyond this).
    static constexpr float minExponent = -2.0f;
    static constexpr float maxExponent = 100000.0f;

    static int ReadSavedInt(const std::string& key, int firstRun, int min, int max);
    static float ReadSavedFloat(const std::string& key, float firstRun, float min, float max);
    // A big number stored as a float array: finite, a whole exponent within the bounds above,
    // not negative unless `allowNegative`; returned normalised.
    static Big ReadSavedBig(const std::string& key, const Big& firstRun, bool allowNegative = false);
    static bool IsSoundBig(const Big& value, bool allowNegative);

    // Levels and counters stop at the ends of an int instead of wrapping round.
    static int SaturatingAdd(int value, long long add);
};
