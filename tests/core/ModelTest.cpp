/*
 * Starts the game model against a throwaway copy of the shipped data and checks what it loads,
 * what it refuses and what it saves. The fixture points the resource root at that copy, fixes the
 * clock and the language, and restores them afterwards. Tests then break a table line or a
 * template, construct a Model and read the outcome from its maps, from the exception text or from
 * the stored preferences. The last tests cover the choice of language, translated texts and the
 * whole-second clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "app/NewSave.h"
#include "core/DataTable.h"
#include "core/DateText.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/DeviceClock.h"

namespace fs = std::filesystem;
using engine::PrefStore;

namespace {

// A game folder in /tmp holding a copy of the shipped tables and templates, so a test can break
// one of them.
class ModelTest : public ::testing::Test {
protected:
    // Remembers the real root before changing it, since the copies are taken from there and
    // TearDown has to put it back. The preference store is closed once the root has moved.
    void SetUp() override {
        source_ = engine::Resources::Root();
        // The process id in the name keeps test processes running side by side out of each other's
        // folders. remove_all clears what an aborted run with the same id may have left.
        dir_ = fs::temp_directory_path() / ("tycoon_model_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "assets" / "Sprite");
        fs::copy(fs::path(source_) / "data", dir_ / "data");
        // Every start checks the templates the game builds, so they come along.
        fs::copy(fs::path(source_) / "assets" / "Prefabs", dir_ / "assets" / "Prefabs", fs::copy_options::recursive);
        // The one picture in the copied game, which is why the sprite map is expected to have
        // exactly one entry.
        std::ofstream(dir_ / "assets" / "Sprite" / "head_0.svg") << "<svg/>";
        engine::Resources::SetRoot(dir_.string());
        PrefStore::Close();
        Model::SetLanguageOverride("Chinese");
        engine::DeviceClock::Fix(1798000000);  // 2026-12-23 on a UTC clock
    }
    void TearDown() override {
        // The Model was a local variable of the test and is destroyed by now, so a pointer left
        // here would dangle into the next test.
        Model::instance = nullptr;
        PrefStore::Close();
        Model::SetLanguageOverride("");
        TrUseLanguage("Chinese");
        engine::DeviceClock::Unfix();
        // The root goes back to the shipped folder before the copy is deleted, so it does not name
        // a missing folder.
        engine::Resources::SetRoot(source_);
        fs::remove_all(dir_);
    }

    std::string Read(const std::string& table) {
        std::ifstream in(dir_ / "data" / (table + ".txt"), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Opening the stream truncates the file, so text has to be the whole table and not an addition
    // to it.
    void Write(const std::string& table, const std::string& text) {
        std::ofstream(dir_ / "data" / (table + ".txt"), std::ios::binary) << text;
    }
    // Replaces the n-th line (1-based) of a table.
    void ReplaceLine(const std::string& table, int n, const std::string& line) {
        // Steps over n-1 line breaks, so n = 1 starts at position 0 and n = 3 after the second
        // break. The break itself stays in place. On a last line without one, end is npos and
        // replace stops at the end of the text. The line n must exist, as a failed search would
        // wrap start round to 0.
        std::string text = Read(table);
        size_t start = 0;
        for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
        const size_t end = text.find('\n', start);
        Write(table, text.replace(start, end - start, line));
    }
    // Gives the message of a failed table load, or "" when the model starts. Only DataTableError
    // is caught; another kind of exception escapes and fails the test, so table faults have to
    // arrive as that type.
    std::string LoadError() {
        try {
            Model model(nullptr, &WriteNewSave);
        } catch (const DataTableError& e) {
            return e.what();
        }
        return "";
    }

    std::string source_;
    fs::path dir_;
};

TEST_F(ModelTest, LoadsEveryTableIntoItsMap) {
    // The second argument is the function that writes the first save, so this start covers both
    // loading and a new game.
    Model model(nullptr, &WriteNewSave);
    EXPECT_EQ(Model::instance, &model);
    EXPECT_EQ(LocalData::code, ProjectCode::Project_x);
    EXPECT_EQ(model.language, "Chinese");
    EXPECT_EQ(model.GetText(10001), "街角面摊");
    EXPECT_EQ(model.itemLvDic.size(), 10u);
    EXPECT_EQ(model.targetDic.size(), 11u);
    EXPECT_FALSE(model.investArr.empty());
    EXPECT_EQ(model.investArr.front().id, 0);  // file order
    EXPECT_FALSE(model.conversionDic.empty());
    EXPECT_EQ(model.conversionDic.count(0), 1u);  // keyed by exponent
    EXPECT_FALSE(model.achDic.empty());
    EXPECT_EQ(model.billboardDic.size(), 20u);
    EXPECT_EQ(model.streetDic.size(), 12u);
    EXPECT_EQ(model.funcUnlockDic.size(), 3u);
    EXPECT_EQ(model.dailyTaskDic.size(), 20u);
    EXPECT_EQ(model.tradeWarDic.size(), 10u);
    EXPECT_EQ(model.expressDic.size(), 12u);
    EXPECT_FALSE(model.recruitmentDic.empty() || model.titleDic.empty() || model.nameDic.empty() ||
                 model.randomRewardDic.empty() || model.finalAimDic.empty() ||
                 model.ECRandomNameDic.empty() || model.ECRewardDic.empty() || model.itemDic.empty() ||
                 model.globalDic.empty());
    // Sprite names by file stem; the pictures themselves are not read.
    EXPECT_EQ(model.spriteDic.at("head_0"), "Sprite/head_0");
    EXPECT_EQ(model.spriteDic.size(), 1u);
    // A missing key or text id throws instead of giving an empty value, so a wrong id shows up at
    // the call.
    EXPECT_THROW(model.GetGlobal("noSuchKey"), std::out_of_range);
    EXPECT_THROW(model.GetText(1), std::out_of_range);
}

// Each row may hold a step for several camps, and the loader turns that round into one list per
// camp. Camp 0 gets a step from all three rows, camp 3 only the one from row 1, because its null
// in row 2 counts as absent, and camp 10 only the one from row 0.
TEST_F(ModelTest, TargetLaddersCollectPresentCampsInFileOrder) {
    Write("target",
          "[\n"
          "{\"id\":0,\"camp0\":[10,0,1,2],\"camp10\":[5,0,1,3]},\n"
          "{\"id\":1,\"camp0\":[20,0,2,2],\"camp3\":[7,3,1,2]},\n"
          "{\"id\":2,\"camp0\":[30,0,1,2],\"camp3\":null}\n"
          "]\n");
    Model model(nullptr, &WriteNewSave);
    // The map has an entry for camps 0 to 10 even where no row mentions the camp, so at(5) gives
    // an empty list and does not throw.
    ASSERT_EQ(model.targetDic.size(), 11u);
    EXPECT_EQ(model.targetDic.at(0),
              (std::vector<std::vector<int>>{{10, 0, 1, 2}, {20, 0, 2, 2}, {30, 0, 1, 2}}));
    EXPECT_EQ(model.targetDic.at(3), (std::vector<std::vector<int>>{{7, 3, 1, 2}}));
    EXPECT_EQ(model.targetDic.at(10), (std::vector<std::vector<int>>{{5, 0, 1, 3}}));
    EXPECT_TRUE(model.targetDic.at(5).empty());
}

// Breaks one line at a time and expects the load to stop with a message that leads to the fault.
// The cases cover bad syntax, missing fields, wrong kinds of value and repeated keys.
TEST_F(ModelTest, BrokenTableStopsLoadingNamingTableAndLine) {
    struct Case {
        const char* table;
        int line;
        const char* text;
        const char* expect;  // also in the message
    } cases[] = {
        {"invest", 3, "{\"id\":1,,}", "Data/invest line 3"},                 // not JSON
        {"upgrade", 2, "{\"id\":0,\"name\":10001}", "Data/upgrade line 2"},  // fields missing
        {"upgrade", 2,
         "{\"id\":0,\"name\":10001,\"head\":\"h\",\"backdrop\":\"b\",\"unlock\":[1],"
         "\"levelUp\":1.1,\"outputUp\":[1,0],\"initialSpeed\":1}",
         "unlock"},  // big number of one float
        {"street", 4,
         "{\"id\":2,\"name\":\"x\",\"pic\":[],\"cost\":[],\"count\":[],\"award\":[],\"coldDown\":1}",
         "Data/street line 4"},  // wrong kind
        {"dailyTask", 2,
         "{\"id\":1,\"desc\":19002,\"parm\":[20,40],\"awardMoney\":10,\"awardBrick\":1,"
         "\"pic\":\"task_levelup\",\"type\":2005,\"compId\":10}",
         "duplicate id 1"},  // the id of line 3 again
        {"global", 2, "{\"key\":\"battleLifeMax\",\"param1\":\"5\"}", "duplicate key battleLifeMax"},
        {"title", 2, "{\"id\":0,\"name\":17001,\"level\":1.5,\"income\":[0,0]}", "level"},  // not an integer
    };
    const std::string original_upgrade = Read("upgrade");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::string original = Read(c.table);
        ReplaceLine(c.table, c.line, c.text);
        const std::string error = LoadError();
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
        EXPECT_NE(error.find(std::string("Data/") + c.table), std::string::npos) << error;
        // Puts the table back before the next case; otherwise an earlier fault could stop the load
        // first and hide the one under test.
        Write(c.table, original);
    }
    // A table that is missing altogether has to be reported by name as well. The folder is thrown
    // away after the test, so the file is not restored.
    fs::remove(dir_ / "data" / "shop.txt");
    EXPECT_NE(LoadError().find("Data/shop"), std::string::npos);
}

// What used to pass the start and fail mid-game (or only on a first run) is refused at every
// start, naming the file, the line and the field.
TEST_F(ModelTest, EveryStartChecksTheParametersTablesAndTemplatesTheGameNeeds) {
    const auto lineOf = [this](const std::string& table, const std::string& needle) {
        const std::string text = Read(table);
        const size_t at = text.find(needle);
        return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + 1;
    };
    // Catches std::exception, wider than LoadError, because these cases also break templates and
    // parameters and not just the rows of a table. An empty result means that the start went
    // through.
    const auto startError = [] {
        try {
            Model model(nullptr);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    struct Case {
        const char* table;  // a data table, or a template under assets/ ending in ".json"
        const char* needle;  // the line to change, found by its text; "" for the whole file
        const char* text;    // its new text; nullptr removes the file
        // Every part has to occur somewhere in the message; their order does not matter.
        std::vector<std::string> says;
    } cases[] = {
        {"global", "\"guideMaxStep\"", "{\"key\":\"guideMax\",\"param1\":\"25\"}",
         {"no line with key \"guideMaxStep\"", "data/global.txt"}},
        {"global", "\"offlineIncomeMax\"", "{\"key\":\"offlineIncomeMax\",\"param1\":\"lots\"},",
         {"field \"param1 of \"offlineIncomeMax\"\"", "\"lots\" is not a number", "line "}},
        {"global", "\"offlineIncomeMax\"", "{\"key\":\"offlineIncomeMax\",\"param1\":\"-60\"},",
         {"-60 is outside 1 to"}},
        {"global", "\"cashForParty1\"", "{\"key\":\"cashForParty1\",\"param1\":\"200\"},",
         {"param1 of \"cashForParty1\"", "expected 2 values"}},
        {"global", "\"upgradeType\"", "{\"key\":\"upgradeType\",\"param1\":\"2.5\"}",
         {"\"2.5\" is not a whole number"}},
        {"upgrade", "", "[\n]\n", {"Data/upgrade", "has no rows"}},
        {"upgrade", "\"id\":0,", "{\"id\":0,\"name\":10001,\"head\":\"head_0\",\"backdrop\":\"profitBg_0\","
         "\"unlock\":[1e39,0],\"levelUp\":1.07,\"outputUp\":[1,0],\"initialSpeed\":1},",
         {"Data/upgrade line 2", "unlock", "too large for a float"}},
        {"upgrade", "\"id\":0,", "{\"id\":0,\"name\":10001,\"head\":\"head_0\",\"backdrop\":\"nowhere\","
         "\"unlock\":[10,0],\"levelUp\":1.07,\"outputUp\":[1,0],\"initialSpeed\":1},",
         {"field \"backdrop\" of id 0", "no template Prefabs/ProfitBg/nowhere"}},
        {"assets/Prefabs/offlinePanel.json", "", nullptr, {"template Prefabs/offlinePanel not found"}},
        {"assets/Prefabs/NX/accelPanel.json", "", "{\"name\": \"accelPanel\",\n  \"children\": [,]}",
         {"accelPanel.json:2: syntax error"}},
    };
    // Runs each case twice, since a check made only while the first save is written would let a
    // returning player start with broken data.
    for (const bool returning : {false, true}) {
        for (const Case& c : cases) {
            const std::string table = c.table;
            // A name ending in ".json" is a path below the game folder; another name is a table,
            // so "global" becomes data/global.txt.
            const bool isTemplate = table.size() > 5 && table.substr(table.size() - 5) == ".json";
            const fs::path file = isTemplate ? dir_ / table : dir_ / "data" / (table + ".txt");
            SCOPED_TRACE(table + " " + c.needle + (returning ? " (returning player)" : " (first run)"));
            // The content is read before the change because a case may delete the file, and the
            // restore below needs the original bytes.
            std::ifstream in(file, std::ios::binary);
            const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (c.text == nullptr) {
                fs::remove(file);
            } else if (*c.needle == 0) {
                std::ofstream(file, std::ios::binary) << c.text;
            } else {
                ReplaceLine(table, lineOf(table, c.needle), c.text);
            }
            // The store is closed first so that the flag set next is what separates the two runs:
            // firstGame = 1 marks a player who has started before.
            PrefStore::Close();
            if (returning) PrefStore::SetInt("firstGame", 1);
            const std::string error = startError();
            for (const std::string& part : c.says) EXPECT_NE(error.find(part), std::string::npos) << error;
            // Templates are cached once read. Without this, the next start could see the broken
            // template, or a good copy of one that the next case breaks.
            engine::Templates::ClearCache();
            std::ofstream(file, std::ios::binary) << original;
        }
    }
    // Ends with the restored files and a fresh store, which shows that the errors above came from
    // the changes and not from the shipped data.
    PrefStore::Close();
    EXPECT_EQ(startError(), "") << "the shipped tables and templates pass";
}

// The first-run state, key by key, as the save catalogue gives it.
using Expected = std::variant<int, float, std::string, bool, std::vector<int>, std::vector<float>>;

TEST_F(ModelTest, FirstRunWritesTheCatalogueStartValues) {
    // Fixes the clock by local time, because the saved texts and the day number 23 are local. The
    // hour 9 is written without a leading zero, which the expected text depends on.
    engine::DeviceClock::Fix(engine::DeviceClock::FromLocal({2026, 12, 23, 9, 5, 7}));
    Model model(nullptr, &WriteNewSave);
    const std::string now = "2026/12/23 9:05:07";
    const std::string yearAhead =
        DateText::FormatEpochSeconds(engine::DeviceClock::LocalEpochSeconds() + 365 * 86400.0);
    const std::vector<int> thirty(30, 0);
    // The player starts one place behind the rivals: 20 rivals give rank 21.
    const int rivals = static_cast<int>(model.billboardDic.size());
    // The parameter holds two values in one text, and both parts are needed to form the big
    // number.
    const Big partyGold{std::stof(model.GetGlobal("cashForParty1").Split()[0]),
                        std::stof(model.GetGlobal("cashForParty1").Split()[1])};
    // The type of each expected value matters as much as the value, since it picks the check
    // below: 0 is looked up as an integer, 0.0f as a float and {1, 0} as an array of the type
    // written. Keys with a number mostly test the first or last entry of a series, where an error
    // in a loop bound would show.
    const std::vector<std::pair<std::string, Expected>> cases = {
        {"UserAgreeProtocol", true},
        {"offlineTime", now},
        {"nowDay", 23},
        {"cutscenesIndex", 0},
        {"guide", 1},
        {"NewBieReward", false},
        {"bgm", true},
        {"sound", true},
        {"vibrate", true},
        {"gold", std::vector<float>{100, 0}},
        {"totalGold", std::vector<float>{100, 0}},
        {"money", 0},
        {"dailyMoney", std::string("0001/1/1")},
        {"profitItemLv_0", 0},
        {"profitItemLv_9", 0},
        {"profitItemExtraProduct_9", std::vector<float>{1, 0}},
        {"profitItemExtraProductAccel_9", 1.0f},
        {"profitItemUpLvCost_9", std::vector<float>{0, 0}},
        {"investProduct_9", std::vector<float>{1, 0}},
        {"investDiscount_9", std::vector<float>{0, 0}},
        {"doubleIncomeTime", 0.0f},
        {"hourIncomeCoolingTime", 0.0f},
        {"AdFlyBox", false},
        {"flyBoxTime", 120},
        {"AdFlyBoxCount", 3},
        {"FlyBoxCount", 2},
        {"FinalAimIndex", 0},
        {"brick", 0},
        {"streetLv", 1},
        {"streetPeople", 0},
        {"selectedBuildID", 0},
        {"build_0_lv", -1},
        {"build_11_lv", -1},
        {"build_11_cost", 0},
        {"build_11_time", std::string("0001/1/1 0:00:00")},
        {"getMoney_build", 1},
        {"getBrick_build", 2},
        {"nextMoneyShow", std::string("0001/1/1 0:00:00")},
        {"nextBrickShow", std::string("0001/1/1 0:00:00")},
        {"invest_" + std::to_string(model.investArr.back().id), false},
        {"target_0_0", false},
        {"target_10_" + std::to_string(model.targetDic.at(10).size() - 1), false},
        {"finishTargets", 0},
        {"titleLevel", 1},
        {"rank_0", BigNum::ToArray(model.billboardDic.at(0).assets)},
        {"rank_19", BigNum::ToArray(model.billboardDic.at(19).assets)},
        {"buyCompany_19", 0},
        {"playerRank", rivals + 1},
        {"playerBestRank", rivals + 1},
        {"playerName", std::string()},
        {"playerHead", std::string("avatar_man")},
        {"gender", 1},
        {"ads", 0},
        {"dailyTaskId_11", 0},
        {"dailyTaskMolecule_11", 0},
        {"dailyTaskDenominator_11", 1},
        {"dailyTaskComplete_11", false},
        {"isInitDailyTask", false},
        {"noonSignIn", false},
        {"nightSignIn", false},
        {"honor", std::vector<float>{0, 0}},
        {"partyCount", 0},
        {"partyTime", now},
        {"partyAdAccelTime", std::string("0001/1/1")},
        {"partyGold", BigNum::ToArray(partyGold)},
        {"partyTotalRate", std::vector<float>{1, 0}},
        {"investmentGold", std::vector<float>{0, 0}},
        {"isFirstTradeWar", true},
        {"tradeWarHeart", model.GetGlobal("battleLifeMax").AsInt()},
        {"tradeWarInit", false},
        {"tradeWarShowEnemyId", std::vector<int>{0}},
        {"tradeWarShowProjectId", std::vector<int>{0}},
        {"tradeWarAdCount", 0},
        {"tradeWarChooseEnemyId", 0},
        {"tradeWarChooseProjectId", 0},
        {"tradeWarChooseIndex", 0},
        {"tradeWarChooseProjectBranch", 0},
        {"tradeWarRestoreTime", 1200},
        {"tradeWarPKBegin", false},
        {"tradeWarPKRemainingTime", 179},
        {"tradeWarPKOver", false},
        {"tradeWarResultArray", std::vector<float>{0, 0, 0}},
        {"profitabilityArray", std::vector<float>{0}},
        {"profitabilityKindArray", std::vector<int>{0}},
        {"ECompetitionHasSignUp", false},
        {"ECompetitionHasBegin", false},
        {"ECompetitionHasOver", false},
        {"ECompetitionRankInit", false},
        {"ECompetitionHasSignUpTime", yearAhead},
        {"ECompetitionBeginTime", yearAhead},
        {"ECompetitionOverTime", yearAhead},
        {"ECompetitionNameArray", thirty},
        {"ECompetitionLevelArray", thirty},
        {"ECompetitionRunCount", 0},
        {"ECompetitionPlayerRank", 26},
        {"expressDataArray", std::vector<int>(model.expressDic.size(), 0)},
        {"openExpressCount", 0},
        {"recruitmentPeople", 0},
        {"recruitmentBuff", 0},
    };
    for (const auto& [key, want] : cases) {
        SCOPED_TRACE(key);
        // Exactly one branch runs, as the variant holds one type at a time. The integer, text and
        // bool branches also ask whether the key exists, because a getter's default could look
        // like a stored 0, false or empty text.
        if (auto* i = std::get_if<int>(&want)) {
            EXPECT_TRUE(LocalData::HasKey(key));
            EXPECT_EQ(LocalData::GetInt(key), *i);
        } else if (auto* f = std::get_if<float>(&want)) {
            // Asks the store for the kind of the entry, under the full name with its project
            // prefix. A value saved as an integer would fail here even if it read back as the same
            // number.
            EXPECT_EQ(PrefStore::KindOf("Project_x" + key), PrefStore::Kind::Float);
            EXPECT_EQ(LocalData::GetFloat(key), *f);
        } else if (auto* s = std::get_if<std::string>(&want)) {
            EXPECT_TRUE(LocalData::HasKey(key));
            EXPECT_EQ(LocalData::GetString(key), *s);
        } else if (auto* b = std::get_if<bool>(&want)) {
            // Bools are stored under a name with "Bool" added, so "bgm" is found as
            // "Project_xbgmBool".
            EXPECT_TRUE(PrefStore::HasKey("Project_x" + key + "Bool"));
            EXPECT_EQ(LocalData::GetBool(key), *b);
        } else if (auto* ia = std::get_if<std::vector<int>>(&want)) {
            EXPECT_EQ(LocalData::GetIntArray(key), *ia);
        } else if (auto* fa = std::get_if<std::vector<float>>(&want)) {
            EXPECT_EQ(LocalData::GetFloatArray(key), *fa);
        }
    }
    // "firstGame" lives outside the prefix.
    EXPECT_EQ(PrefStore::GetInt("firstGame"), 1);
    // LocalData adds the project prefix to a key, so it must not find this entry, which was stored
    // without one.
    EXPECT_FALSE(LocalData::HasKey("firstGame"));
    // Every company, building, investment and target got its keys; nothing past them.
    EXPECT_FALSE(LocalData::HasKey("profitItemLv_10"));
    // The twelve buildings are numbered 0 to 11, so a key for 12 would mean that the writing loop
    // ran one too far.
    EXPECT_FALSE(LocalData::HasKey("build_12_lv"));
    EXPECT_FALSE(LocalData::HasKey("dailyTaskId_12"));
    // There is one flag for each step of each camp, so the sum of the list lengths has to equal
    // the number of stored entries. This catches both missing flags and extra ones.
    int targetFlags = 0;
    for (const auto& [k, ladder] : model.targetDic) targetFlags += static_cast<int>(ladder.size());
    EXPECT_EQ(static_cast<int>(PrefStore::EntriesWithPrefix("Project_xtarget_").size()), targetFlags);
    EXPECT_FALSE(LocalData::HasKey("funcUnlock_1"));  // keys without a start value stay absent
    EXPECT_FALSE(LocalData::HasKey("achievement_0"));
}

TEST_F(ModelTest, ASecondStartChangesNothing) {
    { Model first(nullptr); }
    // Both values differ from the start values 100 and 0, so a second start that wrote the first
    // save again would be noticed.
    LocalData::SetFloatArray("gold", Big{5, 3});  // the player has played since
    LocalData::SetInt("profitItemLv_0", 42);
    const auto before = PrefStore::EntriesWithPrefix("");
    // Moves the clock so that a rewritten "now" text, such as offlineTime, would differ from the
    // stored one. At an unchanged time the rewrite would go unseen.
    engine::DeviceClock::Advance(86400 * 3);  // days later: "now" differs
    Model second(nullptr);
    const auto after = PrefStore::EntriesWithPrefix("");
    // Stops the test on a different count, because the loop below uses one index for both lists.
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i].name);
        EXPECT_EQ(before[i].name, after[i].name);
        EXPECT_EQ(before[i].kind, after[i].kind);
        EXPECT_EQ(before[i].intValue, after[i].intValue);
        EXPECT_EQ(before[i].floatValue, after[i].floatValue);
        EXPECT_EQ(before[i].stringValue, after[i].stringValue);
    }
}

TEST_F(ModelTest, LanguageFromLocaleOverrideAndFallback) {
    struct LocaleCase {
        const char* locale;
        const char* language;
    } locales[] = {
        {"zh_CN.UTF-8", "Chinese"},
        {"zh_SG", "Chinese"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh-TW", "ChineseTraditional"},
        {"en_US.UTF-8", "English"},
        {"fr_FR", "English"},
        {"C", "English"},
        {"", "English"},
    };
    // For Chinese the region decides: TW and HK give traditional, CN and SG simplified, with
    // either "_" or "-" as the separator. Other locales give English, and so does an empty one.
    for (const LocaleCase& c : locales)
        EXPECT_EQ(Model::LanguageFromLocale(c.locale), c.language) << c.locale;

    struct OverrideCase {
        const char* asked;
        const char* requested;
    } overrides[] = {{"English", "English"},
                     {"Chinese", "Chinese"},
                     {"ChineseSimplified", "Chinese"},
                     {"zh_TW", "ChineseTraditional"},
                     {"ChineseTraditional", "ChineseTraditional"}};
    // An override may be a language name or a locale, and both end in the names used for the
    // tables: "zh_TW" becomes "ChineseTraditional", "ChineseSimplified" becomes "Chinese".
    for (const OverrideCase& c : overrides) {
        Model::SetLanguageOverride(c.asked);
        EXPECT_EQ(Model::RequestedLanguage(), c.requested) << c.asked;
    }

    // Tables shipped: Chinese and English only.
    struct ResolveCase {
        const char* requested;
        const char* table;
    } fallbacks[] = {{"Chinese", "Chinese"}, {"English", "English"},   {"ChineseTraditional", "Chinese"},
                     {"French", "English"},  {"../global", "English"}, {"", "English"}};
    for (const ResolveCase& c : fallbacks)
        EXPECT_EQ(Model::ResolveLanguage(c.requested), c.table) << c.requested;
    // A language with its own table is read as it is.
    fs::copy_file(dir_ / "data" / "language_Chinese.txt", dir_ / "data" / "language_ChineseTraditional.txt");
    // The same request resolved to "Chinese" a moment ago. The copied file alone changes the
    // answer, so the choice depends on which tables are in the data folder.
    EXPECT_EQ(Model::ResolveLanguage("ChineseTraditional"), "ChineseTraditional");

    // The override has to be set before the Model is constructed. Tr is then checked without a
    // call to TrUseLanguage, so starting the model must also switch the language of the fixed
    // texts.
    Model::SetLanguageOverride("English");
    Model english(nullptr);
    EXPECT_EQ(english.language, "English");
    EXPECT_EQ(english.GetText(10001), "Noodle Stall");
    EXPECT_EQ(Tr("金币不足！"), "Not enough gold!");

    PrefStore::Close();
    Model::SetLanguageOverride("French");
    Model fallback(nullptr);
    EXPECT_EQ(fallback.language, "English");
}

TEST_F(ModelTest, TrReturnsTheKeyInChineseAndTheTranslationInEnglish) {
    struct Case {
        const char* language;
        const char* key;
        const char* shown;
    } cases[] = {
        {"Chinese", "金币不足！", "金币不足！"},
        {"Chinese", "{0}开业啦", "{0}开业啦"},
        {"ChineseTraditional", "金币不足！", "金币不足！"},  // no table of its own
        {"English", "金币不足！", "Not enough gold!"},
        {"English", "{0}开业啦", "{0} is open!"},
        {"English", "第{0}~{1}名", "No. {0}-{1}"},
        {"English", "一段没有翻译的话", "一段没有翻译的话"},  // unknown: the key itself
    };
    // Sets the language directly, with no Model, so the lookup of fixed texts is tested on its
    // own.
    for (const Case& c : cases) {
        TrUseLanguage(c.language);
        // The requested name is kept even where no table exists for it: "ChineseTraditional" is
        // reported as such while the texts come back as their keys.
        EXPECT_EQ(TrLanguage(), c.language);
        EXPECT_EQ(Tr(c.key), c.shown) << c.language << " " << c.key;
    }
    // The returned text outlives the caller's temporary key.
    TrUseLanguage("Chinese");
    // The argument is a temporary that dies at the end of this statement, and binding the result
    // to a reference does not extend its life. Tr therefore has to return a string it keeps
    // itself; handing back its argument would leave kept dangling.
    const std::string& kept = Tr(std::string("临时") + "文本");
    EXPECT_EQ(kept, "临时文本");
}

TEST_F(ModelTest, NowTimeIsWholeUtcSeconds) {
    // The fraction .75 tells truncation from rounding: the result has to be 1798000123, while
    // rounding would give 1798000124.
    engine::DeviceClock::Fix(1798000123.75);
    EXPECT_EQ(Model::GetNowTime(), 1798000123);
}

}  // namespace
