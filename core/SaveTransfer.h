#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"

// The save as one file a player can carry: readable JSON holding every saved entry, a format
// number and a checksum of the entries (FNV-1a, for damage in transit, not for security).
//
//   {"format": "tycoonrow-save", "version": 1, "game": "1.0.0",
//    "checksum": "fnv1a64:0123456789abcdef",
//    "entries": [{"name": "Project_xgold...", "int": 5}, {"name": "...", "float": 1.5}, ...]}
//
// A file is checked whole before anything is written: the format and version, the checksum, and
// every entry (one kind each, a name the game writes, an int in range, a float that is finite and
// exact as the game keeps it, text of valid UTF-8 and bounded length, the same kind as the save
// holds under that name, the encodings' shapes: "True"/"False" bools, array lengths within the
// bound and every promised element present with its kind). Export then import gives back the
// same entries bit for bit.
namespace SaveTransfer {

inline constexpr int formatVersion = 1;
inline constexpr const char* formatName = "tycoonrow-save";
// Longest text entry and name a file may carry.
inline constexpr size_t maxTextBytes = 65536;
inline constexpr size_t maxNameBytes = 256;

// The file's text for these entries (sorted by name), ending with a newline.
std::string Export(std::vector<engine::PrefStore::Entry> entries);

struct ImportResult {
    bool ok = false;
    std::vector<engine::PrefStore::Entry> entries;  // when ok: everything the file holds
    std::string error;  // when not ok: what is wrong, naming the entry
};

// Reads and checks a file's text; `current` is the save it would replace (its kinds are the
// kinds the file must have under the same names).
ImportResult Import(const std::string& text, const std::vector<engine::PrefStore::Entry>& current);

// The checksum text ("fnv1a64:" and 16 hex digits) of an "entries" array's compact JSON.
std::string Checksum(const std::string& compactEntries);

}  // namespace SaveTransfer
