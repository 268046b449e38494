/*
 * Reads numbers back from LocalData and tests them before handing them on. The three readers
 * follow one path: a missing key returns the first-run value without writing anything, a value
 * that passes is returned, and one that fails is logged through Replaced and overwritten, so the
 * next read finds the replacement. The first-run value itself is not tested, so callers must pass
 * one inside the range. SaturatingAdd stands apart and touches no storage.
 */
#include "core/SavedValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/LocalData.h"
#include "engine/Log.h"

namespace {

void Replaced(const std::string& key, const std::string& held) {
    engine::Log::Error(fmt::format("save: \"{}{}\" held {}, outside its range; its first-run value is used",
                                   LocalData::Prefix(), key, held));
}

}  // namespace

int SavedValues::ReadSavedInt(const std::string& key, int firstRun, int min, int max) {
    if (!LocalData::HasKey(key)) return firstRun;
    const int value = LocalData::GetInt(key);
    if (value >= min && value <= max) return value;
    Replaced(key, std::to_string(value));
    LocalData::SetInt(key, firstRun);
    return firstRun;
}

float SavedValues::ReadSavedFloat(const std::string& key, float firstRun, float min, float max) {
    if (!LocalData::HasKey(key)) return firstRun;
    const float value = LocalData::GetFloat(key);
    if (value >= min && value <= max) return value;  // false for NaN
    Replaced(key, fmt::format("{}", value));
    LocalData::SetFloat(key, firstRun);
    return firstRun;
}

bool SavedValues::IsSoundBig(const Big& value, bool allowNegative) {
    const float m = value[0], e = value[1];
    if (!std::isfinite(m) || !std::isfinite(e) || e != std::floor(e)) return false;
    if (!allowNegative && m < 0.0f) return false;
    // One normalising step takes a mantissa up to a billion; beyond, it is no amount we wrote.
    if (!(std::fabs(m) < 1e9f) || e < minExponent || e > maxExponent) return false;
    // Normalising can move the exponent, so the bounds are tested again on the sorted form.
    const Big sorted = BigNum::Sort(value);
    return std::isfinite(sorted[0]) && sorted[1] >= minExponent && sorted[1] <= maxExponent;
}

Big SavedValues::ReadSavedBig(const std::string& key, const Big& firstRun, bool allowNegative) {
    // Presence is asked under the key with "FloatArray" appended, while GetFloatArray and
    // SetFloatArray take the bare key.
    if (!LocalData::HasKey(key + "FloatArray")) return firstRun;
    const std::vector<float> values = LocalData::GetFloatArray(key);
    if (values.size() >= 2 && IsSoundBig({values[0], values[1]}, allowNegative))
        return BigNum::Sort(values[0], values[1]);
    std::string held;
    // The log line shows at most four elements, so a damaged, very long array cannot flood it.
    for (size_t i = 0; i < values.size() && i < 4; ++i) held += (i ? ", " : "") + fmt::format("{}", values[i]);
    Replaced(key, "[" + held + (values.size() > 4 ? ", ..." : "") + "]");
    LocalData::SetFloatArray(key, firstRun);
    return firstRun;
}

int SavedValues::SaturatingAdd(int value, long long add) {
    // The addend is narrowed first so that the 64-bit sum cannot overflow. For value 2147483600
    // and add 100 the sum is 2147483700, which the second clamp brings down to 2147483647.
    const long long sum = static_cast<long long>(value) + std::clamp(add, static_cast<long long>(INT_MIN) * 2,
                                                                     static_cast<long long>(INT_MAX) * 2);
    return static_cast<int>(std::clamp(sum, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}
