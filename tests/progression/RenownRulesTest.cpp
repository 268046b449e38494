// The rules behind the rich list, achievements, titles and the player's name, on the shipped
// tables and a fresh save in memory.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "core/LocalData.h"
#include "core/Model.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/time/Random.h"
#include "progression/Achievements.h"
#include "progression/PlayerName.h"
#include "progression/RichList.h"
#include "core/SavedValues.h"
#include "progression/TitleLadder.h"
#include "core/FormatText.h"

namespace {

// Gives each test an empty store, the Chinese tables and a fixed random seed, so results depend
// neither on an earlier test nor on chance. The store is cleared again afterwards because tests
// write damaged values into it.
class RenownRules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PrefStore::DeleteAll();
        Model::SetLanguageOverride("Chinese");
        root = std::make_unique<engine::Node>("root");
        model = std::make_unique<Model>(root.get());
        engine::Random::Seed(7);
    }
    void TearDown() override {
        // The model was given the root node's raw pointer, so it goes first, while the node still
        // exists.
        model.reset();
        root.reset();
        engine::PrefStore::DeleteAll();
        Model::SetLanguageOverride("");
    }
    // Reads the worth from the save, not from a RichList. A rival with nothing saved reads as
    // zero, so a missing write fails the comparison.
    static Big Worth(int rival) { return SavedValues::ReadSavedBig(RichList::WorthKey(rival), Big{0, 0}); }

    std::unique_ptr<engine::Node> root;
    std::unique_ptr<Model> model;
};

// ------------------------------------------------------------------------------------ rich list

TEST_F(RenownRules, PlaceIsTheNumberOfRicherRivalsPlusOne) {
    const auto& rivals = model->billboardDic;
    const int count = static_cast<int>(rivals.size());
    // Worths halfway between neighbouring starting assets, climbing from the bottom.
    struct Case {
        Big total;
        int place;
    };
    std::vector<Case> cases = {{{100, 0}, count + 1}};
    // A total of 1.5 times rival id's assets passes that rival and the poorer ones, leaving rivals
    // 0 to id - 1 richer: id 17 gives place 18. The totals must climb, since the best place is
    // expected to equal the current one at every step.
    for (int id = count - 1; id >= 0; --id) {
        const Big assets = rivals.at(id).assets;
        cases.push_back({BigNum::Multiply(assets, 1.5f), id + 1});
    }
    RichList list(rivals);
    for (const Case& c : cases) {
        const RichList::Refreshed r = list.Refresh(c.total, 0.55f, 0.9f);
        int richer = 0;
        for (const auto& row : list.Rows())
            if (row.id != RichList::playerId && BigNum::CompareTo(row.worth, c.total) > 0) ++richer;
        EXPECT_EQ(r.place, richer + 1) << BigNum::Show(c.total);
        EXPECT_EQ(r.place, c.place) << BigNum::Show(c.total);
        EXPECT_EQ(LocalData::GetInt("playerRank"), c.place);
        EXPECT_EQ(LocalData::GetInt("playerBestRank"), c.place);
    }
}

