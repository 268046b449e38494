#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

namespace engine {

// A bar with a value between minValue and maxValue. `fill` (a child) is stretched from the left
// of its parent to the value's fraction (anchorMin.x = 0, anchorMax.x = fraction); `handle`, when
// set, sits at the fraction. When interactable, pressing or dragging on the bar sets the value.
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
    void SetValueWithoutNotify(float v);
    // Sets the range and re-clamps the value (listeners run if that changes it).
    void SetRange(float min, float max);
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
    void AddListener(std::function<void(float)> handler) { onValueChanged_.push_back(std::move(handler)); }
    void RemoveAllListeners() { onValueChanged_.clear(); }
    void OnAttach() override;
    // Re-applies the value to the fill (after the fill node is set).
    void UpdateVisuals();
    // Whether a pointer may set the value now (interactable, enabled, shown, group allows).
    bool IsInteractable() const;
    // Sets the value from a pointer position in root space (left edge = min, right edge = max).
    void SetFromPointer(Vec2 rootPoint);

private:
    float Clamp(float v) const;
    float value_ = 0.0f;
    std::vector<std::function<void(float)>> onValueChanged_;
};

}  // namespace engine
