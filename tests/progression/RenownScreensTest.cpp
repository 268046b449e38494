// The renown screens in the running game: taps as a player makes them, what they save.
#include "tests/economy/RunningGame.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "progression/AchievementPanel.h"
#include "progression/BillboardMsgPanel.h"
#include "progression/BillboardPanel.h"
#include "progression/PlayerInfoPanel.h"
#include "progression/RankItem.h"
#include "economy/Wallet.h"
#include "screens/Music.h"

namespace {

class RenownScreens : public boosttest::RunningGame {
protected:
    void Tap(const std::string& path) {
        engine::Node* n = View::instance->transform->Root()->Find(path);
        if (n == nullptr) n = View::instance->transform->Find(path);
        ASSERT_NE(n, nullptr) << path;
        ASSERT_TRUE(n->ActiveInHierarchy()) << path;
        engine::Input::Tap(View::instance->transform->Root(), n);
        Frames(1);
    }
    static Big Extra(int id) { return Companies::instance->ExtraProduct(id); }
};

TEST_F(RenownScreens, SoundSwitchesSilenceAtOnceAndStayOffAfterARestart) {
    LocalData::SetBool("bgm", true);
    LocalData::SetBool("sound", true);
    StartGame();
    Seconds(3.0f);
    PlayerInfoPanel& profile = *View::instance->playerInfoPanel;
    profile.OpenPanel();
    Frames(30);
    ASSERT_FALSE(engine::Audio::Recorded().music.empty()) << "music plays before";
    profile.OnSwitch(0);
    EXPECT_TRUE(engine::Audio::Recorded().music.empty()) << "music stops at once";
    engine::Audio::ClearRecord();
    profile.OnSwitch(1);
    Music::instance->PlaySound(SoundType::button);
    EXPECT_EQ(engine::Audio::Recorded().effectCount, 0) << "no effect after sound off";
    Restart();
    Seconds(3.0f);
    EXPECT_FALSE(Music::instance->BGM());
    EXPECT_FALSE(Music::instance->Sound());
    EXPECT_TRUE(engine::Audio::Recorded().music.empty()) << "no music at the next start";
}

TEST_F(RenownScreens, TappingACompanyPictureCountsItsTapsAndTheRewardDoublesOutputOnce) {
    StartGame();
    Seconds(5.0f);  // the loading screen is gone
    const Big before = Extra(0);
    const Big income0 = Companies::instance->IncomePerSec(0);
    const Big income1 = Companies::instance->IncomePerSec(1);
    engine::Node* picture = Game().profitList[0]->transform->Find("head");
    ASSERT_NE(picture->GetComponent<engine::Button>(), nullptr) << "the picture takes taps";
    for (int i = 0; i < 19; ++i) {
        engine::Input::Tap(View::instance->transform->Root(), picture);
        Frames(1);
    }
    EXPECT_EQ(LocalData::GetInt("clickProfit_33"), 19);
    EXPECT_TRUE(SameBig(Extra(0), before));
    engine::Input::Tap(View::instance->transform->Root(), picture);
    Frames(1);
    EXPECT_EQ(LocalData::GetInt("achievement_33"), 1);
    EXPECT_TRUE(SameBig(Extra(0), BigNum::Multiply(before, 2.0f)));
    EXPECT_TRUE(SameBig(Companies::instance->IncomePerSec(0), BigNum::Multiply(income0, 2.0f))) << "twice the output";
    EXPECT_TRUE(SameBig(Companies::instance->IncomePerSec(1), income1)) << "the others as before";
    EXPECT_TRUE(Game().achievementRed->ActiveSelf());
    // Company 1's picture counts for company 1 only; company 0's steps go on by themselves.
    engine::Input::Tap(View::instance->transform->Root(), Game().profitList[1]->transform->Find("head"));
    Frames(1);
    EXPECT_EQ(LocalData::GetInt("clickProfit_35"), 1);
    EXPECT_EQ(LocalData::GetInt("clickProfit_34"), 20);
    Restart();
    Seconds(3.0f);
    EXPECT_TRUE(SameBig(Extra(0), BigNum::Multiply(before, 2.0f))) << "not applied again at start";
}

TEST_F(RenownScreens, ClosingTheCongratulationForfeitsItsReward) {
    StartGame();
    LocalData::SetFloatArray("totalGold", Big{6, 1});
    Restart();
    Seconds(3.0f);
    BillboardMsgPanel& msg = *View::instance->billboardMsgPanel;
    ASSERT_TRUE(msg.transform->ActiveSelf());
    msg.OnCloseClick();
    Frames(1);
    EXPECT_EQ(LocalData::GetInt("money"), 0);
    EXPECT_FALSE(LocalData::HasKey("rankAward"));
    Restart();
    Seconds(3.0f);
    EXPECT_FALSE(View::instance->billboardMsgPanel->transform->ActiveSelf());
}

TEST_F(RenownScreens, TheListHoldsItsOrderWhileOpenAndAPriceEqualToTheGoldIsNotEnough) {
    StartGame();
    LocalData::SetFloatArray("totalGold", Big{6, 1});
    LocalData::SetFloatArray("gold", Big{2.506f, 1});  // exactly the last rival's price
    LocalData::SetInt("profitItemLv_0", 0);                // and no income to raise it
    LocalData::SetInt("profitItemLv_1", 0);
    Restart();
    Seconds(3.0f);
    View::instance->billboardMsgPanel->OnConfirmClick();
    Frames(30);
    BillboardPanel& list = *View::instance->billboardPanel;
    list.OpenPanel();
    Frames(30);
    RankItem* last = list.rankItemArr.back();
    ASSERT_FALSE(last->IsPlayer());
    EXPECT_TRUE(last->gray->ActiveSelf()) << "equal gold does not buy";
    // The order stays while the list is open, even past the next refresh.
    LocalData::SetFloatArray("totalGold", Big{1, 4});
    const std::vector<RankItem*> order = list.rankItemArr;
    Seconds(61.0f);
    EXPECT_EQ(list.rankItemArr, order);
    list.ClosePanel();
    Seconds(61.0f);
    EXPECT_NE(list.rankItemArr, order);
    EXPECT_EQ(LocalData::GetInt("playerRank"), 15);  // 14 rivals are worth more than 1.000T
}

// The rich-list dot tells of a rival that has just come within reach: looking at the list clears
// it, and rivals still within reach do not bring it back at the next refreshes.
TEST_F(RenownScreens, TheRichListDotClearsWhenLookedAtAndComesBackOnlyForANewRivalInReach) {
    StartGame();
    LocalData::SetFloatArray("totalGold", Big{6, 1});
    LocalData::SetFloatArray("gold", Big{2, 1});  // below the last rival's price (2.506K)
    LocalData::SetInt("profitItemLv_0", 0);       // and no income to raise it
    LocalData::SetInt("profitItemLv_1", 0);
    Restart();
    Seconds(3.0f);
    View::instance->billboardMsgPanel->OnConfirmClick();
    Frames(30);
    GamePanel& game = Game();
    EXPECT_FALSE(game.billboardRed->ActiveSelf()) << "no rival within reach";

    Wallet::instance->AddGold(Big{1, 1});  // 3.000K: the last rival comes within reach
    Seconds(61.0f);
    EXPECT_TRUE(game.billboardRed->ActiveSelf());

    game.billboardBtn->Click();
    Frames(5);
    EXPECT_FALSE(game.billboardRed->ActiveSelf()) << "opening the list clears its dot";
    View::instance->billboardPanel->ClosePanel();
    Seconds(125.0f);  // two refreshes with the same rival still within reach
    EXPECT_FALSE(game.billboardRed->ActiveSelf());
    EXPECT_TRUE(View::instance->billboardPanel->rankItemArr.back()->red->ActiveSelf()) << "its row keeps its dot";
}

}  // namespace
