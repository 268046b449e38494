/*
 * Scrolls one line of text across a strip and removes the strip once the line is out.
 */
#include "screens/HorseRaceLampTip.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "screens/Require.h"

HorseRaceLampTip::HorseRaceLampTip(engine::Node* node)
    : transform(RequireNode(node, "")),
      cg(RequireComponent<engine::CanvasGroup>(node, "")),
      des(RequireComponent<engine::Text>(node, "des")) {}

void HorseRaceLampTip::Play(const std::string& text, std::function<void()> onEnd) {
    des->SetText(text);
    transform->SetAsLastSibling();
    engine::Node* line = des->node;
    engine::Node* strip = transform;
    // From 1000 to -1200 in 20 s is 110 units a second.
    line->rect.anchoredPosition.x = kStartX;
    // A marquee reads best at an even pace.
    engine::Tweens::AnchorPosX(line, kEndX, kScrollSeconds)
        .SetDelay(1.0f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([line, strip, onEnd] {
            // Uses only the captured locals, so nothing here touches the object after onEnd has
            // freed it.
            line->rect.anchoredPosition.x = kStartX;
            strip->Destroy();
            if (onEnd) onEnd();
        });
}