TEST_F(RenownRules, PassingSeveralRivalsCongratulatesTheHighestOnceAndShrinksThoseBelow) {
    RichList list(model->billboardDic);
    EXPECT_EQ(list.Refresh(Big{100, 0}, 0.55f, 0.9f).passedRival, -1);  // first start: last, nothing owed
    EXPECT_EQ(list.PendingAward(), -1);

    // Past rivals 19, 18 and 17 in one go: one congratulation, for 17.
    const Big total = BigNum::Multiply(model->billboardDic.at(17).assets, 2.0f);
    RichList::Refreshed r = list.Refresh(total, 0.55f, 0.9f);
    EXPECT_EQ(r.place, 18);
    EXPECT_EQ(r.previousPlace, 21);
    EXPECT_EQ(r.passedRival, 17);
    EXPECT_EQ(list.PendingAward(), 17);
    // Every rival below the player now sits below the row above it, in the saved worths too.
    for (size_t p = static_cast<size_t>(r.place); p < list.Rows().size(); ++p) {
        EXPECT_LT(BigNum::CompareTo(list.Rows()[p].worth, list.Rows()[p - 1].worth), 0);
        EXPECT_EQ(BigNum::CompareTo(Worth(list.Rows()[p].id), list.Rows()[p].worth), 0);
    }

    // The same place again, after a restart, and after losing it and winning it back: no new award.
    RichList::ClearAward();
    RichList again(model->billboardDic);
    // The saved best place is already 18, and reaching 18 again does not improve on it. Dropping
    // to the bottom below leaves that best place alone, so the climb back earns nothing either.
    EXPECT_EQ(again.Refresh(total, 0.55f, 0.9f).passedRival, -1);
    EXPECT_EQ(again.Refresh(Big{1, 0}, 0.55f, 0.9f).passedRival, -1);
    EXPECT_EQ(LocalData::GetInt("playerBestRank"), 18);
    EXPECT_EQ(again.Refresh(total, 0.55f, 0.9f).passedRival, -1);
    EXPECT_EQ(again.PendingAward(), -1);
}

// Factors above 1 would enlarge the rivals below the player instead of shrinking them. The refresh
// is repeated because the worths are saved and used again, so a growing rival might push the
// player past place 11 only in a later round.
TEST_F(RenownRules, ShrinkFactorsOutsideOneNeverLetARivalClimbBack) {
    RichList list(model->billboardDic);
    const Big total = BigNum::Multiply(model->billboardDic.at(10).assets, 2.0f);
    list.Refresh(total, 1.5f, 3.0f);  // a broken "rankGold"
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.Refresh(total, 1.5f, 3.0f).place, 11);
}

// Place comes from the row order, so a tie counts against the player: 19 rivals are strictly
// richer, yet the equal rival 19 stays ahead and the place is 21, not 20.
TEST_F(RenownRules, EqualWorthKeepsTheEarlierOrder) {
    RichList list(model->billboardDic);
    const Big assets = model->billboardDic.at(19).assets;
    EXPECT_EQ(list.Refresh(assets, 0.55f, 0.9f).place, 21);  // the player's row stays below the equal rival
}

// The damage is written before the list is constructed, because the constructor takes in the saved
// worths. A worth that is negative or not a number gives way to the starting assets, and a place
// out of range to last place, 21.
TEST_F(RenownRules, DamagedSavedWorthsAndPlacesReadInRange) {
    LocalData::SetFloatArray(RichList::WorthKey(3), std::vector<float>{std::nanf(""), 5});
    LocalData::SetFloatArray(RichList::WorthKey(4), std::vector<float>{-3, 5});
    LocalData::SetInt("playerRank", 9999);
    LocalData::SetInt("playerBestRank", -4);
    RichList list(model->billboardDic);
    EXPECT_EQ(BigNum::CompareTo(list.Rows()[3].worth, model->billboardDic.at(3).assets), 0);
    EXPECT_EQ(BigNum::CompareTo(list.Rows()[4].worth, model->billboardDic.at(4).assets), 0);
    EXPECT_EQ(list.StoredPlace(), 21);
    EXPECT_EQ(list.StoredBestPlace(), 21);  // replaced by the first-run value
    LocalData::SetInt("rankAward", 77);  // no such rival
    EXPECT_EQ(list.PendingAward(), -1);
}

