#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// An on/off switch; `graphic` (usually a tick mark child) is shown only while on.
class Toggle : public Component {
public:
    const char* TypeName() const override { return "Toggle"; }
    ~Toggle() override;

    bool interactable = true;
    Node* graphic = nullptr;
    ToggleGroup* group = nullptr;

    bool isOn() const { return isOn_; }
    // Sets the value; listeners run when it changes (unless silent). In a group, switching one on
    // switches the others off.
    void SetIsOn(bool value, bool silent = false);
    // Joins a group (leaving the old one); nullptr leaves. Joining while on switches the
    // group's other toggles off.
    void SetGroup(ToggleGroup* newGroup);
    void AddListener(std::function<void(bool)> handler) { onValueChanged_.push_back(std::move(handler)); }
    void RemoveAllListeners() { onValueChanged_.clear(); }
    // Enabled, interactable, active in hierarchy and not in a CanvasGroup that is not interactable.
    bool IsInteractable() const;
    // What a click does: flips it (in a group that does not allow switching off, only switches
    // it on). Returns whether the click was taken.
    bool Click();
    // Shows or hides the graphic for the current value (after `graphic` is set).
    void UpdateVisuals();

private:
    friend class ToggleGroup;
    bool isOn_ = false;
    std::vector<std::function<void(bool)>> onValueChanged_;
};

}  // namespace engine
