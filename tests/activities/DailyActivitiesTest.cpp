/*
 * Checks the daily express boxes and the full-time hires against cleared preferences and a fixed
 * clock. A test acts on one object, then loads a second one from the same saved values to see what
 * survives a restart or a change of day. The check of which companies an article reaches needs
 * neither save nor model, so it runs without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "activities/DailyKeys.h"
#include "activities/ExpressDeliveries.h"
#include "activities/Hires.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Random.h"

using engine::DeviceClock;
namespace k = ActivityDailyKeys;

namespace {

class DailyActivities : public ::testing::Test {
protected:
    // The save, clock, seed and language are settled before the Model is built, so its
    // construction already sees them.
    void SetUp() override {
        engine::PrefStore::DeleteAll();
        SetDay(4);
        engine::Random::Seed(5);
        Model::SetLanguageOverride("Chinese");
        root = std::make_unique<engine::Node>("root");
        model = std::make_unique<Model>(root.get());
    }
    // The model goes before the node it was given, and the preferences are wiped after both, so
    // nothing saved on the way out reaches the next test.
    void TearDown() override {
        model.reset();
        root.reset();
        engine::PrefStore::DeleteAll();
        DeviceClock::Unfix();
        Model::SetLanguageOverride("");
    }
    static void SetDay(int day) { DeviceClock::Fix(DeviceClock::FromLocal({2027, 1, day, 10, 0, 0})); }
    std::unique_ptr<engine::Node> root;
    std::unique_ptr<Model> model;
};

TEST_F(DailyActivities, FourBoxesADayCountedInTheCollection) {
    ExpressDeliveries e(model->expressDic);
    e.Load();
    EXPECT_EQ(e.Rows() * 3, e.Articles()) << "every article has a row";
    int total = 0;
    for (int box = 0; box < 4; ++box) {
        // The first three boxes can be opened by video and the fourth is the free one, so the two
        // answers swap at box 3.
        EXPECT_EQ(e.CanOpenByVideo(), box < 3);
        EXPECT_EQ(e.FreeBoxDue(), box == 3);
        const auto id = e.OpenBox();
        ASSERT_TRUE(id);
        EXPECT_TRUE(*id >= 1 && *id <= e.Articles());
    }
    EXPECT_FALSE(e.OpenBox());
    // Which articles come out is random, so the test checks the sum of the counts rather than
    // single ones.
    for (int id = 1; id <= e.Articles(); ++id) total += e.Received(id);
    EXPECT_EQ(total, 4);
    const std::vector<int> saved = LocalData::GetIntArray(k::expressDataArray);
    ASSERT_EQ(static_cast<int>(saved.size()), e.Articles());
    // Article ids start at 1 and the saved array at 0, hence id - 1.
    for (int id = 1; id <= e.Articles(); ++id) EXPECT_EQ(saved[id - 1], e.Received(id));
    EXPECT_EQ(LocalData::GetInt(k::openExpressCount), 4);

    SetDay(2);  // clock moved back: no new boxes
    ExpressDeliveries back(model->expressDic);
    back.Load();
    EXPECT_EQ(back.Opened(), 4);
    SetDay(20);  // far ahead: one new day of boxes, the collection kept
    ExpressDeliveries later(model->expressDic);
    later.Load();
    EXPECT_EQ(later.Opened(), 0);
    for (int id = 1; id <= later.Articles(); ++id) EXPECT_EQ(later.Received(id), saved[id - 1]);
}

TEST_F(DailyActivities, SavedCollectionIsCheckedWhenRead) {
    LocalData::SetIntArray(k::expressDataArray, {3, -7});  // too short, a negative count
    LocalData::SetInt(k::openExpressCount, 9);
    // The same day as the fixed clock. With an earlier day the count would start again at 0, and
    // the cut from 9 to 4 would not be seen.
    LocalData::SetString(k::expressDay, "2027/1/4");
    ExpressDeliveries e(model->expressDic);
    e.Load();
    EXPECT_EQ(e.Received(1), 3);
    EXPECT_EQ(e.Received(2), 0);
    EXPECT_EQ(e.Received(e.Articles()), 0);
    EXPECT_EQ(e.Opened(), 4);
    EXPECT_FALSE(e.OpenBox());
}

// A comp of 10 stands for every company there is, whatever their number; any other value names one
// company counted from 0, and gives no target when that company does not exist, as 7 among 5.
TEST(ExpressTargets, OneCompanyOrAll) {
    Express one;
    one.comp = 3;
    Express all;
    all.comp = 10;
    EXPECT_EQ(ExpressDeliveries::Targets(one, 10), (std::vector<int>{3}));
    EXPECT_EQ(ExpressDeliveries::Targets(all, 4), (std::vector<int>{0, 1, 2, 3}));
    one.comp = 7;
    EXPECT_TRUE(ExpressDeliveries::Targets(one, 5).empty());
}

TEST_F(DailyActivities, FullTimeHiresAddPeopleAndFactors) {
    Hires h;
    h.Load();
    h.ChangeData(5, 2);
    h.ChangeData(10, 3);
    EXPECT_EQ(h.People(), 15);
    EXPECT_EQ(h.Buff(), 5);
    // Only the factor is damaged: it reads as 0 while the 15 people stay, and the next hire counts
    // up from 0 to 2, not from -4.
    LocalData::SetInt(k::recruitmentBuff, -4);
    Hires reread;
    reread.Load();
    EXPECT_EQ(reread.People(), 15);
    EXPECT_EQ(reread.Buff(), 0);
    reread.ChangeData(5, 2);
    EXPECT_EQ(reread.Buff(), 2);
}

}  // namespace
