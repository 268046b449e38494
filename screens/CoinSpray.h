#pragma once

#include <string>
#include <vector>

#include "engine/scene/Types.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

// A small spray of coins ("Prefabs/Effect/costCurrency"): the coins shoot out from the centre
// and fade. Playing again restarts it.
class CoinSpray {
public:
    explicit CoinSpray(engine::Node* transform);

    static constexpr float kSeconds = 0.5f;

    engine::Node* transform = nullptr;
    std::vector<engine::Image*> coins;
    std::vector<engine::Vec2> endPos;  // where each coin flies to: its place in the template

    // The coins' sprite (the currency's flying coin).
    void SetSprite(const std::string& sprite);
    void Play();
};
