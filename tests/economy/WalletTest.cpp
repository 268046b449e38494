/*
 * Checks that gold, money, bricks and company state are changed, stored and announced together,
 * and that damaged stored values read as usable ones. The fixture class records the events it
 * hears as text lines in one list, so the order between different kinds of event is checked too.
 * Most tests act on the fixture's wallet or companies and then compare that list or the stored
 * values; the damage tests write bad values into LocalData first and read them back through the
 * getters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "core/SavedValues.h"
#include "economy/Companies.h"
#include "economy/EconomyEvents.h"
#include "economy/EconomyKeys.h"
#include "economy/ProfitMath.h"
#include "economy/Wallet.h"

namespace {

using economytest::EconomyFixture;

class WalletTest : public EconomyFixture {
public:
    void OnGold(const Big& gold) { heard.push_back("gold " + BigNum::Show(gold)); }
    void OnUpdateGold(const Big& gold) { heard.push_back("update " + BigNum::Show(gold)); }
    void OnMoney(int money) { heard.push_back("money " + std::to_string(money)); }
    void OnBrick(int brick) { heard.push_back("brick " + std::to_string(brick)); }
    void OnCompany(int id) { heard.push_back("company " + std::to_string(id)); }
    void OnLevel(int id, int lv) { heard.push_back("lv " + std::to_string(id) + "=" + std::to_string(lv)); }

protected:
    std::vector<std::string> heard;
    Subscriptions subs;
};

TEST_F(WalletTest, ANewSaveStartsWithAHundredGoldAndChangesAreSavedAndAnnounced) {
    EXPECT_EQ(wallet->Gold(), (Big{100, 0}));
    subs.Listen<Events::GoldChanged>(this, &WalletTest::OnGold);
    subs.Listen<Events::MoneyChanged>(this, &WalletTest::OnMoney);
    subs.Listen<Events::BrickChanged>(this, &WalletTest::OnBrick);

    wallet->AddGold(Big{50, 0});
    EXPECT_TRUE(wallet->SpendGold(Big{30, 0}));
    EXPECT_FALSE(wallet->SpendGold(Big{1, 3})) << "short: nothing taken";
    EXPECT_FALSE(wallet->SpendGold(Big{-5, 0})) << "a negative price is no price";
    wallet->AddMoney(12);
    EXPECT_TRUE(wallet->SpendMoney(2));
    EXPECT_FALSE(wallet->SpendMoney(-3));
    EXPECT_FALSE(wallet->SpendMoney(11));
    wallet->AddBrick(4);
    EXPECT_FALSE(wallet->SpendBrick(-1));
    EXPECT_TRUE(wallet->SpendBrick(4));

    // Six entries for six changes that went through; the five refused spends add none. Gold goes
    // 100 + 50 = 150, then 150 - 30 = 120.
    EXPECT_EQ(heard, (std::vector<std::string>{"gold 150", "gold 120", "money 12", "money 10", "brick 4", "brick 0"}));
    EXPECT_EQ(Stored(EconomyKeys::gold), (Big{120, 0}));
    // The total holds the starting 100 plus the 50 added; the 30 spent is not taken off it.
    EXPECT_EQ(Stored(EconomyKeys::totalGold), (Big{150, 0})) << "only rises count towards the total";
    EXPECT_EQ(LocalData::GetInt(EconomyKeys::money), 10);
    EXPECT_EQ(LocalData::GetInt(EconomyKeys::brick), 0);
}

TEST_F(WalletTest, UpdateGoldWaitsForTheNoticePeriodAndIsHeldWhileScrolling) {
    subs.Listen<Events::UpdateGold>(this, &WalletTest::OnUpdateGold);
    wallet->AddGold(Big{1, 0});
    EXPECT_TRUE(heard.empty()) << "not armed yet";
    // The first 0.6 of a period is thrown away by the hold, so the second alone is too short and
    // AddGold stays silent. The third brings the sum to 1.2, and the next AddGold announces 100 +
    // 3 = 103; the one after it, at 104, falls into a new period.
    wallet->Tick(Model::limitTime * 0.6f);
    wallet->HoldGoldNotice();  // the list scrolled: the period starts again
    wallet->Tick(Model::limitTime * 0.6f);
    wallet->AddGold(Big{1, 0});
    EXPECT_TRUE(heard.empty());
    wallet->Tick(Model::limitTime * 0.6f);
    wallet->AddGold(Big{1, 0});
    wallet->AddGold(Big{1, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"update 103"})) << "once per period";
}

TEST_F(WalletTest, DamagedSavedAmountsReadAsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<float> gold;
        int money;
        Big expectedGold;
        int expectedMoney;
    };
    // Gold needs two sound, non-negative parts or the whole amount reads as zero. Money is judged
    // apart from it, so it stays 7 beside a damaged gold array.
    for (const Case& c : {Case{"sound", {5, 3}, 7, Big{5, 3}, 7},
                          Case{"short array", {5}, 7, Big{0, 0}, 7},
                          Case{"not a number", {nan, 2}, 7, Big{0, 0}, 7},
                          Case{"negative", {-5, 2}, -7, Big{0, 0}, 0}}) {
        LocalData::SetFloatArray(EconomyKeys::gold, c.gold);
        LocalData::SetInt(EconomyKeys::money, c.money);
        Wallet fresh;
        EXPECT_EQ(fresh.Gold(), c.expectedGold) << c.what;
        EXPECT_EQ(fresh.Money(), c.expectedMoney) << c.what;
    }
}

TEST_F(WalletTest, CompaniesKeepTheirStateByIdAndAnnounceChanges) {
    subs.Listen<Events::CompanyChanged>(this, &WalletTest::OnCompany);
    subs.Listen<Events::UpLv>(this, &WalletTest::OnLevel);
    ASSERT_EQ(companies->Count(), static_cast<int>(Model::instance->itemLvDic.size()));
    companies->SetLevel(2, 5);
    companies->SetExtraProduct(2, Big{3, 0});
    companies->SetInvestProduct(2, Big{2, 0});
    companies->SetTempProduct(1, Big{2, 0});
    // A level change raises UpLv before CompanyChanged; the product setters raise CompanyChanged
    // alone, even for company 1, whose level was never set.
    EXPECT_EQ(heard, (std::vector<std::string>{"lv 2=5", "company 2", "company 2", "company 1"}));
    EXPECT_EQ(LocalData::GetInt(EconomyKeys::ProfitItemLv(2)), 5);
    EXPECT_EQ(companies->Level(2), 5);
    EXPECT_EQ(companies->Level(3), 0);
    const ItemLv& r = companies->Record(2);
    // Company 2 was given no temporary product, so that factor is 1; a 2 here would mean company
    // 1's value had leaked across.
    EXPECT_EQ(companies->CurProduct(2),
              ProfitMath::CurProduct(r.outputUp, 5, Big{3, 0}, Big{1, 0}, Big{2, 0}));
    EXPECT_EQ(companies->Income(10), BigNum::Multiply(companies->IncomePerSec(2), 10.0f))
        << "the only company bought";
    // Ids run from 0 to Count() - 1, so Count() itself is the first one refused.
    EXPECT_THROW(companies->Level(companies->Count()), std::out_of_range);
    EXPECT_THROW(companies->Level(-1), std::out_of_range);
}

TEST_F(WalletTest, DamagedCompanyStateReadsAsFirstRunValues) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    LocalData::SetInt(EconomyKeys::ProfitItemLv(0), -4);
    LocalData::SetFloatArray(EconomyKeys::ProfitItemExtraProduct(0), std::vector<float>{nan, 0});
    for (float accel : {0.0f, -2.0f, nan}) {
        LocalData::SetFloat(EconomyKeys::ProfitItemExtraProductAccel(0), accel);
        // Accelerations of zero, below zero and NaN read as the neutral 1, and the production time
        // has to stay finite with them.
        EXPECT_EQ(companies->ExtraProduceAccel(0), 1.0f) << accel;
        EXPECT_TRUE(std::isfinite(companies->CurProductTime(0))) << accel;
    }
    EXPECT_EQ(companies->Level(0), 0);
    EXPECT_EQ(companies->ExtraProduct(0), (Big{1, 0}));
    LocalData::DeleteKey(EconomyKeys::ProfitItemExtraProductAccel(0));
    EXPECT_EQ(companies->ExtraProduceAccel(0), 1.0f) << "missing";
}

}  // namespace
