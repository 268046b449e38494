/*
 * Plays the sealing of a contract as a chain in which each step starts from the end of the one
 * before: 0.3 seconds of fade, 0.5 of seal coming down, a 0.2 pause, then the stamp and the seal's
 * way back. The constructor starts it, and ClosePanel may cut it short at any point.
 */
#include "street/ContractPanel.h"

#include "core/Command.h"
#include "engine/scene/Node.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/Require.h"

ContractPanel::ContractPanel(engine::Node* root) : transform(root) {
    seal = RequireNode(transform, "seal");
    success = RequireNode(transform, "paper/success");
    success->SetActive(false);
    SendCommand(Notifier(Command::OpenPanel, transform));
    const engine::Vec2 home = seal->rect.anchoredPosition;
    auto* group = transform->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = transform->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    // The steps capture the nodes, not this, so they don't depend on the panel object; owner ties
    // the pause to the node that ClosePanel stops routines on.
    engine::Node* sealNode = seal;
    engine::Node* stamp = success;
    engine::Node* owner = transform;
    engine::Tweens::Fade(group, 1.0f, fadeSeconds).OnComplete([sealNode, stamp, owner, home] {
        engine::Tweens::AnchorPosY(sealNode, sealDownY, sealSeconds).OnComplete([sealNode, stamp, owner, home] {
            engine::Routines::After(
                pauseSeconds,
                [sealNode, stamp, home] {
                    stamp->SetActive(true);
                    engine::Tweens::AnchorPos(sealNode, home, sealSeconds);
                },
                owner);
        });
    });
}

// The scene goes with the game's nodes when the game ends; only ClosePanel touches them.
ContractPanel::~ContractPanel() = default;

void ContractPanel::ClosePanel() {
    if (closed_) return;
    closed_ = true;
    // Movement and pending pause are stopped before Destroy, as their callbacks still point at
    // these nodes.
    engine::Tweens::Kill(seal);
    engine::Tweens::Kill(transform);
    engine::Routines::StopAllOn(transform);
    SendCommand(Notifier(Command::ClosePanel, transform));
    transform->Destroy();
}
