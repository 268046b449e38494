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
    // The pressed look: the face (the node's children) moves down this far while held.
    float pressDepth = 8.0f;
    bool pressed = false;  // set by the input system while the pointer holds it

    void AddListener(std::function<void()> handler) { onClick_.push_back(std::move(handler)); }
    void RemoveAllListeners() { onClick_.clear(); }
    int ListenerCount() const { return static_cast<int>(onClick_.size()); }
    // Runs every listener (when interactable and active), in the order they were added.
    void Click();

private:
    std::vector<std::function<void()>> onClick_;
};

}  // namespace engine
