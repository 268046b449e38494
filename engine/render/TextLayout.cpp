/*
 * Turns styled UTF-8 runs into lines by splitting them into tokens, measuring each token through
 * the caller's callback and filling lines greedily from left to right. Tokenize marks where a
 * break is forbidden by gluing tokens together; Break then places each glued group as one unit,
 * and LineBuilder records where it lands. DrawnWidth is the second, exact check before a unit
 * joins a line. The results hold byte offsets into the runs, not copies of the text, so they are
 * valid only while the caller keeps those runs unchanged.
 */
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

enum class TokenKind { Word, Cjk, Space, Newline };

struct Token {
    TokenKind kind = TokenKind::Word;
    int run = 0;
    size_t begin = 0;
    size_t end = 0;
    int width = 0;
    bool glueBefore = false;  // no line break allowed between the previous token and this one
};

// Punctuation that must not start a line (it belongs to the text before it).
bool IsClosing(char32_t c) {
    switch (c) {
        case U'，':
        case U'。':
        case U'、':
        case U'！':
        case U'？':
        case U'；':
        case U'：':
        case U'）':
        case U'」':
        case U'』':
        case U'】':
        case U'》':
        case U'〉':
        case U'”':
        case U'’':
        case U'…':
        case U'～':
        case U'%':
        case U'％':
        case U',':
        case U'.':
        case U'!':
        case U'?':
        case U';':
        case U':':
        case U')':
        case U']':
        case U'}':
            return true;
        default:
            return false;
    }
}

// Punctuation that must not end a line (it belongs to the text after it).
bool IsOpening(char32_t c) {
    switch (c) {
        case U'（':
        case U'「':
        case U'『':
        case U'【':
        case U'《':
        case U'〈':
        case U'“':
        case U'‘':
        case U'(':
        case U'[':
        case U'{':
            return true;
        default:
            return false;
    }
}

// The ideographic space U+3000 also lies in IsCjk's punctuation range, so Tokenize has to ask this
// first; as a CJK token it would be carried to the next line instead of dropped at the break.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

void Tokenize(const std::vector<TextRun>& runs, std::vector<Token>& out) {
    // Carried across runs, so an opening bracket that ends one run still holds on to the first
    // character of the next.
    char32_t prev = 0;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const std::string_view text = runs[r].text;
        size_t i = 0;
        while (i < text.size()) {
            const size_t start = i;
            const char32_t c = TextLayout::NextCodePoint(text, i);
            TokenKind kind = TokenKind::Word;
            if (c == U'\n') {
                kind = TokenKind::Newline;
            } else if (c == U'\r') {
                prev = c;
                continue;
            } else if (IsSpace(c)) {
                kind = TokenKind::Space;
            } else if (TextLayout::IsCjk(c)) {
                kind = TokenKind::Cjk;
            }
            const bool afterOpening = IsOpening(prev);
            // Latin letters (and runs of spaces) grow the current token while they last.
            if ((kind == TokenKind::Word || kind == TokenKind::Space) && !out.empty() &&
                out.back().run == r && out.back().kind == kind && out.back().end == start &&
                !IsOpening(prev) && !IsClosing(c)) {
                out.back().end = i;
                prev = c;
                continue;
            }
            Token t;
            t.kind = kind;
            t.run = r;
            t.begin = start;
            t.end = i;
            if (!out.empty() && kind != TokenKind::Space && kind != TokenKind::Newline) {
                const TokenKind pk = out.back().kind;
                const bool prevIsText = pk == TokenKind::Word || pk == TokenKind::Cjk;
                // A Latin word that goes on in the next run (a tag inside a word) stays whole.
                const bool wordGoesOn = kind == TokenKind::Word && pk == TokenKind::Word;
                t.glueBefore = prevIsText && (wordGoesOn || IsClosing(c) || afterOpening);
            }
            out.push_back(t);
            prev = c;
        }
    }
}

class LineBuilder {
public:
    // Opens the first line at once, so Current() always has a line to return and empty input still
    // yields one empty line.
    explicit LineBuilder(std::vector<LayoutLine>& lines) : lines_(lines) { lines_.emplace_back(); }

    LayoutLine& Current() { return lines_.back(); }
    bool Empty() { return Current().pieces.empty(); }

    void Append(int run, size_t begin, size_t end, int width) {
        LayoutLine& line = Current();
        if (!line.pieces.empty()) {
            LayoutPiece& last = line.pieces.back();
            // Adjacent bytes of one run become a single piece, so "ab cd" in one style ends up as
            // one piece to draw. A change of run or a gap in the bytes starts a new piece at the
            // line's current width.
            if (last.run == run && last.end == begin) {
                last.end = end;
                last.width += width;
                line.width += width;
                return;
            }
        }
        line.pieces.push_back({run, begin, end, line.width, width});
        line.width += width;
    }
    void NewLine() { lines_.emplace_back(); }

private:
    std::vector<LayoutLine>& lines_;
};

// The width of the line as it will be drawn once `more` is appended: every stretch of one run is
// measured whole, as the renderer draws it. A whole stretch may be a few pixels wider than its
// words measured one by one (kerning, rounding), so summing token widths is not enough.
int DrawnWidth(const std::vector<TextRun>& runs, const LayoutLine& line, const std::vector<const Token*>& more,
               const TextLayout::Measure& measure) {
    struct Stretch {
        int run;
        size_t begin, end;
    };
    std::vector<Stretch> stretches;
    stretches.reserve(line.pieces.size() + 1);
    for (const LayoutPiece& p : line.pieces) stretches.push_back({p.run, p.begin, p.end});
    for (const Token* t : more) {
        if (!stretches.empty() && stretches.back().run == t->run && stretches.back().end == t->begin) {
            stretches.back().end = t->end;
        } else {
            stretches.push_back({t->run, t->begin, t->end});
        }
    }
    int width = 0;
    for (const Stretch& s : stretches)
        width += measure(std::string_view(runs[s.run].text).substr(s.begin, s.end - s.begin), s.run);
    return width;
}

}  // namespace

