#pragma once

#include <map>
#include <string>

#include "core/ConfigRecords.h"

// The player's name: drawn from the name table for a new player, typed or drawn again in the
// profile, shown in rich-text labels (the main screen, the rich list, the acquisition report).
// Whatever is typed or found in the save is cleaned first, so a name can never carry a markup
// tag, a control character or a direction mark into a label, and never runs past 12 characters.
class PlayerName {
public:
    static constexpr int maxLength = 12;  // characters (code points), not bytes

    // The text cleaned: markup tags ("<color=red>", "</size>") and any stray '<' or '>' removed,
    // control characters (C0, DEL, C1), direction and zero-width marks and invalid UTF-8 dropped,
    // blanks at both ends trimmed, then cut to maxLength characters.
    static std::string Clean(const std::string& text);

    // "{0}{1}" of name1 of record i and name2 of record j, i and j drawn independently from
    // 1 (inclusive) to the number of records (exclusive); a record id the table lacks gives no
    // part. Empty when the table has fewer than two records.
    static std::string RandomName(const std::map<int, Name>& names);
    // The name table for the language of the texts: "Data/name_English" in English, else `chinese`.
    static const std::map<int, Name>& NamesFor(const std::string& language, const std::map<int, Name>& chinese);

    // The stored "playerName", cleaned.
    static std::string Stored();
    // Cleans the text and stores it as "playerName"; returns the stored name, or an empty text
    // (and stores nothing) when nothing is left after cleaning.
    static std::string Rename(const std::string& typed);
};
