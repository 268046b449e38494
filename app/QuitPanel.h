#pragma once

#include <string>

namespace engine {
class Node;
}  // namespace engine

// The quit question Esc asks on the main screen (as the phone's back key would): "退出" ends the
// game after the frame (saved as on any quit), "继续玩" and the close button go back to playing,
// the gear opens the settings window.
class QuitPanel {
public:
    explicit QuitPanel(engine::Node* transform);  // "Prefabs/NX/quitPanel"

    engine::Node* transform = nullptr;

    void OpenPanel();
    void ClosePanel();
    void OnQuit();
};

// Esc in the window: closes the top open panel; with none open, asks whether to quit.
// False (with the reason) when the game is not running or the top panel has no close button.
bool PressEscape(std::string& why);
