/*
 * Plays a contest through its sign-up, ranking and result panels in a running game. The tests move
 * the device clock forward and then let the game run for a moment, so the panels react to the new
 * time by themselves. The winning event is collected in the fixture, and saved values and the
 * wallet show what the contest left behind.
 */
#include <gtest/gtest.h>

#include "activities/ActivitiesKeys.h"
#include "activities/ECompetitionOverPanel.h"
#include "activities/ECompetitionPanel.h"
#include "activities/ECompetitionSignUpPanel.h"
#include "economy/Companies.h"
#include "economy/Wallet.h"
#include "progression/RenownEvents.h"
#include "tests/economy/RunningGame.h"

namespace {

using boosttest::RunningGame;
using namespace ActivitiesKeys;

class ECompetitionScreensTest : public RunningGame {
protected:
    ECompetitionPanel& Contest() { return *View::instance->eCompetitionPanel; }
    ECompetitionSignUpPanel& SignUp() { return *View::instance->eCompetitionSignUpPanel; }
    ECompetitionOverPanel& Over() { return *View::instance->eCompetitionOverPanel; }

    // Signs up at 10:00 UTC on the 23rd: the contest starts 18 hours later.
    void SignUpNow() {
        Contest().OpenPanel();  // not signed up: the sign-up opens instead
        Frames(1);
        ASSERT_TRUE(SignUp().IsOpen());
        SignUp().OnSignUp();
        ASSERT_TRUE(LocalData::GetBool(eCompetitionHasSignUp));
    }

public:
    // Public because TEST_F bodies belong to derived classes, which may not form a pointer to a
    // protected member through the base class's name. The place received counts from 1, unlike
    // playerRank.
    void OnWin(int place) { places.push_back(place); }
    std::vector<int> places;
    Subscriptions subscriptions;
};

TEST_F(ECompetitionScreensTest, TheEndSendsTheFinalPlaceOnceAndTheClaimPaysOnce) {
    StartGame();
    subscriptions.Listen<Events::WinGame>(this, &ECompetitionScreensTest::OnWin);
    Companies::instance->SetLevel(9, 600);
    SignUpNow();
    engine::DeviceClock::Advance(18 * 3600);
    Seconds(1.1f);
    ASSERT_TRUE(Contest().state.begun);
    EXPECT_TRUE(Contest().IsOpen()) << "the open sign-up gives way to the ranking";
    EXPECT_FALSE(SignUp().IsOpen());
    // The rival just above stands at 562 and the next at 625, so level 600 climbs one place: 25
    // becomes 24, or 26 becomes 25.
    const int drawn = Contest().state.ranking.playerRank;
    EXPECT_LE(drawn, 25);  // 600 passes the rival just above 25 or 26

    // Above every rival while the ranking is closed: the tick keeps the place live.
    Contest().ClosePanel();
    // The highest rival possible is 2125, at the top of a ranking drawn with the player at 26, so
    // 5000 passes them all.
    Companies::instance->SetLevel(9, 5000);
    Seconds(1.1f);
    EXPECT_EQ(Contest().state.ranking.playerRank, 0);
    EXPECT_TRUE(places.empty());

    // By the settings in the rules test the end comes 56 hours after the start, so three days are
    // enough.
    engine::DeviceClock::Advance(3 * 86400);
    Seconds(3.0f);
    EXPECT_EQ(places, std::vector<int>{1});
    EXPECT_TRUE(Over().IsOpen());
    const int money = Wallet::instance->Money();
    const int bricks = Wallet::instance->Brick();
    Over().OnClaim();
    // The second claim must change nothing: the sums below allow for one first prize of 500 and 30
    // bricks.
    Over().OnClaim();
    EXPECT_EQ(Wallet::instance->Money(), money + 500);
    EXPECT_EQ(Wallet::instance->Brick(), bricks + 30);
    EXPECT_EQ(LocalData::GetInt(eCompetitionRunCount), 1);
    Seconds(2.0f);
    EXPECT_EQ(places, std::vector<int>{1}) << "sent once";
}

TEST_F(ECompetitionScreensTest, BelowLevel500TheContestCannotBeginAndItsEndMissesIt) {
    StartGame();
    subscriptions.Listen<Events::WinGame>(this, &ECompetitionScreensTest::OnWin);
    Companies::instance->SetLevel(9, 600);
    SignUpNow();
    SignUp().ClosePanel();
    Companies::instance->SetLevel(9, 499);
    // Two hours past the start, with the level dropped to 499 after signing up: the level is
    // checked when the contest should begin, not just at sign-up.
    engine::DeviceClock::Advance(20 * 3600);
    Seconds(1.1f);
    EXPECT_FALSE(Contest().state.begun);
    engine::DeviceClock::Advance(3 * 86400);
    Seconds(1.1f);
    // Once the end has passed too, the sign-up is dropped quietly: no result panel, no event and
    // no run counted.
    EXPECT_FALSE(LocalData::GetBool(eCompetitionHasSignUp));
    EXPECT_FALSE(Over().IsOpen());
    EXPECT_TRUE(places.empty());
    EXPECT_EQ(LocalData::GetInt(eCompetitionRunCount), 0);
}

}  // namespace
