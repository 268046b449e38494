#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// A clickable node. Clicks arrive through the UI raycast (engine/input) or Click().
class Button : public Component {
public:
    const char* TypeName() const override { return "Button"; }

    bool interactable = true;
    // The pressed look: the renderer draws the face (the node's children) this far lower while
    // `pressed`; layout and raycasts are not moved.
    float pressDepth = 8.0f;
    bool pressed = false;  // set by the input system while the pointer holds it

    void AddListener(std::function<void()> handler) { onClick_.push_back(std::move(handler)); }
    void RemoveAllListeners() { onClick_.clear(); }
    int ListenerCount() const { return static_cast<int>(onClick_.size()); }
    // Whether a click would be taken now: enabled, interactable, active in hierarchy and not
    // inside a CanvasGroup that is not interactable.
    bool IsInteractable() const;
    // Runs every listener (when IsInteractable), in the order they were added. Returns whether
    // the click was taken.
    bool Click();
    // Runs every listener regardless of state (what code calling the handlers directly wants).
    void Invoke();

private:
    std::vector<std::function<void()>> onClick_;
};

}  // namespace engine
