#include <gtest/gtest.h>

#include <string>

#include "core/Tr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/economy/RunningGame.h"

namespace {

using boosttest::RunningGame;

// Collect and WatchVideo use the panel without a null check, so tests assert PanelShown first. An
// ASSERT inside these helpers ends only the helper, not the test that called it.
class OfflinePanelTest : public RunningGame {
protected:
    static bool PanelShown() { return Offline() != nullptr && Offline()->transform->ActiveInHierarchy(); }
    static void Collect() { ASSERT_TRUE(Offline()->closeBtn->Click()); }
    static void WatchVideo() { ASSERT_TRUE(Offline()->videoBtn->Click()); }
};

}  // namespace

TEST_F(OfflinePanelTest, ShortAbsencePaysNothingAndAdvancesNoTimer) {
    StartGame(30, 5000.0f);
    const int min = Global("offlineIncomeMin");
    const float before = Accel().remainingTime;

    // The minimum is inclusive: one second less opens nothing and leaves the boost alone, while
    // exactly the minimum opens the panel and takes the whole span off the boost.
    Away(min - 1);
    EXPECT_EQ(Offline(), nullptr);
    EXPECT_NEAR(Accel().remainingTime, before, 1.0f) << "the boost was not charged the absence";

    // A clock set back gives a negative span: nothing either.
    const float stillBefore = Accel().remainingTime;
    Away(-7200);
    EXPECT_EQ(Offline(), nullptr);
    EXPECT_NEAR(Accel().remainingTime, stillBefore, 1.0f);

    Away(min);
    ASSERT_TRUE(PanelShown());
    EXPECT_NEAR(Accel().remainingTime, stillBefore - static_cast<float>(min), 1.0f);
}

TEST_F(OfflinePanelTest, PaysTheSpanUpToTheCapAndCollectingPaysOnce) {
    struct Case {
        int away;
        int paidSeconds;
    };
    StartGame();
    const int min = Global("offlineIncomeMin");
    const int max = Global("offlineIncomeMax");
    ASSERT_GT(BigNum::CompareTo(BaseIncome(1), 0.0f), 0) << "the companies earn something";
    const Case cases[] = {
        {min, min}, {min + 1234, min + 1234}, {max, max}, {max + 5000, max}, {10 * max, max}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        Away(c.away);
        ASSERT_TRUE(PanelShown());
        const Big expected = BaseIncome(c.paidSeconds);
        EXPECT_TRUE(SameBig(Offline()->income, expected))
            << BigNum::Show(Offline()->income) << " vs " << BigNum::Show(expected);
        EXPECT_EQ(Offline()->incomeText->text(), BigNum::Show(expected));
        // The panel says how long the player was away and where the counting stops.
        EXPECT_EQ(Offline()->awayText->text(), "你离开了" + OfflinePanel::DurationText(c.away));
        EXPECT_EQ(Offline()->capText->text(), c.away >= max ? "离线收益最多累计8小时，已达上限" : "离线收益最多累计8小时");

        const Big gold = Game().Gold();
        OfflinePanel* panel = Offline();
        const std::string name = panel->transform->name;
        Collect();
        panel->closeBtn->Invoke();  // a second tap in the same frame
        EXPECT_TRUE(SameBig(Game().Gold(), BigNum::Add(gold, expected)));
        EXPECT_EQ(Offline(), nullptr) << "the slot is cleared";
        Frames(1);
        EXPECT_EQ(View::instance->transform->Find(name), nullptr) << "the panel is destroyed";
        Seconds(1.0f);
    }
}

