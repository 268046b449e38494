/*
 * Writes values through LocalData and reads the raw entries back from PrefStore, or the other way
 * round, to fix the names and formats under which saves are stored. An entry name is the project
 * prefix, the caller's key and, for some kinds of value, a suffix such as Bool or IntArray. The
 * project code is shared static state, so the fixture resets it along with the store. Changing an
 * expected name here would mean that existing saves are no longer found.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/LocalData.h"
#include "engine/prefs/PrefStore.h"

using engine::PrefStore;

namespace {
class LocalDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrefStore::Close();  // in memory, empty
        LocalData::InitProjectCode(ProjectCode::Project_x);
    }
    // Some tests switch the project, and the code would otherwise carry over into the next test.
    void TearDown() override {
        PrefStore::Close();
        LocalData::InitProjectCode(ProjectCode::Project_x);
    }
};
}  // namespace

TEST_F(LocalDataTest, PrefixIsTheCodeNameWithNothingBetween) {
    EXPECT_EQ(LocalData::code, ProjectCode::Project_x);
    LocalData::SetInt("gold", 5);
    // Reading the store by its full name proves the layout, which a round trip through LocalData
    // could not.
    EXPECT_EQ(PrefStore::GetInt("Project_xgold"), 5);
    EXPECT_TRUE(LocalData::HasKey("gold"));

    // Switching the project only changes the prefix. The same key then names another entry, which
    // may even hold another kind of value, and switching back finds the old 5 untouched.
    LocalData::InitProjectCode(ProjectCode::Project_y);
    EXPECT_EQ(LocalData::Prefix(), "Project_y");
    EXPECT_FALSE(LocalData::HasKey("gold"));
    LocalData::SetString("gold", "y");
    EXPECT_EQ(PrefStore::GetString("Project_ygold"), "y");
    LocalData::InitProjectCode(ProjectCode::Project_z);
    EXPECT_EQ(LocalData::Prefix(), "Project_z");
    LocalData::InitProjectCode(ProjectCode::Project_x);
    EXPECT_EQ(LocalData::GetInt("gold"), 5);
}

// A missing array is not empty but holds one default element, so callers can read index 0 without
// checking. Big integers are text, and their default is "0".
TEST_F(LocalDataTest, MissingValuesGiveTheDefaults) {
    EXPECT_EQ(LocalData::GetInt("none"), 0);
    EXPECT_EQ(LocalData::GetFloat("none"), 0.0f);
    EXPECT_EQ(LocalData::GetString("none"), "");
    EXPECT_FALSE(LocalData::GetBool("none"));
    EXPECT_EQ(LocalData::GetBigInt("none"), "0");
    // A big-number key never written reads as one element, not two.
    EXPECT_EQ(LocalData::GetFloatArray("gold"), std::vector<float>{0.0f});
    EXPECT_EQ(LocalData::GetIntArray("none"), std::vector<int>{0});
    EXPECT_EQ(LocalData::GetStringArray("none"), std::vector<std::string>{""});
    const Vector2 v2 = LocalData::GetVector2("none");
    const Vector3 v3 = LocalData::GetVector3("none");
    const Quaternion q = LocalData::GetQuaternion("none");
    EXPECT_EQ(v2.x + v2.y + v3.x + v3.y + v3.z + q.x + q.y + q.z + q.w, 0.0f);
    EXPECT_EQ(PrefStore::Count(), 0u);  // reading writes nothing
}

// The Bool suffix makes a bool a separate entry. As a result, HasKey can be false for a key whose
// bool is set, and DeleteKey leaves the bool behind.
TEST_F(LocalDataTest, BoolsAreTrueFalseTextBesideThePlainEntry) {
    LocalData::SetBool("UserAgreeProtocol", true);
    EXPECT_EQ(PrefStore::GetString("Project_xUserAgreeProtocolBool"), "True");
    EXPECT_TRUE(LocalData::GetBool("UserAgreeProtocol"));
    LocalData::SetBool("UserAgreeProtocol", false);
    EXPECT_EQ(PrefStore::GetString("Project_xUserAgreeProtocolBool"), "False");
    EXPECT_FALSE(LocalData::GetBool("UserAgreeProtocol"));

    // A bool and an int under the same caller key do not collide.
    LocalData::SetBool("invest_3", true);
    LocalData::SetInt("invest_3", 42);
    EXPECT_TRUE(LocalData::GetBool("invest_3"));
    EXPECT_EQ(LocalData::GetInt("invest_3"), 42);
    // HasKey and DeleteKey see only the plain entry.
    LocalData::DeleteKey("invest_3");
    EXPECT_FALSE(LocalData::HasKey("invest_3"));
    EXPECT_TRUE(LocalData::GetBool("invest_3"));
    EXPECT_FALSE(LocalData::HasKey("UserAgreeProtocol"));
}

// Leading and trailing blanks and letter case are ignored, but what remains must be exactly
// "true". Anything else reads as false without an error, including "1" and "yes".
TEST_F(LocalDataTest, BoolTextParsesIgnoringCaseAndBlanks) {
    const struct {
        const char* text;
        bool value;
    } cases[] = {{"True", true},   {"true", true},   {"TRUE", true},   {"  tRuE \t\n", true},
                 {"False", false}, {"false", false}, {"", false},      {"yes", false},
                 {"1", false},     {"True!", false}, {"T rue", false}, {"truetrue", false}};
    for (const auto& c : cases) {
        PrefStore::SetString("Project_xflagBool", c.text);
        EXPECT_EQ(LocalData::GetBool("flag"), c.value) << '"' << c.text << '"';
    }
    // An entry of the wrong kind reads as false too; the number is not converted.
    PrefStore::SetInt("Project_xflagBool", 1);  // not a text at all
    EXPECT_FALSE(LocalData::GetBool("flag"));
}

// The length is stored under the array's name, and each element under that name followed by its
// index. {7, 8, 9} thus takes four entries: the length 3 and three elements.
TEST_F(LocalDataTest, ArraysWriteElementsThenLength) {
    LocalData::SetIntArray("arr", {7, 8, 9});
    EXPECT_EQ(PrefStore::GetInt("Project_xarrIntArray"), 3);
    EXPECT_EQ(PrefStore::GetInt("Project_xarrIntArray0"), 7);
    EXPECT_EQ(PrefStore::GetInt("Project_xarrIntArray2"), 9);
    EXPECT_EQ(LocalData::GetIntArray("arr"), (std::vector<int>{7, 8, 9}));

    // A shorter array over a longer one: length 1, old higher entries left in place but unread.
    LocalData::SetIntArray("arr", {5});
    EXPECT_EQ(LocalData::GetIntArray("arr"), std::vector<int>{5});
    EXPECT_EQ(PrefStore::GetInt("Project_xarrIntArray2"), 9);
    // An empty array stores length 0 and reads as one zero.
    LocalData::SetIntArray("arr", {});
    EXPECT_EQ(LocalData::GetIntArray("arr"), std::vector<int>{0});

    // An empty text in the middle is kept as an element and does not end the array.
    LocalData::SetStringArray("names", {"甲", "", "丙"});
    EXPECT_EQ(PrefStore::GetString("Project_xnamesStringArray0"), "甲");
    EXPECT_EQ(PrefStore::GetInt("Project_xnamesStringArray"), 3);
    EXPECT_EQ(LocalData::GetStringArray("names"), (std::vector<std::string>{"甲", "", "丙"}));

    // A big number is a float array of length 2.
    LocalData::SetFloatArray("gold", std::array<float, 2>{100.0f, 0.0f});
    EXPECT_EQ(PrefStore::GetInt("Project_xgoldFloatArray"), 2);
    EXPECT_EQ(PrefStore::GetFloat("Project_xgoldFloatArray0"), 100.0f);
    EXPECT_EQ(LocalData::GetFloatArray("gold"), (std::vector<float>{100.0f, 0.0f}));
    // The smallest positive float, together with negative zero below, shows that floats are stored
    // bit for bit. The checks compare bits because -0.0f == 0.0f would hide a lost sign.
    const float tricky = std::bit_cast<float>(0x00000001u);
    LocalData::SetFloatArray("gold", std::vector<float>{-0.0f, tricky, 1e38f});
    const auto back = LocalData::GetFloatArray("gold");
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(std::bit_cast<uint32_t>(back[0]), 0x80000000u);
    EXPECT_EQ(std::bit_cast<uint32_t>(back[1]), 1u);
}

// Reading trusts neither the length nor the elements. Gaps are filled with the default, so length
// 3 with only element 1 stored gives 0, 4, 0, and a negative length counts as empty.
TEST_F(LocalDataTest, ArrayReadsToleratePoorLengthsAndMissingElements) {
    PrefStore::SetInt("Project_xholesIntArray", 3);
    PrefStore::SetInt("Project_xholesIntArray1", 4);
    EXPECT_EQ(LocalData::GetIntArray("holes"), (std::vector<int>{0, 4, 0}));
    PrefStore::SetInt("Project_xholesStringArray", 2);
    EXPECT_EQ(LocalData::GetStringArray("holes"), (std::vector<std::string>{"", ""}));
    PrefStore::SetInt("Project_xnegIntArray", -5);
    EXPECT_EQ(LocalData::GetIntArray("neg"), std::vector<int>{0});
    // The stored length is capped at maxArrayLength, so a damaged save can't demand two billion
    // elements.
    PrefStore::SetInt("Project_xhugeFloatArray", 2147483647);
    EXPECT_EQ(LocalData::GetFloatArray("huge").size(), static_cast<size_t>(LocalData::maxArrayLength));
}

// The caller owns the returned array. Changing it affects neither the stored values nor the
// default handed out for missing keys.
TEST_F(LocalDataTest, GettersReturnFreshCopies) {
    LocalData::SetIntArray("arr", {1, 2});
    std::vector<int> got = LocalData::GetIntArray("arr");
    got[0] = 99;
    got.push_back(3);
    EXPECT_EQ(LocalData::GetIntArray("arr"), (std::vector<int>{1, 2}));
    std::vector<std::string> names = LocalData::GetStringArray("none");
    names[0] = "changed";
    EXPECT_EQ(LocalData::GetStringArray("none"), std::vector<std::string>{""});
}

// One key can hold all three types at once because each has its own suffix, with one float entry
// per component. That makes 2 + 3 + 4 = 9 entries.
TEST_F(LocalDataTest, VectorsAndQuaternionsUseComponentEntries) {
    LocalData::SetVector2("p", {1.5f, -2.0f});
    LocalData::SetVector3("p", {3.0f, 4.0f, 5.0f});
    LocalData::SetQuaternion("p", {0.1f, 0.2f, 0.3f, 0.9f});
    EXPECT_EQ(PrefStore::GetFloat("Project_xpVector2X"), 1.5f);
    EXPECT_EQ(PrefStore::GetFloat("Project_xpVector2Y"), -2.0f);
    EXPECT_EQ(PrefStore::GetFloat("Project_xpVector3Z"), 5.0f);
    EXPECT_EQ(PrefStore::GetFloat("Project_xpQuaternionW"), 0.9f);
    const Vector2 v2 = LocalData::GetVector2("p");
    const Vector3 v3 = LocalData::GetVector3("p");
    const Quaternion q = LocalData::GetQuaternion("p");
    EXPECT_EQ(v2.x, 1.5f);
    EXPECT_EQ(v2.y, -2.0f);
    EXPECT_EQ(v3.x, 3.0f);
    EXPECT_EQ(v3.y, 4.0f);
    EXPECT_EQ(v3.z, 5.0f);
    EXPECT_EQ(q.x, 0.1f);
    EXPECT_EQ(q.y, 0.2f);
    EXPECT_EQ(q.z, 0.3f);
    EXPECT_EQ(q.w, 0.9f);
    EXPECT_EQ(PrefStore::Count(), 9u);
}

// Held as text under the plain key, without a suffix, so the length is not limited by an integer
// type. Writing normalizes the text: -0042 is stored as -42.
TEST_F(LocalDataTest, BigIntegersAreDecimalText) {
    LocalData::SetBigInt("big", "123456789012345678901234567890");
    EXPECT_EQ(PrefStore::GetString("Project_xbig"), "123456789012345678901234567890");
    EXPECT_EQ(LocalData::GetBigInt("big"), "123456789012345678901234567890");
    LocalData::SetBigInt("big", "-0042");
    EXPECT_EQ(PrefStore::GetString("Project_xbig"), "-42");

    // Reading accepts outer blanks and one sign directly before the digits, and drops leading
    // zeros and the sign of zero. Other text gives "0", including digits outside ASCII.
    const struct {
        const char* stored;
        const char* read;
    } cases[] = {
        {"  +17 ", "17"}, {"-0", "0"},   {"000", "0"}, {"-98765432109876543210", "-98765432109876543210"},
        {"", "0"},        {"12a", "0"},  {"1.5", "0"}, {"- 5", "0"},
        {"+", "0"},       {"1e10", "0"}, {"٣", "0"}};
    for (const auto& c : cases) {
        PrefStore::SetString("Project_xbig", c.stored);
        EXPECT_EQ(LocalData::GetBigInt("big"), c.read) << '"' << c.stored << '"';
    }
    // Writing is stricter than reading: text that is not a number throws.
    EXPECT_THROW(LocalData::SetBigInt("big", "twelve"), std::invalid_argument);
}

// This entry is shared by all projects. LocalData::HasKey adds the prefix and so never sees it;
// HasFirstGame has to be used.
TEST_F(LocalDataTest, FirstGameHasNoPrefix) {
    EXPECT_FALSE(LocalData::HasFirstGame());
    EXPECT_EQ(LocalData::GetFirstGame(), 0);
    LocalData::SetFirstGame(1);
    EXPECT_TRUE(LocalData::HasFirstGame());
    EXPECT_EQ(PrefStore::GetInt("firstGame"), 1);
    EXPECT_FALSE(PrefStore::HasKey("Project_xfirstGame"));
    LocalData::InitProjectCode(ProjectCode::Project_y);
    EXPECT_EQ(LocalData::GetFirstGame(), 1);  // the same entry whatever the project
    EXPECT_FALSE(LocalData::HasKey("firstGame"));
}
