#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// A bar with a value between minValue and maxValue. `fill` (a child) is stretched from the left
// to the value's fraction of the bar's width; when interactable, a drag sets the value.
class Slider : public Component {
public:
    const char* TypeName() const override { return "Slider"; }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool interactable = false;
    Node* fill = nullptr;
    Node* handle = nullptr;

    float value() const { return value_; }
    void SetValue(float v);  // clamped; moves the fill, runs listeners when it changes
    float NormalizedValue() const;
    void AddListener(std::function<void(float)> handler) { onValueChanged_.push_back(std::move(handler)); }
    void OnAttach() override;
    // Re-applies the value to the fill (after the fill node is set).
    void UpdateVisuals();

private:
    float value_ = 0.0f;
    std::vector<std::function<void(float)>> onValueChanged_;
};

}  // namespace engine
