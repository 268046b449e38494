/*
 * Checks the rules behind rewards apart from the windows that show them: which random rewards can
 * be drawn, how an offer is paid, and how a pair of red envelopes is opened. A draw is decided by
 * the record table and a callback that gives each company's level. Offers and envelopes carry a
 * serial number, so a video that ends late can be matched to the offer it was started for. Taking
 * something empties it, and a second attempt gets an empty optional.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "activities/RewardRules.h"

namespace {

RandomReward Rec(int id, int type, int compId, int parm) {
    RandomReward r;
    r.id = id;
    r.type = type;
    r.compId = compId;
    r.parm = parm;
    return r;
}

// Type 1 gives parm levels to company compId, and type 2 gives parm seconds of income. The lowest
// and highest ids are left out of the draw.
TEST(RandomRewardDraw, LevelRewardsReachEveryOpenCompanyAndNoLockedOne) {
    std::map<int, RandomReward> records;
    records[0] = Rec(0, 2, 0, 60);
    // Record 1 + c belongs to company c, so companies 0 to 6 are ids 1 to 7, and the locked ones
    // are ids 8 to 10.
    for (int c = 0; c < 10; ++c) records[1 + c] = Rec(1 + c, 1, c, 5);
    records[11] = Rec(11, 2, 0, 120);
    records[12] = Rec(12, 2, 0, 60);  // the last: never drawn
    // Companies 0..6 open, 7..9 locked.
    const auto level = [](int c) { return c <= 6 ? 10 : 0; };
    const std::vector<int> ids = rewards::DrawableRandomRewards(records, level);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 11}));
    // Every company open: every level reward can come, the first and last records never.
    const std::vector<int> all = rewards::DrawableRandomRewards(records, [](int) { return 1; });
    // Thirteen records less the first and the last leave eleven.
    EXPECT_EQ(all.size(), 11u);
    EXPECT_EQ(all.front(), 1);
    EXPECT_EQ(all.back(), 11);
}

TEST(RandomRewardDraw, RecordsThatCannotPayAreLeftOut) {
    std::map<int, RandomReward> records;
    records[0] = Rec(0, 2, 0, 60);
    records[1] = Rec(1, 1, 42, 5);  // no such company
    records[2] = Rec(2, 2, 0, 0);   // no seconds of income
    records[3] = Rec(3, 7, 0, 5);   // unknown kind
    records[4] = Rec(4, 1, 0, 0);   // no levels
    records[5] = Rec(5, 2, 0, 60);
    // Record 6 is here to be the last one, which is never drawn. Without it, record 5 would hold
    // that place and nothing would be left.
    records[6] = Rec(6, 2, 0, 60);
    // Any id outside 0 to 9 gets level 0, so a reward for company 42 is dropped just like one for
    // a locked company.
    const auto level = [](int c) { return c >= 0 && c < 10 ? 3 : 0; };
    EXPECT_EQ(rewards::DrawableRandomRewards(records, level), (std::vector<int>{5}));
    records.erase(5);
    records.erase(6);
    records.erase(4);
    records.erase(3);
    // Records 0, 1 and 2 remain: the first, one without a company, and the last. An empty list is
    // a valid answer that callers must expect.
    EXPECT_TRUE(rewards::DrawableRandomRewards(records, level).empty());
}

TEST(RewardOffer, PaysOnceAndAVideoOfAnEarlierOfferPaysNothing) {
    rewards::Offer<rewards::Amount> offer;
    EXPECT_FALSE(offer.Take().has_value());
    offer.Set(rewards::Amount::Bricks(4));
    // The serial is remembered when the video starts and handed back when it ends.
    const int first = offer.Serial();
    ASSERT_TRUE(offer.Open());
    offer.Clear();  // closed by its close button
    EXPECT_FALSE(offer.TakeIf(first).has_value());
    offer.Set(rewards::Amount::Money(20));
    // The new offer has another serial, so the old video neither gets paid nor uses up the new
    // offer.
    EXPECT_FALSE(offer.TakeIf(first).has_value());  // the earlier video reports late
    EXPECT_TRUE(offer.Open());
    const auto paid = offer.TakeIf(offer.Serial());
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(paid->currency, rewards::Currency::money);
    EXPECT_EQ(paid->count, 20);
    EXPECT_FALSE(offer.TakeIf(offer.Serial()).has_value());  // a second report pays nothing
}

// Zero and negative counts are both empty, and so is gold with a zero mantissa.
TEST(RewardOffer, AmountsKnowWhenTheyAreEmpty) {
    EXPECT_TRUE(rewards::Amount::Money(0).Empty());
    EXPECT_TRUE(rewards::Amount::Bricks(-2).Empty());
    EXPECT_FALSE(rewards::Amount::Bricks(1).Empty());
    EXPECT_TRUE(rewards::Amount::Gold(Big{0, 0}).Empty());
    EXPECT_FALSE(rewards::Amount::Gold(Big{1.5f, 3}).Empty());
}

TEST(RedEnvelopes, EachOpensOnceAndTheVideoOneHoldsTenTimes) {
    rewards::RedEnvelopes e;
    EXPECT_FALSE(e.OpenFree().has_value());  // nothing prepared
    e.Prepare(Big{25, 1});
    EXPECT_TRUE(e.canReceive_1());
    EXPECT_TRUE(e.canReceive_10());
    // The video envelope is opened first to show that the two do not depend on each other's order.
    const auto video = e.OpenVideo();
    ASSERT_TRUE(video.has_value());
    // 25 * 10 = 250 stays below 1000, so the exponent remains 1.
    EXPECT_FLOAT_EQ((*video)[0], 250.0f);
    EXPECT_FLOAT_EQ((*video)[1], 1.0f);
    EXPECT_FALSE(e.OpenVideo().has_value());
    EXPECT_FALSE(e.BothOpen());
    const auto gift = e.OpenFree();
    ASSERT_TRUE(gift.has_value());
    EXPECT_FLOAT_EQ((*gift)[0], 25.0f);
    EXPECT_TRUE(e.BothOpen());
    EXPECT_FALSE(e.OpenFree().has_value());

    // Closed with both shut: both are lost, and the video started before pays nothing.
    e.Prepare(Big{1, 1});
    const int serial = e.Serial();
    e.Discard();
    // The serial changes on discarding, so a video that is still running no longer matches.
    EXPECT_NE(e.Serial(), serial);
    EXPECT_FALSE(e.OpenVideo().has_value());
    EXPECT_FALSE(e.OpenFree().has_value());
}

}  // namespace