TEST_F(OfflinePanelTest, VideoPaysTwiceNotThreeTimes) {
    StartGame();
    const int span = 3600;
    Away(span);
    ASSERT_TRUE(PanelShown());
    const Big income = Offline()->income;
    const Big gold = Game().Gold();
    const int ads = LocalData::GetInt("ads");
    // Drops earlier events so that the count below covers this video alone.
    Analytics::TakeEvents();

    WatchVideo();
    EXPECT_TRUE(PanelShown()) << "nothing changes while the video plays";
    Frames(1);  // the stand-in reports at the end of the frame
    // The video replaces the plain payment: the player gets 2 x income in total, not income plus 2
    // x income.
    EXPECT_TRUE(SameBig(Game().Gold(), BigNum::Add(gold, BigNum::Multiply(income, 2.0f))));
    EXPECT_EQ(Offline(), nullptr);
    EXPECT_EQ(LocalData::GetInt("ads"), ads + 1);
    EXPECT_EQ(CountEvents("Ads_Offline"), 1);

    // The handler stays with the SDK: a late second report must not pay the panel again.
    StandInAdSdk::DeliverReport(StandInAdSdk::FinishedReport());
    Frames(2);
    EXPECT_TRUE(SameBig(Game().Gold(), BigNum::Add(gold, BigNum::Multiply(income, 2.0f))));
    EXPECT_EQ(LocalData::GetInt("ads"), ads + 1);
}

TEST_F(OfflinePanelTest, VideoFinishingAfterCollectingPaysNothingMore) {
    StartGame();
    std::string why;
    // Holding keeps the video's report back until "finish" is sent, which leaves room to collect
    // and go away again in between.
    ASSERT_TRUE(StandInAdSdk::DriverCommand("hold", why));
    Away(3600);
    ASSERT_TRUE(PanelShown());
    const Big income = Offline()->income;
    const Big gold = Game().Gold();
    WatchVideo();
    Collect();
    Frames(1);
    // The next return builds a new panel in the old one's place; the held video then finishes.
    Away(1800);
    ASSERT_TRUE(PanelShown());
    // The report belongs to the first panel, which has already paid. It must not pay again, raise
    // the ad count, or close the second panel that now fills the slot.
    ASSERT_TRUE(StandInAdSdk::DriverCommand("finish", why));
    Frames(1);
    EXPECT_TRUE(SameBig(Game().Gold(), BigNum::Add(gold, income)));
    EXPECT_EQ(LocalData::GetInt("ads"), 0);
    EXPECT_TRUE(PanelShown()) << "the new panel waits for its own collection";
}

TEST_F(OfflinePanelTest, LeavingAgainWhileOpenShowsOnlyTheNewAmount) {
    StartGame();
    Away(1000);
    ASSERT_TRUE(PanelShown());
    OfflinePanel* first = Offline();
    // Leaving with the panel open reuses it and replaces the amount: the income becomes that of
    // 2000 s, not of 1000 + 2000 s.
    Away(2000);
    ASSERT_EQ(Offline(), first) << "the same panel";
    const Big gold = Game().Gold();
    EXPECT_TRUE(SameBig(Offline()->income, BaseIncome(2000)));
    Collect();
    EXPECT_TRUE(SameBig(Game().Gold(), BigNum::Add(gold, BaseIncome(2000))));
    // The next return builds a fresh panel.
    Frames(1);
    Away(1000);
    ASSERT_TRUE(PanelShown());
    EXPECT_NE(Offline()->transform, nullptr);
    EXPECT_TRUE(SameBig(Offline()->income, BaseIncome(1000)));
}

TEST_F(OfflinePanelTest, NoPanelDuringTheEarlyTutorial) {
    StartGame(30, 5000.0f);
    LocalData::SetInt("guide", Global("guideAwardStep") - 1);
    const float before = Accel().remainingTime;
    // Three times the maximum shows that the tutorial step, not the length of the absence, holds
    // the panel back. Once the step is reached, the shortest paid span is enough.
    Away(Global("offlineIncomeMax") * 3);
    EXPECT_EQ(Offline(), nullptr);
    EXPECT_NEAR(Accel().remainingTime, before, 1.0f);
    LocalData::SetInt("guide", Global("guideAwardStep"));
    Away(Global("offlineIncomeMin"));
    EXPECT_TRUE(PanelShown());
}

