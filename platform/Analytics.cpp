#include "platform/Analytics.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <system_error>

#include "engine/time/DeviceClock.h"

namespace {

struct AnalyticsState {
    std::filesystem::path folder;  // empty: nothing is written
    std::FILE* file = nullptr;
    std::uintmax_t fileBytes = 0;
    std::map<std::string, double> timedSince;  // event name -> Unix seconds when timing began
    std::deque<nlohmann::json> kept;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

void CloseFile(AnalyticsState& state) {
    if (state.file != nullptr) std::fclose(state.file);
    state.file = nullptr;
}

// Opens analytics.jsonl for appending, if a folder is set; a failure only means no line is
// written this time (the next line tries again).
bool EnsureFile(AnalyticsState& state) {
    if (state.file != nullptr) return true;
    if (state.folder.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(state.folder, error);
    const std::filesystem::path path = state.folder / Analytics::kFileName;
    state.file = std::fopen(path.c_str(), "ab");
    if (state.file == nullptr) return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    state.fileBytes = error ? 0 : size;
    return true;
}

// Keeps the newer half: the full file becomes the older one and a new file starts.
void Rotate(AnalyticsState& state) {
    CloseFile(state);
    std::error_code error;
    std::filesystem::rename(state.folder / Analytics::kFileName, state.folder / Analytics::kOlderFileName,
                            error);
    if (error) {
        // Without the rename the file would grow without bound: start it anew instead.
        std::filesystem::remove(state.folder / Analytics::kFileName, error);
    }
    state.fileBytes = 0;
}

void WriteLine(AnalyticsState& state, const std::string& line) {
    if (!EnsureFile(state)) return;
    const bool written =
        std::fwrite(line.data(), 1, line.size(), state.file) == line.size() && std::fflush(state.file) == 0;
    if (!written) {
        CloseFile(state);  // reopen and append after whatever reached the disk
        return;
    }
    state.fileBytes += line.size();
    if (state.fileBytes > Analytics::kMaxFileBytes) Rotate(state);
}

std::string LocalTimeText() {
    const engine::DateTime t = engine::DeviceClock::NowLocal();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                       t.second);
}

nlohmann::json ToJson(const AnalyticsProperties& properties) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : properties) {
        if (const int* number = std::get_if<int>(&value)) {
            object[name] = *number;
        } else {
            object[name] = std::get<std::string>(value);
        }
    }
    return object;
}

}  // namespace

void Analytics::Open(const std::string& folder) {
    AnalyticsState& state = State();
    CloseFile(state);
    state.folder = folder;
    EnsureFile(state);
}

void Analytics::Close() {
    AnalyticsState& state = State();
    CloseFile(state);
    state.folder.clear();
}

void Analytics::Track(const std::string& name) {
    Track(name, {});
}

void Analytics::Track(const std::string& name, const AnalyticsProperties& properties) {
    nlohmann::json object = ToJson(properties);
    AnalyticsState& state = State();
    auto timed = state.timedSince.find(name);
    if (timed != state.timedSince.end()) {
        const double seconds = engine::DeviceClock::NowUnix() - timed->second;
        object["duration"] = std::round(seconds * 1000.0) / 1000.0;  // to the millisecond
        state.timedSince.erase(timed);
    }
    Record("track", name, std::move(object));
}

void Analytics::SetUserProperties(const AnalyticsProperties& properties) {
    Record("set", "", ToJson(properties));
}

void Analytics::AddUserProperty(const std::string& name, int value) {
    Record("add", name, nlohmann::json{{name, value}});
}

void Analytics::TimeEvent(const std::string& name) {
    State().timedSince[name] = engine::DeviceClock::NowUnix();
    Record("timeEvent", name, nlohmann::json::object());
}

void Analytics::TrackInstall() {
    Record("install", "", nlohmann::json::object());
}

std::vector<nlohmann::json> Analytics::TakeEvents() {
    AnalyticsState& state = State();
    std::vector<nlohmann::json> events(std::make_move_iterator(state.kept.begin()),
                                       std::make_move_iterator(state.kept.end()));
    state.kept.clear();
    return events;
}

void Analytics::Record(const char* type, const std::string& name, nlohmann::json properties) {
    nlohmann::json event = {
        {"type", type}, {"name", name}, {"properties", std::move(properties)}, {"time", LocalTimeText()}};
    AnalyticsState& state = State();
    // Text from the game is not always valid UTF-8 (a cut name); replace rather than throw.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    WriteLine(state, line);
    // Kept as written, so what the driver prints is what the file holds.
    state.kept.push_back(nlohmann::json::parse(line));
    if (state.kept.size() > kMaxKeptEvents) state.kept.pop_front();
}
