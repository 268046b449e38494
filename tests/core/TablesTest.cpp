// Checks the shipped data tables as the game reads them: every record maps, ids are what the
// screens index by, every text id and sprite exists, every global parses as its reader expects,
// and the balancing keeps the shape the screens rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/Tr.h"
#include "core/BigNum.h"
#include "core/ConfigRecords.h"
#include "core/Model.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PrefStore.h"

namespace {

// Turns an amount and power of 1000 into a double for comparing: {2.5, 2} gives 2,500,000.
// Exponents from about 103 overflow to infinity, and two infinite values would then fail a strict
// comparison.
double Value(const Big& b) {
    return b[0] * std::pow(1000.0, b[1]);
}

// On a repeated id emplace keeps the first text and the expectation reports the second, so the
// returned map is still usable by the other tests.
std::map<int, std::string> ReadLanguage(const std::string& language) {
    std::map<int, std::string> texts;
    ForEachRecord("Data/language_" + language, [&](const nlohmann::json& j) {
        Language l = Language::FromJson(j);
        EXPECT_TRUE(texts.emplace(l.id, l.note).second) << language << " text id twice: " << l.id;
    });
    return texts;
}

// An ordered map yields its keys ascending, so the result can be compared directly with Range, and
// a gap or a stray id shows up as a difference.
template <class Map>
std::vector<int> Keys(const Map& m) {
    std::vector<int> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}

// The second argument is a count, not an end: Range(1, 3) is 1, 2, 3.
std::vector<int> Range(int from, int count) {
    std::vector<int> r;
    for (int i = 0; i < count; ++i) r.push_back(from + i);
    return r;
}

// One model and two language maps are loaded for the whole suite and only read afterwards. The
// collected ids and sprite names belong to the single test object, which gtest creates afresh for
// each test, so a test that needs them has to call CollectAll itself.
class TablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::PrefStore::Close();
        // Set before the model is constructed, so that its construction already runs under the
        // chosen language. TearDownTestSuite puts the override back to empty for suites that
        // follow in the same process.
        Model::SetLanguageOverride("Chinese");
        model_ = new Model(nullptr);
        // The suite keeps the model through model_ alone. With the static pointer cleared, code
        // that looks for a running game through Model::instance does not find this one, nor a
        // dangling pointer after the suite has deleted it.
        Model::instance = nullptr;
        engine::PrefStore::Close();
        zh_ = new std::map<int, std::string>(ReadLanguage("Chinese"));
        en_ = new std::map<int, std::string>(ReadLanguage("English"));
    }
    static void TearDownTestSuite() {
        delete model_;
        delete zh_;
        delete en_;
        Model::SetLanguageOverride("");
    }

    static const Model& M() { return *model_; }

    // Collects a text id for the both-languages check, with where it came from.
    void Text(int id, const std::string& where) { texts_.emplace_back(id, where); }
    // Names in the tables are bare; the folder is put in front here, Sprite/ for ordinary pictures
    // and SpriteDynamic/ for those added through Dynamic.
    void Sprite(const std::string& name, const std::string& where) {
        sprites_.emplace_back("Sprite/" + name, where);
    }
    void Dynamic(const std::string& name, const std::string& where) {
        sprites_.emplace_back("SpriteDynamic/" + name, where);
    }

    void CollectAll();

    static Model* model_;
    static std::map<int, std::string>* zh_;
    static std::map<int, std::string>* en_;
    std::vector<std::pair<int, std::string>> texts_;
    std::vector<std::pair<std::string, std::string>> sprites_;
};

Model* TablesTest::model_ = nullptr;
std::map<int, std::string>* TablesTest::zh_ = nullptr;
std::map<int, std::string>* TablesTest::en_ = nullptr;

