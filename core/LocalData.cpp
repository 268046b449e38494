#include "core/LocalData.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/prefs/PrefStore.h"

using engine::PrefStore;

ProjectCode LocalData::code = ProjectCode::Project_x;

namespace {

constexpr const char* kBlanks = " \t\n\r\f\v";

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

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
    const std::string t = Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    if (i == t.size()) return std::nullopt;
    for (size_t j = i; j < t.size(); ++j)
        if (t[j] < '0' || t[j] > '9') return std::nullopt;
    const size_t firstNonZero = t.find_first_not_of('0', i);
    if (firstNonZero == std::string::npos) return std::string("0");
    return (negative ? "-" : "") + t.substr(firstNonZero);
}

// How many elements the length entry of an array promises (0 when missing or not positive).
int StoredLength(const std::string& lengthKey) {
    return std::clamp(PrefStore::GetInt(lengthKey), 0, LocalData::maxArrayLength);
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
    throw std::logic_error("LocalData: unknown project code");
}

bool LocalData::HasKey(const std::string& key) {
    return PrefStore::HasKey(Prefix() + key);
}

void LocalData::DeleteKey(const std::string& key) {
    PrefStore::DeleteKey(Prefix() + key);
}

void LocalData::SetBool(const std::string& key, bool value) {
    PrefStore::SetString(Prefix() + key + "Bool", value ? "True" : "False");
}

bool LocalData::GetBool(const std::string& key) {
    return EqualsIgnoreCase(Trim(PrefStore::GetString(Prefix() + key + "Bool")), "true");
}

void LocalData::SetString(const std::string& key, const std::string& value) {
    PrefStore::SetString(Prefix() + key, value);
}
std::string LocalData::GetString(const std::string& key) {
    return PrefStore::GetString(Prefix() + key);
}

void LocalData::SetFloat(const std::string& key, float value) {
    PrefStore::SetFloat(Prefix() + key, value);
}
float LocalData::GetFloat(const std::string& key) {
    return PrefStore::GetFloat(Prefix() + key);
}

void LocalData::SetInt(const std::string& key, int value) {
    PrefStore::SetInt(Prefix() + key, value);
}
int LocalData::GetInt(const std::string& key) {
    return PrefStore::GetInt(Prefix() + key);
}

void LocalData::SetBigInt(const std::string& key, const std::string& decimal) {
    const std::optional<std::string> canonical = CanonicalInteger(decimal);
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
    if (length == 0) return {0};
    std::vector<int> out(length);
    for (int i = 0; i < length; ++i) out[i] = PrefStore::GetInt(base + std::to_string(i));
    return out;
}

void LocalData::SetFloatArray(const std::string& key, const std::vector<float>& values) {
    const std::string base = Prefix() + key + "FloatArray";
    for (size_t i = 0; i < values.size(); ++i) PrefStore::SetFloat(base + std::to_string(i), values[i]);
    PrefStore::SetInt(base, static_cast<int>(values.size()));
}

void LocalData::SetFloatArray(const std::string& key, const std::array<float, 2>& big) {
    SetFloatArray(key, std::vector<float>(big.begin(), big.end()));
}

std::vector<float> LocalData::GetFloatArray(const std::string& key) {
    const std::string base = Prefix() + key + "FloatArray";
    const int length = StoredLength(base);
    if (length == 0) return {0.0f};
    std::vector<float> out(length);
    for (int i = 0; i < length; ++i) out[i] = PrefStore::GetFloat(base + std::to_string(i));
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
