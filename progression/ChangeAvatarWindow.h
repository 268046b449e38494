#pragma once

namespace engine {
class Node;
}

class PlayerInfoPanel;

// The avatar window: the man or the woman, stored on "确定"; the choice stays in the window
// until confirmed, also across openings.
class ChangeAvatarWindow {
public:
    ChangeAvatarWindow(engine::Node* transform, PlayerInfoPanel* profile);  // "Prefabs/NX/changeAvatarWindow"

    engine::Node* transform = nullptr;
    int gender = 1;  // 1 man, 2 woman

    void OpenPanel();
    void ClosePanel();
    void Choose(int value);
    void OnConfirmClick();

private:
    PlayerInfoPanel* profile = nullptr;
    engine::Node* manChoose = nullptr;
    engine::Node* womanChoose = nullptr;
};
