#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Text;

// The width a label's text takes on one line, in reference units. The renderer hands in a
// measure with the fonts it draws with; without one (headless) the width is estimated from the
// characters: a Chinese character is one font size wide, other characters about half of it.
class TextWidth {
public:
    using Measure = std::function<float(const std::string& text, int fontSize, bool bold)>;
    static void SetMeasure(Measure measure);
    static void ClearMeasure();
    static float Of(const Text& text);
    static float Of(const std::string& text, int fontSize, bool bold);
    static float Estimate(const std::string& text, int fontSize);
    // Changes whenever the measure is set or cleared (lines measured before fit again).
    static unsigned MeasureGeneration();
};

// The line under a link text. The node holds the text "URL" and, by `type`: 1, an image
// "Line_Image" set to the text's width; 0, a text "URL_UderLine" filled with as many
// underscores as fit under the text (one at least). Set when created and again whenever the
// link's text or the fonts measuring it change (a language chosen later, a text set by code,
// the renderer starting).
class UnderLine : public Component {
public:
    const char* TypeName() const override { return "UnderLine"; }

    int type = 1;

    void OnAttach() override;
    void Update(float dt) override;
    // Fits the line to the text now.
    void Refit();
    // How many underscores an underline of that width takes: the nearest whole number (a half
    // goes to the even one), one at least.
    static int UnderscoreCount(float textWidth, float underscoreWidth);

private:
    Text* url_ = nullptr;
    unsigned long long fittedVersion_ = 0;
    unsigned fittedMeasure_ = 0;
};

}  // namespace engine
