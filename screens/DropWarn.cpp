/*
 * Slides a banner in with an icon and a text, then on request flies a second image from that icon
 * to a target. Show fills the banner and leaves the sliding to Tool. MoveToTarget runs a routine
 * that waits, launches moveIcon, waits for its arrival and hides it. The flight copies the scale
 * and place of the banner's icon, so Show should have set it first.
 */
#include "screens/DropWarn.h"

#include <memory>

#include "core/Tool.h"
#include "engine/scene/Node.h"
#include "engine/time/Routine.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Require.h"

namespace {
constexpr float kHiddenY = 200.0f;
constexpr float kShownY = 0.0f;
constexpr float kSlideSeconds = 0.35f;
constexpr float kFlyDelay = 1.0f;
constexpr float kFlySeconds = 2.0f;
}  // namespace

DropWarn::DropWarn(engine::Node* node)
    : rt(RequireNode(node, "")),
      icon(RequireComponent<engine::Image>(node, "icon")),
      moveIcon(RequireComponent<engine::Image>(node, "moveIcon")),
      text(RequireComponent<engine::Text>(node, "text")) {
    rt->SetActive(false);
    moveIcon->node->SetActive(false);
}

void DropWarn::Show(const std::string& sprite, const std::string& value) {
    rt->SetAsLastSibling();
    icon->SetSprite(sprite);
    icon->SetNativeSize();
    const float height = icon->node->Size().y;
    // Only shrinks: a height of 240 gives 180 / 240 = 0.75, one of 120 keeps 1.
    const float scale = height > kIconMaxHeight ? kIconMaxHeight / height : 1.0f;
    icon->node->rect.localScale = {scale, scale};
    text->SetText(value);
    Tool::instance->DropWarn(rt, kHiddenY, kShownY, kSlideSeconds);
}

void DropWarn::MoveToTarget(engine::Node* target, const std::string& sprite) {
    // Clears whatever an earlier call left, whether still waiting or in mid-flight, since both
    // calls drive the same moveIcon.
    flyRoutine.Stop();
    engine::Node* flier = moveIcon->node;
    engine::Tweens::Kill(flier);
    flier->SetActive(false);
    // Shared by the two later steps; it is fresh for each call, so a late arrival from a cancelled
    // flight cannot end this one.
    auto arrived = std::make_shared<bool>(false);
    flyRoutine =
        engine::Routines::Start(engine::Routine()
                                    .Wait(kFlyDelay)
                                    .Do([this, target, sprite, flier, arrived] {
                                        // It flies above every screen and outlives the banner going back.
                                        if (rt->Parent() && flier->Parent() != rt->Parent())
                                            flier->SetParent(rt->Parent());
                                        flier->SetAsLastSibling();
                                        moveIcon->SetSprite(sprite);
                                        moveIcon->SetNativeSize();
                                        flier->rect.localScale = icon->node->rect.localScale;
                                        // Read after the delay, so the flight starts where the
                                        // banner's icon is at that moment.
                                        flier->SetPosition(icon->node->GetPosition());
                                        flier->SetActive(true);
                                        Tool::instance->CollectCatmull({moveIcon}, target, kFlySeconds,
                                                                       [arrived] { *arrived = true; });
                                    })
                                    .WaitUntil([arrived] { return *arrived; })
                                    .Do([this, flier] {
                                        flier->SetActive(false);
                                        flyRoutine = engine::RoutineHandle();
                                    }),
                                rt);
}
