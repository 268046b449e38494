#pragma once

#include <string>

#include "engine/scene/Types.h"

namespace engine {

class Node;

// Behaviour or data attached to a node. A node owns its components; they die with it.
class Component {
public:
    virtual ~Component() = default;

    Node* node = nullptr;
    bool enabled = true;

    // Name used by templates ("Image", "Text", ...).
    virtual const char* TypeName() const = 0;
    // Called once the component is attached to its node.
    virtual void OnAttach() {}
    // Called every frame for components of nodes active in hierarchy (see Scene::Update).
    virtual void Update(float dt) {}
    // Called on the fixed physics step (FrameLoop::kFixedStep seconds of game time each, as many
    // as the frame's game time holds), before Update, for enabled components of active nodes.
    virtual void FixedUpdate(float step) {}
    // Called when the owning node is really destroyed (at the end of the frame).
    virtual void OnDestroy() {}
};

// Base of everything that draws: colour, and whether the UI raycast can hit it.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
};

}  // namespace engine
