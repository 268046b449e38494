/*
 * Bursts a group of coin images out from its centre, then gathers them into a target node. The
 * constructor records where each coin lands, Play spins and spreads the coins, the last coin's
 * landing starts Tool's collecting flight, and the end of that flight calls Reset and then onEnd.
 * currencyArr and currencyEndPos run in parallel, one index per coin. The tween callbacks hold
 * this, so the object has to outlive a running burst.
 */
#include "screens/CurrencyParticle.h"

#include <memory>
#include <string>

#include "screens/Music.h"
#include "core/Tool.h"
#include "engine/scene/Node.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {
constexpr float kSpinSeconds = 0.7f;
// No shorter than the longest random burst of the other coins (0.4 s), so the last coin's landing
// can stand for all of them.
constexpr float kLastBurstSeconds = 0.4f;
constexpr float kCollectSeconds = 0.5f;
}  // namespace

const std::vector<long long>& CurrencyParticle::VibratePattern() {
    static const std::vector<long long> pattern = [] {
        std::vector<long long> p{0};
        for (int i = 0; i < 11; ++i) {
            p.push_back(15);
            p.push_back(10);
        }
        return p;
    }();
    return pattern;
}

CurrencyParticle::CurrencyParticle(engine::Node* node, engine::Node* target_, RewardWarn::Currency currency)
    : transform(node), target(target_) {
    if (!transform) throw std::invalid_argument("CurrencyParticle: no group");
    transform->SetActive(false);
    const std::string sprite = std::string(RewardWarn::CurrencyName(currency)) + "Anim";
    for (const auto& child : transform->Children()) {
        auto* coin = child->GetComponent<engine::Image>();
        if (!coin) continue;
        // Has to be read before the position is zeroed below. A coin at (100, 0) gets an end point
        // between (130, 0) and (160, 0).
        const engine::Vec2 p = child->rect.anchoredPosition;
        // Out along the same direction, 30 to 60 % further than the template puts it.
        currencyEndPos.push_back(p + p * engine::Random::Range(0.3f, 0.6f));
        coin->SetSprite(sprite);
        coin->SetNativeSize();
        child->rect.anchoredPosition = {0.0f, 0.0f};
        currencyArr.push_back(coin);
    }
    if (currencyArr.empty()) throw std::runtime_error("CurrencyParticle: the group has no coins");
    scale = currencyArr.front()->node->rect.localScale;
}

void CurrencyParticle::Play(engine::Vec2 worldPosition, std::function<void()> onEnd) {
    playing_ = true;
    transform->SetPosition(worldPosition);
    transform->SetAsLastSibling();
    transform->SetActive(true);
    // The constructor rejects a group without coins, so this does not wrap around from zero.
    const size_t last = currencyArr.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        engine::Node* coin = currencyArr[i]->node;
        engine::Tweens::Rotate(coin, static_cast<float>(engine::Random::Range(180, 360)), kSpinSeconds)
            .SetEase(engine::Ease::Linear);
        const float seconds = i == last ? kLastBurstSeconds : engine::Random::Range(0.3f, 0.4f);
        engine::Tween burst =
            engine::Tweens::AnchorPos(coin, currencyEndPos[i], seconds).SetEase(engine::Ease::OutCubic);
        if (i != last) continue;
        burst.OnComplete([this, onEnd] {
            Tool::instance->Collect_2(currencyArr, target, kCollectSeconds, [this, onEnd] {
                // Reset comes before onEnd, so the callback finds IsPlaying() false and can start
                // the next burst.
                Reset();
                if (Music::instance) Music::instance->PlayVibrate(VibratePattern(), -1);
                if (onEnd) onEnd();
            });
        });
    }
}

void CurrencyParticle::Reset() {
    transform->SetActive(false);
    for (engine::Image* coin : currencyArr) {
        engine::Tweens::Kill(coin->node);  // a spin may still be turning
        coin->node->rect.anchoredPosition = {0.0f, 0.0f};
        coin->node->rect.localScale = scale;
        coin->node->rect.rotationZ = 0.0f;
    }
    playing_ = false;
}
