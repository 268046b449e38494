/*
 * Drives the main screen through its setters, buttons and events, then compares the panel's
 * values, its labels and the saved data. Build creates the panel from the save, so values that
 * should show at the start are written before it. Frame passes time by hand, which the throttled
 * gold broadcasts and the decisions at the end of a frame depend on. Broadcasts are recorded in
 * the test object itself, and each test gets a fresh one, so the lists and the counter start
 * empty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/DateText.h"
#include "core/Tr.h"
#include "economy/ProfitItemLock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/economy/EconomyFixture.h"

namespace {

using economytest::EconomyFixture;

class GamePanelTest : public EconomyFixture {
public:
    // The handlers are public because each test is a derived class, and C++ does not let it form a
    // pointer such as &GamePanelTest::OnMode to a protected member of its base.
    void OnGold(const Big& value) { broadcasts.push_back(value); }
    void OnMode(UpLvType mode) { modes.push_back(mode); }
    void OnAccelerate() { ++accelerateCount; }

protected:
    void ListenGold() {
        // The listener points to this test object. The fixture's TearDown clears the event centre,
        // so no callback outlives the test.
        EventCenter::AddListener(EventType::UpdateGold, CallBack(this, &GamePanelTest::OnGold));
    }

    // Sum of the "CostMoney" additions the analytics recorded since the last call.
    static int CostMoneyAdded() {
        int total = 0;
        // TakeEvents hands over the recorded events and empties the record, so each call also
        // discards events of other kinds.
        for (const nlohmann::json& e : Analytics::TakeEvents()) {
            if (e.value("type", "") == "add" && e["properties"].contains("CostMoney"))
                total += e["properties"]["CostMoney"].get<int>();
        }
        return total;
    }

    std::vector<Big> broadcasts;
    std::vector<UpLvType> modes;
    int accelerateCount = 0;
};

TEST_F(GamePanelTest, TotalGoldCountsOnlyIncreases) {
    GamePanel& game = Build();
    struct Case {
        const char* what;
        Big setTo;
        Big totalAfter;
    };
    // The save starts with 100 gold and a total of 100.
    const std::vector<Case> cases = {
        {"a reward of 50", {150, 0}, {150, 0}},
        {"the same amount", {150, 0}, {150, 0}},
        {"spending 120", {30, 0}, {150, 0}},
        {"a reward of 2K", {2.03f, 1}, {2.15f, 1}},
    };
    // The cases build on each other, each starting from the amount the last one left. Spending
    // lowers the gold to 30 but leaves the total at 150; the 2000 reward then gives 2030 gold and
    // a total of 2150, written as 2.03 and 2.15 with power 1.
    for (const Case& c : cases) {
        game.SetGold(c.setTo);
        EXPECT_EQ(game.Gold(), c.setTo) << c.what;
        EXPECT_EQ(Stored("gold"), c.setTo) << c.what;
        EXPECT_EQ(Stored("totalGold"), c.totalAfter) << c.what;
        EXPECT_EQ(game.goldText->text(), BigNum::Show(c.setTo)) << c.what;
    }
    // The counter is rewritten even when the amount stays.
    game.goldText->SetText("stale");
    game.SetGold(game.Gold());
    EXPECT_EQ(game.goldText->text(), BigNum::Show(game.Gold()));
}

// The total income per second sits under the gold counter: nothing before the first company, the
// new rate as soon as a level is bought, and a boost's rate within a second.
TEST_F(GamePanelTest, IncomePerSecondShowsUnderTheGold) {
    GamePanel& game = Build();
    EXPECT_EQ(game.incomeText->text(), "") << "a new player earns nothing yet";
    // 1 with power 3 is a billion, enough to pay for unlocking company 0 and for the level after
    // it.
    game.SetGold(Big{1, 3});
    // The click on the lock buys the first level, so the company goes from 0 to 1 without its
    // upgrade button.
    game.profitList[0]->lockItem->btn->Click();
    ASSERT_EQ(game.profitList[0]->CurLv(), 1);
    EXPECT_EQ(game.incomeText->text(), "+" + BigNum::Show(game.Income(1)) + "/s");
    const std::string one = game.incomeText->text();
    game.profitList[0]->upLvBtn->Click();
    EXPECT_NE(game.incomeText->text(), one) << "a bought level shows at once";
    EXPECT_EQ(game.incomeText->text(), "+" + BigNum::Show(game.Income(1)) + "/s");

    for (ProfitItem* item : game.profitList) item->SetTempProduct(Big{2, 0});
    const std::string doubled = "+" + BigNum::Show(game.Income(1)) + "/s";
    // 61 frames are one more than a second, so a sum of float steps that falls just short of 1
    // still passes the refresh.
    for (int i = 0; i < 61; ++i) Frame(1.0f / 60.0f);
    EXPECT_EQ(game.incomeText->text(), doubled);
}

TEST_F(GamePanelTest, MoneySpentIsAddedToCostMoney) {
    GamePanel& game = Build();
    // Raising the money adds nothing to the cost. Going from 100 to 70 adds 30, and the later rise
    // to 500 adds nothing again.
    game.SetMoney(100);
    EXPECT_EQ(CostMoneyAdded(), 0);
    game.SetMoney(70);
    EXPECT_EQ(CostMoneyAdded(), 30);
    EXPECT_EQ(LocalData::GetInt("money"), 70);
    EXPECT_EQ(game.moneyText->text(), "70");
    game.SetMoney(500);
    EXPECT_EQ(CostMoneyAdded(), 0);
    EXPECT_EQ(game.Money(), 500);
}

TEST_F(GamePanelTest, GoldBroadcastIsThrottled) {
    GamePanel& game = Build();
    ListenGold();
    // Let the first interval pass, then ten changes within 0.1 s.
    Frame(0.25f);
    // The ten changes span 0.1 s, half the interval. The first one goes out inside SetGold, before
    // any further frame, so the recorded value is 101 and not a later amount.
    for (int i = 0; i < 10; ++i) {
        game.SetGold(BigNum::Add(game.Gold(), 1.0f));
        Frame(0.01f);
    }
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(broadcasts[0], (Big{101, 0}));  // the first change after the interval
    // Nothing again until 0.2 s have passed.
    for (int i = 0; i < 4; ++i) {
        game.SetGold(BigNum::Add(game.Gold(), 1.0f));
        Frame(0.02f);
    }
    EXPECT_EQ(broadcasts.size(), 1u);
    // The two loops have used 0.1 s and 0.08 s, which is still within the interval. This frame
    // brings the time since the broadcast to 0.28 s, so the next change goes out.
    Frame(0.1f);
    game.SetGold(BigNum::Add(game.Gold(), 1.0f));
    EXPECT_EQ(broadcasts.size(), 2u);
}

TEST_F(GamePanelTest, NoGoldBroadcastWhileTheListScrolls) {
    GamePanel& game = Build();
    ListenGold();
    Frame(0.01f);  // lays the list out and records its position
    const engine::Vec2 start{540, 600};
    game.scrollView->OnBeginDrag(start);
    for (int i = 1; i <= 20; ++i) {
        // Each step moves the finger 120 units in 0.05 s. The twenty steps cover 2400 units in one
        // second, far longer than the broadcast interval.
        game.scrollView->OnDrag(engine::Vec2{start.x, start.y + 120.0f * i});  // a fast scroll
        Frame(0.05f);
        game.SetGold(BigNum::Add(game.Gold(), 1.0f));
    }
    // This shows that the list really moved, so the silence checked next comes from the scrolling
    // and not from a drag that had no effect.
    EXPECT_GT(game.content->rect.anchoredPosition.y, 2000.0f);
    EXPECT_TRUE(broadcasts.empty());
    // Once the list rests, the broadcasts come back.
    game.scrollView->OnEndDrag(engine::Vec2{start.x, start.y + 2400.0f});
    // Releasing a fast drag can leave the list gliding, so it is stopped outright. The half second
    // of frames that follows is more than the 0.2 s interval.
    game.scrollView->StopMovement();
    for (int i = 0; i < 10; ++i) Frame(0.05f);
    game.SetGold(BigNum::Add(game.Gold(), 1.0f));
    EXPECT_EQ(broadcasts.size(), 1u);
}

TEST_F(GamePanelTest, UpgradeModeCyclesBackToOne) {
    GamePanel& game = Build();
    EventCenter::AddListener(EventType::ChangeLerpLv, CallBack(this, &GamePanelTest::OnMode));
    // Two lines in the player's language: no English word in the Chinese labels.
    EXPECT_EQ(game.upLvTypeText->text(), "升级\nx1");
    const std::vector<std::pair<UpLvType, std::string>> expected = {
        {UpLvType::Ten, "升级\nx10"},
        {UpLvType::Next, "升级\n下一目标"},
        {UpLvType::Max, "升级\n最大"},
        {UpLvType::One, "升级\nx1"},
    };
    for (const auto& [mode, label] : expected) {
        // The panel starts in mode One, so four clicks make a full round. Each click must change
        // the mode and the label and send one event, which the final comparison of modes checks in
        // order.
        game.upLvTypeBtn->Click();
        EXPECT_EQ(game.upLvType, mode);
        EXPECT_EQ(game.upLvTypeText->text(), label);
    }
    TrUseLanguage("English");
    EXPECT_EQ(GamePanel::UpLvTypeLabel(UpLvType::Ten), "Upgrade\nx10");
    EXPECT_EQ(GamePanel::UpLvTypeLabel(UpLvType::Next), "Upgrade\nNext");
    EXPECT_EQ(GamePanel::UpLvTypeLabel(UpLvType::Max), "Upgrade\nMax");
    // The language is not part of the panel, so it is switched back by hand after the English
    // labels are checked.
    TrUseLanguage("Chinese");
    EXPECT_EQ(modes, (std::vector<UpLvType>{UpLvType::Ten, UpLvType::Next, UpLvType::Max, UpLvType::One}));
}

TEST_F(GamePanelTest, DailyCashButtonComesBackTheDayAfterTomorrow) {
    // The opening level comes from the data table, and the cases are written relative to it, so a
    // change in the table does not break them.
    const int open = Model::instance->GetGlobal("expressOpen").AsInt();
    struct Case {
        const char* what;
        int daysAgo;  // -1: never taken
        int level;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"taken today", 0, open, false},
        {"taken yesterday", 1, open, false},
        {"taken the day before yesterday", 2, open, true},
        {"never taken", -1, open + 5, true},
        {"company 0 below the opening level", 5, open - 1, false},
    };
    for (const Case& c : cases) {
        const engine::DateTime now = engine::DeviceClock::NowLocal();
        const std::string day =
            c.daysAgo < 0 ? DateText::neverDay
                          : DateText::FormatDay(engine::DeviceClock::AddSeconds(now, -86400LL * c.daysAgo));
        // Both values are saved before Build because the panel decides about the button while it
        // starts.
        LocalData::SetString("dailyMoney", day);
        LocalData::SetInt("profitItemLv_0", c.level);
        GamePanel& game = Build();
        engine::Node* firstRow = game.content->Child(0);
        EXPECT_EQ(game.getMoneyBtn != nullptr, c.shown) << c.what;
        EXPECT_EQ(firstRow->Find("getMoneyBtn(Clone)") != nullptr, c.shown) << c.what;
        // Another check never makes a second button.
        game.ShowMoneyBtn(c.level);
        int buttons = 0;
        for (const auto& child : firstRow->Children()) buttons += child->name == "getMoneyBtn(Clone)" ? 1 : 0;
        EXPECT_EQ(buttons, c.shown ? 1 : 0) << c.what;
        // The fixture takes down only the last panel, so each round removes its own. The panel
        // goes before its node, and the flush then frees the node, so the next screen is again the
        // first child of the root.
        panel->Destroy();
        panel.reset();
        root->Child(0)->Destroy();
        engine::Node::FlushDestroyed();
    }
}

TEST_F(GamePanelTest, IncomeSumsTheBoughtCompanies) {
    GamePanel& game = Build();
    EXPECT_EQ(game.Income(1), (Big{0, 0}));
    EXPECT_EQ(game.Income(3600), (Big{0, 0}));

    // Company 0 at level 4 and company 1 at level 2 with a doubled output.
    const ItemLv& c0 = Model::instance->itemLvDic.at(0);
    const ItemLv& c1 = Model::instance->itemLvDic.at(1);
    game.profitList[0]->SetCurLv(4);
    game.profitList[1]->SetCurLv(2);
    game.profitList[1]->SetExtraProduct(Big{2, 0});
    // Each company yields its output times its level, divided by its round time; company 1 counts
    // twice for its doubled output. The expected value is worked out in double from the table,
    // independently of Income.
    const double perSec =
        c0.outputUp[0] * 4.0 / c0.initialSpeed + c1.outputUp[0] * 2.0 * 2.0 / c1.initialSpeed;
    const Big hour = game.Income(3600);
    // The Big is turned back into a plain number as its first part times 1000 to the power of its
    // second. The tolerance is relative because the first part has only float precision.
    EXPECT_NEAR(hour[0] * std::pow(1000.0, hour[1]), perSec * 3600.0, perSec * 3600.0 * 1e-5);
}

TEST_F(GamePanelTest, AnimationSpeedKeepsTheLargestFirst) {
    GamePanel& game = Build();
    EventCenter::AddListener(EventType::ChangeAccelerate, CallBack(this, &GamePanelTest::OnAccelerate));
    // The list holds a base speed of 1 that stays to the end. It grows to 5, 2, 1, loses the 5, is
    // unchanged by the unknown 3 and ends as just 1.
    game.AnimSpeedAdd(2.0f);
    EXPECT_EQ(game.AnimSpeed.front(), 2.0f);
    game.AnimSpeedAdd(5.0f);
    EXPECT_EQ(game.AnimSpeed.front(), 5.0f);
    game.AnimSpeedRemove(5.0f);
    EXPECT_EQ(game.AnimSpeed.front(), 2.0f);
    game.AnimSpeedRemove(3.0f);  // not in the list: nothing removed
    EXPECT_EQ(game.AnimSpeed.size(), 2u);
    game.AnimSpeedRemove(2.0f);
    EXPECT_EQ(game.AnimSpeed, (std::vector<float>{1.0f}));
    // Two additions and three removals each send the event, including the removal that found
    // nothing.
    EXPECT_EQ(accelerateCount, 5);
}

TEST_F(GamePanelTest, EventHandlersRefreshTheScreen) {
    LocalData::SetString("playerName", "小王");
    LocalData::SetInt("playerRank", 7);
    GamePanel& game = Build();
    EXPECT_EQ(game.nameText->text(), "小王");
    EXPECT_EQ(game.rankText->text(), "我的排名: <color=red>7</color>");
    EXPECT_FALSE(game.titleText->text().empty());

    EventCenter::Broadcast(EventType::UpdatePlayerName, std::string("大李"));
    EXPECT_EQ(game.nameText->text(), "大李");
    EventCenter::Broadcast(EventType::UpdatePlayerTitle, std::string("老板"));
    EXPECT_EQ(game.titleText->text(), "老板");
    // The rank event carries no value, unlike those for name, title and head, so the rank is put
    // into the save before the broadcast.
    LocalData::SetInt("playerRank", 7);
    EventCenter::Broadcast(EventType::UpdatePlayerRank);
    EXPECT_EQ(game.rankText->text(), "我的排名: <color=red>7</color>");
    EventCenter::Broadcast(EventType::UpdatePlayerHead, std::string("avatar_woman"));
    EXPECT_EQ(game.headImage->sprite, "avatar_woman");

    // A successful party takes all the gold: 5 billion becomes exactly zero.
    game.SetGold(Big{5, 3});
    EventCenter::Broadcast(EventType::PartySuccess);
    EXPECT_EQ(game.Gold(), (Big{0, 0}));
}

TEST_F(GamePanelTest, ExpressButtonShowsOnceEveryCompanyIsUnlocked) {
    GamePanel& game = Build();
    Frame(0.01f);
    EXPECT_FALSE(game.expressBtn->node->ActiveSelf());
    // The saved count is set directly to the number of companies, so the event finds all of them
    // unlocked without any purchase.
    LocalData::SetInt("unlockProfit", static_cast<int>(game.profitList.size()));
    EventCenter::Broadcast(EventType::UnlockCompany);
    EXPECT_FALSE(game.expressBtn->node->ActiveSelf());  // decided at the end of the frame
    Frame(0.01f);
    EXPECT_TRUE(game.expressBtn->node->ActiveSelf());
}

TEST_F(GamePanelTest, ScreenHasTheNamedPartsOtherScreensUse) {
    GamePanel& game = Build();
    // These paths are spelled out as text, so renaming a node in the screen's template breaks the
    // lookup at run time and not at compile time.
    for (const char* path : {"side/accelBtn", "side/expressBtn", "bottom/investBtn", "top/billboardBtn",
                             "top/gold/goldIcon", "top/money/moneyIcon", "top/headBtn/headIcon"}) {
        EXPECT_NE(game.transform->Find(path), nullptr) << path;
    }
    // There must be one row for each company in the data table. The lock is looked up inside the
    // first row because a new save starts with company 0 still locked.
    ASSERT_EQ(game.profitList.size(), Model::instance->itemLvDic.size());
    EXPECT_NE(game.content->Child(0)->Find("upLvBtn"), nullptr);
    EXPECT_NE(game.content->Child(0)->Find("profitItemLock(Clone)/btn"), nullptr);
}

}  // namespace
