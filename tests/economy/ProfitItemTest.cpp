#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "economy/ProfitItemLock.h"
#include "economy/ProfitMath.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/economy/EconomyFixture.h"

namespace {

using economytest::EconomyFixture;

// Turns a Big into a plain double for tolerance checks: {2.5, 2} gives 2.5 x 1000 x 1000 =
// 2,500,000.
double Value(const Big& b) {
    return static_cast<double>(b[0]) * std::pow(1000.0, static_cast<double>(b[1]));
}

// The handlers are public so that test classes derived from this one could also take their
// addresses through its name.
class ProfitItemTest : public EconomyFixture {
public:
    void OnUnlock() { ++unlocks; }
    void OnLevelUp(int id, int n) { levelUps.push_back({id, n}); }
    void OnUpLv(int id, int lv) { upLvs.push_back({id, lv}); }

protected:
    // Called after Build, so nothing broadcast while the screen is being made ends up in the
    // recorded lists.
    void Listen() {
        EventCenter::AddListener(EventType::UnlockCompany, CallBack(this, &ProfitItemTest::OnUnlock));
        EventCenter::AddListener(EventType::TaskCompanyLevelUp, CallBack(this, &ProfitItemTest::OnLevelUp));
        EventCenter::AddListener(EventType::UpLv, CallBack(this, &ProfitItemTest::OnUpLv));
    }
    // Names of the analytics events since the last call.
    static std::vector<std::string> Events() {
        // Taking the events empties the whole log; entries of other types are dropped along with
        // the tracked ones, not kept for a later call.
        std::vector<std::string> names;
        for (const nlohmann::json& e : Analytics::TakeEvents())
            if (e.value("type", "") == "track") names.push_back(e.value("name", ""));
        return names;
    }
    // Company `id` bought at `lv` with the price of its last level `cost`, before the screen is built.
    static void Own(int id, int lv, const Big& cost) {
        // For example, Own(0, 3, {100, 0}) saves level 3 and a last price of 100 for company 0. A
        // row that already exists is not told about the change.
        LocalData::SetInt(fmt::format("profitItemLv_{}", id), lv);
        LocalData::SetFloatArray(fmt::format("profitItemUpLvCost_{}", id), cost);
    }
    // Clicks through the cycle until the wanted mode comes up, at most three clicks: from One to
    // Max it passes Ten and Next. The loop relies on each click moving the mode on.
    void SetMode(GamePanel& game, UpLvType mode) {
        while (game.upLvType != mode) game.upLvTypeBtn->Click();
    }

    int unlocks = 0;
    std::vector<std::pair<int, int>> levelUps;
    std::vector<std::pair<int, int>> upLvs;
};

TEST_F(ProfitItemTest, BuyingACompanyFromItsCover) {
    GamePanel& game = Build();
    Listen();
    ProfitItem& first = *game.profitList[0];
    const ItemLv& rec = first.itemLv;
    ASSERT_NE(first.lockItem, nullptr);
    EXPECT_EQ(first.curUpLvPrice, rec.unlock);
    EXPECT_EQ(first.lockItem->priceText->text(), BigNum::Show(rec.unlock));

    game.SetGold(Big{25, 0});
    // Clears the log so that the list checked below holds only the events of this purchase.
    Analytics::TakeEvents();
    first.lockItem->btn->Click();
    EXPECT_EQ(first.CurLv(), 1);
    EXPECT_TRUE(first.isOpen);
    EXPECT_EQ(first.LevelCost(), rec.unlock);
    EXPECT_EQ(game.Gold(), BigNum::Subtract(Big{25, 0}, rec.unlock));  // exactly the price
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(upLvs, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(levelUps, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"CompanyUnlock", "CompanyUpLv_One"}));
    // The next single level costs unlock x r.
    EXPECT_NEAR(Value(first.curUpLvPrice), Value(rec.unlock) * rec.levelUp, 1e-4);
    // The cover is only marked for destruction by the click and leaves the tree when the frame is
    // flushed. A zero step does that without advancing any timer.
    Frame(0.0f);
    EXPECT_EQ(first.transform->Find("profitItemLock(Clone)"), nullptr);
}

