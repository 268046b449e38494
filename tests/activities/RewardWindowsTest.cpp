/*
 * Drives the reward windows in the running game: the double claim, red envelopes, the celebration
 * of a new company or building, random rewards and the expansion screen with its locks and dots.
 * The tests tap real buttons and then compare wallet, levels and the saved count of ads. The ad
 * SDK is steered from here: it can finish videos at once, have none ready, or hold one until the
 * test ends it. Frames are run between steps, because windows and video results take effect as the
 * game loop moves on.
 */
#include <gtest/gtest.h>

#include "../economy/RunningGame.h"
#include "activities/OpenRedEnvelopeWindow.h"
#include "activities/RandomRewardPanel.h"
#include "activities/RewardPanel.h"
#include "economy/Companies.h"
#include "economy/ExtraPanel.h"
#include "economy/NewCompanyWindow.h"
#include "economy/Wallet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/StandInAdSdk.h"
#include "screens/Require.h"
#include "street/StreetKeys.h"
#include "street/StreetPanel.h"

namespace {

using boosttest::RunningGame;

class RewardWindowsTest : public RunningGame {
protected:
    static RewardPanel& Double() { return *View::instance->rewardPanel; }
    static RandomRewardPanel& Random() { return *View::instance->randomRewardPanel; }
    static OpenRedEnvelopeWindow& Envelopes() { return *View::instance->openRedEnvelopeWindow; }
    static NewCompanyWindow& Opening() { return *View::instance->newCompanyWindow; }
    static ExtraPanel& Extra() { return *View::instance->extraPanel; }
    static void Tap(engine::Node* root, const char* path) {
        RequireComponent<engine::Button>(root, path)->Click();
    }
    static int Ads() { return LocalData::GetInt("ads"); }
    // Makes videos wait until the test closes or finishes them. A failed ASSERT in here only
    // leaves this helper, and the calling test goes on, though marked as failed.
    static void Hold() {
        std::string why;
        ASSERT_TRUE(StandInAdSdk::DriverCommand("hold", why)) << why;
    }
};

// Two videos are started for one offer. Breaking off the first must keep the offer open so that
// the second can still pay it.
TEST_F(RewardWindowsTest, DoubleClaimPaysBothAmountsOnceForAFinishedVideoOnly) {
    StartGame();
    Hold();
    const int money = Wallet::instance->Money(), bricks = Wallet::instance->Brick();
    ShowDoubleReward(rewards::Amount::Money(20), rewards::Amount::Bricks(3));
    Frames(1);
    ASSERT_TRUE(Double().IsOpen());
    Tap(Double().transform, "card/videoBtn");
    Frames(1);
    StandInAdSdk::Current()->CloseVideo();  // closed early: nothing
    Frames(1);
    EXPECT_EQ(Wallet::instance->Money(), money);
    EXPECT_TRUE(Double().IsOpen());

    Tap(Double().transform, "card/videoBtn");
    Frames(1);
    std::string why;
    ASSERT_TRUE(StandInAdSdk::DriverCommand("finish", why)) << why;
    Frames(2);
    // Both amounts arrive with one video: 20 money and 3 bricks.
    EXPECT_EQ(Wallet::instance->Money(), money + 20);
    EXPECT_EQ(Wallet::instance->Brick(), bricks + 3);
    EXPECT_FALSE(Double().IsOpen());
    // The video that was closed early is not counted, only the finished one.
    EXPECT_EQ(Ads(), 1);
    // Calling the reward again stands for a second report of the same video; the offer has been
    // taken, so it refuses.
    EXPECT_FALSE(Double().AdReward());  // nothing left on offer
    EXPECT_EQ(Wallet::instance->Money(), money + 20);
}

TEST_F(RewardWindowsTest, AVideoForAClosedOfferPaysNothing) {
    StartGame();
    Hold();
    const int money = Wallet::instance->Money();
    ShowDoubleReward(rewards::Amount::Money(20));
    Frames(1);
    Tap(Double().transform, "card/videoBtn");
    Frames(1);
    Tap(Double().transform, "card/closeBtn");  // closing clears the offer
    Frames(1);
    std::string why;
    // The finish command may be refused if closing the window has already ended the video. Both
    // ways are fine, as long as nothing is paid or counted afterwards.
    if (StandInAdSdk::DriverCommand("finish", why)) Frames(2);
    EXPECT_EQ(Wallet::instance->Money(), money);
    EXPECT_EQ(Ads(), 0);
}

TEST_F(RewardWindowsTest, RedEnvelopesPayTheGiftFreeAndTenTimesByVideoThenClose) {
    StartGame();
    // The gift comes from the company's table record, so the test follows the table if the amounts
    // change.
    const Big gift = BigNum::FromArray(Companies::instance->Record(2).hongbao);
    ShowRedEnvelopes(2);
    Frames(1);
    ASSERT_TRUE(Envelopes().transform->ActiveSelf());
    const Big before = Wallet::instance->Gold();
    Tap(Envelopes().transform, "card/envelope_10");
    Frames(2);  // instant video
    EXPECT_TRUE(SameBig(Wallet::instance->Gold(), BigNum::Add(before, BigNum::Multiply(gift, 10.0f))));
    EXPECT_TRUE(Envelopes().transform->ActiveSelf());
    Tap(Envelopes().transform, "card/envelope_1");
    Tap(Envelopes().transform, "card/envelope_1");  // once only
    Frames(1);
    // One gift from the free envelope and ten from the video make 11. The second tap would have
    // made it 12.
    EXPECT_TRUE(SameBig(Wallet::instance->Gold(), BigNum::Add(before, BigNum::Multiply(gift, 11.0f))));
    // The window closes by itself once both envelopes are open.
    EXPECT_FALSE(Envelopes().transform->ActiveSelf());

    // The free one alone leaves the window open; closing it loses the other.
    ShowRedEnvelopes(3);
    Frames(1);
    Tap(Envelopes().transform, "card/envelope_1");
    Frames(1);
    EXPECT_TRUE(Envelopes().transform->ActiveSelf());
    Tap(Envelopes().transform, "card/closeBtn");
    // After closing, a video result for the remaining envelope is refused.
    EXPECT_FALSE(Envelopes().AdReward());
    // Company 0 has no gift: nothing opens.
    Frames(1);
    // Returns false for a company without a gift, and the window stays shut.
    EXPECT_FALSE(Envelopes().ChangeAvatarWindow(0));
}

// Going from level 0 to 1 opens a company. Only one with a gift gets the celebration window, and
// its button leads on to the envelopes without a video.
TEST_F(RewardWindowsTest, AnOpenedCompanyIsCelebratedAndLeadsToItsEnvelopes) {
    StartGame();
    Companies::instance->SetLevel(0, 1);  // no gift: no window
    Frames(1);
    EXPECT_FALSE(Opening().IsOpen());
    Companies::instance->SetLevel(3, 1);
    Frames(1);
    ASSERT_TRUE(Opening().IsOpen());
    EXPECT_FALSE(Opening().NeedsVideo());
    Opening().OnClick();
    Frames(1);
    EXPECT_FALSE(Opening().IsOpen());
    EXPECT_TRUE(Envelopes().transform->ActiveSelf());
}

TEST_F(RewardWindowsTest, ABuildingAwardNeedsAVideoByChanceExceptTheFirstAndWaitsForIt) {
    StartGame();
    auto& g = Model::instance->globalDic;
    // param1 is the chance that an award needs a video: 1 makes it certain and 0 rules it out,
    // which takes the luck out of the test.
    g.at("streetAd").param1 = "1";  // every award by video
    Opening().OpenBuilding(0, 1);    // but never the very first
    Frames(1);
    EXPECT_FALSE(Opening().NeedsVideo());
    // Read before the click, because the click pays the award and closes the window.
    const Big award = Opening().BuildingAward();
    const Big before = Wallet::instance->Gold();
    Opening().OnClick();
    Frames(1);
    EXPECT_TRUE(SameBig(Wallet::instance->Gold(), BigNum::Add(before, award)));
    EXPECT_FALSE(Opening().IsOpen());

    // From here on no video is ready, so the window can neither pay nor be left at once.
    StandInAdSdk::SetMode("none");
    Opening().OpenBuilding(1, 1);
    Frames(1);
    EXPECT_TRUE(Opening().NeedsVideo());
    // The close button is held back at first and shows up after about two seconds.
    EXPECT_FALSE(Opening().CloseShown());
    const Big award1 = Opening().BuildingAward();
    const Big held = Wallet::instance->Gold();
    Opening().OnClick();  // no video ready: the window stays and pays nothing
    Frames(1);
    EXPECT_TRUE(Opening().IsOpen());
    Seconds(2.1f);
    EXPECT_TRUE(Opening().CloseShown());
    Tap(Opening().transform, "card/closeBtn");  // leaving pays nothing
    Frames(1);
    // The wait let the companies earn, so the gold cannot be compared for equality. Staying under
    // half the award proves that the award was not paid.
    EXPECT_FALSE(Opening().IsOpen());
    // Only the companies' own two seconds of output came in, far less than the award.
    EXPECT_LT(BigNum::CompareTo(BigNum::Subtract(Wallet::instance->Gold(), held), BigNum::Multiply(award1, 0.5f)), 0.0f);

    StandInAdSdk::SetMode("instant");
    Opening().OpenBuilding(2, 1);
    Frames(1);
    Opening().OnClick();
    Frames(2);
    EXPECT_FALSE(Opening().IsOpen());
    EXPECT_GT(BigNum::CompareTo(Wallet::instance->Gold(), held), 0.0f);
    // One ad in total: neither the free first award nor the try without a video counted.
    EXPECT_EQ(Ads(), 1);

    g.at("streetAd").param1 = "0";
    Opening().OpenBuilding(3, 2);
    EXPECT_FALSE(Opening().NeedsVideo());
}

TEST_F(RewardWindowsTest, RandomRewardWaitsForItsConditionsAndPaysLevelsOrGoldOnce) {
    StartGame();
    // Three things are checked one by one: company 2 must be open, no other window may be in the
    // way, and the tutorial must be done.
    EXPECT_FALSE(Random().MayOpen());  // company 2 not open
    Companies::instance->SetLevel(2, 3);
    // Company 2 has a gift, so opening it brings up the celebration. Those windows are closed
    // before MayOpen is asked.
    Opening().ClosePanel();
    Envelopes().ClosePanel();
    Frames(2);
    EXPECT_TRUE(Random().MayOpen());
    LocalData::SetInt("guide", 3);
    EXPECT_FALSE(Random().MayOpen());  // the tutorial is not done
    LocalData::SetInt("guide", 30);

    // A level reward for company 1: five levels, and the next price moves on with them.
    const int lv = Companies::instance->Level(1);
    const Big cost = Companies::instance->LevelCost(1);
    Random().OpenWith(2);
    Frames(1);
    Tap(Random().transform, "card/videoBtn");
    Frames(2);
    // The level gain is read from the same record that was offered, and the next price must rise
    // along with it, or later levels would be too cheap.
    EXPECT_EQ(Companies::instance->Level(1), lv + Model::instance->randomRewardDic.at(2).parm);
    EXPECT_GT(BigNum::CompareTo(Companies::instance->LevelCost(1), cost), 0.0f);
    EXPECT_FALSE(Random().transform->ActiveSelf());
    EXPECT_FALSE(Random().AdReward());

    // A gold reward pays its seconds of income as drawn.
    int goldId = -1;
    // Takes the first gold record after id 0, since the first record is never drawn. goldId < 0
    // keeps the loop from replacing it.
    for (const auto& [id, r] : Model::instance->randomRewardDic)
        if (r.type == 2 && id > 0 && goldId < 0) goldId = id;
    ASSERT_GT(goldId, 0);
    Random().OpenWith(goldId);
    const Big expected = Companies::instance->Income(Model::instance->randomRewardDic.at(goldId).parm);
    // The gold is fixed when the window opens, so what is shown is what would be paid.
    EXPECT_TRUE(SameBig(Random().income, expected));
    const Big before = Wallet::instance->Gold();
    Tap(Random().transform, "card/closeBtn");  // closed: lost
    EXPECT_FALSE(Random().AdReward());
    EXPECT_TRUE(SameBig(Wallet::instance->Gold(), before));
}

TEST_F(RewardWindowsTest, ExpansionLocksOpenByProgressAndTheThirdEntryNeedsARealPlace) {
    StartGame();
    // Level 4 is one short of what the street needs. It is written to the save, and the restart
    // makes the game load it.
    LocalData::SetInt("profitItemLv_9", 4);
    Restart();
    Extra().OpenPanel();
    Frames(1);
    EXPECT_TRUE(Extra().StreetLocked());
    EXPECT_TRUE(Extra().GameLocked());
    // No rank has been saved here, and a missing rank must not pass as a number below 3.
    EXPECT_TRUE(Extra().MoonLocked());  // no rich-list place is not a top-3 place
    Tap(Extra().transform, "card/street");
    Frames(1);
    EXPECT_FALSE(View::instance->streetPanel->IsOpen());
    Extra().ClosePanel();
    Frames(1);

    // Both conditions are met now, but the locks are only worked out again when the panel opens,
    // which is why the dot is refused on the next lines.
    Companies::instance->SetLevel(9, 5);
    LocalData::SetInt("playerRank", 3);
    Extra().ShowRed(ExtraPanel::Panel::Street);  // still locked: no dot
    EXPECT_FALSE(Extra().streetRed->ActiveSelf());
    Extra().OpenPanel();
    Frames(1);
    EXPECT_FALSE(Extra().StreetLocked());
    EXPECT_FALSE(Extra().MoonLocked());
    EXPECT_TRUE(Extra().GameLocked());
    Extra().ShowRed(ExtraPanel::Panel::Street);  // the panel is open: no dot
    EXPECT_FALSE(Extra().streetRed->ActiveSelf());
    Tap(Extra().transform, "card/moon");
    Frames(1);
    // The third entry is unlocked but leads only to a notice asking for an update.
    EXPECT_TRUE(WordWarnShown("请更新游戏至<color=#D45B2D>最新版本</color>以体验该功能"));
    Extra().ClosePanel();
    Frames(1);
    Extra().ShowRed(ExtraPanel::Panel::Street);
    // Unlocked and with the panel closed, the dot shows on the entry and also on the main screen's
    // button.
    EXPECT_TRUE(Extra().streetRed->ActiveSelf());
    EXPECT_TRUE(Game().extraRed->ActiveSelf());
    Extra().OpenPanel();
    Frames(1);
    Tap(Extra().transform, "card/street");
    Frames(1);
    // Entering the street puts its dot out.
    EXPECT_FALSE(Extra().streetRed->ActiveSelf());
    EXPECT_TRUE(View::instance->streetPanel->IsOpen());
}

// The locks and dots have to be right straight after loading, since a returning player sees the
// main screen before opening the expansion panel.
TEST_F(RewardWindowsTest, AReturningPlayersDueStreetRewardShowsTheDotsBeforeThePanelIsOpened) {
    StartGame();
    LocalData::SetInt("profitItemLv_9", 5);
    LocalData::SetInt(StreetKeys::BuildLv(0), 1);
    LocalData::SetString(StreetKeys::BuildTime(0), "2026/12/23 8:00:00");
    Restart();
    EXPECT_FALSE(Extra().StreetLocked());
    EXPECT_TRUE(Extra().streetRed->ActiveSelf());
    EXPECT_TRUE(Game().extraRed->ActiveSelf());
}

}  // namespace
