#pragma once

#include "activities/TradeWarRules.h"

namespace engine {
class Node;
}
class TradeWarPanel;

// The report of a finished race: both sides' rate and gold, the rival's words, the bricks every
// race pays, and the claim.
class TradeWarEnd {
public:
    TradeWarEnd(engine::Node* transform, TradeWarPanel* hub);

    void OpenPanel();
    void ClosePanel();
    void OnClaim();

    engine::Node* transform;
    TradeWarPanel* hub;
    float tempRevenue = 0;
    Big tempGold{0, 0};
};