TEST_F(ProfitItemTest, ShortGoldGreysTheButtonsAndTapsDoNothing) {
    Own(0, 3, Big{100, 0});
    GamePanel& game = Build();
    ProfitItem& first = *game.profitList[0];
    ProfitItem& second = *game.profitList[1];
    game.SetGold(Big{50, 0});
    EventCenter::Broadcast(EventType::UpdateGold, game.Gold());
    EXPECT_TRUE(first.IsGrey());
    EXPECT_TRUE(second.lockItem->IsGrey());

    first.upLvBtn->Click();
    second.lockItem->btn->Click();
    EXPECT_EQ(first.CurLv(), 3);
    EXPECT_EQ(second.CurLv(), 0);
    EXPECT_EQ(game.Gold(), (Big{50, 0}));

    // A cover that says "too dear" never makes the tap refuse when the gold is there.
    game.SetGold(Big{60, 0});
    first.grey->SetActive(false);
    first.upLvBtn->Click();
    EXPECT_EQ(first.CurLv(), 3);
    EXPECT_EQ(game.Gold(), (Big{60, 0}));
    EXPECT_TRUE(first.IsGrey()) << "the refused tap puts the cover back";
}

// Gold changes far more often than it is broadcast (at most every 0.2 s): the covers follow the
// balance as it changes, and a tap is judged on the balance at the moment of the tap, never on a
// cover left over from the last broadcast.
TEST_F(ProfitItemTest, CoversFollowTheGoldAndTapsAreJudgedOnTheBalance) {
    Own(0, 3, Big{100, 0});
    GamePanel& game = Build();
    ProfitItem& first = *game.profitList[0];
    ProfitItem& second = *game.profitList[1];
    const engine::Color white{1, 1, 1, 1};  // the templates' price colour
    game.SetGold(Big{50, 0});
    ASSERT_TRUE(first.IsGrey());
    ASSERT_TRUE(second.lockItem->IsGrey());
    // Prices the player cannot afford stay readable: dimmed, not white on grey.
    EXPECT_NE(first.priceText->color, white);
    EXPECT_NE(second.lockItem->priceText->color, white);

    // Enough gold arrives between broadcasts: the buttons show affordable at once.
    const Big price = first.curUpLvPrice;
    const Big unlock = second.lockItem->price;
    game.SetGold(BigNum::Add(price, unlock));
    EXPECT_FALSE(first.IsGrey());
    EXPECT_FALSE(second.lockItem->IsGrey());
    EXPECT_EQ(first.priceText->color, white);
    Frame(0.001f);  // and the frame (production, no broadcast due yet) leaves them so
    EXPECT_FALSE(first.IsGrey());

    // Spent elsewhere, again without a broadcast: grey again at once.
    game.SetGold(Big{1, 0});
    EXPECT_TRUE(first.IsGrey());
    EXPECT_TRUE(second.lockItem->IsGrey());

    // Whatever a cover shows, a tap with the gold there buys.
    game.SetGold(BigNum::Add(price, unlock));
    first.grey->SetActive(true);
    first.upLvBtn->Click();
    EXPECT_EQ(first.CurLv(), 4);
    game.SetGold(unlock);
    second.lockItem->grey->SetActive(true);
    second.lockItem->btn->Click();
    EXPECT_EQ(second.CurLv(), 1);
}

