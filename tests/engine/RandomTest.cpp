/*
 * Checks a seeded static generator: that draws repeat for a seed, and that integer and float
 * ranges keep their bounds. The generator is shared state, so each test seeds it first and gets
 * the same draws on every run, which also keeps the statistical checks steady.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/time/Random.h"

using engine::Random;

TEST(Random, SameSeedGivesSameDraws) {
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            // Integers up to 999 are exact as floats, so mixing them in loses nothing when the
            // lists are compared.
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-5.0f, 5.0f));
            out.push_back(Random::Value());
        }
        return out;
    };
    Random::Seed(1234);
    const auto first = draw();
    Random::Seed(1234);
    EXPECT_EQ(draw(), first);
    Random::Seed(1235);
    EXPECT_NE(draw(), first);
}

TEST(Random, IntegerRangeExcludesMaxAndReachesEveryValue) {
    // The maximum is left out, so -3 to 4 gives the seven values -3 to 3.
    Random::Seed(7);
    std::map<int, int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        ++seen[v];
    }
    ASSERT_EQ(seen.size(), 7u);
    // Uniform: each of the 7 values near 20000 / 7 = 2857.
    for (const auto& [value, count] : seen) EXPECT_NEAR(count, 2857, 300) << value;
}

TEST(Random, IntegerRangeEdgeCases) {
    Random::Seed(3);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Random::Range(5, 6), 5);
        EXPECT_EQ(Random::Range(5, 5), 5);  // empty range
        // A reversed range gives its first argument, as an empty one does.
        EXPECT_EQ(Random::Range(9, 2), 9);
    }
    // The widest range must not overflow.
    bool negative = false, positive = false;
    // The width here is 4294967295, too large for a signed 32-bit int.
    for (int i = 0; i < 200; ++i) {
        const int v = Random::Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeStaysInsideBothBounds) {
    Random::Seed(11);
    // Each starts at the opposite end, so real draws replace both.
    float lo = 1.0f, hi = 0.0f;
    double sum = 0.0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
        const float r = Random::Range(0.3f, 0.6f);
        ASSERT_GE(r, 0.3f);
        ASSERT_LE(r, 0.6f);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_NEAR(sum / n, 0.5, 0.01);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}
