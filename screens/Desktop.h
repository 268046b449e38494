#pragma once

#include <functional>
#include <string>

// What the desktop shell offers the screens (set by app/GameSession; empty in unit tests that run
// no shell): the window's full screen, ending the game, a new start after the frame (a language
// chosen, a save imported), and the save folder.
struct Desktop {
    std::function<bool()> fullscreen;
    std::function<void(bool)> setFullscreen;
    std::function<void()> quit;             // the game ends after this frame
    std::function<void()> restartAfterFrame;
    // The game is dropped without saving after this frame and starts again on what the save
    // holds (a save just imported must not be written over by the game it replaced).
    std::function<void()> reloadAfterFrame;
    std::string saveDir;

    static Desktop& Get();
};