// Level 3 and a last price of 100 are the common start. One, Ten and Next get a fortune of 10^60,
// so their level counts depend on the mode alone; Max gets 5000 and then 50, so its count depends
// on the gold.
TEST_F(ProfitItemTest, EachUpgradeModeBuysItsLevelsForTheirPrice) {
    const Big cost{100, 0};
    const Big rich{1, 20};
    struct Case {
        UpLvType mode;
        Big gold;
        int levels;  // 0: what MaxLerpLv says
    };
    const int ten = Model::instance->GetGlobal("upgradeType").AsInt();
    const std::vector<Case> cases = {
        {UpLvType::One, rich, 1},      {UpLvType::Ten, rich, ten},
        {UpLvType::Next, rich, -1},                                     // -1: up to the next target
        {UpLvType::Max, Big{5, 1}, 0}, {UpLvType::Max, Big{50, 0}, 1},  // below one level: one level, grey
    };
    for (const Case& c : cases) {
        // Saved again for each case, because the previous one may have bought levels and raised
        // the price.
        Own(0, 3, cost);
        GamePanel& game = Build();
        ProfitItem& row = *game.profitList[0];
        game.SetGold(c.gold);
        EventCenter::Broadcast(EventType::UpdateGold, game.Gold());
        SetMode(game, c.mode);
        const float r = row.itemLv.levelUp;
        int expected = c.levels;
        // Resolves the two markers: -1 becomes the distance from level 3 to the row's next target,
        // and 0 asks ProfitMath how many levels the gold covers. The second Max case is given as 1
        // directly, since a row never offers zero levels.
        if (expected == -1) expected = row.targetLv - 3;
        if (expected == 0) expected = ProfitMath::MaxLerpLv(true, c.gold, cost, r);
        ASSERT_GE(expected, 1);
        EXPECT_EQ(row.lerpLv, expected) << UpLvTypeName(c.mode);
        EXPECT_EQ(row.stepText->text(), fmt::format("x{}", expected));
        const Big price = ProfitMath::UpLvPrice(3, row.itemLv.unlock, cost, r, expected);
        EXPECT_EQ(row.curUpLvPrice, price);
        EXPECT_EQ(row.priceText->text(), BigNum::Show(price));

        const bool affordable = BigNum::CompareTo(c.gold, price) >= 0;
        EXPECT_EQ(row.IsGrey(), !affordable) << UpLvTypeName(c.mode);
        // The click is made in the unaffordable case too, where level and gold must both stay as
        // they were.
        row.upLvBtn->Click();
        if (affordable) {
            EXPECT_EQ(row.CurLv(), 3 + expected) << UpLvTypeName(c.mode);
            EXPECT_EQ(game.Gold(), BigNum::Subtract(c.gold, price)) << UpLvTypeName(c.mode);
            // The saved level cost moves on by as many levels as were bought, so the next price
            // starts from the last of them.
            EXPECT_EQ(row.LevelCost(), ProfitMath::NextLevelCost(cost, row.itemLv.unlock, r, expected));
        } else {
            EXPECT_EQ(row.CurLv(), 3);
            EXPECT_EQ(game.Gold(), c.gold);
        }
        panel->Destroy();
        panel.reset();
        root->Child(0)->Destroy();
        engine::Node::FlushDestroyed();
    }
}

TEST_F(ProfitItemTest, NextModeWithEveryTargetDoneBuysOneLevel) {
    const auto& ladder = Model::instance->targetDic.at(0);
    // Marks each target of company 0 as done before the row is built. With none left targetLv is
    // 0, and the distance from level 900 would be negative, so Next falls back to one level.
    for (size_t i = 0; i < ladder.size(); ++i) LocalData::SetBool(fmt::format("target_0_{}", i), true);
    Own(0, 900, Big{1, 5});
    GamePanel& game = Build();
    ProfitItem& row = *game.profitList[0];
    EXPECT_EQ(row.targetLv, 0);
    EXPECT_EQ(row.lvBar->fillAmount, 1.0f);  // no target left: the bar is full
    SetMode(game, UpLvType::Next);
    EXPECT_EQ(row.lerpLv, 1);
}

TEST_F(ProfitItemTest, LevelBarRunsBetweenTargets) {
    const auto& ladder = Model::instance->targetDic.at(0);
    ASSERT_GE(ladder.size(), 2u);
    const int first = ladder[0][0];
    const int second = ladder[1][0];
    Own(0, first / 2, Big{10, 0});
    GamePanel& game = Build();
    ProfitItem& row = *game.profitList[0];
    EXPECT_EQ(row.targetLv, first);
    EXPECT_EQ(row.lastTargetLv, 0);
    // With a first target of 25, say, the integer half is level 12 and the bar shows 12 / 25 =
    // 0.48.
    EXPECT_FLOAT_EQ(row.lvBar->fillAmount, static_cast<float>(first / 2) / first);
    EXPECT_EQ(row.lvText->text(), fmt::format("等级:{}", first / 2));
    // Target 0 done: the bar runs from its level to the next target's.
    LocalData::SetBool("target_0_0", true);
    // The target is marked done before the level is set, because setting the level makes the row
    // look up its targets again. With targets at 25 and 50, level 26 gives (26 - 25) / (50 - 25) =
    // 0.04.
    row.SetCurLv(first + 1);
    EXPECT_EQ(row.targetLv, second);
    EXPECT_EQ(row.lastTargetLv, first);
    EXPECT_FLOAT_EQ(row.lvBar->fillAmount, 1.0f / (second - first));
}

// The target is never marked done here, so targetLv stays the same at and past it. With a target
// of 25, level 25 shows an empty bar, and level 28 would give 28 / 25 = 1.12 but is held at 1.
TEST_F(ProfitItemTest, LevelBarEmptyOnlyWhenExactlyAtTheTarget) {
    const auto& ladder = Model::instance->targetDic.at(0);
    ASSERT_GE(ladder.size(), 1u);
    const int first = ladder[0][0];
    Own(0, first, Big{10, 0});
    GamePanel& game = Build();
    ProfitItem& row = *game.profitList[0];
    EXPECT_EQ(row.targetLv, first);
    EXPECT_EQ(row.lvBar->fillAmount, 0.0f);  // exactly full: the next target starts empty
    // Past a target nobody has completed yet the bar cannot hold more than full.
    row.SetCurLv(first + 3);
    EXPECT_EQ(row.targetLv, first);
    EXPECT_EQ(row.lvBar->fillAmount, 1.0f);
}