// The game may be killed at any time (no pause, no final save). An absence, once collected, is
// never offered again, and a kill mid-game is measured from the last second the game ran.
TEST_F(OfflinePanelTest, AnAbsencePaysOnceEvenWhenTheGameIsKilled) {
    StartGame();
    Away(3600);
    ASSERT_TRUE(PanelShown());
    const Big paid = Offline()->income;
    Collect();
    const Big afterCollect = Game().Gold();
    Seconds(3.0f);
    Crash();
    EXPECT_EQ(Offline(), nullptr) << "the same hour offered twice";
    EXPECT_LT(BigNum::CompareTo(Game().Gold(), BigNum::Add(afterCollect, paid)), 0);

    // Played for a while, then killed and started again two hours later: two hours are paid,
    // not the time since the last pause.
    Seconds(30.0f);
    engine::FrameLoop::Get().Crash();
    ClearStatics();
    engine::DeviceClock::Advance(7200.0);
    engine::FrameLoop::Get().Start(std::make_unique<Controller>());
    Frames(1);
    ASSERT_TRUE(PanelShown());
    // Measured from the last second the game ran: at most one second more than the two hours.
    const Big& paid2 = Offline()->income;
    EXPECT_GE(BigNum::CompareTo(paid2, BaseIncome(7200)), 0) << BigNum::Show(paid2);
    EXPECT_LE(BigNum::CompareTo(paid2, BaseIncome(7201)), 0) << BigNum::Show(paid2);
}

// The moment of leaving is renewed once a second while playing; a return whose first frame falls
// on that second is still measured from the moment of leaving, whatever the phase.
TEST_F(OfflinePanelTest, KeepingTheMomentCurrentNeverSwallowsAnAbsence) {
    StartGame();
    for (int phase = 0; phase < 60; ++phase) {
        SCOPED_TRACE(phase);
        Frames(1);
        Away(120);
        ASSERT_TRUE(PanelShown());
        EXPECT_EQ(Offline()->awayText->text(), "你离开了2分钟");
        Collect();
    }
}

TEST_F(OfflinePanelTest, DurationsReadInDaysHoursAndMinutes) {
    StartGame();
    struct Case {
        int seconds;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {60, "1分钟", "1 min"},           {59, "1分钟", "1 min"},
        {3599, "59分钟", "59 min"},       {3600, "1小时", "1 h"},
        {2 * 3600 + 5 * 60 + 9, "2小时5分钟", "2 h 5 min"},
        {28800, "8小时", "8 h"},          {86400, "1天", "1 d"},
        {3 * 86400 + 4 * 3600 + 59, "3天4小时", "3 d 4 h"},
    };
    for (const Case& c : cases) EXPECT_EQ(OfflinePanel::DurationText(c.seconds), c.chinese) << c.seconds;
    TrUseLanguage("English");
    for (const Case& c : cases) EXPECT_EQ(OfflinePanel::DurationText(c.seconds), c.english) << c.seconds;
    TrUseLanguage("Chinese");
}

TEST_F(OfflinePanelTest, ShowsTheFixedTextsAndTheAmount) {
    StartGame();
    Away(600);
    ASSERT_TRUE(PanelShown());
    engine::Node* card = Offline()->transform->Find("card");
    EXPECT_EQ(card->Find("ribbon/title")->GetComponent<engine::Text>()->text(), "离线收益");
    EXPECT_EQ(card->Find("line")->GetComponent<engine::Text>()->text(), "您不在公司的时候赚了");
    EXPECT_EQ(card->Find("videoBtn/label")->GetComponent<engine::Text>()->text(), "翻倍");
    EXPECT_FALSE(Offline()->incomeText->text().empty());
    // An open panel must also be the last entry in the view's list of open panels.
    EXPECT_EQ(View::instance->openPanelList.back(), Offline()->transform);
}
