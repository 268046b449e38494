/*
 * Turns typed values into named entries of the preference store and back. Each entry name is the
 * project prefix, the caller's key and, for bools, arrays and vectors, a type suffix, with an
 * index or axis letter for the parts; the first-run flag alone skips the prefix. Writers and
 * readers must build identical names, since the name is the link between them. The state held here
 * is the project code and one shared name buffer, so the code has to be set before the first
 * prefixed access.
 */
#include "core/LocalData.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/Blanks.h"
#include "engine/prefs/PrefStore.h"

using engine::PrefStore;

ProjectCode LocalData::code = ProjectCode::Project_x;

namespace {

// Folds ASCII letters by hand, so the result does not depend on the process locale.
bool EqualsIgnoreCase(const std::string& a, const char* b) {
    const std::string other(b);
    if (a.size() != other.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y =
            (other[i] >= 'A' && other[i] <= 'Z') ? static_cast<char>(other[i] - 'A' + 'a') : other[i];
        if (x != y) return false;
    }
    return true;
}

// Canonical decimal text of an integer written as optional sign and digits, blanks around it
// allowed; nullopt when it is anything else.
std::optional<std::string> CanonicalInteger(const std::string& text) {
    const std::string t = TrimBlanks(text);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    // Nothing is left after the optional sign, as with "", "+" or "-", so there is no number.
    if (i == t.size()) return std::nullopt;
    for (size_t j = i; j < t.size(); ++j)
        if (t[j] < '0' || t[j] > '9') return std::nullopt;
    // For "-007" the digits start at 1 and the first non-zero is at 3, giving "-7". A text of
    // zeros alone, "-0" included, becomes "0" without a sign.
    const size_t firstNonZero = t.find_first_not_of('0', i);
    if (firstNonZero == std::string::npos) return std::string("0");
    return (negative ? "-" : "") + t.substr(firstNonZero);
}

// How many elements the length entry of an array promises (0 when missing or not positive).
int StoredLength(const std::string& lengthKey) {
    // The upper bound also limits the vector a reader allocates from a damaged length entry.
    return std::clamp(PrefStore::GetInt(lengthKey), 0, LocalData::maxArrayLength);
}

// The full entry name prefix + key (+ suffix, + index) in one reused buffer: the game writes its
// gold and timers many times a second, and building names must not allocate every time. The
// result is valid until the next call.
const std::string& Key(const std::string& key, const char* suffix = nullptr, int index = -1) {
    static std::string buffer = [] {
        std::string b;
        b.reserve(128);
        return b;
    }();
    buffer = LocalData::Prefix();
    buffer += key;
    if (suffix) buffer += suffix;
    if (index >= 0) {
        // Twelve places are enough for the ten digits of the largest int. Digits come out lowest
        // first, so 120 is stored as 0, 2, 1 and then appended backwards.
        char digits[12];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + index % 10);
            index /= 10;
        } while (index > 0);
        while (n > 0) buffer += digits[--n];
    }
    return buffer;
}

}  // namespace

void LocalData::InitProjectCode(ProjectCode projectCode) {
    code = projectCode;
}

std::string LocalData::Prefix() {
    switch (code) {
        case ProjectCode::Project_x:
            return "Project_x";
        case ProjectCode::Project_y:
            return "Project_y";
        case ProjectCode::Project_z:
            return "Project_z";
    }
    // Reached when code holds a number outside the enum, for instance after a cast.
    throw std::logic_error("LocalData: unknown project code");
}

// Looks at the bare name without a type suffix. It therefore finds strings, floats, ints and big
// integers, but not a bool, array or vector saved under the same key.
bool LocalData::HasKey(const std::string& key) {
    return PrefStore::HasKey(Key(key));
}

// Removes the unsuffixed entry alone; a bool, array or vector under this key stays in the store.
void LocalData::DeleteKey(const std::string& key) {
    PrefStore::DeleteKey(Prefix() + key);
}

void LocalData::SetBool(const std::string& key, bool value) {
    PrefStore::SetString(Key(key, "Bool"), value ? "True" : "False");
}

bool LocalData::GetBool(const std::string& key) {
    // Whatever does not read as "true", in any letter case and with blanks trimmed, counts as
    // false.
    return EqualsIgnoreCase(TrimBlanks(PrefStore::GetString(Key(key, "Bool"))), "true");
}

// Strings, floats, ints and big integers share one unsuffixed name per key, so a key must keep to
// one of these types.
void LocalData::SetString(const std::string& key, const std::string& value) {
    PrefStore::SetString(Key(key), value);
}
std::string LocalData::GetString(const std::string& key) {
    return PrefStore::GetString(Key(key));
}

void LocalData::SetFloat(const std::string& key, float value) {
    PrefStore::SetFloat(Key(key), value);
}
float LocalData::GetFloat(const std::string& key) {
    return PrefStore::GetFloat(Key(key));
}

void LocalData::SetInt(const std::string& key, int value) {
    PrefStore::SetInt(Key(key), value);
}
int LocalData::GetInt(const std::string& key) {
    return PrefStore::GetInt(Key(key));
}

void LocalData::SetBigInt(const std::string& key, const std::string& decimal) {
    const std::optional<std::string> canonical = CanonicalInteger(decimal);
    // The check comes before the write, so a rejected text leaves the stored value as it was.
    if (!canonical) throw std::invalid_argument("LocalData::SetBigInt: not an integer: \"" + decimal + "\"");
    PrefStore::SetString(Prefix() + key, *canonical);
}

