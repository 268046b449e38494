#include "core/Model.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "core/BigNum.h"
#include "core/DataTable.h"
#include "core/DateText.h"
#include "core/LocalData.h"
#include "core/TableCheck.h"
#include "core/Tr.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/DeviceClock.h"

Model* Model::instance = nullptr;

namespace {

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
        const int id = r.id;
        if (!dic.emplace(id, std::move(r)).second) throw DataTableError("duplicate id " + std::to_string(id));
    });
}

}  // namespace

Model::Model(engine::Node* root) {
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
    std::set<int> targetIds;
    ForEachRecord("Data/target", [&](const nlohmann::json& j) {
        const Target t = Target::FromJson(j);
        if (!targetIds.insert(t.id).second) throw DataTableError("duplicate id " + std::to_string(t.id));
        for (int k = 0; k <= 10; ++k)
            if (!t.Camp(k).empty()) targetDic[k].push_back(t.Camp(k));
    });

    // 6. Investments, in file order.
    std::set<int> investIds;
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
    std::error_code ec;
    for (const auto& entry :
         fs::directory_iterator(fs::path(engine::Resources::Root()) / "assets" / "Sprite", ec)) {
        const fs::path& p = entry.path();
        if (!entry.is_regular_file() || (p.extension() != ".svg" && p.extension() != ".png")) continue;
        const std::string name = p.stem().string();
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
    if (engine::PrefStore::HasKey("firstGame")) return;
    engine::PrefStore::SetInt("firstGame", 1);
    InitDataWrite();
}

void Model::InitDataWrite() {
    const engine::DateTime now = engine::DeviceClock::NowLocal();
    const std::string nowMoment = DateText::FormatMoment(now);
    const std::string neverMoment = DateText::neverMoment;
    const std::string neverDay = DateText::neverDay;

    // Core and shell.
    LocalData::SetBool("UserAgreeProtocol", true);
    LocalData::SetString("offlineTime", nowMoment);
    LocalData::SetInt("nowDay", now.day);
    LocalData::SetInt("cutscenesIndex", 0);
    LocalData::SetInt("guide", 1);
    LocalData::SetBool("NewBieReward", false);
    LocalData::SetBool("bgm", true);
    LocalData::SetBool("sound", true);
    LocalData::SetBool("vibrate", true);

    // Company economy.
    LocalData::SetFloatArray("gold", Big{100, 0});
    LocalData::SetFloatArray("totalGold", Big{100, 0});
    LocalData::SetInt("money", 0);
    LocalData::SetString("dailyMoney", neverDay);
    for (int i = 0; i < static_cast<int>(itemLvDic.size()); ++i) {
        const std::string id = std::to_string(i);
        LocalData::SetInt("profitItemLv_" + id, 0);
        LocalData::SetFloat("profitItemExtraProductAccel_" + id, 1);
        LocalData::SetFloatArray("profitItemExtraProduct_" + id, Big{1, 0});
        LocalData::SetFloatArray("profitItemUpLvCost_" + id, Big{0, 0});
        LocalData::SetFloatArray("investProduct_" + id, Big{1, 0});
        LocalData::SetFloatArray("investDiscount_" + id, Big{0, 0});
    }
    LocalData::SetFloat("doubleIncomeTime", 0);
    LocalData::SetFloat("hourIncomeCoolingTime", 0);
    LocalData::SetBool("AdFlyBox", false);
    LocalData::SetInt("flyBoxTime", 120);
    LocalData::SetInt("AdFlyBoxCount", 3);
    LocalData::SetInt("FlyBoxCount", 2);
    LocalData::SetInt("FinalAimIndex", 0);

    // Street and investment.
    LocalData::SetInt("brick", 0);
    LocalData::SetInt("streetLv", 1);
    LocalData::SetInt("streetPeople", 0);
    LocalData::SetInt("selectedBuildID", 0);
    for (int k = 0; k < static_cast<int>(streetDic.size()); ++k) {
        const std::string id = std::to_string(streetDic.at(k).id);
        LocalData::SetInt("build_" + id + "_lv", -1);
        LocalData::SetInt("build_" + id + "_cost", 0);
        LocalData::SetString("build_" + id + "_time", neverMoment);
    }
    LocalData::SetInt("getMoney_build", 1);
    LocalData::SetInt("getBrick_build", 2);
    LocalData::SetString("nextMoneyShow", neverMoment);
    LocalData::SetString("nextBrickShow", neverMoment);
    for (const Invest& invest : investArr) LocalData::SetBool("invest_" + std::to_string(invest.id), false);

    // Progression and profile.
    for (const auto& [k, targets] : targetDic)
        for (size_t j = 0; j < targets.size(); ++j)
            LocalData::SetBool("target_" + std::to_string(k) + "_" + std::to_string(j), false);
    LocalData::SetInt("finishTargets", 0);
    LocalData::SetInt("titleLevel", 1);
    for (const auto& [id, rival] : billboardDic) {
        LocalData::SetFloatArray("rank_" + std::to_string(id), rival.assets);
        LocalData::SetInt("buyCompany_" + std::to_string(id), 0);
    }
    const int playerRank = static_cast<int>(billboardDic.size()) + 1;
    LocalData::SetInt("playerRank", playerRank);
    LocalData::SetInt("playerBestRank", playerRank);
    LocalData::SetString("playerName", "");
    LocalData::SetString("playerHead", "avatar_man");
    LocalData::SetInt("gender", 1);
    LocalData::SetInt("ads", 0);
    for (int i = 0; i < 12; ++i) {
        const std::string slot = std::to_string(i);
        LocalData::SetInt("dailyTaskId_" + slot, 0);
        LocalData::SetInt("dailyTaskMolecule_" + slot, 0);
        LocalData::SetInt("dailyTaskDenominator_" + slot, 1);
        LocalData::SetBool("dailyTaskComplete_" + slot, false);
    }
    LocalData::SetBool("isInitDailyTask", false);
    LocalData::SetBool("noonSignIn", false);
    LocalData::SetBool("nightSignIn", false);

    // Activities.
    LocalData::SetFloatArray("honor", Big{0, 0});
    LocalData::SetInt("partyCount", 0);
    LocalData::SetString("partyTime", nowMoment);
    LocalData::SetString("partyAdAccelTime", neverDay);
    const std::vector<float> partyGold = GetGlobal("cashForParty1").AsFloatList();
    if (partyGold.size() != 2) throw DataTableError("global cashForParty1: expected mantissa#exponent");
    LocalData::SetFloatArray("partyGold", Big{partyGold[0], partyGold[1]});
    LocalData::SetFloatArray("partyTotalRate", Big{1, 0});
    LocalData::SetFloatArray("investmentGold", Big{0, 0});
    LocalData::SetBool("isFirstTradeWar", true);
    LocalData::SetInt("tradeWarHeart", GetGlobal("battleLifeMax").AsInt());
    LocalData::SetBool("tradeWarInit", false);
    LocalData::SetIntArray("tradeWarShowEnemyId", {0});
    LocalData::SetIntArray("tradeWarShowProjectId", {0});
    LocalData::SetInt("tradeWarAdCount", 0);
    LocalData::SetInt("tradeWarChooseEnemyId", 0);
    LocalData::SetInt("tradeWarChooseProjectId", 0);
    LocalData::SetInt("tradeWarChooseIndex", 0);
    LocalData::SetInt("tradeWarChooseProjectBranch", 0);
    LocalData::SetInt("tradeWarRestoreTime", 1200);
    LocalData::SetBool("tradeWarPKBegin", false);
    LocalData::SetInt("tradeWarPKRemainingTime", 179);
    LocalData::SetBool("tradeWarPKOver", false);
    LocalData::SetFloatArray("tradeWarResultArray", std::vector<float>{0, 0, 0});
    LocalData::SetFloatArray("profitabilityArray", std::vector<float>{0});
    LocalData::SetIntArray("profitabilityKindArray", {0});
    LocalData::SetBool("ECompetitionHasSignUp", false);
    LocalData::SetBool("ECompetitionHasBegin", false);
    LocalData::SetBool("ECompetitionHasOver", false);
    LocalData::SetBool("ECompetitionRankInit", false);
    // One year ahead, in seconds on the local clock, written as a double's text.
    const std::string yearAheadText =
        DateText::FormatEpochSeconds(engine::DeviceClock::LocalEpochSeconds() + 365.0 * 86400.0);
    LocalData::SetString("ECompetitionHasSignUpTime", yearAheadText);
    LocalData::SetString("ECompetitionBeginTime", yearAheadText);
    LocalData::SetString("ECompetitionOverTime", yearAheadText);
    LocalData::SetIntArray("ECompetitionNameArray", std::vector<int>(30, 0));
    LocalData::SetIntArray("ECompetitionLevelArray", std::vector<int>(30, 0));
    LocalData::SetInt("ECompetitionRunCount", 0);
    LocalData::SetInt("ECompetitionPlayerRank", 26);
    LocalData::SetIntArray("expressDataArray", std::vector<int>(expressDic.size(), 0));
    LocalData::SetInt("openExpressCount", 0);
    LocalData::SetInt("recruitmentPeople", 0);
    LocalData::SetInt("recruitmentBuff", 0);
}

int Model::GetNowTime() {
    return static_cast<int>(engine::DeviceClock::NowUnix());
}

const Global& Model::GetGlobal(const std::string& key) const {
    auto it = globalDic.find(key);
    if (it == globalDic.end()) throw std::out_of_range("no global " + key);
    return it->second;
}

const std::string& Model::GetText(int id) const {
    auto it = lanDic.find(id);
    if (it == lanDic.end())
        throw std::out_of_range("no text " + std::to_string(id) + " in language " + language);
    return it->second;
}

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
    if (code == "zh_TW" || code == "zh_HK" || code == "zh_MO" || StartsWith(code, "zh_Hant"))
        return "ChineseTraditional";
    if (code == "zh" || StartsWith(code, "zh_")) return "Chinese";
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
    if (asked == "ChineseSimplified") return "Chinese";
    // A table name ("English") is taken as it is; a locale code ("zh_TW") is mapped.
    if (asked.find('_') != std::string::npos || asked.find('-') != std::string::npos || asked.size() <= 3)
        return LanguageFromLocale(asked);
    return asked;
}

std::string Model::ResolveLanguage(const std::string& requested) {
    // Table names become resource names: only plain names are looked up.
    bool plain = !requested.empty();
    for (char c : requested)
        if (!std::isalnum(static_cast<unsigned char>(c))) plain = false;
    if (plain && engine::Resources::Exists("Data/language_" + requested)) return requested;
    if (requested == "ChineseTraditional" && engine::Resources::Exists("Data/language_Chinese"))
        return "Chinese";
    return "English";
}
