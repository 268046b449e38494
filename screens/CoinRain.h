#pragma once

#include <vector>

#include "engine/scene/Types.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

// Coins falling from the top across the screen ("Prefabs/Effect/goldRain", ".../moneyRain").
// The template's children are the coins, laid out above the screen's top edge; each falls with
// its own delay and speed and disappears below. Playing again restarts it.
class CoinRain {
public:
    // transform: the effect, placed at the top middle of the screen.
    explicit CoinRain(engine::Node* transform);

    static constexpr float kSeconds = 2.0f;

    engine::Node* transform = nullptr;
    std::vector<engine::Image*> coins;
    std::vector<engine::Vec2> startPos;

    void Play();
};
