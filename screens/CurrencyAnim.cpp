/*
 * Plays the effects of one currency: bursts flying to its icon, a spray where it is spent, and a
 * rain. The spray and rain are built once and restarted on every use, while bursts may overlap and
 * so come from a pool that grows on demand. The unique pointers own the effects, and the public
 * pointers and the pool merely refer to them.
 */
#include "screens/CurrencyAnim.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "screens/Music.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "screens/CoinRain.h"
#include "screens/CoinSpray.h"
#include "screens/CurrencyParticle.h"

CurrencyAnim::CurrencyAnim(engine::Node* root, engine::Node* target_, RewardWarn::Currency currency_)
    : target(target_), currency(currency_), root_(root) {
    if (!root_) throw std::invalid_argument("CurrencyAnim: no screen root");
    if (!target) throw std::invalid_argument("CurrencyAnim: no target icon");
    // The name picks both the sprite and the rain template: "gold" gives "goldAnim" and
    // "Prefabs/Effect/goldRain".
    const std::string name = RewardWarn::CurrencyName(currency);
    spray_ =
        std::make_unique<CoinSpray>(engine::Templates::Instantiate("Prefabs/Effect/costCurrency", root_));
    spray_->SetSprite(name + "Anim");
    costCurrency = spray_.get();
    if (currency != RewardWarn::Currency::brick) {
        engine::Node* rainNode =
            engine::Templates::Instantiate(fmt::format("Prefabs/Effect/{0}Rain", name), root_);
        // Half the reference height above the root's centre is the top edge, which CoinRain counts
        // on when it works out how far the coins fall.
        rainNode->rect.anchoredPosition = {0.0f, engine::kReferenceHeight * 0.5f};
        rain_ = std::make_unique<CoinRain>(rainNode);
        rain = rain_.get();
    }
}

// Defined here because the header only forward-declares the effect classes, and unique_ptr needs
// the full types to delete them.
CurrencyAnim::~CurrencyAnim() = default;

void CurrencyAnim::PlayCurrencyAnim(engine::Vec2 worldPosition) {
    if (currency == RewardWarn::Currency::gold && Music::instance)
        Music::instance->PlaySound(SoundType::gold);
    CurrencyParticle* particle = nullptr;
    if (!animPool.empty()) {
        particle = animPool.front();
        // Taken out of the pool while it plays, so a burst in flight is not restarted by the next
        // call.
        animPool.erase(animPool.begin());
    } else {
        engine::Node* group = engine::Templates::Instantiate("Prefabs/Effect/currencyParticle", root_);
        particles_.push_back(std::make_unique<CurrencyParticle>(group, target, currency));
        particle = particles_.back().get();
    }
    // The burst returns to the pool when it finishes. Two overlapping bursts create two particles,
    // and a third started after both have ended reuses the first one returned.
    particle->Play(worldPosition, [this, particle] { animPool.push_back(particle); });
}

void CurrencyAnim::CostCurrencyAnim(engine::Vec2 worldPosition) {
    if (currency == RewardWarn::Currency::gold && Music::instance)
        Music::instance->PlaySound(SoundType::gold);
    costCurrency->transform->SetPosition(worldPosition);
    costCurrency->transform->SetAsLastSibling();
    costCurrency->Play();
}

void CurrencyAnim::PlayRain() {
    // Bricks have no rain, so the call does nothing for them.
    if (rain) rain->Play();
}
