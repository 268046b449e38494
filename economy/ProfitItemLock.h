#pragma once

#include <functional>
#include <string>

#include "core/BigNum.h"
#include "core/Events.h"
#include "engine/scene/Types.h"

namespace engine {
class Node;
class Text;
class Image;
class Button;
}  // namespace engine

class GamePanel;

// The cover over a company not bought yet: its name, head and unlock price, and the buy button,
// grey while the gold is short.
class ProfitItemLock {
public:
    // node: the "Prefabs/profitItemLock" clone over the row.
    ProfitItemLock(engine::Node* node, GamePanel* gamePanel, const std::string& name,
                   const std::string& priceText, const Big& price, const std::string& head,
                   std::function<void()> buyAction);
    ~ProfitItemLock();
    ProfitItemLock(const ProfitItemLock&) = delete;
    ProfitItemLock& operator=(const ProfitItemLock&) = delete;

    engine::Node* transform;
    GamePanel* gamePanel;
    Big price;
    std::function<void()> buyAction;

    engine::Text* nameText = nullptr;
    engine::Text* priceText = nullptr;
    engine::Image* head = nullptr;
    engine::Button* btn = nullptr;
    engine::Node* grey = nullptr;

    void UpdateGoldHandler(const Big& gold);
    void OnBuyClick();
    bool IsGrey() const;
    // Stops listening (the row's destroy step); the overlay itself stays.
    void Destroy();
    bool IsBought() const { return bought_; }

private:
    Subscriptions subscriptions_;
    engine::Color priceColor_;  // the template's colour, shown while the price is affordable
    bool bought_ = false;
};
