/*
 * Folds the enabled groups between a node and its root into one alpha or one yes or no, through a
 * shared upward walk whose callback decides when to stop; a null node gives 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Calls `visit` for each enabled group from the node up; stops when it returns false.
template <class Visit>
void ForEachGroup(const Node* node, Visit visit) {
    for (const Node* n = node; n; n = n->Parent())
        for (const auto& c : n->Components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled)
                if (!visit(*g)) return;
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Node* node) {
    float alpha = 1.0f;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Node* node) {
    bool allowed = true;
    // The assignment is also the callback's answer: the first group that refuses stores false and
    // ends the walk, so no group above can overwrite it.
    ForEachGroup(node, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Node* node) {
    bool allowed = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

}  // namespace engine
