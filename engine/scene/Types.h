#pragma once

#include <cmath>
#include <string>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    bool operator==(const Vec2&) const = default;
};

// Colour with channels in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
    // "#RRGGBB", "#RRGGBBAA" or a few names ("red", "white", ...). Unknown text gives white.
    static Color Parse(const std::string& text, bool* ok = nullptr);
    static Color Lerp(Color a, Color b, float t);
};

// Axis-aligned rectangle, y grows upwards (layout space of the reference screen).
struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float w = 0.0f;
    float h = 0.0f;

    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine Inverse() const;
    static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine Rotate(float degrees);
    // Average axis scale, for sizing text and lines drawn under this transform.
    float UniformScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
    float RotationDegrees() const { return std::atan2(b, a) * 57.29577951f; }
};

// Reference resolution every template is laid out for.
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

}  // namespace engine
