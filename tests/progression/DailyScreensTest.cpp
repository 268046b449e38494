// The daily screens in the running game, where the driver scripts cannot reach easily: task
// events from any screen, every task claimed, a log-in video ending after midnight.
#include <gtest/gtest.h>

#include "../economy/RunningGame.h"
#include "core/Command.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "platform/StandInAdSdk.h"
#include "progression/DailyKeys.h"
#include "progression/DailyTaskEvents.h"
#include "progression/DailyTaskPanel.h"
#include "progression/SignInPanel.h"

namespace {

using boosttest::RunningGame;

// Runs each test against RunningGame and looks the two panels up through View::instance at the
// moment of the call, so no test holds on to a panel pointer.
class DailyScreens : public RunningGame {
protected:
    static DailyTaskPanel& Tasks() { return *View::instance->dailyTaskPanel; }
    static SignInPanel& SignIn() { return *View::instance->signInPanel; }
};

// Emits the events with no ShowDailyTaskPanel() before them, so the counting cannot depend on the
// list. It then claims every item and compares the wallet with the sum of the items' own counts,
// which needs no fixed reward numbers here.
TEST_F(DailyScreens, EveryCountedEventCountsWhileTheListIsClosedAndAllClaimedShowsTheStamp) {
    StartGame();
    DailyTasks& tasks = Tasks().tasks;
    // Enough of every action for every goal of the day.
    for (int i = 0; i < 200; ++i) {
        Emit<Events::TaskOpenExpress>(1);
        Emit<Events::TaskFinishTarget>(1);
        Emit<Events::TaskFinishInvest>(1);
        Emit<Events::TaskFinishIncome>(1);
        Emit<Events::TaskRewardCityGold>(1);
        Emit<Events::TaskRewardRandom>(1);
        Emit<Events::TaskActivationDoubleSpeed>(1);
        Emit<Events::TaskPartySuccess>(1);
        Emit<Events::TaskSignIn>(1);
        for (int company = 0; company < 5; ++company) Emit<Events::TaskCompanyLevelUp>(company, 1);
    }
    // The dot is read only after a little over a second of game time. The all-claimed stamp below
    // behaves alike: still hidden right after the last claim, shown after the same wait.
    Seconds(1.1f);
    EXPECT_TRUE(Game().taskRed->ActiveSelf());
    for (int slot = 0; slot < DailyTasks::kSlots; ++slot) EXPECT_TRUE(tasks.Reached(slot)) << tasks.Task(slot).id;

    ShowDailyTaskPanel();
    const int money = Wallet::instance->Money();
    const int bricks = Wallet::instance->Brick();
    int paidMoney = 0, paidBricks = 0;
    for (auto& item : Tasks().DailyTaskItemsList) {
        paidMoney += item->count;
        paidBricks += item->brickCount;
        item->OnClaim();
        item->OnClaim();  // a second tap pays nothing
    }
    EXPECT_EQ(Wallet::instance->Money(), money + paidMoney);
    EXPECT_EQ(Wallet::instance->Brick(), bricks + paidBricks);
    EXPECT_FALSE(Tasks().xiaoMS->ActiveSelf());
    Seconds(1.1f);
    EXPECT_TRUE(Tasks().xiaoMS->ActiveSelf());
    EXPECT_FALSE(Game().taskRed->ActiveSelf());
}

TEST_F(DailyScreens, ALogInVideoEndingAfterMidnightPaysYesterdaysRewardAndLeavesTodays) {
    StartGame();
    // Ten seconds before midnight: the 20 seconds run below carry the clock to 00:00:10 on the
    // 24th.
    engine::DeviceClock::Fix(engine::DeviceClock::FromLocal(engine::DateTime{2026, 12, 23, 23, 59, 50}));
    std::string why;
    // Holding the video leaves its end to the later "finish" command, so the tap and the payment
    // fall on different days.
    ASSERT_TRUE(StandInAdSdk::DriverCommand("hold", why)) << why;
    ShowSignInPanel();
    Frames(1);
    ASSERT_TRUE(SignIn().nightCanBtn->ActiveSelf());
    const int money = Wallet::instance->Money();
    SignIn().nightCanBtn->GetComponent<engine::Button>()->Click();
    Seconds(20.0f);  // past midnight, the video still held
    ASSERT_TRUE(StandInAdSdk::DriverCommand("finish", why)) << why;
    Frames(2);
    EXPECT_EQ(Wallet::instance->Money(), money + Global("signinBill"));
    // The stored day has moved on to the 24th although the tap was on the 23rd, so the payment
    // must not mark the new day's evening reward as taken.
    EXPECT_EQ(LocalData::GetString(DailyKeys::signInDay), "2026/12/24");
    EXPECT_FALSE(LocalData::GetBool(DailyKeys::nightSignIn)) << "today's evening reward is still to come";
    StandInAdSdk::DeliverReport(StandInAdSdk::FinishedReport());
    Frames(2);
    EXPECT_EQ(Wallet::instance->Money(), money + Global("signinBill")) << "a second report pays nothing";
}

}  // namespace
