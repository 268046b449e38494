#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// One stretch of text in one style, after rich-text tags are read.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    int size = 0;  // font size from a <size=N> tag; 0 = the label's own size
    bool operator==(const TextRun&) const = default;
};

// A label. Rich text understands <color=red>, <color=#D45B2D>, <color=#RRGGBBAA>, <b>...</b> and
// <size=N>...</size>, nested; a tag it does not know stays as text, a tag never closed runs to
// the end. "\n" breaks lines.
class Text : public Graphic {
public:
    const char* TypeName() const override { return "Text"; }

    int fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // wrap at the rect's width
    bool richText = true;
    bool shrinkToFit = false;  // lower the size (not below 28) until the text fits the rect
    float lineSpacing = 1.0f;
    Color outlineColor{0, 0, 0, 0};  // alpha 0 = no outline

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    // Changes whenever anything that affects the rasterised text changes (renderers cache by it).
    unsigned long long Version() const { return version_; }
    void Touch() { ++version_; }

    // The text in styled runs (the whole text in one run when richText is off).
    std::vector<TextRun> Runs() const;
    static std::vector<TextRun> ParseRichText(const std::string& text, Color base, bool bold);
    // The runs split at '\n' into lines (an empty line is an empty list).
    static std::vector<std::vector<TextRun>> SplitLines(const std::vector<TextRun>& runs);

private:
    std::string text_;
    unsigned long long version_ = 1;
};

}  // namespace engine
