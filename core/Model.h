#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ConfigRecords.h"

namespace engine {
class Node;
}

// Holder of the game's static data: every balancing table, the global settings and the texts of
// the chosen language, read once at start-up; on the very first run it also writes the whole
// initial save state. Screens read it through `instance`; nothing in it changes afterwards.
class Model {
public:
    // Builds the maps, sets `instance`, selects the save prefix, loads the unit marks and every
    // table, then writes the first-run state when the save is new: every subsystem's, through
    // writeNewSave (app/NewSave), or the core's alone without one. Throws DataTableError when a
    // table is missing or malformed.
    using NewSaveWriter = void (*)(const Model&);
    explicit Model(engine::Node* root, NewSaveWriter writeNewSave = nullptr);
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    static Model* instance;

    // A company whose cycle is at most this long shows its output as a rate per second.
    static constexpr float limitTime = 0.2f;

    std::map<int, std::string> lanDic;
    std::map<std::string, Global> globalDic;
    std::map<int, Conversion> conversionDic;
    std::map<int, ItemLv> itemLvDic;
    std::map<int, std::vector<std::vector<int>>> targetDic;  // ladder 0..10 -> targets in order
    std::vector<Invest> investArr;
    std::map<int, Achievement> achDic;
    std::map<int, Billboard> billboardDic;
    std::map<int, Item> itemDic;
    std::map<int, Street> streetDic;
    std::map<int, FuncUnlock> funcUnlockDic;
    // Every sprite of the resource folder "Sprite": name -> resource name ("Sprite/<name>").
    std::map<std::string, std::string> spriteDic;
    std::map<int, Recruitment> recruitmentDic;
    std::map<int, Express> expressDic;
    std::map<int, Title> titleDic;
    std::map<int, Name> nameDic;
    std::map<int, RandomReward> randomRewardDic;
    std::map<int, FinalAim> finalAimDic;
    std::map<int, DailyTask> dailyTaskDic;
    std::map<int, TradeWar> tradeWarDic;
    std::map<int, ECRandomName> ECRandomNameDic;
    std::map<int, ECReward> ECRewardDic;

    std::string language;  // the language table in use: "Chinese", "English", ...

    void Start() {}
    void LoadData();
    void InitData();

    // Whole seconds from 1970-01-01 00:00:00 UTC to now.
    static int GetNowTime();

    // The `Global` record of that key; a key the table lacks is a programming error (throws).
    const Global& GetGlobal(const std::string& key) const;
    // The language text of that id; an id the table lacks is a programming error (throws).
    const std::string& GetText(int id) const;

    // The language asked for on the command line (--lang NAME); empty = the system locale.
    static void SetLanguageOverride(const std::string& name);
    static const std::string& LanguageOverride();
    // "zh_CN.UTF-8" -> "Chinese", "zh_TW" -> "ChineseTraditional", anything else -> "English".
    static std::string LanguageFromLocale(const std::string& locale);
    // The locale of the messages: LC_ALL, else LC_MESSAGES, else LANG.
    static std::string SystemLocale();
    // The language asked for (override or system locale), as a table name.
    static std::string RequestedLanguage();
    // The table actually read for a requested language: itself when "Data/language_<name>"
    // exists, else Chinese for ChineseTraditional and English for everything else.
    static std::string ResolveLanguage(const std::string& requested);

private:
    NewSaveWriter writeNewSave_ = nullptr;
};
