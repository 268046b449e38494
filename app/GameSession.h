#pragma once

#include <csignal>
#include <memory>
#include <string>

#include "engine/driver/Driver.h"
#include "engine/prefs/FolderLock.h"

namespace engine {
class Renderer;
class Window;
}  // namespace engine

struct GameOptions {
    std::string saveDir;
    std::string language;
    std::string adsMode = "video";
    bool headless = false;
    bool demo = false;
    bool printVersion = false;
    long long seed = -1;  // -1: seeded from the clock
};

// One run of the program: the platform services set up around the game, the save opened, the
// game started, driven (by the window, or by a script) and shut down cleanly.
class GameSession {
public:
    explicit GameSession(const GameOptions& options);
    ~GameSession();

    // Resources, audio, drawing, analytics and the save. False (with the reason) when the game
    // cannot run, e.g. a save that cannot be opened is never overwritten.
    bool Init(std::string& why);
    bool StartGame(std::string& why);
    // Quit as a player would, and start again on the same save.
    void Restart();
    // Drop the game without pause, destroy or a final commit, and start again from the save.
    void Crash();
    engine::DriverHooks DriverHooks();
    // The window loop (or a real-time headless loop) until the player quits or a signal arrives.
    int RunInteractive(volatile std::sig_atomic_t& stop);
    int RunDemo();
    void Shutdown();

    // A notice to show the player once the game is up (a damaged save was moved aside).
    const std::string& PendingNotice() const { return pendingNotice_; }

    // A key pressed in the window (an SDL keycode): Esc, F11, Page Up / Page Down, F3.
    bool HandleKey(int key, std::string& why);
    // Between two frames: a new start or the end the game asked for. False when the game ended.
    bool AfterFrame();

private:
    bool OpenSave(std::string& why);
    // The language kept by the settings window, unless --lang chose one.
    void UseSavedLanguage();
    void SetDesktopHooks();
    // A message box in the windowed game (stderr gets the same text from the caller).
    void TellPlayer(const std::string& text) const;
    void DrawFrame();

    GameOptions options_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::string pendingNotice_;
    engine::FolderLock folderLock_;
    enum class Next { Play, Restart, Reload, Quit };
    Next next_ = Next::Play;
};
