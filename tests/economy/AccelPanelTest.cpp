/*
 * Checks the double-speed boost in a running game, from the click on the video button to its
 * effect on company output, animation speeds, clocks and saved time. Most tests start a game, earn
 * a boost through the panel, let game time pass and then compare the panel's remaining time with
 * what the main screen and the save show. The boost has to count once however many videos are
 * watched, and has to leave the factor at exactly 1 when it ends. Restarts, absences and the free
 * tutorial boost are covered too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/EventCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/economy/RunningGame.h"

namespace {

using boosttest::RunningGame;

// A plain function is registered as the listener, so its tally has to live outside the fixture.
// The test that uses it sets it to 0 first.
int doubleSpeedTasks = 0;
void OnDoubleSpeedTask(int count) {
    doubleSpeedTasks += count;
}

class AccelPanelTest : public RunningGame {
protected:
    // Opens the panel only if it is not already showing, and leaves it as the click left it. A
    // failed ASSERT ends this helper only, not the test that called it.
    void WatchVideo() {
        if (!Accel().transform->ActiveInHierarchy()) Accel().OpenPanel();
        ASSERT_TRUE(Accel().videoBtn->Click());
        Frames(1);  // the stand-in reports at the end of the frame
    }
    // Counts entries that are exactly 2, so a speed doubled twice, to 4, would not be counted.
    static int SpeedTwos() {
        const auto& speeds = Game().AnimSpeed;
        return static_cast<int>(std::count(speeds.begin(), speeds.end(), 2.0f));
    }
    // Compares each company's factor exactly, with no tolerance. An empty company list would also
    // give true.
    static bool AllTempProducts(float value) {
        for (ProfitItem* item : Game().profitList)
            if (BigNum::CompareTo(item->TempProduct(), value) != 0) return false;
        return true;
    }
    static bool AccelRedShown() { return Game().accelRed->ActiveSelf(); }
    static std::string MainClock() { return Game().accelTimeText->text(); }
};

}  // namespace

TEST_F(AccelPanelTest, VideosAddSpansUpToTheCap) {
    StartGame();
    EventCenter::AddListener(EventType::TaskActivationDoubleSpeed, CallBack<int>(&OnDoubleSpeedTask));
    doubleSpeedTasks = 0;
    const int span = Global("doubleIncome");
    const int cap = Global("doubleIncomeMax");
    // The steps below are worked out for these two values: 7200 s is 2 hours a video, and 36000 s
    // is five videos.
    ASSERT_EQ(span, 7200);
    ASSERT_EQ(cap, 36000);
    struct Step {
        int videos;
        float hours;
    };
    // Three videos give 6 hours, five give 10: the cap holds.
    const Step steps[] = {{1, 2.0f}, {3, 6.0f}, {5, 10.0f}};
    // The count carries over between steps, so they watch 1, 2 and 2 more videos, 5 in all.
    int watched = 0;
    for (const Step& s : steps) {
        while (watched < s.videos) {
            EXPECT_EQ(Accel().adText->text(), "开启");
            WatchVideo();
            ++watched;
        }
        EXPECT_NEAR(Accel().remainingTime, s.hours * 3600.0f, 0.5f) << s.videos << " videos";
        EXPECT_NEAR(LocalData::GetFloat("doubleIncomeTime"), Accel().remainingTime, 0.5f);
    }
    EXPECT_EQ(LocalData::GetInt("ads"), 5);
    EXPECT_EQ(doubleSpeedTasks, 5);
    EXPECT_EQ(CountEvents("Ads_Accel"), 5);
    EXPECT_TRUE(AllTempProducts(2.0f)) << "doubled once, not once per video";
    EXPECT_EQ(SpeedTwos(), 1);
    // Five spans of 7200 s make 36000 s, the whole of the cap, so the slider is full.
    EXPECT_FLOAT_EQ(Accel().productSlider->value(), 1.0f);

    // At the cap the button shows it and plays no video for a few seconds of boost.
    EXPECT_TRUE(Accel().AtCap());
    EXPECT_EQ(Accel().adText->text(), "已达上限");
    EXPECT_FALSE(Accel().adImg->node->ActiveSelf());
    StandInAdSdk::SetMode("video");
    ASSERT_TRUE(Accel().videoBtn->Click());
    Frames(1);
    EXPECT_FALSE(StandInAdSdk::Current()->VideoShowing());
    EXPECT_EQ(LocalData::GetInt("ads"), 5);
    EXPECT_TRUE(WordWarnShown("双倍加速时间已达上限"));
    // A minute later a video adds a minute again: it is offered.
    Seconds(61.0f);
    EXPECT_FALSE(Accel().AtCap());
    EXPECT_EQ(Accel().adText->text(), "开启");
    EXPECT_TRUE(Accel().adImg->node->ActiveSelf());
}

TEST_F(AccelPanelTest, BoostRunsDownAndEndsWithEverythingBackToNormal) {
    StartGame();
    // The first watched video would also complete the "watch a video" achievement, whose reward
    // doubles a company's output: taken already, so only the boost moves the income here.
    LocalData::SetInt("achievement_23", 1);
    EXPECT_FALSE(Game().accelTimeText->node->ActiveSelf()) << "no clock while nothing runs";
    EXPECT_TRUE(AccelRedShown()) << "no boost: the button's dot invites one";
    EXPECT_FALSE(Accel().isLaunch);
    EXPECT_TRUE(AllTempProducts(1.0f));
    // Taken before the boost, as the reference for both the doubled income and the return to
    // normal.
    const Big baseIncome = Game().Income(1);

    WatchVideo();
    EXPECT_TRUE(Accel().isLaunch);
    EXPECT_TRUE(AllTempProducts(2.0f));
    EXPECT_TRUE(SameBig(Game().Income(1), BigNum::Multiply(baseIncome, 2.0f)));
    EXPECT_EQ(SpeedTwos(), 1);
    EXPECT_FLOAT_EQ(Game().AnimSpeed.front(), 2.0f);

    Seconds(10.0f);
    // 7200 less 10 is 7190; the tolerance allows for one tick of a second more or less.
    EXPECT_NEAR(Accel().remainingTime, 7190.0f, 1.01f);
    EXPECT_EQ(MainClock(), Accel().remainingTimeText->text());
    // About 7190 s reads 01:59:50, and the seconds are left out because they may differ by that
    // tick.
    EXPECT_EQ(MainClock().substr(0, 6), "01:59:");
    EXPECT_TRUE(Game().accelTimeText->node->ActiveSelf());

    // Run it down to the last seconds, then past the end.
    Accel().remainingTime = 3.0f;
    Seconds(2.0f);
    EXPECT_TRUE(Accel().isLaunch);
    EXPECT_EQ(MainClock(), "00:00:01");
    Seconds(1.0f);
    EXPECT_FALSE(Accel().isLaunch);
    EXPECT_TRUE(AllTempProducts(1.0f)) << "exactly 1 again";
    EXPECT_TRUE(SameBig(Game().Income(1), baseIncome));
    EXPECT_EQ(SpeedTwos(), 0);
    EXPECT_TRUE(AccelRedShown());
    EXPECT_FALSE(Game().accelTimeText->node->ActiveSelf()) << "no clock while nothing runs";
    EXPECT_EQ(Accel().remainingTimeText->text(), "");
    EXPECT_FLOAT_EQ(Accel().productSlider->value(), 0.0f);
    // The saved time must have run out as well, not only the one in memory.
    EXPECT_LE(LocalData::GetFloat("doubleIncomeTime"), 0.0f);

    // Idle ticks go on without touching the companies again.
    Seconds(5.0f);
    // Ending the boost a second time would show here as a factor other than 1.
    EXPECT_TRUE(AllTempProducts(1.0f));
    EXPECT_EQ(SpeedTwos(), 0);
}

TEST_F(AccelPanelTest, TimeLeftIsSavedAndSurvivesARestart) {
    StartGame();
    WatchVideo();
    Seconds(30.0f);
    const float shown = Accel().remainingTime;
    EXPECT_NEAR(shown, 7170.0f, 1.01f);
    // Saved about every five seconds: at most that much is lost to a kill.
    EXPECT_LE(LocalData::GetFloat("doubleIncomeTime") - shown, 5.01f);
    // Time only runs down between saves, so the saved value may lag behind the shown one but not
    // be below it.
    EXPECT_GE(LocalData::GetFloat("doubleIncomeTime"), shown);

    Restart();
    // The restart resumes from the saved time, which can be up to about five seconds more than was
    // shown.
    EXPECT_NEAR(Accel().remainingTime, shown, 5.01f);
    EXPECT_TRUE(Accel().isLaunch);
    EXPECT_TRUE(AllTempProducts(2.0f));
    EXPECT_EQ(SpeedTwos(), 1);
    EXPECT_FALSE(AccelRedShown());
    Seconds(3.0f);
    EXPECT_EQ(MainClock().substr(0, 5), "01:59");
}

TEST_F(AccelPanelTest, AbsenceUsesUpBoostAndPaysOfflineGoldAtTheRateOfLeaving) {
    StartGame();
    WatchVideo();
    // Read before leaving, because both absences below are paid at this rate.
    const Big boosted = Game().Income(1);

    // Away for an hour: an hour of boost gone, and the gold of that hour at double rate.
    Away(3600);
    EXPECT_NEAR(Accel().remainingTime, 3600.0f, 1.01f);
    ASSERT_NE(Offline(), nullptr);
    EXPECT_TRUE(SameBig(Offline()->income, BigNum::Multiply(boosted, 3600.0f)));
    Offline()->closeBtn->Click();
    EXPECT_EQ(SpeedTwos(), 1) << "repeated returns keep the factor once";

    // Away longer than the boost left: still paid at the rate of leaving, then it ends within a second.
    Away(5000);
    ASSERT_NE(Offline(), nullptr);
    // About 3600 s of boost were left for 5000 s away, yet all 5000 are paid at the doubled rate.
    EXPECT_TRUE(SameBig(Offline()->income, BigNum::Multiply(boosted, 5000.0f)));
    EXPECT_EQ(SpeedTwos(), 0) << "the animations slow down at once";
    Seconds(1.0f);
    EXPECT_FALSE(Accel().isLaunch);
    EXPECT_TRUE(AllTempProducts(1.0f));
    // Half of the boosted income is the normal rate, so the factor was removed exactly once.
    EXPECT_TRUE(SameBig(Game().Income(1), BigNum::Multiply(boosted, 0.5f)));
}

TEST_F(AccelPanelTest, TutorialStepsGiveTheFirstBoostFree) {
    StartGame(13);
    Accel().OpenPanel();
    EXPECT_TRUE(Accel().transform->ActiveInHierarchy());
    EXPECT_EQ(Accel().adText->text(), "免费领取");
    // With the video icon hidden the label sits at 0; once the icon is back, below, it moves to 70
    // to make room.
    EXPECT_FLOAT_EQ(Accel().adText->node->rect.anchoredPosition.x, 0.0f);
    EXPECT_FALSE(Accel().adImg->node->ActiveSelf());

    std::string why;
    ASSERT_TRUE(StandInAdSdk::DriverCommand("none", why));  // no video could pay it
    LocalData::SetInt("guide", 14);
    ASSERT_TRUE(Accel().videoBtn->Click());
    // The free boost is one full span, the same 7200 s a video gives.
    EXPECT_NEAR(Accel().remainingTime, 7200.0f, 0.5f);
    EXPECT_TRUE(Accel().isLaunch);
    EXPECT_FALSE(AccelRedShown());
    EXPECT_FALSE(Accel().transform->ActiveSelf()) << "closed";
    EXPECT_EQ(LocalData::GetInt("ads"), 0) << "no video was watched";

    LocalData::SetInt("guide", 30);
    Accel().OpenPanel();
    EXPECT_EQ(Accel().adText->text(), "开启");
    EXPECT_FLOAT_EQ(Accel().adText->node->rect.anchoredPosition.x, 70.0f);
    EXPECT_TRUE(Accel().adImg->node->ActiveSelf());
    // Outside the tutorial the button asks for a video; with none ready nothing happens.
    ASSERT_TRUE(Accel().videoBtn->Click());
    Frames(1);
    // The click is accepted, but the time must stay at the one free span, not grow to 14400.
    EXPECT_NEAR(Accel().remainingTime, 7200.0f, 0.5f);
    EXPECT_TRUE(Accel().transform->ActiveSelf()) << "the panel stays open";
}

TEST_F(AccelPanelTest, CloseButtonLeavesTheDotOnlyWhenNoBoostRuns) {
    StartGame();
    Accel().OpenPanel();
    ASSERT_TRUE(Accel().closeBtn->Click());
    EXPECT_FALSE(Accel().transform->ActiveSelf());
    EXPECT_TRUE(AccelRedShown());

    Accel().OpenPanel();
    WatchVideo();
    EXPECT_TRUE(Accel().transform->ActiveSelf()) << "the panel stays open after a video";
    ASSERT_TRUE(Accel().closeBtn->Click());
    // Closing alone does not bring the dot back: here a boost is running, while in the first half
    // none was.
    EXPECT_FALSE(AccelRedShown());
}

TEST_F(AccelPanelTest, TimeTextSplitsHoursMinutesSeconds) {
    StartGame();
    struct Case {
        float seconds;
        const char* text;
    };
    // 7384.5 s is 2 x 3600 + 3 x 60 + 4.5, and the half second is dropped. A negative time reads
    // as zero.
    const Case cases[] = {{0.0f, "00:00:00"},    {59.0f, "00:00:59"},    {61.0f, "00:01:01"},
                          {3599.0f, "00:59:59"}, {36000.0f, "10:00:00"}, {7384.5f, "02:03:04"},
                          {-12.0f, "00:00:00"}};
    for (const Case& c : cases) {
        Accel().remainingTime = c.seconds;
        // Called directly with no frame in between, so no tick can change the time just set.
        Accel().ChangeRemainingTimeText();
        EXPECT_EQ(Accel().remainingTimeText->text(), c.text) << c.seconds;
    }
}

TEST_F(AccelPanelTest, PanelShowsItsFixedTexts) {
    StartGame();
    engine::Node* card = Accel().transform->Find("card");
    EXPECT_EQ(card->Find("ribbon/title")->GetComponent<engine::Text>()->text(), "双倍速度");
    EXPECT_EQ(card->Find("desc")->GetComponent<engine::Text>()->text(),
              "开启双倍加速，使收益变为2倍，效果持续2小时");
    EXPECT_EQ(card->Find("effect/effectText")->GetComponent<engine::Text>()->text(), "所有公司收益");
    EXPECT_EQ(card->Find("effect/x2")->GetComponent<engine::Text>()->text(), "X2");
    // The 2 hours and 10 hours in these texts match the 7200 s and 36000 s checked in the first
    // test, so they have to change together.
    EXPECT_EQ(card->Find("tip")->GetComponent<engine::Text>()->text(), "双倍加速时间可累计最长10小时");
}
