// The growth screens in the running game: targets completing on level-ups, investments bought
// and given back by a party, the party's frenzy and cool-down, the speed-up window and the
// secretary's notices.
#include <cmath>

#include "../economy/RunningGame.h"
#include "activities/ActivitiesKeys.h"
#include "activities/PartyPanel.h"
#include "core/Command.h"
#include "core/DateText.h"
#include "economy/Companies.h"
#include "economy/EconomyEvents.h"
#include "economy/ReduceTimePanel.h"
#include "economy/Wallet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "screens/Require.h"
#include "progression/TargetPanel.h"
#include "street/FuncUnlockPanel.h"
#include "street/InvestPanel.h"
#include "street/StreetKeys.h"

namespace {

using boosttest::RunningGame;

// A Big is a mantissa and a power of one thousand, so Big{300, 3} is 300 * 1000^3 = 3e11. Turning
// both sides into doubles lets the tests compare ratios, whatever the split between mantissa and
// exponent.
double Value(const Big& b) { return static_cast<double>(b[0]) * std::pow(1000.0, static_cast<double>(b[1])); }

class GrowthScreensTest : public RunningGame {
protected:
    static Companies& C() { return *Companies::instance; }
    static Wallet& W() { return *Wallet::instance; }
    static PartyPanel& P() { return *View::instance->partyPanel; }
    static InvestPanel& I() { return *View::instance->investPanel; }
    static void CloseAll() {
        // The loop walks a copy of the list, because closing a panel may change openPanelList
        // while the loop is still running.
        for (engine::Node* panel : std::vector<engine::Node*>(View::instance->openPanelList))
            SendCommand(Notifier(Command::ClosePanel, panel));
    }
    // Company 0 bought up to `level` with its price as the table makes it.
    static void Buy(int id, int level) {
        // Starts from the level the company has now, so a second call only adds the missing
        // levels, and a target at or below the present level changes nothing.
        for (int lv = C().Level(id); lv < level; ++lv) {
            // A zero mantissa means that no price has been set yet, so the first level costs the
            // table's unlock price. Every later level multiplies the last price by levelUp, which
            // is why going from 40 to 55 multiplies it fifteen times.
            const Big cost = C().LevelCost(id)[0] == 0.0f
                                 ? C().Record(id).unlock
                                 : BigNum::Multiply(C().LevelCost(id), C().Record(id).levelUp);
            // The price goes in before the level, so whatever runs on the level change already
            // finds the matching price.
            C().SetLevelCost(id, cost);
            C().SetLevel(id, lv + 1);
        }
    }
};

// One SetLevel call has to settle all the rungs between the old level and the new one, not just
// the last. Three income targets give 2 * 2 * 2 = 8 and two speed targets give 2 * 2 = 4.
TEST_F(GrowthScreensTest, ALevelJumpCompletesEveryTargetPassedAndTheOutputRises) {
    StartGame();
    const Big before = C().ExtraProduct(0);
    const float accelBefore = C().ExtraProduceAccel(0);
    C().SetLevel(0, 60);  // past 10 (income x2), 25 (speed x2), 40, 50 (income x2) and 60 (speed x2)
    EXPECT_EQ(LocalData::GetInt("finishTargets"), 5);
    // x8 from the targets; the achievement for five targets may double it once more.
    const double rise = Value(C().ExtraProduct(0)) / Value(before) / 8.0;
    // After the division by 8 only two results are right: 1 with no achievement, or exactly the
    // achievementBuff factor. A rung paid twice or missed would leave another number.
    EXPECT_TRUE(std::fabs(rise - 1.0) < 1e-6 || std::fabs(rise - Global("achievementBuff")) < 1e-6) << rise;
    EXPECT_FLOAT_EQ(C().ExtraProduceAccel(0) / accelBefore, 4.0f);
    // The second number in the key counts rungs from zero, so index 4 is the fifth target, level
    // 60, and index 5 is the one at 75.
    EXPECT_TRUE(LocalData::GetBool("target_0_4"));
    EXPECT_FALSE(LocalData::GetBool("target_0_5"));
    // The level bar now points at the next target.
    EXPECT_EQ(Game().profitList[0]->targetLv, 75);
    // Nothing twice.
    C().SetLevel(0, 61);
    // Level 61 passes no new rung, so the count must stay at 5 although the level change looks at
    // the same ladder again.
    EXPECT_EQ(LocalData::GetInt("finishTargets"), 5);
}

// Ladder 10 comes after the ten companies' own ladders 0 to 9, and its first rung needs every
// company at level 25.
TEST_F(GrowthScreensTest, TheAllCompaniesLadderWaitsForTheLockedCompanies) {
    StartGame();
    // Stops one short of Count(), which leaves the last company behind while the others are
    // already past 25.
    for (int id = 0; id < C().Count() - 1; ++id) C().SetLevel(id, 30);
    EXPECT_FALSE(LocalData::GetBool("target_10_0"));
    const Big before = C().ExtraProduct(9);
    // One change completes two targets: company 9's own first rung doubles its income and the
    // shared rung doubles it again, hence the factor of at least 4.
    C().SetLevel(9, 25);
    EXPECT_TRUE(LocalData::GetBool("target_10_0"));
    // Its own 10 and all companies' 25 (an achievement for targets completed may add its factor).
    EXPECT_GE(Value(C().ExtraProduct(9)) / Value(before), 4.0 - 1e-6);
}

TEST_F(GrowthScreensTest, TheTargetScreenShowsTheLadderFromTheLastCompletedTarget) {
    StartGame();
    // Level 30 is past the rungs at 10 and 25 but not the one at 40, so the list must begin with
    // the finished 25 and the counter must read 2.
    C().SetLevel(0, 30);
    Game().targetBtn->Click();
    Frames(2);
    TargetPanel& t = *View::instance->targetPanel;
    ASSERT_TRUE(t.transform->ActiveSelf());
    EXPECT_EQ(t.targetList[0]->lv->text(), "Lv.25");
    EXPECT_TRUE(t.targetList[0]->finish->ActiveSelf());
    EXPECT_EQ(t.targetList[1]->lv->text(), "Lv.40");
    EXPECT_FALSE(t.targetList[1]->finish->ActiveSelf());
    EXPECT_EQ(t.sliderText->text(), "2/" + std::to_string(t.targets.Total()));
    // The all-companies tab.
    RequireComponent<engine::Toggle>(t.transform, "card/targetBtn/content/tab10")->Click();
    EXPECT_EQ(t.name->text(), "全体公司");
    EXPECT_EQ(t.targetList[0]->des->text(), "全体公司收益x2");
}

// The investments leave their marks on income and on level prices, and the party must undo both
// while keeping the levels that were bought.
TEST_F(GrowthScreensTest, InvestmentsAreBoughtInOrderAndAPartyGivesEverythingBackExactly) {
    StartGame();
    Buy(0, 40);
    Buy(1, 12);
    // Both prices are noted before any investment, as the reference for what the party has to
    // restore.
    const Big cost0 = C().LevelCost(0), cost1 = C().LevelCost(1);
    // 1e18 gold, meant to cover both purchases, so that neither click below is refused for lack of
    // gold.
    W().SetGold(Big{1, 6});
    Game().investBtn->Click();
    Frames(1);
    InvestItem& first = *I().investItemArr[0];
    EXPECT_EQ(first.des->text(), TargetPanel::LadderName(0) + "收益x1.5");
    RequireComponent<engine::Button>(first.go, "btn")->Click();
    EXPECT_TRUE(LocalData::GetBool("invest_0"));
    EXPECT_FLOAT_EQ(C().InvestProduct(0)[0], 1.5f);
    // The slots moved up: the discount is first now.
    RequireComponent<engine::Button>(I().investItemArr[0]->go, "btn")->Click();
    // The second investment takes a tenth off the price of a level that is already on display, not
    // just off later ones.
    EXPECT_NEAR(Value(C().LevelCost(0)) / Value(cost0), 0.9, 1e-5);
    // Levels bought with the discount, then a party.
    Buy(0, 55);
    CloseAll();
    LocalData::SetFloatArray("totalGold", Big{300, 3});
    P().OpenPanel();
    P().PartyReward(0);
    EXPECT_FALSE(LocalData::GetBool("invest_0"));
    EXPECT_FALSE(LocalData::GetBool("invest_1"));
    EXPECT_FLOAT_EQ(C().InvestProduct(0)[0], 1.0f);
    // The expected price is the one noted at level 40, raised by levelUp for the 15 levels up to
    // 55, with no discount left in it. If the 0.9 stayed behind, the ratio would be 0.9 and not 1.
    const double undiscounted = Value(cost0) * std::pow(static_cast<double>(C().Record(0).levelUp), 15);
    // The tolerance is wider than for company 1, because fifteen float multiplications in a row
    // add up their rounding.
    EXPECT_NEAR(Value(C().LevelCost(0)) / undiscounted, 1.0, 1e-4);
    // Company 1 bought nothing after the discount, so its price has to be back at the noted figure
    // itself.
    EXPECT_NEAR(Value(C().LevelCost(1)) / Value(cost1), 1.0, 1e-6);
    // The party takes the gold in hand down to zero, while the level on the next line stays.
    EXPECT_EQ(W().Gold(), (Big{0, 0}));
    EXPECT_EQ(C().Level(0), 55);
    // The one-key button shows after the first party.
    EXPECT_TRUE(I().btn->ActiveSelf());
}

TEST_F(GrowthScreensTest, OneKeyBuysTheLeadingSlotsExactlyPaid) {
    StartGame();
    // The one-key button depends on a party having been held, so the count is saved first and the
    // restart makes the panel read it.
    LocalData::SetInt("partyCount", 1);
    Restart();
    // Shown() gives table indexes in slot order, so the first three entries are the slots that one
    // key should buy.
    const std::vector<int> shown = I().investments.Shown();
    Big three{0, 0};
    for (int k = 0; k < 3; ++k) three = BigNum::Add(three, I().investments.Table()[shown[k]].amount);
    // The wallet holds the exact sum of three prices. A rounding loss would stop the third
    // purchase, and a price not charged would leave gold for the fourth.
    W().SetGold(three);
    Game().investBtn->Click();
    Frames(1);
    RequireComponent<engine::Button>(I().btn, "")->Click();
    EXPECT_TRUE(LocalData::GetBool("invest_0"));
    EXPECT_TRUE(LocalData::GetBool("invest_2"));
    EXPECT_FALSE(LocalData::GetBool("invest_3"));
    // Only the mantissa is compared, since an amount with a zero mantissa is zero whatever its
    // exponent.
    EXPECT_EQ(W().Gold()[0], 0.0f);
}

// Each frenzy runs on its own clock. With parties at 0 and 30 seconds the factor is 10, then 100,
// back to 10 when the first ends at 60, and 1 when the second ends at 90.
TEST_F(GrowthScreensTest, APartyStartsAFrenzyThatEndsAfterSixtySecondsAndStacks) {
    StartGame();
    LocalData::SetFloatArray("totalGold", Big{300, 3});
    const Big temp = C().TempProduct(0);
    const size_t speeds = Game().AnimSpeed.size();
    P().OpenPanel();
    EXPECT_FALSE(P().StartGrey());
    P().PartyReward(0);
    EXPECT_NEAR(Value(C().TempProduct(0)) / Value(temp), 10.0, 1e-6);
    // A frenzy adds one entry at the front of AnimSpeed and must take it out when it ends, so the
    // size has to return to the starting figure below.
    EXPECT_EQ(Game().AnimSpeed.size(), speeds + 1);
    EXPECT_FLOAT_EQ(Game().AnimSpeed.front(), 5.0f);
    EXPECT_TRUE(P().Cooling());
    EXPECT_TRUE(P().StartGrey());
    Seconds(30);
    // A second party within the minute (the cool-down skipped) stacks the frenzy.
    P().RemoveCooling();
    // The total goes from 3e11 to 3e20 because a further party asks for more gold than the one
    // before.
    LocalData::SetFloatArray("totalGold", Big{300, 6});
    P().OpenPanel();
    P().PartyReward(1);
    EXPECT_NEAR(Value(C().TempProduct(0)) / Value(temp), 100.0, 1e-4);
    // 61 seconds after the first party and 31 after the second, so just one of the two has run
    // out.
    Seconds(31);
    EXPECT_NEAR(Value(C().TempProduct(0)) / Value(temp), 10.0, 1e-5);
    Seconds(30);
    EXPECT_NEAR(Value(C().TempProduct(0)) / Value(temp), 1.0, 1e-6);
    EXPECT_EQ(Game().AnimSpeed.size(), speeds);
    EXPECT_EQ(P().FrenzyCount(), 0);
}

TEST_F(GrowthScreensTest, ACoolDownFromTheFutureLocksOneCoolDownAtMost) {
    StartGame();
    LocalData::SetInt("partyCount", 1);
    // Five days ahead, as happens when the device clock is set back after a party.
    const engine::DateTime future = engine::DeviceClock::AddSeconds(engine::DeviceClock::NowLocal(), 5 * 86400);
    LocalData::SetString("partyTime", DateText::FormatMoment(future));
    Restart();
    const int cd = P().party.Config().coolDown;
    // The time elapsed is negative here and must count as none, giving one full cool-down instead
    // of five days.
    EXPECT_EQ(P().coolingTimer, cd);
    Away(cd / 2.0);
    // This shows that the wait really runs down. Measured against the saved future moment, the
    // timer would still stand at the full cool-down after the time away.
    EXPECT_EQ(P().coolingTimer, cd - cd / 2);
    Away(cd);
    EXPECT_FALSE(P().Cooling());
}

TEST_F(GrowthScreensTest, SkippingTheCoolDownByVideoOnceADayThenWithMoney) {
    StartGame();
    LocalData::SetFloatArray("totalGold", Big{300, 3});
    P().OpenPanel();
    P().PartyReward(0);
    CloseAll();
    ASSERT_TRUE(P().Cooling());
    EXPECT_TRUE(P().speedUpAd->ActiveSelf());
    P().OnSpeedUpClick();  // instant video
    Frames(2);
    EXPECT_FALSE(P().Cooling());
    // The day of the video is saved, and the second skip on the same day is sent to the money path
    // by it.
    EXPECT_EQ(LocalData::GetString("partyAdAccelTime"), DateText::TodayText());
    // The same day again: the money path, priced by started minutes.
    LocalData::SetFloatArray("totalGold", Big{300, 6});
    P().OpenPanel();
    P().PartyReward(0);
    CloseAll();
    EXPECT_FALSE(P().speedUpAd->ActiveSelf());
    // Moves the timer off its starting value. A time on a whole minute counts one minute more, as
    // 60 seconds are priced as two minutes.
    Seconds(1);
    W().SetMoney(1000);
    // Worked out before the click, since skipping clears the timer that the price depends on.
    const int price = PartyRules::SkipPrice(P().coolingTimer, P().party.Config().cashPerMinute);
    P().OnSpeedUpClick();
    ReduceTimePanel& r = *View::instance->reduceTimePanel;
    ASSERT_TRUE(r.transform->ActiveSelf());
    EXPECT_EQ(r.priceText->text(), std::to_string(price));
    r.OnClick();
    EXPECT_EQ(W().Money(), 1000 - price);
    EXPECT_FALSE(P().Cooling());
}

// The second window's action adds 10 where the refused one adds 1, so the final count tells them
// apart: 11 would mean the old action ran too, and 20 that the new one ran twice.
TEST_F(GrowthScreensTest, TheSpeedUpWindowRefusesShortMoneyAndNeverRunsAnActionTwice) {
    StartGame();
    W().SetMoney(5);
    int runs = 0;
    // The price is one above the money held. The action captures runs by reference, so the window
    // must not run it after this test returns.
    ShowReduceTimePanel(TimeReduction::Currency::money, Big{0, 0}, 6, [&runs] { ++runs; });
    ReduceTimePanel& r = *View::instance->reduceTimePanel;
    r.OnClick();
    Frames(2);
    EXPECT_TRUE(WordWarnShown("钞票不足！"));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(W().Money(), 5);
    // A price equal to the money held is accepted, and the second click must neither charge nor
    // run anything again.
    ShowReduceTimePanel(TimeReduction::Currency::money, Big{0, 0}, 5, [&runs] { runs += 10; });
    r.OnClick();
    r.OnClick();
    EXPECT_EQ(runs, 10);
    EXPECT_EQ(W().Money(), 0);
}

// The saved keys count from 1 and the icons from 0, so notice 2 shows icons[1]. The notices come
// in the order 2, 1, 3.
TEST_F(GrowthScreensTest, SecretaryNoticesEachOnceInOrder) {
    StartGame();
    FuncUnlockPanel* f = View::instance->funcUnlockPanel;
    ASSERT_NE(f, nullptr);
    // 2.1e10 earned in total is enough for notice 2 but not for notice 1, which comes at the
    // 1.21e14 set further down.
    LocalData::SetFloatArray("totalGold", Big{21, 3});
    // The handler is called directly. Only the saved total has changed, not the wallet's gold
    // passed in.
    f->UpdateGoldHandler(W().Gold());
    EXPECT_EQ(LocalData::GetInt("funcUnlock_2"), 1);
    EXPECT_EQ(LocalData::GetInt("funcUnlock_1"), 0);
    EXPECT_TRUE(f->icons[1]->ActiveSelf());
    f->OnConfirm();
    Restart();
    // The restart builds the screens again, so the pointer from before it must not be used any
    // more.
    f = View::instance->funcUnlockPanel;
    LocalData::SetFloatArray("totalGold", Big{121, 4});
    f->UpdateGoldHandler(W().Gold());
    EXPECT_EQ(LocalData::GetInt("funcUnlock_1"), 1);
    EXPECT_TRUE(f->icons[0]->ActiveSelf());
    C().SetLevel(9, 5);
    // The third notice listens for the company level-up event, which the test sends itself after
    // setting the level.
    Emit<Events::TaskCompanyLevelUp>(9, 5);
    EXPECT_EQ(LocalData::GetInt("funcUnlock_3"), 1);
    EXPECT_TRUE(f->icons[2]->ActiveSelf());
    Restart();
    EXPECT_EQ(View::instance->funcUnlockPanel, nullptr);  // all shown: not built again
}

}  // namespace
