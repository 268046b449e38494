/*
 * Keeps the mask's parameters in two maps by name and answers hit tests against the hole they
 * describe. The setters count a scene change when a value is new or different. The tests read the
 * maps afresh on each call, so a changed parameter takes effect at once.
 */
#include "engine/ui/ScreenMask.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

void ScreenMask::SetFloat(const std::string& name, float value) {
    auto it = floats_.find(name);
    if (it != floats_.end() && it->second == value) return;
    floats_[name] = value;
    ++Node::ChangeCounter();
}

float ScreenMask::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void ScreenMask::SetVector(const std::string& name, float x, float y, float z, float w) {
    const Vec2 v{x, y};
    auto it = vectors_.find(name);
    if (it != vectors_.end() && it->second == v) return;
    vectors_[name] = v;
    ++Node::ChangeCounter();
}

Vec2 ScreenMask::GetVector2(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vec2{} : it->second;
}

bool ScreenMask::HasParameter(const std::string& name) const {
    return floats_.count(name) > 0 || vectors_.count(name) > 0;
}

ScreenMask::Shape ScreenMask::MaskType() const {
    // The type is stored as a float, so it is rounded: 0.9 reads as 1, a rectangle. A mask whose
    // type was never set reads 0, a circle.
    const int type = static_cast<int>(std::lround(GetFloat("_MaskType")));
    if (type == Circle || type == Rectangle) return static_cast<Shape>(type);
    return None;
}

bool ScreenMask::InHoleLocal(Vec2 local) const {
    const Vec2 d = local - GetVector2("_Center");
    switch (MaskType()) {
        case Circle: {
            const float r = GetFloat("_Silder");
            // Without the r > 0 test, a radius of 0 or one never set would still let the exact
            // centre through, since 0 <= 0.
            return r > 0.0f && d.x * d.x + d.y * d.y <= r * r;
        }
        case Rectangle: {
            const float hx = GetFloat("_SliderX"), hy = GetFloat("_SliderY");
            return hx > 0.0f && hy > 0.0f && std::fabs(d.x) <= hx && std::fabs(d.y) <= hy;
        }
        case None:
            break;
    }
    return false;
}

bool ScreenMask::InHole(Vec2 rootPoint) const {
    if (!node) return false;
    // The hole is described in local units, so the point is taken back through the node's
    // transform first.
    return InHoleLocal(node->WorldTransform().Inverse().Apply(rootPoint));
}

}  // namespace engine