TEST_F(ProfitItemTest, ProductionPaysEveryCycle) {
    Own(1, 2, Big{200, 0});
    GamePanel& game = Build();
    ProfitItem& row = *game.profitList[1];
    const float cycle = row.CurProductTime();
    // The cycle has to exceed a second so that the clock is shown and the half-second frame below
    // cannot finish it.
    ASSERT_GT(cycle, 1.0f);
    const Big perCycle = row.CurProduct();
    const Big start = game.Gold();

    Frame(1.0f / 60);  // a bought company pays at once in its first frame
    EXPECT_EQ(game.Gold(), BigNum::Add(start, perCycle));
    // The frame that pays sets the timer to a full cycle without taking its own 1/60 s off.
    EXPECT_FLOAT_EQ(row.timer, cycle);
    Frame(0.5f);
    EXPECT_NEAR(row.outputFills[0]->fillAmount, 0.5f / cycle, 1e-4);
    EXPECT_EQ(row.timeText->text(), ProfitMath::CycleClock(cycle - 0.5f));
    // Frames until the timer runs out, then one payout in the following frame.
    int frames = 0;
    // The frame that brings the timer to zero does not pay; the next one does. The limit of 1000
    // frames, 100 s of game time, ends the loop if the timer never runs out.
    while (row.timer > 0.0f && frames < 1000) {
        Frame(0.1f);
        ++frames;
    }
    EXPECT_EQ(game.Gold(), BigNum::Add(start, perCycle));
    Frame(0.1f);
    EXPECT_EQ(game.Gold(), BigNum::Add(BigNum::Add(start, perCycle), perCycle));
    EXPECT_FLOAT_EQ(row.timer, cycle);  // a new cycle at full length
}

// With cycles this short a moving fill would only flicker, so the row shows income per second, a
// full bar and sliding stripes. The overlay is not there after Build; it appears with the first
// frame.
TEST_F(ProfitItemTest, FastCompanyShowsARateAndTheFullOverlay) {
    Own(0, 10, Big{50, 0});
    LocalData::SetFloat("profitItemExtraProductAccel_0", 10.0f);  // 0.1 s cycles
    GamePanel& game = Build();
    ProfitItem& row = *game.profitList[0];
    EXPECT_EQ(row.outputText->text(), BigNum::Show(row.IncomePerSec()) + "/s");
    EXPECT_FALSE(row.full->ActiveSelf());
    Frame(1.0f / 60);
    EXPECT_TRUE(row.full->ActiveSelf());
    EXPECT_EQ(row.outputFills[0]->fillAmount, 1.0f);
    const float x0 = row.stripe1->rect.anchoredPosition.x;
    for (int i = 0; i < 30; ++i) Frame(1.0f / 60);
    EXPECT_NE(row.stripe1->rect.anchoredPosition.x, x0);  // the stripes slide
    EXPECT_EQ(row.outputFills[0]->fillAmount, 1.0f);
    EXPECT_TRUE(row.timeText->text().empty());  // cycles of a second or less show no clock
}

TEST_F(ProfitItemTest, CompanyBoughtAfterAnotherSharesItsCycle) {
    Own(1, 3, Big{200, 0});
    GamePanel& game = Build();
    game.SetGold(Big{1, 9});
    EventCenter::Broadcast(EventType::UpdateGold, game.Gold());
    // The first frame pays company 1 and starts its cycle, and the next one moves 0.7 s into it. A
    // company bought now takes over the time remaining, so both finish together, while
    // noteTotalTime keeps its own full cycle length.
    Frame(1.0f / 60);
    Frame(0.7f);
    ProfitItem& third = *game.profitList[2];
    third.lockItem->btn->Click();
    EXPECT_FLOAT_EQ(third.timer, game.profitList[1]->timer);
    EXPECT_FLOAT_EQ(third.noteTotalTime, third.CurProductTime());
}

