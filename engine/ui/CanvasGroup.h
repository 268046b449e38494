#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectMask.h"

namespace engine {

// Fades a whole subtree, and can take it out of the UI raycast or make its controls inert.
// Groups nest: alphas multiply, and any group that says no wins.
class CanvasGroup : public Component {
public:
    const char* TypeName() const override { return "CanvasGroup"; }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the enabled groups' alphas on the node and its ancestors.
    static float EffectiveAlpha(const Node* node);
    // False when an enabled group on the node or an ancestor is not interactable.
    static bool AllowsInteraction(const Node* node);
    // False when an enabled group on the node or an ancestor does not block raycasts.
    static bool AllowsRaycasts(const Node* node);
};

}  // namespace engine
