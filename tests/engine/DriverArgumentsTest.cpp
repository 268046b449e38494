/*
 * Runs text commands through Driver and checks the returned result, the output and error streams,
 * and the effects on the stored preferences and the clock. PrefStore and DeviceClock are shared by
 * the whole process, so tests that rely on their contents close or pin them first and put them
 * back afterwards. The last test leaves the driver aside and checks how nodes are freed.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/driver/Driver.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/time/DeviceClock.h"

using engine::Driver;
using engine::PrefStore;

// Arguments a command cannot honour are refused with a reason, never carried out wrongly.
TEST(DriverArgumentsTest, OutOfRangeArgumentsAreRefused) {
    // Several values are chosen where a narrowing conversion would hide the error: 4294967296 is
    // 2^32 and would become 0 in 32 bits, turning the tap index into [0]. 9223372036854775807
    // still fits a signed 64-bit count and meets the limit, while the twenty-digit count does not
    // fit, hence the two messages.
    struct Case {
        const char* line;
        const char* says;
    } cases[] = {
        {"wait 1e20", "wait: at most 86400 seconds"},
        {"wait 1e9", "wait: at most 86400 seconds"},
        {"wait -1", "wait: bad number"},
        {"wait nan", "wait: bad number"},
        {"frames 9223372036854775807", "frames: at most"},
        {"frames 99999999999999999999", "frames: bad count"},
        {"setpref gold int 4294967296", "setpref: an int entry holds"},
        {"setpref gold int -2147483649", "setpref: an int entry holds"},
        {"setpref gold float 1e39", "setpref: too large for a float"},
        {"setpref gold float -1e39", "setpref: too large for a float"},
        {"setpref gold float inf", "setpref: bad float value"},
        {"clock 1e12", "clock: the device clock would leave"},
        {"clock -1e12", "clock: the device clock would leave"},
        {"tap //a[99999999999999999999]", "tap: path not found"},
        {"tap a/b[4294967296]", "tap: path not found"},
    };
    PrefStore::Close();
    engine::DeviceClock::Fix(engine::DeviceClock::FromLocal({2026, 1, 2, 3, 4, 5}));
    const double before = engine::DeviceClock::NowUnix();
    for (const Case& c : cases) {
        std::ostringstream out, err;
        Driver driver(engine::DriverHooks{}, out, err);
        EXPECT_FALSE(driver.Execute(c.line)) << c.line;
        EXPECT_NE(err.str().find(c.says), std::string::npos) << c.line << " said: " << err.str();
    }
    EXPECT_EQ(PrefStore::Count(), 0u) << "nothing refused was stored";
    EXPECT_EQ(engine::DeviceClock::NowUnix(), before);
    // The largest values that fit are taken.
    std::ostringstream out, err;
    Driver driver(engine::DriverHooks{}, out, err);
    EXPECT_TRUE(driver.Execute("setpref gold int 2147483647"));
    EXPECT_TRUE(driver.Execute("setpref silver float 3.4e38"));
    EXPECT_TRUE(driver.Execute("wait 86400"));
    EXPECT_EQ(PrefStore::GetInt("gold"), 2147483647);
    EXPECT_EQ(PrefStore::GetFloat("silver"), 3.4e38f);
    PrefStore::Close();
    engine::DeviceClock::Unfix();
}

TEST(DriverArgumentsTest, TextsThatAreNotUtf8PrintReplaced) {
    PrefStore::Close();
    std::ostringstream out, err;
    engine::DriverHooks hooks;
    hooks.keyPrefix = "P";
    Driver driver(hooks, out, err);
    // The literal is split so that b is not read as another hex digit of the escape. Each of the
    // two bad bytes prints as its own U+FFFD, which is EF BF BD in UTF-8.
    PrefStore::SetString("Pname", std::string("a\xff\xfe" "b"));
    EXPECT_TRUE(driver.Execute("pref name"));
    EXPECT_EQ(out.str(), "{\"pref\":\"name\",\"entries\":{\"Pname\":\"a\xEF\xBF\xBD\xEF\xBF\xBD" "b\"}}\n");
    PrefStore::Close();
}

TEST(DriverArgumentsTest, AStopRequestEndsTheRunBetweenCommands) {
    int polled = 0;
    engine::DriverHooks hooks;
    // False at the first two polls and true at the third: two frames run, then Run ends with 0
    // before it reaches the third line. A stop request is therefore not reported as a failure.
    hooks.stopRequested = [&] { return ++polled > 2; };
    std::ostringstream out, err;
    Driver driver(hooks, out, err);
    std::istringstream script("frames 1\nframes 1\nfly away\n");
    EXPECT_EQ(driver.Run(script), 0);
    EXPECT_TRUE(err.str().empty()) << "the third line was never run: " << err.str();
}

// A node marked for destruction and then freed with its parent (a game dropped mid-frame) is
// not freed a second time.
TEST(DriverArgumentsTest, NodesFreedBeforeTheEndOfTheFrameAreNotFreedAgain) {
    auto root = std::make_unique<engine::Node>("root");
    engine::Node* child = root->CreateChild("child");
    child->CreateChild("grandchild")->Destroy();
    child->Destroy();
    // Frees child and grandchild while both are still marked; the flush after it must not reach
    // either of them.
    root.reset();
    engine::Node::FlushDestroyed();
    SUCCEED();
}
