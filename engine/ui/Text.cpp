/*
 * Turns a label's string into runs of uniformly styled text, and runs into lines. The parser
 * gathers characters in a pending buffer and keeps a stack of open styles; each understood tag
 * flushes the buffer and pushes or pops a style. Anything it does not understand stays in the text
 * as typed. SplitLines then works on finished runs, so a style may span line breaks.
 */
#include "engine/ui/Text.h"

#include <cctype>

#include "engine/scene/Node.h"

namespace engine {

namespace {
enum class TagKind { Color, Bold, Size };

// Each entry holds the complete look, not just what its tag changed, so popping one restores the
// look around it.
struct Style {
    TagKind kind;  // the tag that opened this style
    Color color;
    bool bold;
    int size;
};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Unquote(const std::string& s) {
    // The size check keeps a lone quote from matching itself as both ends.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

void Append(std::vector<TextRun>& runs, const std::string& text, const Style& style) {
    if (text.empty()) return;
    // Neighbours of equal style are joined, so "a<b></b>b" gives the single run "ab".
    if (!runs.empty() && runs.back().color == style.color && runs.back().bold == style.bold &&
        runs.back().size == style.size) {
        runs.back().text += text;
        return;
    }
    runs.push_back({text, style.color, style.bold, style.size});
}

// Reads one tag body (between '<' and '>') against the open styles; false when it is not a tag
// this label understands, so it must stay as text.
bool ApplyTag(const std::string& body, std::vector<Style>& stack) {
    if (!body.empty() && body[0] == '/') {
        const std::string name = Lower(body.substr(1));
        TagKind kind;
        if (name == "color") {
            kind = TagKind::Color;
        } else if (name == "b") {
            kind = TagKind::Bold;
        } else if (name == "size") {
            kind = TagKind::Size;
        } else {
            return false;
        }
        // Only the innermost open tag can be closed; a stray closing tag is text.
        if (stack.size() < 2 || stack.back().kind != kind) return false;
        stack.pop_back();
        return true;
    }
    // Starting from a copy of the innermost style lets nested tags add up, such as a colour inside
    // bold.
    Style next = stack.back();
    if (Lower(body) == "b") {
        next.kind = TagKind::Bold;
        next.bold = true;
        stack.push_back(next);
        return true;
    }
    const size_t eq = body.find('=');
    if (eq == std::string::npos) return false;
    const std::string name = Lower(body.substr(0, eq));
    const std::string value = Unquote(body.substr(eq + 1));
    if (name == "color") {
        bool ok = false;
        Color c = Color::Parse(value, &ok);
        // A colour that does not parse leaves the whole tag visible as text.
        if (!ok) return false;
        next.kind = TagKind::Color;
        next.color = c;
        stack.push_back(next);
        return true;
    }
    if (name == "size") {
        // Up to four digits are taken, which keeps std::stoi within range; "12px" or "-5" fails
        // and the tag stays text.
        if (value.empty() || value.size() > 4) return false;
        for (char c : value)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        next.kind = TagKind::Size;
        next.size = std::stoi(value);
        stack.push_back(next);
        return true;
    }
    return false;
}
}  // namespace

void Text::SetText(const std::string& value) {
    // Setting the same text again must not raise the version or the change counter.
    if (value == text_) return;
    text_ = value;
    ++version_;
    ++Node::ChangeCounter();
}

std::vector<TextRun> Text::Runs() const {
    if (!richText) {
        if (text_.empty()) return {};
        // Size 0 stands for no size tag, as in the parser's base style.
        return {TextRun{text_, color, bold, 0}};
    }
    return ParseRichText(text_, color, bold);
}

std::vector<TextRun> Text::ParseRichText(const std::string& text, Color base, bool boldBase) {
    std::vector<TextRun> runs;
    // The bottom entry is the label's own style and is never closed.
    std::vector<Style> stack{{TagKind::Color, base, boldBase, 0}};
    std::string pending;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            const size_t nextOpen = text.find('<', i + 1);
            // A '<' that meets another '<' before any '>' is plain text: in "a < b <b>c" the first
            // one is kept and the second opens bold.
            if (close != std::string::npos && (nextOpen == std::string::npos || close < nextOpen)) {
                // ApplyTag changes the stack, yet the pending text was typed under the style
                // before the tag, so that style is copied first.
                const Style before = stack.back();
                if (ApplyTag(text.substr(i + 1, close - i - 1), stack)) {
                    Append(runs, pending, before);
                    pending.clear();
                    i = close + 1;
                    continue;
                }
            }
        }
        pending += text[i];
        ++i;
    }
    // Tags left open simply last to the end of the text.
    Append(runs, pending, stack.back());
    return runs;
}

std::vector<std::vector<TextRun>> Text::SplitLines(const std::vector<TextRun>& runs) {
    // Starting with one line means even empty input yields a line.
    std::vector<std::vector<TextRun>> lines(1);
    for (const TextRun& run : runs) {
        size_t start = 0;
        while (true) {
            const size_t nl = run.text.find('\n', start);
            TextRun piece = run;
            piece.text = run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!piece.text.empty()) lines.back().push_back(std::move(piece));
            if (nl == std::string::npos) break;
            // Each newline opens a line even if nothing follows: "a\n\nb" gives three lines with
            // the middle one empty, and "a\n" gives two.
            lines.emplace_back();
            start = nl + 1;
        }
    }
    return lines;
}

}  // namespace engine
