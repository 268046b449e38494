#pragma once

#include <string>

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

// A floating reward notice: currency icon, amount and a short description; pooled by View.
class RewardWarn {
public:
    // The names double as sprite names: "gold" is the icon, "goldAnim" the flying coin.
    enum class Currency { gold = 0, money = 1, brick = 2 };
    static const char* CurrencyName(Currency currency);

    // transform: the notice built from "Prefabs/rewardWarn".
    explicit RewardWarn(engine::Node* transform);

    engine::Node* transform = nullptr;
    engine::CanvasGroup* cg = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* income = nullptr;
    engine::Text* des = nullptr;

    void Set(Currency currency, const std::string& amount, const std::string& description);
};