TEST_F(RenownRules, ARivalIsPurchasableOnlyBelowThePlayerForStrictlyMoreGoldThanItsPrice) {
    RichList list(model->billboardDic);
    const Billboard& rival = model->billboardDic.at(19);
    list.Refresh(BigNum::Multiply(rival.assets, 2.0f), 0.55f, 0.9f);
    EXPECT_FALSE(list.Purchasable(18, Big{1, 30}));             // still above the player
    EXPECT_FALSE(list.Purchasable(19, rival.price));            // equal is not enough
    EXPECT_TRUE(list.Purchasable(19, BigNum::Add(rival.price, 1.0f)));
    EXPECT_FALSE(list.Purchasable(19, Big{std::nanf(""), 0}));  // damaged gold
    EXPECT_TRUE(list.Buy(19, BigNum::Add(rival.price, 1.0f)));
    EXPECT_TRUE(RichList::Bought(19));
    EXPECT_FALSE(list.Buy(19, Big{1, 30}));  // bought once
}

// --------------------------------------------------------------------------------- achievements

struct Paid {
    int company;
    int factor;
};

class AchievementRules : public RenownRules {
protected:
    // Each call builds a new book over the same save, so a second call in a test stands for a
    // restart. Payments go into paid through a callback that holds this, so the book must not be
    // used after the fixture is gone.
    std::unique_ptr<Achievements> Make() {
        std::vector<int> ids;
        for (const auto& [id, c] : model->itemLvDic) ids.push_back(id);
        return std::make_unique<Achievements>(model->achDic, ids, 2, [this](int c, int f) { paid.push_back({c, f}); });
    }
    std::vector<Paid> paid;
};

TEST_F(AchievementRules, TheTableHasALadderForEveryKindAndEveryCounterIsItsOwn) {
    auto book = Make();
    ASSERT_EQ(book->Entries().size(), 43u);
    std::map<int, std::vector<int>> goals;
    std::set<std::string> keys;
    for (const Achievement* a : book->Entries()) {
        int goal = Achievements::Goal(*a);
        if (a->type == Achievements::GetGold) goal = a->parm;
        if (a->type == Achievements::WinGame) goal = a->condition;
        goals[a->type].push_back(goal);
        const std::string key = Achievements::CounterKey(*a);
        // An empty key means the achievement keeps no counter. Any other key must be new, or two
        // achievements would count in the same saved value.
        if (!key.empty()) {
            EXPECT_TRUE(keys.insert(key).second) << key;
        }
    }
    for (int kind = 1001; kind <= 1009; ++kind) {
        ASSERT_GE(goals[kind].size(), 2u) << kind;
        // These goals do not form one rising ladder per kind: ClickCompany holds separate ladders
        // for different companies (33 and 34 for company 0, 35 for company 1), and a purchase is
        // matched by which rival was bought.
        if (kind == Achievements::BuyCompany || kind == Achievements::ClickCompany) continue;
        // Each ladder rises step by step (places fall: a better place is a smaller number).
        for (size_t i = 1; i < goals[kind].size(); ++i) {
            if (kind == Achievements::WinGame) {
                EXPECT_LT(goals[kind][i], goals[kind][i - 1]) << kind;
            } else {
                EXPECT_GT(goals[kind][i], goals[kind][i - 1]) << kind;
            }
        }
    }
}

TEST_F(AchievementRules, CountersCompleteAtTheirGoalAndPayOnce) {
    auto book = Make();
    // Unlocks: the steps of 3, 5, 7 and 10 companies each count on their own.
    std::vector<int> completed;
    // Five unlocks reach the goals of 3 and 5, completing 0 and 1, and leave achievement 2 at 5 of
    // 7.
    for (int i = 0; i < 5; ++i) {
        auto now = book->Count(Achievements::UnlockCompany);
        completed.insert(completed.end(), now.begin(), now.end());
    }
    EXPECT_EQ(completed, (std::vector<int>{0, 1}));
    EXPECT_EQ(book->ProgressOf(2).count, 5);
    EXPECT_EQ(book->ProgressOf(2).goal, 7);
    EXPECT_TRUE(book->ProgressOf(0).done);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0].company, 0);
    EXPECT_EQ(paid[0].factor, 2);
    EXPECT_EQ(paid[1].company, 2);
    // A completed counter stops counting and never pays again.
    EXPECT_EQ(LocalData::GetInt("unlockProfit_0"), 3);
    // The new book finds achievement 0 done in the save, so this sixth unlock moves neither its
    // counter nor paid. The counter stopped at 3 when its goal was met, not at the 5 unlocks made.
    auto again = Make();
    again->Count(Achievements::UnlockCompany);
    EXPECT_EQ(paid.size(), 2u);
    EXPECT_EQ(LocalData::GetInt("unlockProfit_0"), 3);
}

