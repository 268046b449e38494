// Every fixed Chinese text the game can show has an English translation: the texts code passes
// to Tr("..."), and the texts written in UI templates (which pass through the same lookup).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/DataTable.h"
#include "core/Tr.h"
#include "engine/assets/Resources.h"

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Judges by the first byte of a UTF-8 sequence: "金" is E9 87 91 and counts, while ASCII bytes and
// continuation bytes (80 to BF) stay below the range. A text made up of full-width signs alone,
// such as "！" (EF BC 81), does not count.
bool HasChinese(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0xE3 && c <= 0xE9) return true;  // lead bytes of the CJK blocks in UTF-8
    return false;
}

std::string Lines(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) out += "  " + i + "\n";
    return out;
}

// Merges the "zh" column of the tables listed for English into one set, so a text translated in
// two tables counts once. A row without "zh" makes at() throw, which fails the calling test.
std::set<std::string> EnglishKeys() {
    std::set<std::string> keys;
    for (const std::string& table : FixedTextTables("English"))
        for (const DataTableLine& row : ReadDataTable(table)) keys.insert(row.value.at("zh").get<std::string>());
    return keys;
}

// Walks a template depth first. Texts go into a set, so a text used by several templates is
// reported once, and emplace keeps the first file it was found in.
void CollectTemplateTexts(const nlohmann::json& node, const std::string& file, std::set<std::string>& out,
                          std::map<std::string, std::string>& where) {
    if (node.is_object()) {
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
            for (const auto& c : *comps)
                if (c.value("type", "") == "Text" && c.contains("text") && c["text"].is_string()) {
                    std::string t = c["text"].get<std::string>();
                    if (HasChinese(t)) {
                        out.insert(t);
                        where.emplace(t, file);
                    }
                }
        for (const auto& [k, v] : node.items())
            if (v.is_structured()) CollectTemplateTexts(v, file, out, where);
    } else if (node.is_array()) {
        for (const auto& v : node) CollectTemplateTexts(v, file, out, where);
    }
}
}  // namespace

TEST(EnglishCoverage, EveryTextPassedToTrHasATranslation) {
    const std::set<std::string> english = EnglishKeys();
    const fs::path root = engine::Resources::Root();
    // Group 1 is the literal without its quotes; the \\. branch lets an escaped quote pass without
    // ending it. The closing bracket must follow the literal, so calls with a variable or a joined
    // string are not matched.
    const std::regex call(R"(Tr\(\s*"((?:[^"\\]|\\.)*)\"\s*\))");
    std::vector<std::string> missing;
    for (const char* dir : {"core", "screens", "economy", "street", "progression", "activities", "tutorial", "platform"}) {
        // recursive_directory_iterator throws on a folder that does not exist, so such a folder is
        // skipped first.
        if (!fs::exists(root / dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            const std::string text = ReadAll(e.path());
            for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
                std::string zh = (*it)[1].str();
                if (HasChinese(zh) && !english.count(zh)) missing.push_back(zh + "   (" + e.path().filename().string() + ")");
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << "no English for:\n" << Lines(missing);
}

TEST(EnglishCoverage, EveryTemplateTextHasATranslation) {
    const std::set<std::string> english = EnglishKeys();
    std::set<std::string> texts;
    std::map<std::string, std::string> where;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(engine::Resources::Root()) / "assets" / "Prefabs")) {
        // The widget demo is the engine's own showcase, bilingual on purpose.
        if (e.path().extension() != ".json" || e.path().parent_path().filename() == "Demo") continue;
        // Texts from the templates gather in one set before the comparison. A template that is not
        // valid JSON makes parse throw and fails the test.
        CollectTemplateTexts(nlohmann::json::parse(ReadAll(e.path())), e.path().filename().string(), texts, where);
    }
    std::vector<std::string> missing;
    for (const std::string& t : texts)
        if (!english.count(t)) missing.push_back(t + "   (" + where[t] + ")");
    EXPECT_TRUE(missing.empty()) << "no English for:\n" << Lines(missing);
}
