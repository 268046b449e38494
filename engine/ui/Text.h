#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// One stretch of text in one style, after rich-text tags are read.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

// A label. Rich text understands <color=red>, <color=#D45B2D>, <b>...</b>, and "\n" line breaks.
class Text : public Graphic {
public:
    const char* TypeName() const override { return "Text"; }

    int fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;        // wrap at the rect's width
    bool richText = true;
    bool shrinkToFit = false;  // lower the size (not below 28) until the text fits the rect
    float lineSpacing = 1.0f;
    Color outlineColor{0, 0, 0, 0};  // alpha 0 = no outline

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    // Changes whenever anything that affects the rasterised text changes (renderers cache by it).
    unsigned long long Version() const { return version_; }
    void Touch() { ++version_; }

    std::vector<TextRun> Runs() const;
    static std::vector<TextRun> ParseRichText(const std::string& text, Color base, bool bold);

private:
    std::string text_;
    unsigned long long version_ = 1;
};

}  // namespace engine
