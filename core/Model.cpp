#include "core/Model.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "core/BigNum.h"
#include "core/CoreKeys.h"
#include "core/DataTable.h"
#include "core/DateText.h"
#include "core/LocalData.h"
#include "core/TableCheck.h"
#include "core/Tr.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/DeviceClock.h"

// Points at the live Model without owning it; null before the first one is built.
Model* Model::instance = nullptr;

namespace {

// A function-local static exists from its first use, so the override can be set before any Model
// is built.
std::string& LanguageOverrideStorage() {
    static std::string name;
    return name;
}

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Tables keyed by the record's id; a duplicate id is a broken table.
template <class Record>
void LoadById(const std::string& table, std::map<int, Record>& dic) {
    ForEachRecord(table, [&](const nlohmann::json& j) {
        Record r = Record::FromJson(j);
        // The id is copied out first because the record is moved into the map in the next
        // statement, and the error text still needs it.
        const int id = r.id;
        if (!dic.emplace(id, std::move(r)).second) throw DataTableError("duplicate id " + std::to_string(id));
    });
}

}  // namespace

Model::Model(engine::Node* root, NewSaveWriter writeNewSave) : writeNewSave_(writeNewSave) {
    (void)root;  // the holder reads nothing from the scene; the root only marks who owns it
    instance = this;
    LocalData::InitProjectCode(ProjectCode::Project_x);
    BigNum::LoadData();
    LoadData();
    // Every start: a broken table or template is refused here, before the first frame.
    TableCheck::Run(*this);
    InitData();
}

Model::~Model() {
    // When a newer Model has already replaced this one, its pointer must stay.
    if (instance == this) instance = nullptr;
}

void Model::LoadData() {
    // 1. Language texts of the device's language, and the fixed texts with them.
    language = ResolveLanguage(RequestedLanguage());
    ForEachRecord("Data/language_" + language, [&](const nlohmann::json& j) {
        Language l = Language::FromJson(j);
        if (!lanDic.emplace(l.id, std::move(l.note)).second)
            throw DataTableError("duplicate id " + std::to_string(l.id));
    });
    // Passes on the resolved language, not the requested one, so fixed texts and table texts
    // agree.
    TrUseLanguage(language);

    // 2. Named parameters.
    ForEachRecord("Data/global", [&](const nlohmann::json& j) {
        Global g = Global::FromJson(j);
        const std::string key = g.key;
        if (!globalDic.emplace(key, std::move(g)).second) throw DataTableError("duplicate key " + key);
    });

    // 3. Unit marks, by exponent.
    ForEachRecord("Data/count", [&](const nlohmann::json& j) {
        Conversion c = ConversionFromJson(j);
        const int parm = c.parm;
        if (!conversionDic.emplace(parm, std::move(c)).second)
            throw DataTableError("duplicate parm " + std::to_string(parm));
    });

    // 4. Companies.
    LoadById("Data/upgrade", itemLvDic);

    // 5. Target ladders 0..10, each the present campK rows in file order.
    for (int k = 0; k <= 10; ++k) targetDic[k] = {};
    // Used just to catch duplicates, since the ladders store camp values without the row's id.
    std::set<int> targetIds;
    ForEachRecord("Data/target", [&](const nlohmann::json& j) {
        const Target t = Target::FromJson(j);
        if (!targetIds.insert(t.id).second) throw DataTableError("duplicate id " + std::to_string(t.id));
        // One row can feed several ladders. The position within a ladder becomes part of the save
        // key: the third entry of ladder 4 is "target_4_2". Reordering or inserting rows therefore
        // shifts the flags of existing saves.
        for (int k = 0; k <= 10; ++k)
            if (!t.Camp(k).empty()) targetDic[k].push_back(t.Camp(k));
    });

    // 6. Investments, in file order.
    std::set<int> investIds;
    // A vector keeps the file order, which a map keyed by id would lose; the set beside it takes
    // over the duplicate check.
    ForEachRecord("Data/invest", [&](const nlohmann::json& j) {
        Invest r = Invest::FromJson(j);
        if (!investIds.insert(r.id).second) throw DataTableError("duplicate id " + std::to_string(r.id));
        investArr.push_back(r);
    });

    // 7.
    LoadById("Data/achievement", achDic);
    LoadById("Data/rank", billboardDic);
    LoadById("Data/item", itemDic);
    LoadById("Data/street", streetDic);
    LoadById("Data/tips", funcUnlockDic);

    // 8. Sprite names (the pictures themselves load when shown).
    namespace fs = std::filesystem;
    // With an error code, a sprite folder that cannot be opened yields an empty walk instead of an
    // exception, and spriteDic stays empty.
    std::error_code ec;
    for (const auto& entry :
         fs::directory_iterator(fs::path(engine::Resources::Root()) / "assets" / "Sprite", ec)) {
        const fs::path& p = entry.path();
        if (!entry.is_regular_file() || (p.extension() != ".svg" && p.extension() != ".png")) continue;
        const std::string name = p.stem().string();
        // The name drops the extension, so a.svg and a.png share one entry. Whichever comes first,
        // the value is "Sprite/a".
        spriteDic.emplace(name, "Sprite/" + name);
    }

    // 9.
    LoadById("Data/shop", recruitmentDic);
    LoadById("Data/express", expressDic);
    LoadById("Data/title", titleDic);
    LoadById("Data/name", nameDic);
    LoadById("Data/randomReward", randomRewardDic);
    LoadById("Data/richGoal", finalAimDic);
    LoadById("Data/dailyTask", dailyTaskDic);
    LoadById("Data/battle", tradeWarDic);
    LoadById("Data/randomName", ECRandomNameDic);
    LoadById("Data/eCompetitionAward", ECRewardDic);
}

