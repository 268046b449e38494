/*
 * Turns a list of saved entries into JSON text and back, holding the reading side to stricter
 * rules than JSON itself. Export sorts the entries, computes a checksum over their compact dump
 * and lays them out one to a line. Import parses the text, dumps the entries compactly again to
 * compare the checksum, passes each one through ReadEntry, then checks array lengths in a second
 * pass over a map. No store is touched here: the current save arrives as a list and the result
 * leaves as one, filled after the last check.
 */
#include "core/SaveTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "core/AppInfo.h"
#include "core/LocalData.h"

using engine::PrefStore;
using json = nlohmann::json;

namespace SaveTransfer {
namespace {

const char* KindName(PrefStore::Kind kind) {
    switch (kind) {
        case PrefStore::Kind::Int: return "an int";
        case PrefStore::Kind::Float: return "a float";
        case PrefStore::Kind::String: return "a text";
        default: return "nothing";
    }
}

// The size test comes first because size() is unsigned: a tail longer than s would wrap the
// subtraction.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool ValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow, with 9 marking a byte that
        // cannot lead. For the bytes C3 A9, C3 >> 5 is 6, so one more byte is due; A9 & C0 is 80,
        // so it fits and i moves on by 2.
        const size_t more = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 9;
        // A sequence cut off by the end of the string is refused here, before s[i + k] could read
        // past it.
        if (more == 9 || i + more >= s.size()) return false;
        for (size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

// The names the game writes: its own prefix before every key, and the bare first-run mark.
bool KnownName(const std::string& name) {
    if (name == LocalData::firstGameKey) return true;
    // The prefix is 8 characters long, so a name needs at least two more: "Project_x" has 9 and is
    // refused, "Project_xg" has 10 and passes.
    return name.rfind("Project_", 0) == 0 && name.size() > 9;
}

// Array entries: "<base>IntArray" is the length, "<base>IntArray<i>" the elements.
struct ArrayShape {
    const char* suffix;
    PrefStore::Kind element;
};
// No suffix here is the tail of another, so a name matches at most one row.
constexpr ArrayShape kArrays[] = {{"IntArray", PrefStore::Kind::Int},
                                  {"FloatArray", PrefStore::Kind::Float},
                                  {"StringArray", PrefStore::Kind::String}};

// The element kind when `name` is an array's element (its base, an array suffix, then digits).
std::optional<PrefStore::Kind> ElementKind(const std::string& name) {
    size_t end = name.size();
    while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9') --end;
    // No trailing digit means a length or a plain entry. A name ending in "IntArray12" is cut to
    // "IntArray" and yields Int, while "level7" is cut to "level" and yields nothing.
    if (end == name.size()) return std::nullopt;
    const std::string base = name.substr(0, end);
    for (const ArrayShape& a : kArrays)
        if (EndsWith(base, a.suffix)) return a.element;
    return std::nullopt;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

json EntryJson(const PrefStore::Entry& e) {
    json j;
    j["name"] = e.name;
    switch (e.kind) {
        case PrefStore::Kind::Int: j["int"] = e.intValue; break;
        case PrefStore::Kind::Float:
            // A float's every value prints exactly as a double; infinities and NaN have no JSON
            // form and go as text, which an import refuses by name.
            if (std::isfinite(e.floatValue)) j["float"] = static_cast<double>(e.floatValue);
            else j["float"] = std::isnan(e.floatValue) ? "nan" : e.floatValue > 0 ? "inf" : "-inf";
            break;
        case PrefStore::Kind::String: j["text"] = e.stringValue; break;
        default: break;
    }
    return j;
}

// One entry of the file, checked alone; false with the reason.
bool ReadEntry(const json& j, size_t index, PrefStore::Entry& out, std::string& why) {
    const std::string where = "entry " + std::to_string(index + 1);
    if (!j.is_object()) return why = where + " is not an object", false;
    auto name = j.find("name");
    if (name == j.end() || !name->is_string()) return why = where + " has no name", false;
    out.name = name->get<std::string>();
    const std::string named = "entry " + Quoted(out.name);
    if (out.name.empty() || out.name.size() > maxNameBytes || !ValidUtf8(out.name) ||
        std::any_of(out.name.begin(), out.name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return why = where + " has a name the game never writes", false;
    if (!KnownName(out.name)) return why = named + " is not a name the game writes", false;
    int kinds = 0;
    for (const char* k : {"int", "float", "text"}) kinds += j.contains(k) ? 1 : 0;
    // The size test catches what the count misses: name, int and an unknown key give a count of 1
    // but a size of 3.
    if (kinds != 1 || j.size() != 2) return why = named + " must hold exactly one of int, float or text", false;
    if (auto v = j.find("int"); v != j.end()) {
        if (!v->is_number_integer()) return why = named + " should be a whole number", false;
        // The parser keeps non-negative whole numbers as unsigned, and converting a huge one to
        // long long would wrap: 18446744073709551615 would become -1 and pass as an int. Anything
        // above 2147483647 is therefore raised to the long long maximum, which the range test
        // refuses.
        const long long value = v->is_number_unsigned() && v->get<unsigned long long>() > 0x7fffffffULL
                                    ? std::numeric_limits<long long>::max()
                                    : v->get<long long>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return why = named + " is out of range for an int (" + v->dump() + ")", false;
        out.kind = PrefStore::Kind::Int;
        out.intValue = static_cast<int>(value);
    } else if (auto f = j.find("float"); f != j.end()) {
        if (!f->is_number()) return why = named + " should be a finite number, got " + f->dump(), false;
        const double value = f->get<double>();
        const float asFloat = static_cast<float>(value);
        // A value that float would round is refused: 0.5 survives the trip, but 0.1 comes back as
        // 0.10000000149011612 and fails. Export writes that longer form, so the floats it exports
        // pass.
        if (!std::isfinite(value) || !std::isfinite(asFloat) || static_cast<double>(asFloat) != value)
            return why = named + " is not a value a float holds exactly (" + f->dump() + ")", false;
        out.kind = PrefStore::Kind::Float;
        out.floatValue = asFloat;
    } else {
        // The count above guarantees the key: const operator[] must not be called with a missing
        // one.
        const json& t = j["text"];
        if (!t.is_string()) return why = named + " should be a text", false;
        out.stringValue = t.get<std::string>();
        if (out.stringValue.size() > maxTextBytes) return why = named + " is longer than " + std::to_string(maxTextBytes) + " bytes", false;
        if (!ValidUtf8(out.stringValue)) return why = named + " is not valid UTF-8", false;
        out.kind = PrefStore::Kind::String;
    }
    return true;
}

}  // namespace

std::string Checksum(const std::string& compactEntries) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    // Bytes are taken as unsigned so that those from 0x80 up are not sign-extended into the hash.
    // Each is XORed in before the multiplication, the order that makes this FNV-1a.
    for (unsigned char c : compactEntries) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    char hex[17];
    // Padding to 16 digits keeps leading zeros, so the text has a fixed length; the 17th char is
    // the terminator.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string("fnv1a64:") + hex;
}

std::string Export(std::vector<PrefStore::Entry> entries) {
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    json list = json::array();
    for (const auto& e : entries) list.push_back(EntryJson(e));
    json file = json::object();
    file["format"] = formatName;
    file["version"] = formatVersion;
    file["game"] = AppInfo::Version();
    // The checksum must be taken before list is moved into file. It covers the compact form, so
    // line breaks and indentation in the file do not affect it, and the format, version and game
    // fields lie outside it.
    file["checksum"] = Checksum(list.dump());
    file["entries"] = std::move(list);
    // One entry a line: readable, and a change shows as one line.
    std::string text = "{\n";
    text += "  \"format\": " + file["format"].dump() + ",\n";
    text += "  \"version\": " + file["version"].dump() + ",\n";
    text += "  \"game\": " + file["game"].dump() + ",\n";
    text += "  \"checksum\": " + file["checksum"].dump() + ",\n";
    text += "  \"entries\": [";
    for (size_t i = 0; i < file["entries"].size(); ++i)
        text += std::string(i ? ",\n    " : "\n    ") + file["entries"][i].dump();
    text += file["entries"].empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

ImportResult Import(const std::string& text, const std::vector<PrefStore::Entry>& current) {
    ImportResult r;
    json file = json::parse(text, nullptr, false);
    if (file.is_discarded()) return r.error = "the file is not readable JSON (cut short or damaged)", r;
    if (!file.is_object()) return r.error = "the file is not a saved game", r;
    if (file.value("format", json()) != json(formatName)) return r.error = "the file is not a saved game of Tycoon Row", r;
    const json version = file.value("version", json());
    if (!version.is_number_integer()) return r.error = "the file has no format version", r;
    // The version is judged before the entries, so a file of a later format is named as such and
    // not as damaged.
    if (version.get<long long>() > formatVersion)
        return r.error = "the file was written by a newer game (format " + version.dump() + "; this game reads up to " +
                         std::to_string(formatVersion) + ")", r;
    if (version.get<long long>() < 1) return r.error = "the file has an unknown format version " + version.dump(), r;
    const json entries = file.value("entries", json());
    if (!entries.is_array()) return r.error = "the file holds no list of entries", r;
    const json checksum = file.value("checksum", json());
    if (!checksum.is_string() || checksum.get<std::string>() != Checksum(entries.dump()))
        return r.error = "the checksum does not match: the file was changed or damaged", r;

    std::map<std::string, PrefStore::Kind> saved;
    for (const auto& e : current) saved[e.name] = e.kind;
    std::map<std::string, PrefStore::Entry> byName;
    for (size_t i = 0; i < entries.size(); ++i) {
        PrefStore::Entry e;
        if (!ReadEntry(entries[i], i, e, r.error)) return r;
        const std::string named = "entry " + Quoted(e.name);
        if (byName.count(e.name)) return r.error = named + " appears twice", r;
        if (auto it = saved.find(e.name); it != saved.end() && it->second != e.kind)
            return r.error = named + " should be " + KindName(it->second) + " (as the save holds it), the file has " +
                             KindName(e.kind), r;
        // A save without this entry gives the comparison above nothing to go by, so its kind is
        // fixed here.
        if (e.name == LocalData::firstGameKey && e.kind != PrefStore::Kind::Int)
            return r.error = named + " should be an int, the file has " + KindName(e.kind), r;
        if (EndsWith(e.name, "Bool")) {
            if (e.kind != PrefStore::Kind::String || (e.stringValue != "True" && e.stringValue != "False"))
                return r.error = named + " should be True or False", r;
        }
        if (auto element = ElementKind(e.name); element && e.kind != *element)
            return r.error = named + " is an element that should be " + KindName(*element) + ", the file has " +
                             KindName(e.kind), r;
        byName.emplace(e.name, std::move(e));
    }
    // Array lengths: within the bound, and every element they promise is in the file.
    for (const auto& [name, e] : byName) {
        // This waits for the full map because an element may stand before or after its length in
        // the file.
        for (const ArrayShape& a : kArrays) {
            if (!EndsWith(name, a.suffix)) continue;
            const std::string named = "entry " + Quoted(name);
            if (e.kind != PrefStore::Kind::Int) return r.error = named + " is an array length that should be an int", r;
            // A negative length would skip the loop below and pass unnoticed.
            if (e.intValue < 0 || e.intValue > LocalData::maxArrayLength)
                return r.error = named + " is an array length out of range (" + std::to_string(e.intValue) + ", at most " +
                                 std::to_string(LocalData::maxArrayLength) + ")", r;
            // A length of 3 needs the names ending in 0, 1 and 2; a length of 0 needs none. Their
            // kinds were checked in the first pass.
            for (int i = 0; i < e.intValue; ++i)
                if (!byName.count(name + std::to_string(i)))
                    return r.error = named + " promises " + std::to_string(e.intValue) + " elements but element " +
                                     std::to_string(i) + " is missing", r;
        }
    }
    if (!byName.count(LocalData::firstGameKey)) return r.error = "the file holds no started game (no \"firstGame\")", r;
    // Map order makes the result sorted by name, and a refusal returns before this point with
    // r.entries still empty.
    for (auto& [name, e] : byName) r.entries.push_back(std::move(e));
    r.ok = true;
    return r;
}

}  // namespace SaveTransfer
