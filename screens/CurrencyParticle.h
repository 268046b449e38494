#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Types.h"
#include "screens/RewardWarn.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

// One coin burst ("Prefabs/Effect/currencyParticle"): the coins spring out from the centre,
// then fly into the target icon; the group hides and is ready to play again.
class CurrencyParticle {
public:
    // Hides the group and readies every child coin with the currency's flying sprite.
    CurrencyParticle(engine::Node* transform, engine::Node* target, RewardWarn::Currency currency);

    // The vibration at the end of a burst: no wait, then eleven 15 ms pulses 10 ms apart.
    static const std::vector<long long>& VibratePattern();

    engine::Node* transform = nullptr;
    engine::Node* target = nullptr;
    std::vector<engine::Image*> currencyArr;
    std::vector<engine::Vec2> currencyEndPos;  // burst end of each coin, in the group's local units
    engine::Vec2 scale{1.0f, 1.0f};            // the coins' scale in the template

    // Plays at a root-space position; onEnd runs once the last coin has arrived.
    void Play(engine::Vec2 worldPosition, std::function<void()> onEnd);
    bool IsPlaying() const { return playing_; }

private:
    void Reset();
    bool playing_ = false;
};