void Model::InitData() {
    // A returning player: everything is read from the save.
    if (engine::PrefStore::HasKey(CoreKeys::firstGame)) return;
    engine::PrefStore::SetInt(CoreKeys::firstGame, 1);
    if (writeNewSave_) {
        writeNewSave_(*this);
    } else {
        WriteCoreFirstRun(*this);
    }
}

// Goes through DeviceClock, so a run with a fixed clock gets that time and not the computer's.
int Model::GetNowTime() {
    return static_cast<int>(engine::DeviceClock::NowUnix());
}

// The reference points into the map, so it stays valid while the Model lives and the entry is not
// removed. An unknown key throws and is named in the message.
const Global& Model::GetGlobal(const std::string& key) const {
    auto it = globalDic.find(key);
    if (it == globalDic.end()) throw std::out_of_range("no global " + key);
    return it->second;
}

// Just one language table is loaded, so a missing id throws instead of falling back to another
// language.
const std::string& Model::GetText(int id) const {
    auto it = lanDic.find(id);
    if (it == lanDic.end())
        throw std::out_of_range("no text " + std::to_string(id) + " in language " + language);
    return it->second;
}

// The tables are chosen during construction, so a change made later shows in their texts once a
// new Model is built.
void Model::SetLanguageOverride(const std::string& name) {
    LanguageOverrideStorage() = name;
}
const std::string& Model::LanguageOverride() {
    return LanguageOverrideStorage();
}

std::string Model::LanguageFromLocale(const std::string& locale) {
    // "zh_CN.UTF-8@variant" -> "zh_CN"; "zh-TW" is accepted too.
    std::string code = locale.substr(0, locale.find_first_of(".@"));
    for (char& c : code)
        if (c == '-') c = '_';
    // Has to come before the general "zh_" test, which would otherwise turn "zh_TW" into
    // "Chinese". The prefix form also takes longer codes such as "zh_Hant_HK".
    if (code == "zh_TW" || code == "zh_HK" || code == "zh_MO" || StartsWith(code, "zh_Hant"))
        return "ChineseTraditional";
    if (code == "zh" || StartsWith(code, "zh_")) return "Chinese";
    // Every other locale ends here, including "C" and an empty one.
    return "English";
}

std::string Model::SystemLocale() {
    // POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

std::string Model::RequestedLanguage() {
    const std::string& asked = LanguageOverride();
    if (asked.empty()) return LanguageFromLocale(SystemLocale());
    // The simplified table is called "Chinese", so this spelling is mapped before the general
    // rules.
    if (asked == "ChineseSimplified") return "Chinese";
    // A table name ("English") is taken as it is; a locale code ("zh_TW") is mapped.
    if (asked.find('_') != std::string::npos || asked.find('-') != std::string::npos || asked.size() <= 3)
        return LanguageFromLocale(asked);
    // Not checked against the existing tables: "French" comes back unchanged and ResolveLanguage
    // decides what is loaded.
    return asked;
}

std::string Model::ResolveLanguage(const std::string& requested) {
    // Table names become resource names: only plain names are looked up.
    bool plain = !requested.empty();
    for (char c : requested)
        if (!std::isalnum(static_cast<unsigned char>(c))) plain = false;
    // A name with any other character, such as "../x", fails the plain test and never reaches the
    // resource lookup.
    if (plain && engine::Resources::Exists("Data/language_" + requested)) return requested;
    // Readers of Traditional Chinese get the simplified table before English when their own is
    // absent.
    if (requested == "ChineseTraditional" && engine::Resources::Exists("Data/language_Chinese"))
        return "Chinese";
    // Returned without an existence check, so the English table has to be there as the last
    // resort.
    return "English";
}