// Walks the tables and queues the text ids and sprite names they mention, without checking
// anything. The two tests that call it do the lookups, and the second half of each pair tells them
// which record to name in the failure. A new table column with a text id or picture has to be
// added here to be covered.
void TablesTest::CollectAll() {
    const Model& m = M();
    for (const auto& [id, c] : m.itemLvDic) {
        const std::string w = "upgrade " + std::to_string(id);
        Text(c.name, w);
        Sprite(c.head, w);
    }
    Sprite("head_10", "all companies");
    // An investment whose compId has no company record applies to all companies and is shown with
    // head_10, so the lookup is guarded instead of letting at() throw.
    for (const Invest& r : m.investArr)
        Sprite(m.itemLvDic.count(r.compId) ? m.itemLvDic.at(r.compId).head : "head_10", "invest");
    for (const auto& [id, r] : m.achDic) {
        const std::string w = "achievement " + std::to_string(id);
        Text(r.desc, w);
        Text(r.name, w);
        Sprite(r.picUnlock, w);
    }
    for (const auto& [id, r] : m.billboardDic) {
        const std::string w = "rank " + std::to_string(id);
        for (int t : {r.name, r.title, r.synopsis, r.desc}) Text(t, w);
        for (const std::string& s : {r.logo, r.build, r.banner}) Sprite(s, w);
    }
    for (const auto& [id, r] : m.itemDic) {
        Text(r.name, "item");
        Sprite(r.pic, "item");
    }
    for (const auto& [id, r] : m.streetDic) {
        // A building has a list of names and a list of pictures, one per level, so each element is
        // queued.
        for (int t : r.name) Text(t, "street " + std::to_string(id));
        for (const std::string& p : r.pic) Dynamic(p, "street " + std::to_string(id));
    }
    for (const auto& [id, r] : m.funcUnlockDic)
        for (int t : {r.function, r.title, r.desc1, r.desc2}) Text(t, "tips " + std::to_string(id));
    for (const auto& [id, r] : m.recruitmentDic) {
        for (int t : {r.name, r.type, r.desc}) Text(t, "shop " + std::to_string(id));
        Sprite(r.pic, "shop");
    }
    for (const auto& [id, r] : m.expressDic) {
        Text(r.name, "express");
        Sprite(r.pic, "express");
    }
    for (const auto& [id, r] : m.titleDic) Text(r.name, "title " + std::to_string(id));
    for (const auto& [id, r] : m.randomRewardDic) {
        Text(r.desc, "randomReward");
        Sprite(r.pic, "randomReward");
        // The level reward's company is named by text 10000 + id.
        if (r.type == 1) Text(10000 + id, "randomReward company");
    }
    for (const auto& [id, r] : m.finalAimDic) {
        for (int t : {r.goalTitle, r.goal, r.desc, r.goalDesc}) Text(t, "richGoal " + std::to_string(id));
        Sprite(r.pic, "richGoal");
    }
    for (const auto& [id, r] : m.dailyTaskDic) {
        Text(r.desc, "dailyTask");
        Sprite(r.pic, "dailyTask");
    }
    for (const auto& [id, r] : m.tradeWarDic) {
        const std::string w = "battle " + std::to_string(id);
        for (int t : {r.project, r.name1, r.name2, r.upDesc1, r.upDesc2, r.upDesc3, r.downDesc1, r.downDesc2,
                      r.downDesc3, r.ask})
            Text(t, w);
        Sprite(r.pic1, w);
        Sprite(r.pic2, w);
    }
    // The guide table is read straight from its records here. A desc of 0 means the step shows no
    // text, so it is not looked up.
    ForEachRecord("Data/guide", [&](const nlohmann::json& j) {
        const GuideForm g = GuideForm::FromJson(j);
        if (g.desc != 0) Text(g.desc, "guide");
    });
    // Ids the screens name themselves.
    for (int id : {11016, 11017, 20002, 25002, 25004, 26010, 26011, 26012, 26013}) Text(id, "fixed id");
    for (const char* key : {"battleProvoke", "battleFail", "battleVictor"}) {
        // The two numbers form a half-open range: 500#503 covers texts 500, 501 and 502, and 503
        // is not required to exist.
        const std::vector<int> range = m.GetGlobal(key).AsIntList();
        for (int id = range[0]; id < range[1]; ++id) Text(id, key);
    }
    for (const char* s : {"avatar_man", "avatar_woman", "gold", "money", "brick", "medal_0", "medal_1",
                          "medal_2", "moneyAnim", "brickAnim", "goldAnim"})
        Sprite(s, "named by the screens");
}

