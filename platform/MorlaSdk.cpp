/*
 * Records start-up and vibration requests instead of performing them. Each request fills a Call
 * with the fields it uses, leaves the rest at their defaults and hands it to Add, which appends to
 * one process-wide list.
 */
#include "platform/MorlaSdk.h"

#include <string>

#include "engine/Log.h"

namespace {
std::vector<MorlaSdk::Call>& Record() {
    static std::vector<MorlaSdk::Call> calls;
    return calls;
}
}  // namespace

void MorlaSdk::onStart() {
    onStart("", "");
}

void MorlaSdk::onStart(const std::string& gameObject, const std::string& funcName) {
    MorlaSdk_nativeInit(gameObject, funcName);
}

void MorlaSdk::MorlaSdk_nativeInit(const std::string& gameObject, const std::string& funcName) {
    Call call;
    call.method = "init";
    call.gameObject = gameObject;
    call.funcName = funcName;
    Add(std::move(call));
    engine::Log::Info("MorlaSdk init (no native service on this platform)");
}

void MorlaSdk::startVibration(long long milliseconds) {
    Call call;
    call.method = "startVibration";
    call.values = {milliseconds};
    Add(std::move(call));
}

void MorlaSdk::startVibration(const std::vector<long long>& pattern, int repeat) {
    Call call;
    call.method = "startVibration";
    call.values = pattern;
    call.repeat = repeat;
    // Tells a pattern of one entry apart from a single duration, since both leave one number in
    // values.
    call.pattern = true;
    Add(std::move(call));
}

void MorlaSdk::stopVibration() {
    Call call;
    call.method = "stopVibration";
    Add(std::move(call));
}

// Returns the live list by reference, so later calls and ClearCalls change what the caller sees.
const std::vector<MorlaSdk::Call>& MorlaSdk::Calls() {
    return Record();
}

void MorlaSdk::ClearCalls() {
    Record().clear();
}

void MorlaSdk::Add(Call call) {
    auto& calls = Record();
    // Appended before trimming: a 257th call makes 257 entries for a moment, then the oldest goes.
    calls.push_back(std::move(call));
    // Vibration fires on every coin burst; keep only the recent past.
    if (calls.size() > static_cast<size_t>(kMaxCalls)) calls.erase(calls.begin());
}
