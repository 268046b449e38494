#pragma once

#include <string>
#include <vector>

// The game's fixed texts are written in Chinese in the code; Tr looks up the text to show for the
// language in use. In Chinese (and any language without its own table of fixed texts) it returns
// the key itself; in English it returns the translation from "Data/fixedText_English", or the key
// when that table has no entry for it. Placeholders such as "{0}" survive translation.
const std::string& Tr(const std::string& chinese);

// Selects the fixed-text table for a language table name ("Chinese", "English", ...). Called by
// Model when it chooses the language; reads "Data/fixedText_<language>" if it exists.
void TrUseLanguage(const std::string& language);
// The fixed-text tables of a language: "Data/fixedText_<language>" and every
// "Data/fixedText_<language>_<feature>" beside it, in name order.
std::vector<std::string> FixedTextTables(const std::string& language);
// The language whose fixed texts Tr returns ("Chinese" when none has been chosen).
const std::string& TrLanguage();