bool TextLayout::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) ||    // radicals
           (c >= 0x3000 && c <= 0x303F) ||    // CJK punctuation
           (c >= 0x3040 && c <= 0x30FF) ||    // kana
           (c >= 0x3100 && c <= 0x31FF) ||    // bopomofo, kana extensions
           (c >= 0x3200 && c <= 0x4DBF) ||    // enclosed, compatibility, extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||    // unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||    // hangul
           (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||    // compatibility forms
           (c >= 0xFF00 && c <= 0xFF60) ||    // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF) ||  // supplementary ideographs
           c == U'“' || c == U'”' || c == U'‘' || c == U'’' || c == U'…';
}

// Needs i < text.size(). Every path moves i by at least one byte, which is what lets the loops in
// Tokenize and Break end even on broken UTF-8.
char32_t TextLayout::NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + extra >= text.size()) {  // cut short
        i = text.size();
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            // Stops on the offending byte rather than after it, so that byte is decoded afresh as
            // the start of the next character.
            i += k;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E4 B8 AD starts as 0x4, grows to 0x138 and ends as
        // 0x4E2D.
        c = (c << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return c;
}

std::vector<LayoutLine> TextLayout::Break(const std::vector<TextRun>& runs, int maxWidth,
                                          const Measure& measure) {
    std::vector<Token> tokens;
    Tokenize(runs, tokens);
    // The tokens vector no longer changes size from here on, so the pointers that pendingSpaces
    // takes into it stay valid.
    for (Token& t : tokens) {
        if (t.kind == TokenKind::Newline) continue;
        t.width = measure(std::string_view(runs[t.run].text).substr(t.begin, t.end - t.begin), t.run);
    }

    std::vector<LayoutLine> lines;
    LineBuilder line(lines);
    bool wrapped = false;  // the current line began because the previous one was full
    std::vector<const Token*> pendingSpaces;
    int pendingWidth = 0;

    size_t i = 0;
    while (i < tokens.size()) {
        const Token& t = tokens[i];
        // A forced break keeps the spaces before it, and the line it opens keeps its leading
        // spaces as an indent. Two newlines in a row leave a line with no pieces.
        if (t.kind == TokenKind::Newline) {
            for (const Token* s : pendingSpaces) line.Append(s->run, s->begin, s->end, s->width);
            pendingSpaces.clear();
            pendingWidth = 0;
            line.NewLine();
            wrapped = false;
            ++i;
            continue;
        }
        if (t.kind == TokenKind::Space) {
            // Spaces that open a wrapped line are dropped; the others wait to see what follows.
            if (!(line.Empty() && wrapped)) {
                pendingSpaces.push_back(&t);
                pendingWidth += t.width;
            }
            ++i;
            continue;
        }
        // Collects the token and everything glued to it, so a word and its trailing comma move to
        // the next line together.
        size_t j = i + 1;
        int unitWidth = t.width;
        while (j < tokens.size() && tokens[j].glueBefore) unitWidth += tokens[j++].width;

        bool overflows = false;
        // An empty line never counts as overflowing; otherwise a unit too wide for it would leave
        // a blank line behind.
        if (maxWidth > 0 && !line.Empty()) {
            // The cheap sum is tried first: with maxWidth 100, a line of 60, a space of 5 and a
            // unit of 40 give 105, so the break is settled without measuring again. Only when the
            // sum fits is the joined text measured.
            overflows = line.Current().width + pendingWidth + unitWidth > maxWidth;
            if (!overflows) {
                std::vector<const Token*> more(pendingSpaces);
                for (size_t k = i; k < j; ++k) more.push_back(&tokens[k]);
                overflows = DrawnWidth(runs, line.Current(), more, measure) > maxWidth;
            }
        }
        // On a break the pending spaces are appended to neither line, so the old one does not end
        // in blanks and the new one does not start with them.
        if (overflows) {
            line.NewLine();
            wrapped = true;
        } else {
            for (const Token* s : pendingSpaces) line.Append(s->run, s->begin, s->end, s->width);
        }
        pendingSpaces.clear();
        pendingWidth = 0;

        for (size_t k = i; k < j; ++k) {
            const Token& u = tokens[k];
            // The test is on the whole unit, so its short tokens are split too, and glue no longer
            // forbids a break inside it.
            if (maxWidth > 0 && unitWidth > maxWidth) {
                // Too wide for any line: place it letter by letter.
                const std::string_view text = runs[u.run].text;
                size_t p = u.begin;
                while (p < u.end) {
                    const size_t start = p;
                    NextCodePoint(text, p);
                    const int w = measure(text.substr(start, p - start), u.run);
                    Token letter = u;
                    letter.begin = start;
                    letter.end = p;
                    // The first letter on a line is placed even if it is wider than maxWidth by
                    // itself, so each line opened here gets at least one letter.
                    if (!line.Empty() && (line.Current().width + w > maxWidth ||
                                          DrawnWidth(runs, line.Current(), {&letter}, measure) > maxWidth)) {
                        line.NewLine();
                        wrapped = true;
                    }
                    line.Append(u.run, start, p, w);
                }
            } else {
                line.Append(u.run, u.begin, u.end, u.width);
            }
        }
        i = j;
    }
    return lines;
}

}  // namespace engine
