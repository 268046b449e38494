#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Toggles join with Toggle::SetGroup.
class ToggleGroup : public Component {
public:
    const char* TypeName() const override { return "ToggleGroup"; }
    ~ToggleGroup() override;
    bool allowSwitchOff = false;
    std::vector<Toggle*> toggles;  // members in the order they joined

    // Switches every other member off (their listeners run).
    void NotifyOn(Toggle* on);
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;  // the first member that is on, or nullptr
    void SetAllTogglesOff();       // honoured even when switching off is not allowed
};

}  // namespace engine
