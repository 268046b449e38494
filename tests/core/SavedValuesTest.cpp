/*
 * Checks that numbers read back from the local save are usable whatever was stored, and that
 * counters stop at the int limits. A test writes a raw value through LocalData, reads it through
 * SavedValues with a fallback and a range, and then looks at both the result and what the store
 * holds afterwards. The fixture gathers log lines, so the tests can tell a silent read from a
 * repaired one. The preference store and the log sink are shared by the whole process, so both are
 * reset around each fixture test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/LocalData.h"
#include "core/SavedValues.h"
#include "engine/Log.h"
#include "engine/prefs/PrefStore.h"

namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class SavedValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PrefStore::Close();
        // The sink captures this fixture, so TearDown has to remove it before the object is
        // destroyed; a later log line would otherwise write into a dead vector.
        engine::Log::SetSink([this](const std::string&, const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        engine::PrefStore::Close();
    }
    std::vector<std::string> logged;
};

}  // namespace

TEST_F(SavedValuesTest, IntsOutsideTheirRangeGiveTheFirstRunValueAndAreRepaired) {
    // The fallback 1 differs from both bounds, which tells replacing from clamping: 101 must give
    // 1, not 100. Both bounds themselves are accepted.
    struct Case {
        int stored;
        int expected;
    } cases[] = {{5, 5}, {0, 0}, {100, 100}, {-1, 1}, {101, 1}, {INT_MIN, 1}, {INT_MAX, 1}};
    for (const Case& c : cases) {
        // Cleared for each row, so the count below is for this read alone: none for a good value,
        // one for a repair.
        logged.clear();
        LocalData::SetInt("lv", c.stored);
        EXPECT_EQ(SavedValues::ReadSavedInt("lv", 1, 0, 100), c.expected) << c.stored;
        EXPECT_EQ(LocalData::GetInt("lv"), c.expected) << "written back";
        EXPECT_EQ(logged.size(), c.stored == c.expected ? 0u : 1u) << c.stored;
    }
    LocalData::DeleteKey("lv");
    EXPECT_EQ(SavedValues::ReadSavedInt("lv", 1, 0, 100), 1);
    EXPECT_FALSE(LocalData::HasKey("lv")) << "a missing entry is not written";
}

TEST_F(SavedValuesTest, FloatsOutsideTheirRangeOrNotNumbersGiveTheFirstRunValue) {
    // NaN compares false with everything, so a check of the form f < min || f > max would let it
    // through. 86401 is one past the upper bound of 86400.
    const float bad[] = {kNan, kInf, -kInf, -1.0f, 1e38f, -1e38f, 86401.0f};
    for (const float f : bad) {
        LocalData::SetFloat("t", f);
        EXPECT_EQ(SavedValues::ReadSavedFloat("t", 0.0f, 0.0f, 86400.0f), 0.0f) << f;
        EXPECT_EQ(LocalData::GetFloat("t"), 0.0f);
    }
    LocalData::SetFloat("t", 12.5f);
    EXPECT_EQ(SavedValues::ReadSavedFloat("t", 0.0f, 0.0f, 86400.0f), 12.5f);
    // The log is not cleared in this test, so the total shows one line per bad value and none for
    // the valid 12.5.
    EXPECT_EQ(logged.size(), std::size(bad));
}

TEST_F(SavedValuesTest, BigNumbersMustBeFiniteWholeExponentAndNotNegative) {
    // A big number is an amount and a power of 1000, so {2500, 1} and {2.5, 2} are the same
    // 2,500,000. Exponent 5000 is kept while 1e9 is refused, although both are whole and finite,
    // so there is a ceiling in between.
    struct Case {
        std::vector<float> stored;
        Big expected;
    } cases[] = {
        {{1.5f, 3}, {1.5f, 3}},
        {{2500.0f, 1}, {2.5f, 2}},  // normalised
        {{0, 0}, {0, 0}},
        {{1, 5000}, {1, 5000}},     // past the last unit mark is still an amount
        {{kNan, 1}, {7, 0}},
        {{1, kNan}, {7, 0}},
        {{kInf, 0}, {7, 0}},
        {{1, 1e38f}, {7, 0}},
        {{1, -1e38f}, {7, 0}},
        {{1, 1e9f}, {7, 0}},
        {{1, -5}, {7, 0}},
        {{1, 2.5f}, {7, 0}},
        {{-1e38f, 0}, {7, 0}},
        {{-3, 2}, {7, 0}},
        {{1e20f, 0}, {7, 0}},
        {{1}, {7, 0}},              // too short to be a big number
    };
    for (const Case& c : cases) {
        LocalData::SetFloatArray("gold", c.stored);
        const Big read = SavedValues::ReadSavedBig("gold", {7, 0});
        EXPECT_EQ(read, c.expected) << c.stored[0];
        // Holds for the one-element row too, so after the read the stored array has the two parts
        // a later read needs.
        EXPECT_EQ(LocalData::GetFloatArray("gold").size(), 2u);
    }
    // The last argument allows a negative amount; the same {-3, 2} is refused in the table above,
    // where it is left out.
    LocalData::SetFloatArray("debt", std::vector<float>{-3, 2});
    EXPECT_EQ(SavedValues::ReadSavedBig("debt", {0, 0}, true), (Big{-3, 2}));
    EXPECT_EQ(SavedValues::ReadSavedBig("missing", {1, 0}), (Big{1, 0}));
}

TEST(SavedValuesCounters, SaturateInsteadOfWrapping) {
    EXPECT_EQ(SavedValues::SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SavedValues::SaturatingAdd(INT_MAX - 5, 10), INT_MAX);
    EXPECT_EQ(SavedValues::SaturatingAdd(INT_MIN, -1), INT_MIN);
    // The second operand is wider than int, and 5 + LLONG_MAX would overflow even a long long, so
    // the limit cannot be applied to a finished long long sum.
    EXPECT_EQ(SavedValues::SaturatingAdd(5, LLONG_MAX), INT_MAX);
    EXPECT_EQ(SavedValues::SaturatingAdd(5, LLONG_MIN), INT_MIN);
    EXPECT_EQ(SavedValues::SaturatingAdd(5, -3), 2);
}
