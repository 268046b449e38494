#pragma once

#include <string>


namespace engine {
class Node;
}

class BillboardPanel;

// The acquisition report after the contract is sealed: the player's name, the bought company's
// building and the line "<name> 收购了 <company>!". Closing it closes the contract too.
class BuySuccessPanel {
public:
    BuySuccessPanel(engine::Node* transform, BillboardPanel* billboard);  // "Prefabs/buySuccessPanel"
    ~BuySuccessPanel();
    BuySuccessPanel(const BuySuccessPanel&) = delete;
    BuySuccessPanel& operator=(const BuySuccessPanel&) = delete;

    engine::Node* transform = nullptr;

    void OpenPanel(const std::string& company, const std::string& build);
    void ClosePanel();

private:
    BillboardPanel* billboard = nullptr;
};
