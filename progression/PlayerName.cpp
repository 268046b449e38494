#include "progression/PlayerName.h"

#include <cstdint>
#include <vector>

#include "core/LocalData.h"
#include "engine/time/Random.h"

namespace {

// Decodes UTF-8 into code points; malformed sequences are skipped byte by byte.
std::vector<uint32_t> Decode(const std::string& text) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int length = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            length = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            cp = c & 0x07;
        } else {
            ++i;
            continue;
        }
        if (i + length > text.size()) break;
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            const auto t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (t & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

void Encode(uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Characters a name never keeps: controls, and the invisible marks that reorder or hide text.
bool Dropped(uint32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
    if (cp == 0x061C || cp == 0x180E || cp == 0xFEFF || cp == 0x00AD) return true;
    if (cp >= 0x200B && cp <= 0x200F) return true;  // zero-width space/joiners, LRM, RLM
    if (cp >= 0x2028 && cp <= 0x202E) return true;  // line/paragraph separators, embeddings, overrides
    if (cp >= 0x2060 && cp <= 0x206F) return true;  // word joiner, isolates, deprecated format marks
    if (cp >= 0xFFF9 && cp <= 0xFFFB) return true;  // interlinear annotation
    return false;
}

bool Blank(uint32_t cp) {
    return cp == ' ' || cp == 0x3000 || cp == 0x00A0;
}

}  // namespace

std::string PlayerName::Clean(const std::string& text) {
    std::vector<uint32_t> kept;
    for (uint32_t cp : Decode(text))
        if (!Dropped(cp)) kept.push_back(cp);
    // Tags go after the controls are gone, so "<col\x01or=red>" cannot slip through as two halves.
    std::vector<uint32_t> untagged;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i] == '<') {
            size_t close = i + 1;
            while (close < kept.size() && kept[close] != '>' && kept[close] != '<') ++close;
            if (close < kept.size() && kept[close] == '>') i = close;  // a whole tag: skipped
            continue;                                                  // a stray '<': dropped
        }
        if (kept[i] == '>') continue;
        untagged.push_back(kept[i]);
    }
    size_t begin = 0, end = untagged.size();
    while (begin < end && Blank(untagged[begin])) ++begin;
    while (end > begin && Blank(untagged[end - 1])) --end;
    if (end - begin > static_cast<size_t>(maxLength)) end = begin + maxLength;
    while (end > begin && Blank(untagged[end - 1])) --end;
    std::string out;
    for (size_t i = begin; i < end; ++i) Encode(untagged[i], out);
    return out;
}

const std::map<int, Name>& PlayerName::NamesFor(const std::string& language, const std::map<int, Name>& chinese) {
    // An English player is named from "Data/name_English" (first names and surnames of the same
    // shape), read once; any other language, or that table missing or broken, uses the Chinese one.
    static std::map<int, Name> english;
    static bool read = false;
    if (language != "English") return chinese;
    if (!read) {
        read = true;
        try {
            ForEachRecord("Data/name_English", [](const nlohmann::json& j) {
                const Name n = Name::FromJson(j);
                english[n.id] = n;
            });
        } catch (const std::exception&) {
            english.clear();
        }
    }
    return english.size() >= 2 ? english : chinese;
}

std::string PlayerName::RandomName(const std::map<int, Name>& names) {
    const int count = static_cast<int>(names.size());
    if (count < 2) return "";
    const int i = engine::Random::Range(1, count);
    const int j = engine::Random::Range(1, count);
    std::string name;
    if (auto it = names.find(i); it != names.end()) name += it->second.name1;
    if (auto it = names.find(j); it != names.end()) name += it->second.name2;
    return Clean(name);
}

std::string PlayerName::Stored() {
    return Clean(LocalData::GetString("playerName"));
}

std::string PlayerName::Rename(const std::string& typed) {
    const std::string name = Clean(typed);
    if (!name.empty()) LocalData::SetString("playerName", name);
    return name;
}
