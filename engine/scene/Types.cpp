/*
 * Parses and blends colours, and builds and inverts 2D affine transforms, with no changing state
 * between calls.
 */
#include "engine/scene/Types.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Names match exactly, including case. In "#FF8000" the pairs are 255, 128 and 0, giving about (1,
// 0.502, 0), and alpha stays 1 because no fourth pair exists.
Color Color::Parse(const std::string& text, bool* ok) {
    if (ok) *ok = true;
    static const struct {
        const char* name;
        Color color;
    } kNames[] = {
        {"white", {1, 1, 1, 1}},          {"black", {0, 0, 0, 1}},
        {"red", {1, 0, 0, 1}},            {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},           {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.647f, 0, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},  {"clear", {0, 0, 0, 0}},
    };
    for (const auto& n : kNames)
        if (text == n.name) return n.color;
    if (!text.empty() && text[0] == '#' && (text.size() == 7 || text.size() == 9)) {
        float ch[4] = {1, 1, 1, 1};
        bool good = true;
        for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
            int hi = HexDigit(text[1 + i * 2]);
            int lo = HexDigit(text[2 + i * 2]);
            // A bad digit only marks the text as invalid; the channel computed from it is never
            // returned.
            if (hi < 0 || lo < 0) good = false;
            ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        if (good) return {ch[0], ch[1], ch[2], ch[3]};
    }
    if (ok) *ok = false;
    return {};
}

// The factor is not clamped, so values outside 0..1 extrapolate.
Color Color::Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; identity is returned instead.
    if (det == 0.0f) return {};
    float id = 1.0f / det;
    Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
    // Undoes the translation in the inverted axes. For scale 2 and tx 10, this gives -(0.5 * 10) =
    // -5, so 16 maps back to 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

// Positive angles turn counter-clockwise with y up: 90 degrees takes (1, 0) to (0, 1).
Affine Affine::Rotate(float degrees) {
    float rad = degrees * 0.01745329252f;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs, sn, -sn, cs, 0, 0};
}

}  // namespace engine
