#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace engine {

// A stretch of one run placed on a line: bytes [begin, end) of runs[run].text, starting x pixels
// from the line's left edge.
struct LayoutPiece {
    int run = 0;
    size_t begin = 0;
    size_t end = 0;
    int x = 0;
    int width = 0;
};

struct LayoutLine {
    std::vector<LayoutPiece> pieces;
    int width = 0;
};

// Breaks styled runs into lines. Chinese (and other CJK) text may break between any two
// characters, Latin text only at spaces; closing punctuation never starts a line and opening
// punctuation never ends one; "\n" always breaks. A word wider than the line is split by letters.
class TextLayout {
public:
    // Width in pixels of a piece of runs[run].text in that run's style.
    using Measure = std::function<int(std::string_view text, int run)>;

    // maxWidth <= 0 lays every paragraph out on one line.
    static std::vector<LayoutLine> Break(const std::vector<TextRun>& runs, int maxWidth,
                                         const Measure& measure);

    // Whether a code point is set as a CJK character (its own break unit).
    static bool IsCjk(char32_t c);
    // Decodes the code point at text[i] and moves i past it; bad bytes read as U+FFFD.
    static char32_t NextCodePoint(std::string_view text, size_t& i);
};

}  // namespace engine
