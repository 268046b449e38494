#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"

namespace engine {

// What the driver needs from the game and the platform stand-ins; the engine itself knows
// nothing of either.
struct DriverHooks {
    std::function<void()> restart;  // quit as a player would and start again on the same save
    std::function<void()> crash;    // drop the game at once and start again
    std::string keyPrefix;          // prefix of the game's saved keys
    std::vector<std::string> unprefixedKeys;  // keys stored without the prefix
    std::function<std::vector<nlohmann::json>()> takeEvents;
    // "instant", "hold", "none", "finish" -> false when the mode is unknown or cannot be done.
    std::function<bool(const std::string& mode, std::string& why)> ads;
    std::function<void(const std::string& text)> adsReport;
    std::function<bool(const std::string& file, std::string& why)> screenshot;
    // Polled between commands and frames: true ends the run there (a signal asked to stop).
    std::function<bool()> stopRequested;
    // What the phone's back key (Esc) does: false, with the reason, when it cannot be done.
    std::function<bool(std::string& why)> back;
    // A key pressed in the window, by its name ("Escape", "F11", "PageUp", "PageDown").
    std::function<bool(const std::string& name, std::string& why)> key;
    // After every frame: what the game asked to happen between frames (a new start, the end);
    // false when the game has ended (the player quit), which ends the run as `quit` does.
    std::function<bool()> afterFrame;
};

// Runs an automation script: one command a line, '#' starts a comment. Every query prints one
// JSON object on its own line; a command that cannot be carried out prints why on stderr and
// ends the run with status 2.
class Driver {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // The longest run one command may ask for: a day of game time. Longer absences are made
    // with the device clock.
    static constexpr double kMaxWaitSeconds = 86400.0;
    static constexpr long long kMaxFrames = 86400LL * 60;

    Driver(DriverHooks hooks, std::ostream& out, std::ostream& err);

    // Returns the exit status: 0 when every command ran (or quit), 2 on the first failure.
    int Run(std::istream& script);
    // One line; false (with the reason on the error stream) when it cannot be carried out.
    bool Execute(const std::string& line);
    bool QuitRequested() const { return quit_; }
    bool StopRequested() const { return hooks_.stopRequested && hooks_.stopRequested(); }

    // Resolves a PATH from the screen root: "a/b[1]/c", or "//name/..." to find the first
    // segment anywhere below the root (depth first, sibling order).
    static Node* Resolve(Node* root, const std::string& path);

    void RunFrames(long long count);

private:
    bool Fail(const std::string& why);
    void Print(const nlohmann::ordered_json& value);
    void PrintEvent(const nlohmann::json& value);
    nlohmann::ordered_json PrefEntries(const std::string& name) const;
    nlohmann::ordered_json PrefsWithPrefix(const std::string& prefix) const;
    bool ScrollTo(Node* node, const std::string& path);

public:
    // Inside the screen, inside every list viewport and mask rectangle above it, and not covered
    // by anything drawn above it at its centre (a panel, the mask): where a tap would reach it.
    static bool OnScreen(Node* screen, Node* node);

private:

    DriverHooks hooks_;
    std::ostream& out_;
    std::ostream& err_;
    bool quit_ = false;
};

}  // namespace engine