TEST_F(TablesTest, IdsAreWhatTheScreensIndexBy) {
    const Model& m = M();
    // Read as 0..n-1 (or 1..n) by the screens.
    EXPECT_EQ(Keys(m.itemLvDic), Range(0, 10));
    EXPECT_EQ(Keys(m.streetDic), Range(0, 12));  // twelve plots on the street map
    // Comparing with the table's own size allows it to grow, but the ids must still start at 0 and
    // have no gaps. Tables compared with a fixed count, such as 20 daily tasks, may not grow
    // without a change here.
    EXPECT_EQ(Keys(m.tradeWarDic), Range(0, static_cast<int>(m.tradeWarDic.size())));
    EXPECT_GE(m.tradeWarDic.size(), 3u);  // three offers are drawn without repeats
    EXPECT_EQ(Keys(m.dailyTaskDic), Range(0, 20));
    // This table counts from 1, unlike its neighbours; the collection's rows of three are checked
    // on the same basis further down.
    EXPECT_EQ(Keys(m.expressDic), Range(1, static_cast<int>(m.expressDic.size())));
    EXPECT_EQ(Keys(m.titleDic), Range(0, static_cast<int>(m.titleDic.size())));
    EXPECT_EQ(Keys(m.funcUnlockDic), Range(0, 3));
    EXPECT_EQ(Keys(m.billboardDic), Range(0, 20));
    EXPECT_EQ(Keys(m.finalAimDic), Range(0, static_cast<int>(m.finalAimDic.size())));
    EXPECT_EQ(Keys(m.randomRewardDic), Range(0, static_cast<int>(m.randomRewardDic.size())));
    EXPECT_EQ(Keys(m.ECRandomNameDic), Range(0, static_cast<int>(m.ECRandomNameDic.size())));
    EXPECT_EQ(Keys(m.ECRewardDic), Range(0, static_cast<int>(m.ECRewardDic.size())));
    EXPECT_EQ(Keys(m.nameDic), Range(0, static_cast<int>(m.nameDic.size())));
    EXPECT_EQ(Keys(m.recruitmentDic), Range(0, static_cast<int>(m.recruitmentDic.size())));
    EXPECT_EQ(Keys(m.itemDic), Range(0, static_cast<int>(m.itemDic.size())));
    EXPECT_GE(m.itemDic.size(), 3u);  // items 1 and 2 are the money and brick icons
    std::set<int> investIds;
    // Investments are a plain list, so nothing about the container rejects a repeated id; the set
    // does that here. Gaps between the ids are allowed.
    for (const Invest& r : m.investArr)
        EXPECT_TRUE(investIds.insert(r.id).second) << "invest id twice " << r.id;

    std::set<int> steps;
    // Several guide records may share a step, so the steps go into a set. Each step from 1 to 25
    // must appear and no other may, which matches the upper limit of 25 put on guideMaxStep.
    ForEachRecord("Data/guide", [&](const nlohmann::json& j) { steps.insert(GuideForm::FromJson(j).step); });
    std::set<int> expected;
    for (int s = 1; s <= 25; ++s) expected.insert(s);
    EXPECT_EQ(steps, expected);
}

