#pragma once

#include <string>
#include <vector>

// Bridge to the publisher SDK's native service: the start-up call and vibration. The desktop
// build has no native service and no vibrator, so every call is only logged and kept in a short
// record that tests and the driver can read.
class MorlaSdk {
public:
    struct Call {
        std::string method;             // "init", "startVibration", "stopVibration"
        std::string gameObject;         // init: the object the service reports to
        std::string funcName;           // init: the routine it calls there
        std::vector<long long> values;  // startVibration: one duration, or the pattern (ms)
        int repeat = 0;                 // startVibration with a pattern: repeat index, -1 = once
        bool pattern = false;           // startVibration: a pattern rather than one duration
    };
    static constexpr int kMaxCalls = 256;

    static void onStart();
    static void onStart(const std::string& gameObject, const std::string& funcName);

    static void startVibration(long long milliseconds);
    static void startVibration(const std::vector<long long>& pattern, int repeat);
    static void stopVibration();

    // The latest kMaxCalls calls, oldest first.
    static const std::vector<Call>& Calls();
    static void ClearCalls();

private:
    static void MorlaSdk_nativeInit(const std::string& gameObject, const std::string& funcName);
    static void Add(Call call);
};
