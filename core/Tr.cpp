/*
 * Keeps one process-wide set of fixed texts, which TrUseLanguage refills and Tr reads. Tr returns
 * references into it: a translated text stays valid until the next TrUseLanguage clears the table,
 * while keys without a translation are kept in a second map that is not cleared.
 */
#include "core/Tr.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "core/ConfigRecords.h"
#include "engine/assets/Resources.h"

namespace {

struct FixedTexts {
    std::string language = "Chinese";
    std::unordered_map<std::string, std::string> table;     // Chinese -> shown text
    std::unordered_map<std::string, std::string> interned;  // keys without a translation
};

FixedTexts& Texts() {
    static FixedTexts texts;
    return texts;
}

}  // namespace

void TrUseLanguage(const std::string& language) {
    FixedTexts& texts = Texts();
    texts.language = language;
    texts.table.clear();
    for (const std::string& table : FixedTextTables(language)) {
        ForEachRecord(table, [&](const nlohmann::json& j) {
            auto zh = j.at("zh").get<std::string>();
            auto shown = j.at(language == "English" ? "en" : "text").get<std::string>();
            // The map spans all tables of the language, so a key repeated in two feature tables is
            // refused too. The message reads the key from the record again because zh has been
            // moved from.
            if (!texts.table.emplace(std::move(zh), std::move(shown)).second)
                throw std::runtime_error("the same fixed text twice: " + j.at("zh").get<std::string>());
        });
    }
}

std::vector<std::string> FixedTextTables(const std::string& language) {
    // "Data/fixedText_English" and, beside it, one table per feature ("fixedText_English_street"),
    // so each screen keeps its own texts.
    std::vector<std::string> tables;
    const std::string base = "fixedText_" + language;
    if (engine::Resources::Exists("Data/" + base)) tables.push_back("Data/" + base);
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::path(engine::Resources::Root()) / "data";
    std::vector<std::string> parts;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string file = entry.path().filename().string();
        // The 5 covers "_" and ".txt", so at least one character of feature name must remain.
        // "fixedText_English_street.txt" becomes "Data/fixedText_English_street".
        if (file.size() > base.size() + 5 && file.rfind(base + "_", 0) == 0 && entry.path().extension() == ".txt")
            parts.push_back("Data/" + file.substr(0, file.size() - 4));
    }
    // Directory order is unspecified; sorting gives the same load order everywhere, after the base
    // table.
    std::sort(parts.begin(), parts.end());
    tables.insert(tables.end(), parts.begin(), parts.end());
    return tables;
}

const std::string& TrLanguage() {
    return Texts().language;
}

const std::string& Tr(const std::string& chinese) {
    FixedTexts& texts = Texts();
    if (auto it = texts.table.find(chinese); it != texts.table.end()) return it->second;
    // Callers pass temporaries; keep a copy so the reference stays valid.
    return texts.interned.try_emplace(chinese, chinese).first->second;
}