TEST_F(AchievementRules, TapsCountOnlyForTheirCompanyAndAllCompaniesRewardsEveryone) {
    auto book = Make();
    // Nineteen taps stay one short of the first goal of 20. Company 0's own twentieth tap below
    // completes 33, while step 34 has counted the same taps and goes on from 20.
    for (int i = 0; i < 19; ++i) book->Count(Achievements::ClickCompany, 1);
    EXPECT_EQ(book->ProgressOf(33).count, 0);  // company 0's ladder
    EXPECT_EQ(book->ProgressOf(35).count, 19);
    for (int i = 0; i < 19; ++i) book->Count(Achievements::ClickCompany, 0);
    EXPECT_EQ(book->Count(Achievements::ClickCompany, 0), (std::vector<int>{33}));
    EXPECT_EQ(book->ProgressOf(34).count, 20);
    // Targets' last step rewards all companies.
    for (int i = 0; i < 100; ++i) book->Count(Achievements::FinishTarget);
    EXPECT_EQ(paid.back().company, Achievements::allCompanies);
}

TEST_F(AchievementRules, GoldBuyAndWinComplete) {
    auto book = Make();
    // The second number of a Big counts thousands: {999, 1} is 999 thousand, just short of the
    // first goal, and {1, 4} is a trillion, which completes both steps in one call.
    EXPECT_TRUE(book->Gold(Big{999, 1}).empty());
    EXPECT_EQ(book->Gold(Big{1, 4}), (std::vector<int>{4, 5}));  // a million and a trillion
    EXPECT_TRUE(book->Gold(Big{std::nanf(""), 40}).empty());
    EXPECT_EQ(book->Bought(14), (std::vector<int>{19}));
    EXPECT_TRUE(book->Bought(14).empty());
    // An e-sports place reaches every step it is good enough for.
    EXPECT_EQ(book->Won(3), (std::vector<int>{38, 39, 40}));
    EXPECT_EQ(book->Won(1), (std::vector<int>{41, 42}));
    EXPECT_TRUE(book->Won(0).empty());
}

TEST_F(AchievementRules, DamagedCountersReadWithinTheGoal) {
    LocalData::SetInt("ads_24", -50);     // goal 5
    LocalData::SetInt("ads_25", 100000);  // goal 20
    auto book = Make();
    // Counts are held between 0 and the goal when read: -50 gives 0 and 100000 gives 20. A full
    // counter is not yet done, as completion is kept apart from the count; the next Count()
    // completes 25.
    EXPECT_EQ(book->ProgressOf(24).count, 0);
    EXPECT_EQ(book->ProgressOf(25).count, 20);
    EXPECT_FALSE(book->ProgressOf(25).done);
    auto completed = book->Count(Achievements::WatchedAd);
    EXPECT_EQ(completed, (std::vector<int>{23, 25}));
    EXPECT_EQ(book->ProgressOf(24).count, 1);
}

// Two achievements with a goal of 1 sit on different pages: the one on page 5 stays uncounted, the
// one on page 3 completes. Its company 99 is not among the ids 0 and 1, so the reward goes to all
// companies, and the buff of 0 is paid as 1.
TEST_F(AchievementRules, OffPageAchievementsAreNeverCountedAndABuffBelowOneIsOne) {
    std::map<int, Achievement> table;
    Achievement off;
    off.id = 1;
    off.type = 1004;
    off.condition = 1;
    off.page = 5;
    Achievement on = off;
    on.id = 2;
    on.page = 3;
    on.compId = 99;
    table[1] = off;
    table[2] = on;
    Achievements book(table, {0, 1}, 0, [this](int c, int f) { paid.push_back({c, f}); });
    EXPECT_EQ(book.Count(Achievements::WatchedAd), (std::vector<int>{2}));
    EXPECT_EQ(LocalData::GetInt("ads_1"), 0);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].company, Achievements::allCompanies);
    EXPECT_EQ(paid[0].factor, 1);
}

