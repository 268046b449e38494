#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Types.h"

namespace engine {

// A full-screen material that darkens everything except a hole. Parameters by name:
//   "_MaskType"  0 = circle, 1 = rectangle, 2 = no hole
//   "_Center"    hole centre in the node's local coordinates (x, y; z and w unused)
//   "_Silder"    circle radius
//   "_SliderX", "_SliderY"  rectangle half sizes
// Drawn with the node's Image colour (dimming black) when there is one, else black at 60 %.
// The raycast ignores every graphic of this node inside the hole, so clicks there pass through.
class ScreenMask : public Graphic {
public:
    enum Shape { Circle = 0, Rectangle = 1, None = 2 };

    const char* TypeName() const override { return "ScreenMask"; }
    ScreenMask() { color = {0, 0, 0, 0.6f}; }

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;  // 0 when never set
    void SetVector(const std::string& name, float x, float y, float z = 0, float w = 0);
    Vec2 GetVector2(const std::string& name) const;  // (0, 0) when never set
    bool HasParameter(const std::string& name) const;
    Shape MaskType() const;
    // Whether a point in root space lies in the hole (clicks there pass through the mask).
    bool InHole(Vec2 rootPoint) const;
    // Same, for a point already in the node's local coordinates.
    bool InHoleLocal(Vec2 local) const;

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Vec2> vectors_;
};

}  // namespace engine
