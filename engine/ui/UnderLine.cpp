/*
 * Works out how wide a text is on one line and fits the line under a link to that width. Widths
 * come from an installed measure, or from a per-character estimate when there is none or its
 * answer is unusable. Setting or clearing the measure raises a counter shared by all UnderLine
 * instances. Update compares that counter and the link text's version with those of the last fit,
 * and refits when either differs.
 */
#include "engine/ui/UnderLine.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
TextWidth::Measure& MeasureHook() {
    // Never freed, so the hook can still be called while other statics are being destroyed.
    static auto* measure = new TextWidth::Measure();
    return *measure;
}

// Bytes of the UTF-8 sequence starting with this byte (1 for a stray continuation byte).
int SequenceLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

unsigned& Generation() {
    static unsigned generation = 0;
    return generation;
}
}  // namespace

void TextWidth::SetMeasure(Measure measure) {
    MeasureHook() = std::move(measure);
    ++Generation();
}
void TextWidth::ClearMeasure() {
    MeasureHook() = nullptr;
    ++Generation();
}
unsigned TextWidth::MeasureGeneration() { return Generation(); }

float TextWidth::Estimate(const std::string& text, int fontSize) {
    // At size 40, an ASCII letter followed by a Chinese character gives 22 + 40 = 62. A sequence
    // cut off at the end still counts as a whole character, and the step past the end just stops
    // the loop.
    float width = 0.0f;
    for (size_t i = 0; i < text.size();) {
        const int len = SequenceLength(static_cast<unsigned char>(text[i]));
        width += (len >= 3 ? 1.0f : 0.55f) * static_cast<float>(fontSize);
        i += static_cast<size_t>(len);
    }
    return width;
}

float TextWidth::Of(const std::string& text, int fontSize, bool bold) {
    const auto& measure = MeasureHook();
    if (measure) {
        const float w = measure(text, fontSize, bold);
        if (std::isfinite(w) && w >= 0.0f) return w;
    }
    return Estimate(text, fontSize);
}

float TextWidth::Of(const Text& text) {
    // Rich-text tags take no room: measure the runs' characters.
    std::string plain;
    for (const TextRun& run : text.Runs()) plain += run.text;
    return Of(plain, text.fontSize, text.bold);
}

int UnderLine::UnderscoreCount(float textWidth, float underscoreWidth) {
    // Written as a negated test so that a NaN underscore width is refused too.
    if (!(underscoreWidth > 0.0f) || !std::isfinite(textWidth) || textWidth <= 0.0f) return 1;
    // With 20-unit underscores, 50 units give 2.5 and so 2, while 70 give 3.5 and so 4.
    const double n = std::nearbyint(static_cast<double>(textWidth) / underscoreWidth);  // half to even
    if (n < 2.0) return 1;
    return n > 10000.0 ? 10000 : static_cast<int>(n);
}

void UnderLine::OnAttach() { fittedVersion_ = 0; }

void UnderLine::Update(float) {
    if (url_ == nullptr && node != nullptr) {
        if (Node* n = node->Find("URL")) url_ = n->GetComponent<Text>();
    }
    if (url_ != nullptr && (url_->Version() != fittedVersion_ || TextWidth::MeasureGeneration() != fittedMeasure_))
        Refit();
}

void UnderLine::Refit() {
    if (node == nullptr) return;
    if (url_ == nullptr) {
        if (Node* n = node->Find("URL")) url_ = n->GetComponent<Text>();
    }
    if (url_ == nullptr) return;
    fittedVersion_ = url_->Version();
    fittedMeasure_ = TextWidth::MeasureGeneration();
    float width = TextWidth::Of(*url_);
    // A text that shrinks to fit is never wider than its box.
    if (url_->shrinkToFit && url_->node != nullptr && url_->node->Size().x > 0.0f)
        width = std::min(width, url_->node->Size().x);
    if (type == 1) {
        if (Node* line = node->Find("Line_Image")) line->SetSize({width, line->Size().y});
    } else if (Node* under = node->Find("URL_UderLine")) {
        if (auto* t = under->GetComponent<Text>()) {
            // Measured at the line's own size and weight, which may differ from the link's.
            const float one = TextWidth::Of("_", t->fontSize, t->bold);
            const int n = UnderscoreCount(width, one);
            t->SetText(std::string(static_cast<size_t>(n), '_'));
        }
    }
}

}  // namespace engine
