#pragma once

#include <fmt/format.h>

#include <string>

// A text of the language table or of Tr with its "{0}"-style places filled; the text itself when
// it is not a usable pattern (a damaged table must not stop the game).
template <typename... A>
std::string FormatText(const std::string& pattern, const A&... args) {
    try {
        return fmt::format(fmt::runtime(pattern), args...);
    } catch (const fmt::format_error&) {
        return pattern;
    }
}
