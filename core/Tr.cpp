#include "core/Tr.h"

#include <unordered_map>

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
    const std::string table = "Data/fixedText_" + language;
    if (!engine::Resources::Exists(table)) return;  // no table: the Chinese keys are shown
    ForEachRecord(table, [&](const nlohmann::json& j) {
        auto zh = j.at("zh").get<std::string>();
        auto shown = j.at(language == "English" ? "en" : "text").get<std::string>();
        if (!texts.table.emplace(std::move(zh), std::move(shown)).second)
            throw std::runtime_error("the same fixed text twice");
    });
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