TEST_F(TablesTest, EveryTextIdExistsInBothLanguages) {
    CollectAll();
    // Without this the loop would pass on an empty collection and prove nothing.
    ASSERT_FALSE(texts_.empty());
    for (const auto& [id, where] : texts_) {
        EXPECT_TRUE(zh_->count(id)) << "text " << id << " (" << where << ") missing in Chinese";
        EXPECT_TRUE(en_->count(id)) << "text " << id << " (" << where << ") missing in English";
    }
    // The two tables cover the same ids, and a format keeps its placeholders in translation.
    EXPECT_EQ(Keys(*zh_), Keys(*en_));
    // Matches a number in braces with an optional format part, such as {0} or {1:F2}. Braces
    // without a leading number are ordinary text and are ignored.
    const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
    for (const auto& [id, zh] : *zh_) {
        // An id missing in English has already failed the key comparison above; skipping it keeps
        // at() from throwing and ending the loop early.
        if (!en_->count(id)) continue;
        // Multisets ignore order but keep counts: a translation may put {1} before {0}, but it may
        // not drop one, repeat one or change its format part.
        std::multiset<std::string> a, b;
        for (std::sregex_iterator it(zh.begin(), zh.end(), placeholder), end; it != end; ++it)
            a.insert(it->str());
        const std::string& en = en_->at(id);
        for (std::sregex_iterator it(en.begin(), en.end(), placeholder), end; it != end; ++it)
            b.insert(it->str());
        EXPECT_EQ(a, b) << "text " << id;
        EXPECT_FALSE(en.empty()) << "text " << id;
    }
}

TEST_F(TablesTest, EverySpriteNamedExists) {
    CollectAll();
    // Gathered before failing, so one run lists the missing pictures together, and a picture named
    // twice by the same kind of record appears once.
    std::set<std::string> missing;
    for (const auto& [name, where] : sprites_)
        if (!engine::Resources::Exists(name)) missing.insert(name + " (" + where + ")");
    std::string list;
    for (const std::string& s : missing) list += "\n  " + s;
    EXPECT_TRUE(missing.empty()) << "missing sprites:" << list;
    // The sprite map holds every picture of Sprite/ by name.
    for (const auto& [id, c] : M().itemLvDic) EXPECT_EQ(M().spriteDic.count(c.head), 1u) << c.head;
}

TEST_F(TablesTest, CompanyBackdropTemplatesExistOnceDrawn) {
    // The company backdrops are templates under Prefabs/ProfitBg/; checked once any exists.
    if (!std::filesystem::exists(std::filesystem::path(engine::Resources::Root()) /
                                 "assets/Prefabs/ProfitBg"))
        GTEST_SKIP() << "no backdrop templates yet";
    // Reached only if the folder exists, since GTEST_SKIP leaves the test. From the first drawn
    // template on, every company needs its own.
    for (const auto& [id, c] : M().itemLvDic)
        EXPECT_TRUE(engine::Resources::Exists("Prefabs/ProfitBg/" + c.backdrop)) << c.backdrop;
}