std::string LocalData::GetBigInt(const std::string& key) {
    return CanonicalInteger(PrefStore::GetString(Prefix() + key)).value_or("0");
}

// Arrays: the elements, then the length. Entries past a shorter new length stay behind; every
// read is bounded by the length, so they are never seen.
void LocalData::SetIntArray(const std::string& key, const std::vector<int>& values) {
    const std::string base = Prefix() + key + "IntArray";
    for (size_t i = 0; i < values.size(); ++i) PrefStore::SetInt(base + std::to_string(i), values[i]);
    PrefStore::SetInt(base, static_cast<int>(values.size()));
}

std::vector<int> LocalData::GetIntArray(const std::string& key) {
    const std::string base = Prefix() + key + "IntArray";
    const int length = StoredLength(base);
    // Gives one element instead of none, so callers can read index 0. An array saved empty comes
    // back as {0}.
    if (length == 0) return {0};
    std::vector<int> out(length);
    for (int i = 0; i < length; ++i) out[i] = PrefStore::GetInt(base + std::to_string(i));
    return out;
}

void LocalData::SetFloatArray(const std::string& key, const std::vector<float>& values) {
    for (size_t i = 0; i < values.size(); ++i)
        PrefStore::SetFloat(Key(key, "FloatArray", static_cast<int>(i)), values[i]);
    // For key "gold" this length sits under "Project_xgoldFloatArray" and the elements under the
    // same name followed by 0, 1 and so on.
    PrefStore::SetInt(Key(key, "FloatArray"), static_cast<int>(values.size()));
}

// Same layout as the vector overload with length 2, so GetFloatArray reads either one. Writing the
// pair out directly needs no vector.
void LocalData::SetFloatArray(const std::string& key, const std::array<float, 2>& big) {
    PrefStore::SetFloat(Key(key, "FloatArray", 0), big[0]);
    PrefStore::SetFloat(Key(key, "FloatArray", 1), big[1]);
    PrefStore::SetInt(Key(key, "FloatArray"), 2);
}

std::vector<float> LocalData::GetFloatArray(const std::string& key) {
    // StoredLength is done with the shared name buffer before the loop below calls Key again and
    // overwrites it.
    const int length = StoredLength(Key(key, "FloatArray"));
    if (length == 0) return {0.0f};
    std::vector<float> out(length);
    for (int i = 0; i < length; ++i) out[i] = PrefStore::GetFloat(Key(key, "FloatArray", i));
    return out;
}

void LocalData::SetStringArray(const std::string& key, const std::vector<std::string>& values) {
    const std::string base = Prefix() + key + "StringArray";
    for (size_t i = 0; i < values.size(); ++i) PrefStore::SetString(base + std::to_string(i), values[i]);
    PrefStore::SetInt(base, static_cast<int>(values.size()));
}

std::vector<std::string> LocalData::GetStringArray(const std::string& key) {
    const std::string base = Prefix() + key + "StringArray";
    const int length = StoredLength(base);
    if (length == 0) return {std::string()};
    std::vector<std::string> out(length);
    for (int i = 0; i < length; ++i) out[i] = PrefStore::GetString(base + std::to_string(i));
    return out;
}

void LocalData::SetFirstGame(int value) {
    // Without the prefix the flag is common to all project codes: switching code does not bring
    // back the first run.
    PrefStore::SetInt(firstGameKey, value);
}
int LocalData::GetFirstGame() {
    return PrefStore::GetInt(firstGameKey);
}
bool LocalData::HasFirstGame() {
    return PrefStore::HasKey(firstGameKey);
}

void LocalData::SetVector2(const std::string& key, Vector2 v) {
    const std::string base = Prefix() + key + "Vector2";
    PrefStore::SetFloat(base + "X", v.x);
    PrefStore::SetFloat(base + "Y", v.y);
}

// Each axis is an entry of its own and is read separately. The "Vector2" suffix keeps it apart
// from a Vector3 saved under the same key.
Vector2 LocalData::GetVector2(const std::string& key) {
    const std::string base = Prefix() + key + "Vector2";
    return {PrefStore::GetFloat(base + "X"), PrefStore::GetFloat(base + "Y")};
}

void LocalData::SetVector3(const std::string& key, Vector3 v) {
    const std::string base = Prefix() + key + "Vector3";
    PrefStore::SetFloat(base + "X", v.x);
    PrefStore::SetFloat(base + "Y", v.y);
    PrefStore::SetFloat(base + "Z", v.z);
}

Vector3 LocalData::GetVector3(const std::string& key) {
    const std::string base = Prefix() + key + "Vector3";
    return {PrefStore::GetFloat(base + "X"), PrefStore::GetFloat(base + "Y"),
            PrefStore::GetFloat(base + "Z")};
}

void LocalData::SetQuaternion(const std::string& key, Quaternion q) {
    const std::string base = Prefix() + key + "Quaternion";
    PrefStore::SetFloat(base + "X", q.x);
    PrefStore::SetFloat(base + "Y", q.y);
    PrefStore::SetFloat(base + "Z", q.z);
    PrefStore::SetFloat(base + "W", q.w);
}

Quaternion LocalData::GetQuaternion(const std::string& key) {
    const std::string base = Prefix() + key + "Quaternion";
    return {PrefStore::GetFloat(base + "X"), PrefStore::GetFloat(base + "Y"), PrefStore::GetFloat(base + "Z"),
            PrefStore::GetFloat(base + "W")};
}