// ------------------------------------------------------------------------------------ titles

TEST_F(RenownRules, TitlesFollowTheTotalStrictlyAndSkipToTheHighestPassed) {
    TitleLadder ladder(model->titleDic);
    const auto& t = model->titleDic;
    EXPECT_EQ(ladder.StoredLevel(), 1);
    EXPECT_EQ(ladder.Reached(t.at(2).income, 1), 1);                        // equal is not past
    EXPECT_EQ(ladder.Reached(BigNum::Add(t.at(2).income, 1.0f), 1), 2);
    EXPECT_EQ(ladder.Reached(BigNum::Multiply(t.at(5).income, 1.1f), 1), 5);  // three at once
    EXPECT_EQ(ladder.Reached(Big{1, 3}, 9), 9);                             // never down
    // Levels index the table from 0, so Count() - 1 is the last title. The result stops one below
    // it even at ten times its income.
    const int last = ladder.Count() - 1;
    // Past the last threshold: the highest reachable title, never the last one itself.
    EXPECT_EQ(ladder.Reached(BigNum::Multiply(t.at(last).income, 10.0f), 1), last - 1);
    LocalData::SetInt("titleLevel", 5000);
    EXPECT_EQ(ladder.StoredLevel(), 1);  // out of range: back to the first-run title
    EXPECT_EQ(ladder.Reached(Big{std::nanf(""), 3}, 4), 4);
}

TEST_F(RenownRules, TitleBonusLiesWithinItsPercentages) {
    TitleLadder ladder(model->titleDic);
    const Big income = model->titleDic.at(10).income;
    // The bonus lies between 10% and 30% of the title's income, and one draw would prove little.
    // The bounds are widened slightly, to 0.0999 and 0.3001, to allow for float rounding.
    for (int i = 0; i < 50; ++i) {
        const Big bonus = ladder.Bonus(10, 10, 30);
        EXPECT_GE(BigNum::CompareTo(bonus, BigNum::Multiply(income, 0.0999f)), 0);
        EXPECT_LE(BigNum::CompareTo(bonus, BigNum::Multiply(income, 0.3001f)), 0);
    }
    EXPECT_EQ(BigNum::CompareTo(ladder.Bonus(999, 10, 30), Big{0, 0}), 0);
}

// ------------------------------------------------------------------------------------- names