TEST_F(TablesTest, GlobalsParseAsTheirReadersExpect) {
    // The form is the accessor the value has to get through, not its meaning. A pair is a list of
    // exactly two, while IntList leaves the length open.
    enum Form { Int, Float, IntPair, FloatPair, IntList };
    struct Case {
        const char* key;
        Form form;
    } cases[] = {
        {"achievementBuff", Int},
        {"battleChangeLimit", FloatPair},
        {"battleProvoke", IntPair},
        {"firstBattle", IntPair},
        {"battleCostLife", Int},
        {"battleLifeMax", Int},
        {"battlePickUpTime", Int},
        {"lifeCost", Int},
        {"battleGold", Int},
        {"battleIncomeUp", Float},
        {"battleFail", IntPair},
        {"battleVictor", IntPair},
        {"cashForParty1", FloatPair},
        {"cashForParty2", Float},
        {"cashCDperMinute", Float},
        {"dailyCash1", IntPair},
        {"dailyCash2", IntPair},
        {"doubleIncome", Int},
        {"doubleIncomeMax", Int},
        {"doubleParty", Int},
        {"partyCD", Int},
        {"eCompetitionBattle", IntPair},
        {"eCompetitionEnroll", IntList},
        {"firstStartTime", IntList},
        {"eCompetitionNumber", Int},
        {"startTime", Int},
        {"expressOpen", Int},
        {"guideAwardStep", Int},
        {"guideFinished", Int},
        {"guideMaxStep", Int},
        {"incomeCd", Int},
        {"incomeTime", Int},
        {"speedUpPrice", Int},
        {"offlineIncomeMin", Int},
        {"offlineIncomeMax", Int},
        {"rankGold", FloatPair},
        {"signinBill", Int},
        {"signinIncome", Int},
        {"streetAd", Float},
        {"streetAwardColdDown", Int},
        {"streetAwardCash", IntPair},
        {"streetAwardGold", IntPair},
        {"streetLvUp", IntList},
        {"titleReward", IntPair},
        {"upgradeType", Int},
    };
    const Model& m = M();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Checked before GetGlobal so that a missing key is reported as such. ASSERT leaves the
        // whole test, so the keys after a missing one, and the range checks below, are not run
        // until it is back.
        ASSERT_EQ(m.globalDic.count(c.key), 1u);
        const Global& g = m.GetGlobal(c.key);
        switch (c.form) {
            case Int:
                // For single values only the parse is checked here; limits for some of them follow
                // after the loop.
                EXPECT_NO_THROW(g.AsInt());
                break;
            case Float:
                EXPECT_NO_THROW(g.AsFloat());
                break;
            case IntPair: {
                std::vector<int> v;
                ASSERT_NO_THROW(v = g.AsIntList());
                // The code after the loop indexes elements 0 and 1 without looking at the size, so
                // a wrong length has to stop the test here.
                ASSERT_EQ(v.size(), 2u);
                break;
            }
            case FloatPair: {
                std::vector<float> v;
                ASSERT_NO_THROW(v = g.AsFloatList());
                ASSERT_EQ(v.size(), 2u);
                break;
            }
            case IntList:
                EXPECT_NO_THROW(g.AsIntList());
                break;
        }
    }
    // Ranges read "low#high" with low first; time windows and counts make sense together.
    for (const char* key : {"battleProvoke", "battleFail", "battleVictor", "dailyCash1", "dailyCash2",
                            "streetAwardCash", "streetAwardGold", "titleReward"}) {
        // Equal ends are refused too. Text ranges such as battleProvoke exclude their upper end,
        // so 500#500 would hold no line at all.
        const std::vector<int> v = m.GetGlobal(key).AsIntList();
        EXPECT_LT(v[0], v[1]) << key;
    }
    const std::vector<float> change = m.GetGlobal("battleChangeLimit").AsFloatList();
    EXPECT_LT(change[0], change[1]);
    const std::vector<float> rank = m.GetGlobal("rankGold").AsFloatList();
    EXPECT_TRUE(0 < rank[0] && rank[0] < rank[1] && rank[1] < 1) << "rivals below the player must shrink";
    EXPECT_LE(m.GetGlobal("battleCostLife").AsInt(), m.GetGlobal("battleLifeMax").AsInt());
    EXPECT_LE(m.GetGlobal("doubleIncome").AsInt(), m.GetGlobal("doubleIncomeMax").AsInt());
    EXPECT_LT(m.GetGlobal("offlineIncomeMin").AsInt(), m.GetGlobal("offlineIncomeMax").AsInt());
    const float streetAd = m.GetGlobal("streetAd").AsFloat();
    EXPECT_TRUE(streetAd >= 0 && streetAd <= 1);
    // The contest ranking needs more places than the player's first place (26) and enough names
    // for several fresh draws in one run.
    const int places = m.GetGlobal("eCompetitionNumber").AsInt();
    EXPECT_GT(places, 26);
    // With 30 places, for example, the name table must hold at least 90 entries.
    EXPECT_GE(static_cast<int>(m.ECRandomNameDic.size()), 3 * places);
    // The tutorial must be able to finish: the last step is below guideMaxStep only until it is
    // reached, and the rewards that wait for it start inside the script.
    EXPECT_LE(m.GetGlobal("guideMaxStep").AsInt(), 25);
    EXPECT_LE(m.GetGlobal("guideAwardStep").AsInt(), m.GetGlobal("guideMaxStep").AsInt());
    // The street's level steps can all be reached by finishing every building.
    int people = 0;
    // Adds up the counts of every level of every building, which is the largest total a player can
    // reach.
    for (const auto& [id, s] : m.streetDic)
        for (int c : s.count) people += c;
    // The steps are added together because each one counts from the step before: steps of 10, 20
    // and 30 need 60 in all, not 30.
    int needed = 0;
    for (int n : m.GetGlobal("streetLvUp").AsIntList()) needed += n;
    EXPECT_LE(needed, people);
}