TEST_F(ProfitItemTest, InvestmentDiscountKeepsThePriceAtLeastOne) {
    Own(0, 5, Big{100, 0});
    GamePanel& game = Build();
    ProfitItem& row = *game.profitList[0];
    // The discounts add up: 100 x 0.9 is 90, saving 10. Then 90 x 0.001 is 0.09, which is raised
    // to 1 and saves another 89, so the total is 99.
    row.OnSale(0.9f);
    EXPECT_EQ(row.LevelCost(), (Big{90, 0}));
    EXPECT_EQ(row.InvestDiscount(), (Big{10, 0}));
    row.OnSale(0.001f);
    EXPECT_EQ(row.LevelCost(), (Big{1, 0}));
    EXPECT_EQ(row.InvestDiscount(), (Big{99, 0}));
    EXPECT_EQ(row.priceText->text(),
              BigNum::Show(ProfitMath::UpLvPrice(5, row.itemLv.unlock, Big{1, 0}, row.itemLv.levelUp, 1)));
    // A company not bought yet keeps its unlock price and its first purchase sets the level cost.
    ProfitItem& locked = *game.profitList[4];
    // Nothing has been paid for this company, so its level cost is zero and the sale has nothing
    // to reduce. Twice the unlock price is then more than enough to buy it.
    locked.OnSale(0.5f);
    EXPECT_EQ(locked.LevelCost(), (Big{0, 0}));
    game.SetGold(BigNum::Multiply(locked.itemLv.unlock, 2.0f));
    EventCenter::Broadcast(EventType::UpdateGold, game.Gold());
    locked.lockItem->btn->Click();
    EXPECT_EQ(locked.LevelCost(), locked.itemLv.unlock);
}

TEST_F(ProfitItemTest, TemporaryFactorPicksTheBarFill) {
    Own(2, 1, Big{5, 1});
    GamePanel& game = Build();
    ProfitItem& row = *game.profitList[2];
    const Big base = row.CurProduct();
    struct Case {
        Big factor;
        int fill;
    };
    // Each factor replaces the one before: after 2, a factor of 20 gives base x 20, not base x 40.
    // The last case returns to 1 and to the normal fill, and the fills not in use must be empty
    // each time.
    for (const Case& c : std::vector<Case>{{{2, 0}, 1}, {{20, 0}, 2}, {{1, 0}, 0}}) {
        row.SetTempProduct(c.factor);
        for (int i = 0; i < 3; ++i) {
            if (i != c.fill) { EXPECT_EQ(row.outputFills[i]->fillAmount, 0.0f) << i; }
        }
        EXPECT_EQ(row.CurProduct(), BigNum::Multiply(base, c.factor));
        EXPECT_EQ(row.outputText->text(), BigNum::Show(row.CurProduct()));
    }
}

TEST_F(ProfitItemTest, AccelCutsTheRunningCycle) {
    Own(3, 1, Big{1, 2});
    GamePanel& game = Build();
    ProfitItem& row = *game.profitList[3];
    Frame(1.0f / 60);
    const float before = row.timer;
    // The cut is a share of the full cycle, not of the time remaining: with a 12 s cycle and 12 s
    // left, Accel(4) takes off 3 s and leaves 9.
    row.Accel(4.0f);
    EXPECT_FLOAT_EQ(row.timer, before - row.noteTotalTime / 4.0f);
}

// Builds the screen with a few companies bought and saves a picture for a look by eye
// (TYCOON_SHOT=path); checks that the screen draws at all.
TEST_F(ProfitItemTest, MainScreenRenders) {
    Own(0, 26, Big{30, 0});
    Own(1, 12, Big{400, 0});
    LocalData::SetString("playerName", "小王");
    LocalData::SetInt("money", 1234);
    GamePanel& game = Build();
    game.SetGold(Big{123.456f, 2});
    game.profitList[1]->SetTempProduct(Big{2, 0});
    for (int i = 0; i < 40; ++i) Frame(1.0f / 60);
    // Updates the grey states to the current gold before the picture is taken.
    EventCenter::Broadcast(EventType::UpdateGold, game.Gold());
    auto renderer = engine::Renderer::Offscreen();
    ASSERT_NE(renderer, nullptr);
    renderer->Draw(root.get());
    const char* shot = std::getenv("TYCOON_SHOT");
    // getenv returns null when the variable is not set, and the picture then goes to the test's
    // temporary folder.
    const std::string path = shot != nullptr ? shot : ::testing::TempDir() + "economy_main.png";
    std::string why;
    EXPECT_TRUE(renderer->Screenshot(path, &why)) << why;
    // These limits only show that a fair number of sprites and texts were drawn; they do not judge
    // the layout.
    EXPECT_GT(renderer->SpritesRasterised(), 10);
    EXPECT_GT(renderer->TextsRasterised(), 10);
}

}  // namespace
