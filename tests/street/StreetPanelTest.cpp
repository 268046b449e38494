/*
 * Plays the street through its panel inside a running game. Tests that need a special state write
 * saved keys, restart so the game loads them, and open the panel again. They then tap, let frames
 * or seconds pass, or move the device clock, and read the result from the wallet, the saved keys
 * and the bubbles.
 */
#include <gtest/gtest.h>

#include "../economy/RunningGame.h"
#include "core/DateText.h"
#include "economy/NewCompanyWindow.h"
#include "economy/Wallet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "street/BuildItem.h"
#include "street/StreetKeys.h"
#include "street/StreetPanel.h"

namespace {

using boosttest::RunningGame;

class StreetPanelTest : public RunningGame {
protected:
    // A game whose street is open, with bricks in hand and the street on screen.
    void StartStreet(int bricks) {
        // The keys are written between StartGame and Restart because the restart is what brings
        // them into the game. Item 9 at level 5 is also the pair that FuncUnlockRules::DueOnLevel
        // accepts.
        StartGame();
        LocalData::SetInt("profitItemLv_9", 5);
        LocalData::SetInt("brick", bricks);
        Restart();
        Street().OpenPanel();
        Frames(2);
    }
    // Looked up through View::instance on each call, so the helpers keep no reference across a
    // Restart.
    static StreetPanel& Street() { return *View::instance->streetPanel; }
    static NewCompanyWindow& Opening() { return *View::instance->newCompanyWindow; }
    static void Build(int taps) {
        for (int i = 0; i < taps; ++i) Street().OnBuildClick();
    }
    // at() throws for a building that has no item yet, so a test must start the building first.
    static BuildItem& Item(int id) { return *Street().Items().at(id); }
    // Closes the opening window a finished level brings up (its award is not what these test).
    void CloseOpening() {
        Opening().ClosePanel();
        Frames(1);
    }
    // Uses the same text form as the saved reward moments, so the two can be compared as strings.
    // Compare right after the tap, before the clock moves on.
    static std::string Now() { return DateText::FormatMoment(engine::DeviceClock::NowLocal()); }
};

TEST_F(StreetPanelTest, EachTapSpendsOneBrickOnTheSelectedBuildingAndLevelsGoAlongTheStreet) {
    StartStreet(10);
    EXPECT_TRUE(Street().Items().empty());
    Build(1);
    ASSERT_EQ(Street().Items().size(), 1u);  // the first brick raises the first building
    EXPECT_EQ(Wallet::instance->Brick(), 9);
    // Level 0 means started but not finished. The first brick both starts the building and counts
    // as 1 of the 2 that level 1 costs.
    EXPECT_EQ(LocalData::GetInt(StreetKeys::BuildLv(0)), 0);
    EXPECT_EQ(LocalData::GetInt(StreetKeys::BuildCost(0)), 1);
    Build(1);  // level 1 costs 2
    EXPECT_EQ(Wallet::instance->Brick(), 8);
    EXPECT_EQ(LocalData::GetInt(StreetKeys::BuildLv(0)), 1);
    EXPECT_EQ(LocalData::GetInt(StreetKeys::BuildCost(0)), 0);
    EXPECT_EQ(Street().People(), 2);
    // Finishing a level moves the selection on; the brick before it left the selection where it
    // was.
    EXPECT_EQ(LocalData::GetInt(StreetKeys::selectedBuildID), 1);
    EXPECT_TRUE(Opening().IsOpen());
    CloseOpening();
    // One brick starts building 1 and the second finishes its level 1, so four taps in all leave
    // 10 - 4 = 6 bricks.
    Build(2);
    EXPECT_EQ(Street().Items().size(), 2u);
    EXPECT_EQ(LocalData::GetInt(StreetKeys::BuildLv(1)), 1);
    EXPECT_EQ(LocalData::GetInt(StreetKeys::selectedBuildID), 2);
    EXPECT_EQ(Wallet::instance->Brick(), 6);
}

TEST_F(StreetPanelTest, NoBricksNoChangeAndTheLastBuildingSendsTheNextBrickBackToTheFirst) {
    StartStreet(0);
    Build(1);
    Frames(1);
    EXPECT_TRUE(WordWarnShown("金条不足！"));
    EXPECT_TRUE(Street().Items().empty());
    EXPECT_EQ(Wallet::instance->Brick(), 0);

    // Every building at level 1 but the last, which needs one more brick.
    for (int id = 0; id < 11; ++id) LocalData::SetInt(StreetKeys::BuildLv(id), 1);
    // With 1 of 2 bricks paid, a single tap finishes this level and makes the selection wrap from
    // 11 to 0.
    LocalData::SetInt(StreetKeys::BuildLv(11), 0);
    LocalData::SetInt(StreetKeys::BuildCost(11), 1);
    LocalData::SetInt(StreetKeys::selectedBuildID, 11);
    LocalData::SetInt("brick", 5);
    Restart();
    Street().OpenPanel();
    Frames(1);
    ASSERT_EQ(Street().Items().size(), 12u);
    Build(1);
    EXPECT_EQ(LocalData::GetInt(StreetKeys::BuildLv(11)), 1);
    EXPECT_EQ(LocalData::GetInt(StreetKeys::selectedBuildID), 0);
    CloseOpening();
    // Building 0 already has level 1, so this brick goes towards level 2 and the saved level stays
    // at 1.
    Build(1);
    EXPECT_EQ(LocalData::GetInt(StreetKeys::BuildLv(0)), 1);
    EXPECT_EQ(LocalData::GetInt(StreetKeys::BuildCost(0)), 1);  // level 2 under way
}

TEST_F(StreetPanelTest, PeopleRaiseTheStreetLevelAndACompleteStreetTakesNoMoreBricks) {
    StartStreet(3);
    const std::vector<int>& t = Street().totalPeople;
    ASSERT_GE(t.size(), 2u);
    // The thresholds are the sizes of the steps, not running totals: level 3 takes t[0] + t[1]
    // people.
    Street().SetPeople(t[0] + t[1] + 1);  // two steps at once
    EXPECT_EQ(Street().Lv(), 3);
    EXPECT_EQ(LocalData::GetInt(StreetKeys::streetLv), 3);
    EXPECT_EQ(Street().star->text(), "3");

    // Level 5 is the top level, so after the restart no building can take a brick and the build
    // button is hidden.
    for (int id = 0; id < 12; ++id) LocalData::SetInt(StreetKeys::BuildLv(id), 5);
    Restart();
    Street().OpenPanel();
    Frames(1);
    EXPECT_TRUE(Street().CheckAllBuildMax());
    EXPECT_FALSE(Street().btn->ActiveSelf());
    Build(1);
    // The three bricks from StartStreet are still there: a tap on a complete street spends
    // nothing.
    EXPECT_EQ(Wallet::instance->Brick(), 3);
}

TEST_F(StreetPanelTest, FirstLevelOffersItsRewardAtOnceAndTheNextAfterOneCoolDown) {
    StartStreet(2);
    // Both bricks go into level 1 of building 0, whose reward is then due without a wait.
    Build(2);
    CloseOpening();
    BuildItem& house = Item(0);
    ASSERT_TRUE(house.BubbleShown());
    EXPECT_EQ(house.BubbleKind(), street::Bubble::gold);  // street level 1: gold only
    const Big before = Wallet::instance->Gold();
    house.OnClick();
    EXPECT_GT(BigNum::CompareTo(Wallet::instance->Gold(), before), 0.0f);
    // Taking the reward saves the current moment, from which the next cool-down is counted.
    EXPECT_EQ(LocalData::GetString(StreetKeys::BuildTime(0)), Now());
    EXPECT_FALSE(house.BubbleShown());
    const Big paid = Wallet::instance->Gold();
    house.OnClick();  // a second tap pays nothing
    EXPECT_TRUE(SameBig(Wallet::instance->Gold(), paid));

    // The bubble comes back with the minute check after one cool-down.
    Seconds(60.0f);
    EXPECT_FALSE(house.BubbleShown());
    // Advance takes the clock past the cool-down, and the next 60 seconds give the minute check
    // its turn to show the bubble.
    engine::DeviceClock::Advance(Global("streetAwardColdDown"));
    Seconds(60.0f);
    EXPECT_TRUE(house.BubbleShown());
}

TEST_F(StreetPanelTest, AFutureOrUnreadableRewardMomentWaitsExactlyOneCoolDown) {
    StartStreet(0);
    const int cd = Global("streetAwardColdDown");
    // Neither text gives a usable start for the wait, so both must be replaced by the current
    // moment.
    for (const char* saved : {"2027/6/1 10:00:00", "not a moment"}) {
        SCOPED_TRACE(saved);
        LocalData::SetInt(StreetKeys::BuildLv(0), 1);
        LocalData::SetString(StreetKeys::BuildTime(0), saved);
        Restart();
        Street().OpenPanel();
        Frames(1);
        BuildItem& house = Item(0);
        EXPECT_FALSE(house.BubbleShown());  // no reward at once
        EXPECT_EQ(LocalData::GetString(StreetKeys::BuildTime(0)), Now());
        // Even if the 60 seconds of play are counted, the clock is still 60 seconds short of cd.
        // The 120 added afterwards make up the whole cool-down.
        engine::DeviceClock::Advance(cd - 120);
        Seconds(60.0f);
        EXPECT_FALSE(house.BubbleShown());
        engine::DeviceClock::Advance(120);
        Seconds(60.0f);
        EXPECT_TRUE(house.BubbleShown());  // and not locked for ever
    }
}

TEST_F(StreetPanelTest, MoneyAndBrickOffersComeFromTheirBuildingOnceEachAndMoveOn) {
    StartStreet(0);
    LocalData::SetInt(StreetKeys::BuildLv(0), 1);
    LocalData::SetInt(StreetKeys::BuildLv(1), 1);
    LocalData::SetInt(StreetKeys::BuildLv(2), 1);
    // With this moment saved, the rewards of the three buildings are due at once, so each can show
    // a bubble.
    for (int id : {0, 1, 2}) LocalData::SetString(StreetKeys::BuildTime(id), DateText::neverMoment);
    // Brick offers need street level 3 and money offers level 2, so level 3 lets both appear.
    LocalData::SetInt(StreetKeys::streetLv, 3);
    LocalData::SetInt(StreetKeys::streetPeople, 50);
    LocalData::SetInt(StreetKeys::getMoneyBuild, 1);
    LocalData::SetInt(StreetKeys::getBrickBuild, 2);
    Restart();
    Street().OpenPanel();
    Frames(1);
    EXPECT_EQ(Item(0).BubbleKind(), street::Bubble::gold);
    EXPECT_EQ(Item(1).BubbleKind(), street::Bubble::money);
    EXPECT_EQ(Item(2).BubbleKind(), street::Bubble::brick);

    const int money = Wallet::instance->Money();
    Item(1).OnClick();
    // The amount varies, so the test checks its bounds and keeps it for the second tap.
    const int got = Wallet::instance->Money() - money;
    EXPECT_GE(got, 10);
    EXPECT_LE(got, 30);
    EXPECT_TRUE(View::instance->rewardPanel != nullptr);
    EXPECT_EQ(LocalData::GetString(StreetKeys::nextMoneyShow),
              DateText::FormatMoment(engine::DeviceClock::AddSeconds(engine::DeviceClock::NowLocal(), Global("streetAwardColdDown"))));
    // The next money offer goes to a building without a bubble showing: 1 (just paid) only.
    EXPECT_EQ(LocalData::GetInt(StreetKeys::getMoneyBuild), 1);
    // Building 1 is still the one named for money, but the next offer lies a cool-down ahead, so
    // this tap must pay nothing.
    Item(1).OnClick();
    EXPECT_EQ(Wallet::instance->Money(), money + got);

    const int bricks = Wallet::instance->Brick();
    Item(2).OnClick();
    EXPECT_GE(Wallet::instance->Brick() - bricks, 2);
    EXPECT_LE(Wallet::instance->Brick() - bricks, 6);
}

TEST_F(StreetPanelTest, LevelsBricksAndPeopleSurviveARestart) {
    StartStreet(5);
    // Two bricks finish level 1 of building 0 and the third starts building 1, leaving 5 - 3 = 2.
    Build(3);
    CloseOpening();
    Frames(1);
    Restart();
    EXPECT_EQ(LocalData::GetInt(StreetKeys::BuildLv(0)), 1);
    EXPECT_EQ(LocalData::GetInt(StreetKeys::BuildCost(1)), 1);
    EXPECT_EQ(Wallet::instance->Brick(), 2);
    // The panel is not opened again here: the items must be back from the restart alone.
    ASSERT_EQ(Street().Items().size(), 2u);
    EXPECT_EQ(Street().People(), 2);
}

TEST_F(StreetPanelTest, SavedValuesOutOfRangeReachNothing) {
    StartStreet(0);
    LocalData::SetInt(StreetKeys::BuildLv(0), 77);
    LocalData::SetInt(StreetKeys::BuildCost(0), -4);
    LocalData::SetInt(StreetKeys::selectedBuildID, 400);
    LocalData::SetInt(StreetKeys::streetLv, -3);
    LocalData::SetInt(StreetKeys::streetPeople, -10);
    Restart();
    Street().OpenPanel();
    Frames(2);
    EXPECT_EQ(Item(0).Lv(), 5);
    // A building at its top level has nothing left to pay for, so its cost is 0.
    EXPECT_EQ(Item(0).Cost(), 0);
    // A selection past the end goes to the last building, not back to the first.
    EXPECT_EQ(Street().SelectedBuildID(), 11);
    EXPECT_EQ(Street().Lv(), 1);
    EXPECT_EQ(Street().People(), 0);
}

}  // namespace