TEST_F(TablesTest, CompaniesMakeARisingCurve) {
    const Model& m = M();
    for (const auto& [id, c] : m.itemLvDic) {
        SCOPED_TRACE(id);
        // Ties the company's id to its text: company 2 is named by text 10003. The random rewards
        // rely on the same offset when they name a company.
        EXPECT_EQ(c.name, 10001 + id);
        EXPECT_EQ(c.backdrop, "profitBg_" + std::to_string(id));
        EXPECT_GE(c.levelUp, 1.07f);
        EXPECT_LE(c.levelUp, 1.15f);
        EXPECT_GT(Value(c.outputUp), 0);
        // The first company has no predecessor to compare with, so it is only held to the starting
        // gold; the rest of the loop would ask for id -1.
        if (id == 0) {
            EXPECT_LE(Value(c.unlock), 100) << "the first company is bought with the starting gold";
            continue;
        }
        // at() needs the ids to run without gaps, which the id test checks on its own.
        const ItemLv& before = m.itemLvDic.at(id - 1);
        EXPECT_GE(Value(c.unlock), 10 * Value(before.unlock)) << "each company an order of magnitude dearer";
        EXPECT_GT(c.initialSpeed, before.initialSpeed);
        // A later company pays back its price more slowly than the one before.
        const double payback = Value(c.unlock) / (Value(c.outputUp) / c.initialSpeed);
        // Price divided by income per second: a company costing 1000 that yields 20 every 4
        // seconds earns 5 a second and pays back in 200 seconds. The next company must take
        // longer, so a change to price, output or speed in one record can break the comparison
        // with either neighbour.
        const double payBefore = Value(before.unlock) / (Value(before.outputUp) / before.initialSpeed);
        EXPECT_GT(payback, payBefore);
        // The field may be left empty; when present it must convert to an amount above zero.
        if (!c.hongbao.empty()) { EXPECT_GT(Value(BigNum::FromArray(c.hongbao)), 0); }
    }
}

TEST_F(TablesTest, TargetLaddersClimbAndNameTheirCompany) {
    const Model& m = M();
    // Ladders 0 to 9 belong to the companies and ladder 10 to all of them together, which is why
    // the checks against a single company below apply to keys under 10.
    ASSERT_EQ(m.targetDic.size(), 11u);
    for (const auto& [k, ladder] : m.targetDic) {
        SCOPED_TRACE(k);
        EXPECT_GE(ladder.size(), 10u);
        int last = 0;
        double speed = 1;
        // A step is four numbers by position: the level, the company, the kind of bonus and its
        // factor.
        for (const std::vector<int>& t : ladder) {
            // The lines below index up to t[3], so a short step has to stop the test before they
            // run.
            ASSERT_EQ(t.size(), 4u);
            // The comparison starts from 0, so the first level must be at least 1, and two steps
            // at the same level are refused.
            EXPECT_GT(t[0], last) << "levels rise along a ladder";
            last = t[0];
            if (k < 10) { EXPECT_EQ(t[1], k); }
            EXPECT_GE(t[3], 2);
            // Kind 1 does not touch the speed; other kinds multiply up over the ladder. Speed
            // steps of 2 and 3 give 6, so a company that starts at 0.6 seconds ends at 0.1, just
            // at the limit checked after the loop.
            if (t[2] != 1) speed *= t[3];
        }
        // Faster than a frame cycle loses output: speed targets stop near a tenth of a second.
        if (k < 10) { EXPECT_GE(m.itemLvDic.at(k).initialSpeed / speed, 0.1); }
    }
    EXPECT_TRUE(m.itemLvDic.count(10) == 0) << "ladder 10 is the all-companies ladder";
}