TEST(PlayerNameClean, StripsTagsControlsAndDirectionMarksAndCutsToTwelve) {
    struct Case {
        std::string typed, stored;
    };
    // Some literals are split because a hex escape takes in every hex digit that follows: unsplit,
    // the e of "evil" would join \xae. The limit of twelve counts characters, not bytes: 14
    // Chinese characters become 12, which is 36 bytes. In the trailing blank case the cut leaves
    // 11 letters and a space, and the space is then trimmed.
    const std::vector<Case> cases = {
        {"王富贵", "王富贵"},
        {"<color=red>Boss</color>", "Boss"},
        {"<size=200>大</size>亨<b>", "大亨"},
        {"a<b", "ab"},  // a stray bracket never reaches a label
        {"x>y", "xy"},
        {"<col\x01or=red>Hi", "Hi"},  // a control inside a tag does not split it
        {"Tab\tNew\nLine\x7f", "TabNewLine"},
        {"\xe2\x80\xae" "evil\xe2\x80\xac", "evil"},           // right-to-left override
        {"a\xe2\x80\x8b" "b\xe2\x81\xa6" "c", "abc"},       // zero-width space, isolate
        {"\xc2\x85x\xc2\x9f", "x"},                         // C1 controls
        {"bad\xff\xfe utf\xc3", "bad utf"},                  // invalid bytes
        {"\xc0\xaf" "ok", "ok"},                             // overlong slash
        {"   padded   ", "padded"},
        {"一二三四五六七八九十甲乙丙丁", "一二三四五六七八九十甲乙"},
        {"abcdefghijk lmnop", "abcdefghijk"},  // the cut never leaves a trailing blank
        {"<><><>", ""},
        {"\x01\x02", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerName::Clean(c.typed), c.stored) << c.typed;
    EXPECT_EQ(PlayerName::Clean(std::string(200, 'Z')), std::string(12, 'Z'));
}

TEST_F(RenownRules, RandomNamesUseRecordsFromOneAndRenameKeepsTheOldNameWhenNothingIsLeft) {
    const auto& names = model->nameDic;
    const std::string first0 = names.at(0).name1;
    for (int i = 0; i < 200; ++i) {
        const std::string name = PlayerName::RandomName(names);
        ASSERT_FALSE(name.empty());
        EXPECT_NE(name.rfind(first0, 0), 0u) << name;  // record 0 never gives the first part
    }
    LocalData::SetString("playerName", "老板");
    // Nothing is left once the tags and the tab are gone: the empty result tells the caller so,
    // and the saved name stays.
    EXPECT_EQ(PlayerName::Rename("<b></b>\t"), "");
    EXPECT_EQ(PlayerName::Stored(), "老板");
    EXPECT_EQ(PlayerName::Rename(" <i>新</i>名字 "), "新名字");
    EXPECT_EQ(LocalData::GetString("playerName"), "新名字");
    // Written straight into the save, past Rename(), to show that Stored() cleans on reading as
    // well.
    LocalData::SetString("playerName", "<color=red>hacked</color>");
    EXPECT_EQ(PlayerName::Stored(), "hacked");
}

}  // namespace

namespace {
TEST_F(RenownRules, EnglishPlayersAreNamedFromTheEnglishTable) {
    const auto& english = PlayerName::NamesFor("English", model->nameDic);
    ASSERT_GE(english.size(), 2u);
    EXPECT_EQ(&PlayerName::NamesFor("Chinese", model->nameDic), &model->nameDic);
    for (int i = 0; i < 100; ++i) {
        const std::string name = PlayerName::RandomName(english);
        // A generated name must already satisfy the rules for typed ones, or it would change when
        // cleaned.
        EXPECT_EQ(PlayerName::Clean(name), name);
        EXPECT_NE(name.find(' '), std::string::npos) << name;  // first name and surname
        EXPECT_LE(name.size(), static_cast<size_t>(PlayerName::maxLength)) << name;
    }
}
// A step of one reads in the singular in English ("Watch 1 video", never "Watch 1 videos").
TEST_F(RenownRules, EnglishStepsOfOneReadInTheSingular) {
    Model::SetLanguageOverride("English");
    // Frees the old model before the new one is built; assignment alone would construct the new
    // one while the old still existed.
    model.reset();
    model = std::make_unique<Model>(root.get());
    int ones = 0;
    for (const auto& [id, a] : model->achDic) {
        if (a.type == Achievements::GetGold || a.condition != 1) continue;
        ++ones;
        const std::string text = FormatText(model->GetText(a.desc), std::string("1"));
        const size_t at = text.find("1 ");
        if (at == std::string::npos) continue;  // "in the top 1"
        const size_t end = text.find(' ', at + 2);
        // Takes the word after "1 ". In "Watch 1 video" at is 6 and the word starts at 8; with no
        // further space it runs to the end of the text.
        const std::string noun = text.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
        EXPECT_NE(noun.back(), 's') << "achievement " << id << ": " << text;
    }
    EXPECT_GT(ones, 0);
}
}  // namespace
