/*
 * Switches a toggle and keeps the members of a ToggleGroup exclusive. A click goes through
 * SetIsOn, which stores the value, updates the graphic, has the group switch the others off and
 * then runs the listeners. Membership is held on both sides, as Toggle::group and in the group's
 * toggles, so each destructor clears the other side's pointer.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Toggle::~Toggle() {
    SetGroup(nullptr);
}

bool Toggle::IsInteractable() const {
    return enabled && interactable && node && node->ActiveInHierarchy() && !node->IsDestroyed() &&
           CanvasGroup::AllowsInteraction(node);
}

void Toggle::UpdateVisuals() {
    if (graphic) graphic->SetActive(isOn_);
}

void Toggle::SetIsOn(bool value, bool silent) {
    if (value == isOn_) return;
    // Stored before anyone is told, so a listener that sets the same value again returns at once.
    isOn_ = value;
    UpdateVisuals();
    // Others switch off before this one's listeners hear about it, so listeners see one on.
    if (isOn_ && group) group->NotifyOn(this);
    // Silences only this toggle: members the group has just switched off still run their
    // listeners.
    if (silent) return;
    const std::vector<std::function<void(bool)>> snapshot = onValueChanged_;
    for (const auto& handler : snapshot)
        if (handler) handler(value);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (newGroup == group) return;
    if (group) {
        auto& list = group->toggles;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    group = newGroup;
    if (!group) return;
    group->toggles.push_back(this);
    if (isOn_) group->NotifyOn(this);
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    if (isOn_ && group && !group->allowSwitchOff) return true;  // taken, but a group keeps one on
    SetIsOn(!isOn_);
    return true;
}

ToggleGroup::~ToggleGroup() {
    // Clears the pointer directly, since SetGroup(nullptr) would erase from the list being looped
    // over.
    for (Toggle* t : toggles) t->group = nullptr;
}

void ToggleGroup::NotifyOn(Toggle* on) {
    const std::vector<Toggle*> members = toggles;  // listeners may change membership
    for (Toggle* t : members)
        if (t != on && t->isOn() && std::find(toggles.begin(), toggles.end(), t) != toggles.end())
            t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return ActiveToggle() != nullptr;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    const std::vector<Toggle*> members = toggles;
    for (Toggle* t : members) t->SetIsOn(false);
}

}  // namespace engine