TEST_F(TablesTest, RecordsPointAtThingsThatExist) {
    const Model& m = M();
    const int companies = static_cast<int>(m.itemLvDic.size());
    for (const Invest& r : m.investArr) {
        EXPECT_TRUE(r.type >= 1 && r.type <= 3) << r.id;
        EXPECT_GT(r.parm, 0) << r.id;
        // For type 2 the value is a fraction strictly between 0 and 1; the other types only need
        // it above zero.
        if (r.type == 2) { EXPECT_LT(r.parm, 1) << r.id; }
        EXPECT_GT(Value(r.amount), 0) << r.id;
    }
    for (const auto& [id, a] : m.achDic) {
        SCOPED_TRACE("achievement " + std::to_string(id));
        EXPECT_TRUE(a.page >= 1 && a.page <= 4);
        EXPECT_TRUE(a.type >= 1001 && a.type <= 1009);
        if (a.type == 1001) {
            // Each unlock step keeps its own counter; no step asks for more companies than exist.
            EXPECT_TRUE(a.parm > 0 && a.parm <= companies);
            EXPECT_EQ(a.condition, a.parm) << "the description shows condition";
        }
        // Here parm is a company id counted from 0, so it must stay below the number of companies.
        // For type 1001 it is a number of companies and may equal it.
        if (a.type == 1007) { EXPECT_TRUE(a.parm >= 0 && a.parm < companies); }
        // For this type parm is the id of a rival on the rich list, so it has to exist there.
        if (a.type == 1008) { EXPECT_EQ(m.billboardDic.count(a.parm), 1u); }
        // Types 1002 and 1008 are left out, so their condition may be zero; for the others a
        // target of zero is refused.
        if (a.type != 1008 && a.type != 1002) { EXPECT_GT(a.condition, 0); }
        EXPECT_TRUE(m.spriteDic.count(a.picUnlock)) << a.picUnlock;
    }

    // Starts at infinity so that the first rival passes with any finite wealth. Each one is then
    // compared with the one before in id order, and equal wealth fails. After the loop it holds
    // the poorest rival's assets.
    double worth = INFINITY;
    for (const auto& [id, b] : m.billboardDic) {
        EXPECT_LT(Value(b.assets), worth) << "rivals are listed richest first";
        worth = Value(b.assets);
        EXPECT_GT(Value(b.price), 0);
    }
    EXPECT_GT(worth, 100) << "the player (100 gold) starts last";

    for (const auto& [id, s] : m.streetDic) {
        EXPECT_EQ(s.name.size(), 5u) << "every building has the same number of levels";
        // The first picture's name follows from the plot id: plot 3 starts with build_3_1.
        EXPECT_EQ(s.pic[0], "build_" + std::to_string(id) + "_1");
    }
    for (const auto& [id, r] : m.recruitmentDic) {
        EXPECT_TRUE(r.buffType == 1 || r.buffType == 2);
        EXPECT_GT(r.price, 0);
        // For buffType 2 a parm of 1 is refused; buffType 1 has no such lower limit here.
        if (r.buffType == 2) { EXPECT_GE(r.parm, 2); }
    }
    for (const auto& [id, e] : m.expressDic) {
        // 0 to 9 name one company and 10 stands for all of them, the same numbering as the target
        // ladders.
        EXPECT_TRUE(e.comp >= 0 && e.comp <= 10);
        EXPECT_TRUE(e.type == 1 || e.type == 2);
        EXPECT_GT(e.parm, 0);
    }
    EXPECT_GE(m.expressDic.size(), 3u) << "the collection shows rows of three";
    // Every article shows in the collection's rows of three, and a row names one company (or all).
    EXPECT_EQ(m.expressDic.size() % 3, 0u) << "an article beyond the last full row would never show";
    // The ids start at 1, so rows begin at 1, 4, 7 and so on. The condition on first + 2 keeps
    // at() inside a complete row, and the second and third articles are compared with the first.
    for (int first = 1; first + 2 <= static_cast<int>(m.expressDic.size()); first += 3)
        for (int k = 1; k < 3; ++k)
            EXPECT_EQ(m.expressDic.at(first + k).comp, m.expressDic.at(first).comp) << "express row from " << first;

    // Starts below zero so that the first title may have no income at all; after that each title
    // must earn strictly more than the one before.
    double income = -1;
    for (const auto& [id, t] : m.titleDic) {
        EXPECT_GT(Value(t.income), income) << "title " << id;
        income = Value(t.income);
    }
    for (const auto& [id, r] : m.randomRewardDic) {
        EXPECT_TRUE(r.type == 1 || r.type == 2);
        EXPECT_GT(r.parm, 0);
        // The window shows text 10000 + id as the company, and draws a level reward only while
        // its company is open.
        if (r.type == 1) {
            // Text 10000 + id and company name 10001 + compId must be the same text: reward 3
            // shows text 10003, which belongs to company 2. Any other compId would show one
            // company and reward another.
            EXPECT_EQ(r.compId, id - 1);
            EXPECT_LT(r.compId, companies);
        }
    }
    for (const auto& [id, g] : m.finalAimDic) {
        SCOPED_TRACE("richGoal " + std::to_string(id));
        // The rank limit below is one more than the number of rivals, because the player takes a
        // place as well: with 20 rivals, place 21 is the last that can be asked for.
        EXPECT_TRUE(g.type >= 0 && g.type <= 6);
        // A rank goal names a place the rich list has (1 the richest).
        if (g.type == 5) { EXPECT_TRUE(g.number[0] >= 1 && g.number[0] <= static_cast<float>(m.billboardDic.size() + 1)); }
        if (g.type == 6) { EXPECT_TRUE(g.param >= 0 && g.param < companies); }
        EXPECT_GT(g.awardMoney, 0);
    }
    for (const auto& [id, d] : m.dailyTaskDic) {
        SCOPED_TRACE("dailyTask " + std::to_string(id));
        EXPECT_TRUE(d.type >= 2000 && d.type <= 2009);
        EXPECT_GE(d.parm[0], 1);
        // 10 is accepted beside the company ids 0 to 9, as it is for the express articles.
        if (d.type == 2005) { EXPECT_TRUE(d.compId >= 0 && d.compId <= 10); }
    }
    // Prize ranges cover every place of the contest once, in display order.
    int next = 0;
    // Both ends of a prize range are inclusive and places count from 0. Ranges 0-0, 1-3 and 4-9
    // move next to 1, 4 and 10; a gap or an overlap makes some range start at another number than
    // next, and the final value must equal the number of places.
    for (const auto& [id, r] : m.ECRewardDic) {
        EXPECT_EQ(r.rank[0], next);
        next = r.rank[1] + 1;
    }
    EXPECT_EQ(next, m.GetGlobal("eCompetitionNumber").AsInt());
    // Both name parts are required: a record with either one empty fails.
    for (const auto& [id, n] : m.nameDic) EXPECT_FALSE(n.name1.empty() || n.name2.empty());
}

