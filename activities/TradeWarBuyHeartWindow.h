#pragma once

#include <functional>

namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine

// Hearts for money: a count between 0 and the hearts missing, its price, and the buy button.
class TradeWarBuyHeartWindow {
public:
    // `onBuy` takes the count and answers whether it was paid.
    TradeWarBuyHeartWindow(engine::Node* transform, std::function<bool(int)> onBuy);

    void OpenWindow(int canBuy, int lifeCost);
    void RushWindow();
    void CloseWindow();
    void OnPlus();
    void OnMinus();
    void OnBuy();

    engine::Node* transform;
    int buyHeartCount = 0;
    int canBuyHeartCount = 0;
    int money = 0;
    int lifeCost = 0;

private:
    std::function<bool(int)> onBuy_;
    engine::Text* countText_ = nullptr;
    engine::Text* moneyText_ = nullptr;
    engine::Slider* slider_ = nullptr;
};
