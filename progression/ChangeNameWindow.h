#pragma once

namespace engine {
class InputField;
class Node;
}  // namespace engine

class PlayerInfoPanel;

// The name window: a line to type a name into, a die that draws a random one, and "确定". The
// name is cleaned before it is stored (PlayerName::Clean); a line left empty keeps the old name.
class ChangeNameWindow {
public:
    ChangeNameWindow(engine::Node* transform, PlayerInfoPanel* profile);  // "Prefabs/NX/changeNameWindow"

    engine::Node* transform = nullptr;
    engine::InputField* nameText = nullptr;

    void OpenPanel();
    void ClosePanel();
    void OnDiceClick();
    void OnConfirmClick();

private:
    PlayerInfoPanel* profile = nullptr;
};
