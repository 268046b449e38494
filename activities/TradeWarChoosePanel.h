#pragma once

#include <functional>

#include "core/BigNum.h"

namespace engine {
class Node;
}
struct TradeWar;

// The choice window of an offer: the rival's card and taunt, the project's question and its two
// branches, each with the stake on its invest button.
class TradeWarChoosePanel {
public:
    TradeWarChoosePanel(engine::Node* transform, std::function<void(int)> onChoose);

    void OpenPanel(const TradeWar& project, int enemyId, const Big& stake, const std::array<int, 2>& provoke);
    void ClosePanel();
    // Branch 1 or 2.
    void ChooseBranch(int branch);

    engine::Node* transform;
    std::function<void(int)> onChoose;
};
