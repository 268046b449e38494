/*
 * Shoots coins from a group's centre out to their template places, turning, shrinking and fading
 * them on the way. The constructor keeps each template position as an end point, so Play can
 * restart from the centre at will. coins and endPos share one index.
 */
#include "screens/CoinSpray.h"

#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

CoinSpray::CoinSpray(engine::Node* node) : transform(node) {
    if (!transform) throw std::invalid_argument("CoinSpray: no group");
    for (const auto& child : transform->Children()) {
        auto* coin = child->GetComponent<engine::Image>();
        if (!coin) continue;
        coins.push_back(coin);
        endPos.push_back(child->rect.anchoredPosition);
        child->rect.anchoredPosition = {0.0f, 0.0f};
    }
    if (coins.empty()) throw std::runtime_error("CoinSpray: the group has no coins");
    transform->SetActive(false);
}

void CoinSpray::SetSprite(const std::string& sprite) {
    for (engine::Image* coin : coins) {
        coin->SetSprite(sprite);
        coin->SetNativeSize();
    }
}

void CoinSpray::Play() {
    transform->SetActive(true);
    for (size_t i = 0; i < coins.size(); ++i) {
        engine::Image* coin = coins[i];
        engine::Node* node = coin->node;
        // Movement left over from an earlier Play would fight the reset below, so it is ended
        // first.
        engine::Tweens::Kill(node);
        node->rect.anchoredPosition = {0.0f, 0.0f};
        node->rect.localScale = {1.0f, 1.0f};
        node->rect.rotationZ = 0.0f;
        coin->color.a = 1.0f;
        engine::Tweens::AnchorPos(node, endPos[i], kSeconds).SetEase(engine::Ease::OutCubic);
        engine::Tweens::Rotate(node, static_cast<float>(engine::Random::Range(-120, 120)), kSeconds);
        engine::Tweens::Scale(node, 0.6f, kSeconds).SetEase(engine::Ease::InQuad);
        // Waits 0.2 s and fades for 0.3 s, so it ends with the 0.5 s flight; the last coin's fade
        // then hides the group.
        engine::Tween fade = engine::Tweens::Fade(coin, 0.0f, kSeconds * 0.6f).SetDelay(kSeconds * 0.4f);
        if (i + 1 == coins.size()) {
            engine::Node* group = transform;
            fade.OnComplete([group] { group->SetActive(false); });
        }
    }
}