TEST_F(TablesTest, FixedTextsTranslateWithTheirPlaceholders) {
    std::set<std::string> keys;
    const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
    // The English side may be split over several tables. The key set lies outside the loop, so a
    // Chinese text repeated in a second table is caught as well.
    for (const std::string& table : FixedTextTables("English")) ForEachRecord(table, [&](const nlohmann::json& j) {
        // The Chinese text itself is the key, so a wording changed in the code needs the same
        // change in the table. at() throws on a record without the field, which fails the test.
        const std::string zh = j.at("zh").get<std::string>();
        const std::string en = j.at("en").get<std::string>();
        EXPECT_TRUE(keys.insert(zh).second) << zh;
        EXPECT_FALSE(en.empty()) << zh;
        // The same rule as for the numbered texts: order may change in translation, but the
        // placeholders and how often each occurs may not.
        std::multiset<std::string> a, b;
        for (std::sregex_iterator it(zh.begin(), zh.end(), placeholder), end; it != end; ++it)
            a.insert(it->str());
        for (std::sregex_iterator it(en.begin(), en.end(), placeholder), end; it != end; ++it)
            b.insert(it->str());
        EXPECT_EQ(a, b) << zh;
    });
    // The loop above would pass if no record were read at all, so a few texts are required by
    // name, one of them with a placeholder.
    for (const char* must : {"金币不足！", "{0}开业啦", "领取", "恭喜获得"})
        EXPECT_EQ(keys.count(must), 1u) << must;
}

}  // namespace
