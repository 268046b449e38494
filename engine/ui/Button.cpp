#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return enabled && interactable && node && node->ActiveInHierarchy() && !node->IsDestroyed() &&
           CanvasGroup::AllowsInteraction(node);
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    Invoke();
    return true;
}

void Button::Invoke() {
    // A listener may add or remove listeners, or destroy this button's node: run a snapshot and
    // never touch `this` again after the first call.
    const std::vector<std::function<void()>> snapshot = onClick_;
    for (const auto& handler : snapshot)
        if (handler) handler();
}

}  // namespace engine
