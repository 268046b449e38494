#pragma once

#include <array>
#include <string>
#include <vector>

// Save-key prefixes; the stored key is the value's name followed by the caller's key.
enum class ProjectCode { Project_x = 0, Project_y = 1, Project_z = 2 };

struct Vector2 {
    float x = 0, y = 0;
};
struct Vector3 {
    float x = 0, y = 0, z = 0;
};
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 0;
};

// The game's whole saved state: a static facade over the preference store that puts the project
// prefix in front of every key and encodes bools, arrays, vectors and big integers as plain
// entries. Reads never fail: missing entries give the documented defaults.
class LocalData {
public:
    static ProjectCode code;

    static void InitProjectCode(ProjectCode projectCode);
    static std::string Prefix();  // "Project_x"

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key);
    // Arbitrary-precision integers travel as their decimal text (sign and digits only; anything
    // else is a programming error and throws). Read back in canonical form: no plus sign, no
    // leading zeros, blanks around it ignored.
    static void SetBigInt(const std::string& key, const std::string& decimal);
    static std::string GetBigInt(const std::string& key);  // "0" when missing or unparsable

    static void SetIntArray(const std::string& key, const std::vector<int>& values);
    static std::vector<int> GetIntArray(const std::string& key);
    static void SetFloatArray(const std::string& key, const std::vector<float>& values);
    static void SetFloatArray(const std::string& key, const std::array<float, 2>& big);
    static std::vector<float> GetFloatArray(const std::string& key);
    static void SetStringArray(const std::string& key, const std::vector<std::string>& values);
    static std::vector<std::string> GetStringArray(const std::string& key);

    // "firstGame" lives in the store under its bare name, without the prefix; its presence means
    // the first-run state has been written.
    static constexpr const char* firstGameKey = "firstGame";
    static void SetFirstGame(int value);
    static int GetFirstGame();  // 0 when missing
    static bool HasFirstGame();

    // A length entry beyond this (a damaged or hand-edited save) reads as this many elements.
    // The game's longest array has a few dozen; a million would make every read of a damaged
    // entry walk a million keys, frame after frame.
    static constexpr int maxArrayLength = 4096;

    static void SetVector2(const std::string& key, Vector2 v);
    static Vector2 GetVector2(const std::string& key);
    static void SetVector3(const std::string& key, Vector3 v);
    static Vector3 GetVector3(const std::string& key);
    static void SetQuaternion(const std::string& key, Quaternion q);
    static Quaternion GetQuaternion(const std::string& key);
};
