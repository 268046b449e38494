#pragma once

#include <string>

// The text without the blanks around it, as the save's readers parse bools, integers and dates.
inline std::string TrimBlanks(const std::string& text) {
    constexpr const char* kBlanks = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}
