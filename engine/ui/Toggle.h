#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class ToggleGroup;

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
    void SetGroup(ToggleGroup* newGroup);
    void AddListener(std::function<void(bool)> handler) { onValueChanged_.push_back(std::move(handler)); }
    void RemoveAllListeners() { onValueChanged_.clear(); }
    // What a click does: flips it (in a group, only switches it on).
    void Click();

private:
    bool isOn_ = false;
    std::vector<std::function<void(bool)>> onValueChanged_;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    const char* TypeName() const override { return "ToggleGroup"; }
    ~ToggleGroup() override;
    bool allowSwitchOff = false;
    std::vector<Toggle*> toggles;
    void NotifyOn(Toggle* on);
};

}  // namespace engine
