#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

// A property value: a number or a text; an enumeration goes as its name.
using AnalyticsValue = std::variant<int, std::string>;
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;

// Usage events and user properties. Nothing leaves the device: every call becomes one JSON line
// {"type", "name", "properties", "time"} appended to analytics.jsonl in the save folder, and is
// kept in memory for the automation driver. Writing never fails towards the game: a line that
// cannot be written is dropped.
//   type "track":     an event; "name" is the event, "properties" its properties
//   type "set":       user properties set; "name" is empty
//   type "add":       a number added to one user property; "properties" is {name: amount}
//   type "timeEvent": timing of "name" started; its next "track" carries "duration" in seconds
//   type "install":   the app install (sent at every start of the loading screen)
class Analytics {
public:
    // Past this size analytics.jsonl becomes analytics.1.jsonl (replacing the older one) and a new
    // file starts, so the two together stay near twice this size.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
    // Lines kept in memory for TakeEvents; the oldest go first when nobody takes them.
    static constexpr size_t kMaxKeptEvents = 10000;
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOlderFileName = "analytics.1.jsonl";

    // Starts appending to analytics.jsonl in `folder` (created if missing). Until then, and after
    // Close, events are kept only in memory.
    static void Open(const std::string& folder);
    static void Close();

    static void Track(const std::string& name);
    static void Track(const std::string& name, const AnalyticsProperties& properties);
    static void SetUserProperties(const AnalyticsProperties& properties);
    static void AddUserProperty(const std::string& name, int value);
    static void TimeEvent(const std::string& name);
    static void TrackInstall();

    // The events since the last call, oldest first; clears the list.
    static std::vector<nlohmann::json> TakeEvents();

private:
    static void Record(const char* type, const std::string& name, nlohmann::json properties);
};
