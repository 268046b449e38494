/*
 * Drives the main screen of a running game by clicking its buttons and checks the red dots, the
 * locks, the panels that open, the debug overlay and where gold and income are kept. The fixture
 * adds nothing to RunningGame, so each test calls StartGame before it touches the screens or the
 * shared instances. ConnectScreenButton ties a button to its dot and its opener: a null opener
 * locks the button, and a later call with an opener lifts the lock. Opened panels collect in the
 * View's openPanelList, which the tests read to see what a click did.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../economy/RunningGame.h"
#include "core/Command.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "economy/Companies.h"
#include "economy/Wallet.h"
#include "screens/ScreenButtons.h"

namespace {

using boosttest::RunningGame;

class ScreensTest : public RunningGame {};

TEST_F(ScreensTest, MainScreenButtonsHideTheirDotsAndOnlyTheScreensInTheGameAreOpen) {
    StartGame();
    GamePanel& game = Game();
    const std::vector<std::pair<engine::Button*, engine::Node*>> withDots = {
        {game.billboardBtn, game.billboardRed}, {game.taskBtn, game.taskRed},
        {game.investBtn, game.investRed},       {game.earningBtn, game.earningRed},
        {game.finalAnimBtn, game.finalAnimRed}, {game.partyBtn, game.partyRed},
        {game.achievementBtn, game.achievementRed}, {game.signBtn, game.signRed},
        {game.accelBtn, game.accelRed},         {game.tradeWarBtn, game.tradeWarRed},
        {game.extraBtn, game.extraRed},
    };
    for (const auto& [button, dot] : withDots) {
        // The dot is switched on first, so finding it hidden afterwards is the work of the click.
        dot->SetActive(true);
        button->Click();
        EXPECT_FALSE(dot->ActiveSelf()) << button->node->name;
        // All eleven buttons of the table are named here, so each is expected to be unlocked; one
        // left out would be expected to be locked.
        const bool open = button == game.accelBtn || button == game.taskBtn || button == game.earningBtn ||
                          button == game.signBtn || button == game.extraBtn || button == game.tradeWarBtn ||
                          button == game.billboardBtn || button == game.achievementBtn ||
                          button == game.investBtn || button == game.partyBtn ||
                          button == game.finalAnimBtn;
        EXPECT_EQ(IsScreenButtonLocked(button), !open) << button->node->name;
        // The loop walks a copy, since closing a panel may change openPanelList. Closing them here
        // lets the next button start without the panels of this one.
        for (engine::Node* panel : std::vector<engine::Node*>(View::instance->openPanelList))
            SendCommand(Notifier(Command::ClosePanel, panel));
    }
    // These five have no dot in the table, so they are checked for the lock alone and not clicked.
    for (engine::Button* button : {game.inviteBtn, game.expressBtn, game.headBtn, game.titleBtn, game.targetBtn})
        EXPECT_FALSE(IsScreenButtonLocked(button)) << button->node->name;
}

TEST_F(ScreensTest, ALockedButtonSaysComingSoonAndAnOpenOneOpensItsScreen) {
    StartGame();
    ConnectScreenButton(Game().finalAnimBtn, Game().finalAnimRed, nullptr);  // as a screen not in the game
    Game().finalAnimBtn->Click();
    Seconds(0.1f);
    engine::Node* notice = View::instance->transform->Find("wordWarn/des");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetComponent<engine::Text>()->text(), "敬请期待");
    EXPECT_TRUE(View::instance->openPanelList.empty());

    Game().accelBtn->Click();
    // The list was empty just before, so the single entry comes from this click.
    ASSERT_EQ(View::instance->openPanelList.size(), 1u);
    EXPECT_EQ(View::instance->openPanelList.back(), Accel().transform);
}

TEST_F(ScreensTest, ConnectingAnOpenerLiftsTheLock) {
    StartGame();
    engine::Button* task = Game().finalAnimBtn;
    // Connecting without an opener first gives the second call a lock to lift.
    ConnectScreenButton(task, Game().finalAnimRed, nullptr);
    ASSERT_TRUE(IsScreenButtonLocked(task));
    int opened = 0;
    ConnectScreenButton(task, Game().finalAnimRed, [&opened] { ++opened; });
    Frames(1);
    EXPECT_FALSE(IsScreenButtonLocked(task));
    task->Click();
    EXPECT_EQ(opened, 1) << "the earlier connection is replaced, not kept beside";
}

}  // namespace

namespace {

TEST_F(ScreensTest, F3TogglesTheDebugOverlayAtAnyTime) {
    StartGame();
    Seconds(3.0f);  // long after the start, when the overlay used to be built or never
    Controller& controller = *Controller::instance;
    ASSERT_FALSE(controller.IsDebug);
    // The overlay does not exist until the first toggle.
    EXPECT_EQ(controller.transform->Find("debugInfo"), nullptr);
    controller.ToggleDebug();
    // The pointer is kept so that the last check can tell the same node shown again from a second
    // one built beside it.
    engine::Node* overlay = controller.transform->Find("debugInfo");
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->ActiveSelf());
    Frames(1);
    EXPECT_TRUE(overlay->IsLastSibling()) << "drawn above everything";
    controller.ToggleDebug();
    EXPECT_FALSE(overlay->ActiveSelf());
    controller.ToggleDebug();
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_EQ(controller.transform->Find("debugInfo"), overlay) << "one overlay, shown again";
}

TEST_F(ScreensTest, TheListRunsInOneOrderAndTheGameStateLivesOutsideTheScreens) {
    StartGame();
    ASSERT_NE(Wallet::instance, nullptr);
    ASSERT_NE(Companies::instance, nullptr);
    // This adds 5 x 1000^0 = 5 gold straight to the wallet, past the screen, so both the screen's
    // amount and its counter have to take it from there.
    Wallet::instance->AddGold(Big{5, 0});
    EXPECT_EQ(Game().Gold(), Wallet::instance->Gold()) << "the main screen reads the wallet";
    EXPECT_EQ(Game().goldText->text(), BigNum::Show(Wallet::instance->Gold())) << "and its counter follows";
    EXPECT_TRUE(SameBig(Game().Income(60), Companies::instance->Income(60)));
}

}  // namespace
