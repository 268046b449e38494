#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Types.h"
#include "screens/RewardWarn.h"

namespace engine {
class Node;
}

class CoinRain;
class CoinSpray;
class CurrencyParticle;

// Flying-currency effects of one currency: coin bursts that fly into the target icon (pooled),
// the spray where the currency is spent, and the currency rain (none for bricks).
class CurrencyAnim {
public:
    // Builds the spray and the rain under root; bursts are built on first need.
    CurrencyAnim(engine::Node* root, engine::Node* target, RewardWarn::Currency currency);
    ~CurrencyAnim();
    CurrencyAnim(const CurrencyAnim&) = delete;
    CurrencyAnim& operator=(const CurrencyAnim&) = delete;

    std::vector<CurrencyParticle*> animPool;  // idle bursts
    engine::Node* target = nullptr;
    RewardWarn::Currency currency;
    CoinSpray* costCurrency = nullptr;
    CoinRain* rain = nullptr;  // none for bricks

    // A burst at a root-space position, flying into the target.
    void PlayCurrencyAnim(engine::Vec2 worldPosition);
    // The spending spray at a root-space position.
    void CostCurrencyAnim(engine::Vec2 worldPosition);
    void PlayRain();

    // Bursts made so far (in the pool or playing).
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

private:
    engine::Node* root_ = nullptr;
    std::vector<std::unique_ptr<CurrencyParticle>> particles_;
    std::unique_ptr<CoinSpray> spray_;
    std::unique_ptr<CoinRain> rain_;
};
