#pragma once

#include <string>

#include "core/BigNum.h"

// Checked reads of the save for the renown screens: a value a damaged or hand-edited save holds
// out of range never reaches the arithmetic or the screen.
class SavedValues {
public:
    // The big number under key when it is finite, not negative and of a sane exponent; else the
    // fallback. Returned normalised.
    static Big ReadBig(const std::string& key, const Big& fallback);
    // The int under key clamped to [low, high]; the fallback when the key is absent.
    static int ReadInt(const std::string& key, int low, int high, int fallback);
    // True when a big number read from anywhere is one the game can show and compare.
    static bool Sane(const Big& value);

    static constexpr float maxExponent = 100000.0f;
};
