/*
 * Plays the trade war through its buttons: choosing an investment in the hub, paying the stake,
 * the race that follows, its videos and the claim. The hub holds the state of the race, and the
 * race panel shows it, so a race carries on while both are closed. The main screen's button opens
 * the race panel while a race is on or unclaimed, and the hub otherwise. Event counts are checked
 * next to the wallet to see that refused steps leave no trace.
 */
#include <gtest/gtest.h>

#include "activities/TradeWarPKPanel.h"
#include "activities/TradeWarPanel.h"
#include "economy/Wallet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/Require.h"
#include "tests/economy/RunningGame.h"

namespace {

using boosttest::RunningGame;

class TradeWarPanelTest : public RunningGame {
protected:
    static TradeWarPanel& Hub() { return *View::instance->tradeWarPanel; }
    static TradeWarPKPanel& Race() { return *View::instance->tradeWarPKPanel; }
    // Passes on whether the click was taken, so a test can stop at a button that did not respond.
    static bool Tap(engine::Node* root, const std::string& path) {
        return RequireComponent<engine::Button>(root, path)->Click();
    }
    static bool TapInvest(int row) {
        return Tap(Hub().transform, "card/content/row" + std::to_string(row) + "/tradeWarItem(Clone)/investBtn");
    }
    // A node counts as shown only when all its parents are active too, so a window inside a closed
    // panel is not shown.
    static bool Shown(engine::Node* root, const std::string& path) { return RequireNode(root, path)->ActiveInHierarchy(); }
    static bool RedShown() { return Game().tradeWarRed->ActiveSelf(); }
};

// Gold is checked before hearts, and both before the choice of a branch. A refusal at either step
// must leave the wallet and the saved race alone.
TEST_F(TradeWarPanelTest, ShortGoldOrHeartsStopTheInvestBeforeAnythingIsTaken) {
    StartGame();
    ASSERT_TRUE(Game().tradeWarBtn->Click());
    ASSERT_TRUE(Hub().transform->ActiveInHierarchy());
    // Throws away the events sent so far, so that the count below covers just the refused tap.
    Analytics::TakeEvents();
    const Big gold = Wallet::instance->Gold();  // far below the first stake of 50T
    ASSERT_TRUE(TapInvest(0));
    // Gives the warning a moment to appear before it is looked for.
    Seconds(0.3f);
    EXPECT_TRUE(WordWarnShown("金币不足"));
    EXPECT_FALSE(Shown(Hub().transform, "tradeWarChoosePanel"));
    EXPECT_TRUE(SameBig(Wallet::instance->Gold(), gold));
    EXPECT_EQ(CountEvents("ClickTradeInvest"), 0);

    // Gold enough, hearts short: the heart window instead of the choice.
    Wallet::instance->SetGold({60, 4});
    // One heart is too few for a stake, while the gold is now enough, so only the hearts can stop
    // it.
    Hub().state.hearts = {1, 600};
    ASSERT_TRUE(TapInvest(0));
    EXPECT_TRUE(Shown(Hub().transform, "tradeWarBuyHeartWindow"));
    EXPECT_FALSE(Shown(Hub().transform, "tradeWarChoosePanel"));
    EXPECT_FALSE(LocalData::GetBool("tradeWarPKBegin"));
}

TEST_F(TradeWarPanelTest, ARaceRunsWhileClosedTheButtonLeadsToItAndTheClaimEndsIt) {
    StartGame();
    Wallet::instance->SetGold({60, 4});
    // The dot is not updated at once, so a little over a second passes before it is read.
    Seconds(1.1f);
    EXPECT_TRUE(RedShown());  // gold above the stake and hearts enough
    ASSERT_TRUE(Game().tradeWarBtn->Click());
    ASSERT_TRUE(TapInvest(2));
    ASSERT_TRUE(Shown(Hub().transform, "tradeWarChoosePanel"));
    ASSERT_TRUE(Tap(Hub().transform, "tradeWarChoosePanel/card/branch2/investBtn"));
    EXPECT_TRUE(Race().transform->ActiveInHierarchy());
    EXPECT_FALSE(Hub().transform->ActiveInHierarchy());
    // The stake of 50 is taken from 60 at the same exponent, which leaves {10, 4}.
    EXPECT_TRUE(SameBig(Wallet::instance->Gold(), {10, 4}));
    EXPECT_EQ(CountEvents("ChooseTradeInvest"), 1);
    // The clock already stands one second below the full three minutes when the race appears.
    EXPECT_EQ(RequireComponent<engine::Text>(Race().transform, "card/race/timeText")->text(), "00:02:59");

    // Closed, the race goes on; the main screen's button brings it back, not the hub.
    ASSERT_TRUE(Tap(Race().transform, "card/closeBtn"));
    // 100 seconds here and 80 further down make up the 180 of the race. After the first part it is
    // still running, so the button for the result must be hidden.
    Seconds(100.0f);
    ASSERT_TRUE(Game().tradeWarBtn->Click());
    EXPECT_TRUE(Race().transform->ActiveInHierarchy());
    EXPECT_FALSE(Hub().transform->ActiveInHierarchy());
    EXPECT_FALSE(Shown(Race().transform, "card/adBox/lookBtn"));
    Seconds(80.0f);
    EXPECT_TRUE(Hub().state.over);
    EXPECT_TRUE(Shown(Race().transform, "card/adBox/lookBtn"));
    EXPECT_EQ(RequireComponent<engine::Text>(Race().transform, "card/race/timeText")->text(), "");

    // A finished race waiting for its claim shows the dot whatever the gold.
    Wallet::instance->SetGold({0, 0});
    // With no gold and a refreshed dot, only the waiting claim can be the reason that it shows.
    Seconds(1.1f);
    EXPECT_TRUE(RedShown());
    // Copied before the claim, because claiming ends the race that the result is worked out from.
    const TradeWarRaceResult race = Hub().state.Race();
    ASSERT_TRUE(Tap(Race().transform, "card/adBox/lookBtn"));
    ASSERT_TRUE(Tap(Race().transform, "tradeWarEnd/card/claimBtn"));
    // The gold was set to zero before, so after the claim it must equal the payout itself.
    EXPECT_TRUE(SameBig(Wallet::instance->Gold(), race.payout));
    EXPECT_FALSE(Race().transform->ActiveInHierarchy());
    // The result of the tap is ignored on purpose, since the button may no longer react. What
    // matters is that the gold stays the same.
    Tap(Race().transform, "tradeWarEnd/card/claimBtn");  // a second tap pays nothing
    EXPECT_TRUE(SameBig(Wallet::instance->Gold(), race.payout));
    EXPECT_EQ(LocalData::GetInt("brick"), 5);
    ASSERT_TRUE(Game().tradeWarBtn->Click());
    EXPECT_TRUE(Hub().transform->ActiveInHierarchy());
    // The finished investment cannot be started again: its row shows a status in place of the
    // button.
    EXPECT_FALSE(Shown(Hub().transform, "card/content/row2/tradeWarItem(Clone)/investBtn"));
    EXPECT_TRUE(Shown(Hub().transform, "card/content/row2/tradeWarItem(Clone)/status"));
}

TEST_F(TradeWarPanelTest, ThreeVideosCountAndAFourthIsNotPlayed) {
    StartGame();
    Wallet::instance->SetGold({60, 4});
    ASSERT_TRUE(Game().tradeWarBtn->Click());
    ASSERT_TRUE(TapInvest(0));
    ASSERT_TRUE(Tap(Hub().transform, "tradeWarChoosePanel/card/branch1/investBtn"));
    // The total before any video, so that the gain can be measured whatever the chosen branch
    // starts with.
    const float before = Hub().state.Race().total;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Tap(Race().transform, "card/adBox/videoBtn"));
        Frames(1);  // the stand-in reports at the end of the frame
    }
    EXPECT_EQ(Hub().state.adCount, 3);
    // Each video adds 0.2 to the total, so three make 0.6; the margin is for float rounding.
    EXPECT_NEAR(Hub().state.Race().total - before, 0.6f, 1e-5f);
    EXPECT_EQ(RequireComponent<engine::Text>(Race().transform, "card/adBox/adCountText")->text(), "3/3");
    EXPECT_EQ(CountEvents("WatchAds"), 3);
    // The button still takes the tap after the third video, but it answers with a warning and
    // starts no video.
    ASSERT_TRUE(Tap(Race().transform, "card/adBox/videoBtn"));
    Frames(1);
    Seconds(0.3f);
    EXPECT_TRUE(WordWarnShown("次数已满"));
    EXPECT_EQ(Hub().state.adCount, 3);
    // Counting also clears the recorded events, so the three from before are gone and zero means
    // that nothing new was played.
    EXPECT_EQ(CountEvents("WatchAds"), 0);  // no video was played
}

}  // namespace
