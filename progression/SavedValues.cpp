/*
 * Reads big numbers and ints from the save, replacing or clamping values that would break later
 * arithmetic.
 */
#include "progression/SavedValues.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/LocalData.h"

bool SavedValues::Sane(const Big& value) {
    // An infinity or NaN fails here, and so does a fractional exponent such as 2.5.
    return std::isfinite(value[0]) && std::isfinite(value[1]) && value[0] >= 0.0f && value[1] >= 0.0f &&
           value[1] <= maxExponent && value[1] == std::floor(value[1]);
}

Big SavedValues::ReadBig(const std::string& key, const Big& fallback) {
    const std::vector<float> values = LocalData::GetFloatArray(key);
    // A missing or short array has no exponent to read.
    if (values.size() < 2) return fallback;
    const Big value{values[0], values[1]};
    if (!Sane(value)) return fallback;
    return BigNum::Sort(value);
}

int SavedValues::ReadInt(const std::string& key, int low, int high, int fallback) {
    if (!LocalData::HasKey(key)) return fallback;
    return std::clamp(LocalData::GetInt(key), low, high);
}
