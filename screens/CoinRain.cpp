#include "screens/CoinRain.h"

#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {
// Below the bottom edge: the group sits on the top edge of the screen.
constexpr float kFallTo = -engine::kReferenceHeight - 120.0f;
constexpr float kMaxDelay = 0.5f;
}  // namespace

CoinRain::CoinRain(engine::Node* node) : transform(node) {
    if (!transform) throw std::invalid_argument("CoinRain: no group");
    for (const auto& child : transform->Children()) {
        auto* coin = child->GetComponent<engine::Image>();
        if (!coin) continue;
        coins.push_back(coin);
        startPos.push_back(child->rect.anchoredPosition);
    }
    if (coins.empty()) throw std::runtime_error("CoinRain: the group has no coins");
    transform->SetActive(false);
}

void CoinRain::Play() {
    transform->SetActive(true);
    transform->SetAsLastSibling();
    const int n = static_cast<int>(coins.size());
    for (int i = 0; i < n; ++i) {
        engine::Node* node = coins[i]->node;
        engine::Tweens::Kill(node);
        node->rect.anchoredPosition = startPos[i];
        node->rect.rotationZ = 0.0f;
        // Staggered starts and three speeds, so the coins do not fall as one row; the last one
        // starts at kMaxDelay and lands at kSeconds.
        const float delay = i == n - 1 ? kMaxDelay : kMaxDelay * static_cast<float>((i * 7) % n) / n;
        const float seconds = i == n - 1 ? kSeconds - kMaxDelay : kSeconds - kMaxDelay - 0.1f * (i % 3);
        engine::Tween fall =
            engine::Tweens::AnchorPosY(node, kFallTo, seconds).SetDelay(delay).SetEase(engine::Ease::InQuad);
        engine::Tweens::Rotate(node, i % 2 ? 200.0f : -200.0f, seconds)
            .SetDelay(delay)
            .SetEase(engine::Ease::Linear);
        if (i == n - 1) {
            engine::Node* group = transform;
            fall.OnComplete([group] { group->SetActive(false); });
        }
    }
}
