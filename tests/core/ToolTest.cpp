/*
 * Drives the Tool helpers for timers, pops, warnings, spins and coin flights through hand-stepped
 * time and checks the node state at chosen moments. A timed test starts an effect, steps the
 * global routines and tweens through Run or Frame, then reads scale, position, rotation, alpha or
 * text. Nothing waits on a real clock, so results depend on the number of frames stepped. The
 * schedulers are shared by the whole process, so the fixture clears them around each test. Pure
 * functions such as ClockText are called directly, without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Tool.h"
#include "engine/scene/Node.h"
#include "engine/time/Random.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Node;
using engine::Vec2;

namespace {
constexpr float kFrame = 1.0f / 64.0f;  // a binary step, so sums of frames land on exact times

class ToolTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, but tweens, routines and the random generator
    // are global. They are cleared and reseeded here so a test gives the same result alone or
    // after others.
    void SetUp() override {
        engine::Tweens::KillAll();
        engine::Routines::StopAll();
        engine::Random::Seed(7);
        // Anchors at both corners with no size delta make the root stretch with its parent area
        // and add no size of its own.
        root.rect.anchorMin = {0, 0};
        root.rect.anchorMax = {1, 1};
        root.rect.sizeDelta = {0, 0};
        node = root.CreateChild("node");
        target = root.CreateChild("target");
        target->rect.anchoredPosition = {300, 600};
    }
    // Runs before the fixture's members are destroyed, so pending effects are dropped while the
    // nodes they point to still exist.
    void TearDown() override {
        engine::Tweens::KillAll();
        engine::Routines::StopAll();
    }
    // Routines tick before tweens, and end-of-frame work comes last. Checks made on an exact frame
    // depend on this order.
    void Frame() {
        engine::Routines::Tick(kFrame);
        engine::Tweens::Tick(kFrame, kFrame);
        engine::Routines::RunEndOfFrame();
    }
    // Steps whole frames and rounds a partial one up: 0.5 s is 32 frames, while 0.3 s plus one
    // frame is 20.2 and becomes 21. The small epsilon keeps a rounding error in the sum from
    // adding an extra frame.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += kFrame) Frame();
    }
    float ScaleX(const Node* n) const { return n->rect.localScale.x; }

    Tool tool;
    Node root{"root"};
    Node* node = nullptr;
    Node* target = nullptr;
};
}  // namespace

TEST_F(ToolTest, TimerdownRunsOnceAfterItsTimeAndDiesWithItsOwner) {
    int runs = 0;
    tool.Timerdown(0.5f, [&] { ++runs; });
    // 31 of the 32 frames in half a second, so the timer is one frame short of firing; the next
    // Run supplies that frame.
    Run(0.5f - kFrame);
    EXPECT_EQ(runs, 0);
    Run(kFrame);
    EXPECT_EQ(runs, 1);
    Run(2.0f);
    EXPECT_EQ(runs, 1);

    // With an owner passed, destroying the node must cancel the pending call, so the count stays
    // at 1 although its time goes by.
    tool.Timerdown(
        0.5f, [&] { ++runs; }, node);
    node->Destroy();
    Node::FlushDestroyed();
    Run(1.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(ToolTest, CountdownShowsEachSecondAndActsOneTickAfterZero) {
    auto* text = node->AddComponent<engine::Text>();
    engine::RoutineHandle handle;
    int done = 0;
    // The last argument is the length of one tick. Counting from 3 at 0.5 s per tick, the text
    // reaches zero at 1.5 s and the action runs at 2.0 s, leaving the text as it was.
    tool.Countdown(
        node, 3, text, "剩余{0}", &handle, [&] { ++done; }, 0.5f);
    EXPECT_TRUE(handle.IsRunning());
    std::vector<std::string> shown;
    for (int tick = 0; tick < 5; ++tick) {
        Run(0.5f);
        shown.push_back(text->text() + (done ? "|done" : ""));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"剩余00:00:02", "剩余00:00:01", "剩余00:00:00",
                                               "剩余00:00:00|done", "剩余00:00:00|done"}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(ToolTest, CountdownStopsThroughItsHandle) {
    auto* text = node->AddComponent<engine::Text>();
    engine::RoutineHandle handle;
    bool done = false;
    tool.Countdown(node, 100, text, "", &handle, [&] { done = true; });
    Run(2.0f);
    // Without a tick length the countdown steps once a second: 100 minus 2 is 98 seconds, or 1
    // minute 38.
    EXPECT_EQ(text->text(), "00:01:38");
    handle.Stop();
    Run(5.0f);
    EXPECT_EQ(text->text(), "00:01:38");
    EXPECT_FALSE(done);
}

TEST(ToolClock, ClockTextSplitsHoursMinutesSeconds) {
    // Hours are not wrapped at a day or cut to two digits: 360000 / 3600 gives 100. For 3661 the
    // split is 3600 + 60 + 1.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"},    {59, "00:00:59"},    {61, "00:01:01"},     {3599, "00:59:59"},
        {3661, "01:01:01"}, {86399, "23:59:59"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Tool::ClockText(seconds), text) << seconds;
}

TEST_F(ToolTest, ScaleWarnGrowsThenReturnsAndRestartsFromOne) {
    tool.ScaleWarn(node, 1.5f, 0.25f);
    Run(0.25f);
    EXPECT_NEAR(ScaleX(node), 1.5f, 1e-3f);
    // The time given covers one direction, so a full pop takes twice as long. The extra frame lets
    // the return finish before the scale is read.
    Run(0.25f + kFrame);
    EXPECT_NEAR(ScaleX(node), 1.0f, 1e-3f);

    // A pop in the middle of another starts over from scale 1 instead of piling up.
    tool.ScaleWarn(node, 2.0f, 0.5f);
    Run(0.5f);
    EXPECT_NEAR(ScaleX(node), 2.0f, 1e-3f);
    tool.ScaleWarn(node, 2.0f, 0.5f);
    // Read before any frame is stepped, so the reset to 1 has to happen inside the call itself.
    EXPECT_FLOAT_EQ(ScaleX(node), 1.0f);
    Run(0.5f);
    EXPECT_NEAR(ScaleX(node), 2.0f, 1e-3f);
    Run(0.5f + kFrame);
    EXPECT_NEAR(ScaleX(node), 1.0f, 1e-3f);
    EXPECT_FALSE(engine::Tweens::IsTweening(node));
}

TEST_F(ToolTest, ScaleLoopWarnPopsCountTimesThenRests) {
    tool.ScaleLoopWarn(node, 1.2f, 0.25f, 3);
    std::vector<float> ends;
    for (int pass = 0; pass < 4; ++pass) {
        Run(0.25f);
        // Rounding to two decimals lets the samples be compared exactly as a vector.
        ends.push_back(std::round(ScaleX(node) * 100.0f) / 100.0f);
    }
    EXPECT_EQ(ends, (std::vector<float>{1.2f, 1.0f, 1.2f, 1.0f}));
    // Three pops of 0.5 s end at 1.5 s. The four passes above cover the first two, and this
    // stretch covers the third.
    Run(0.5f);
    EXPECT_FALSE(engine::Tweens::IsTweening(node));
}

TEST_F(ToolTest, WarningRisesFadesReturnsAndActsOnce) {
    auto* cg = node->AddComponent<engine::CanvasGroup>();
    // Alpha and position start at odd values to show that Warning overwrites both at once, x
    // included, before the first frame.
    cg->alpha = 0.2f;
    node->rect.anchoredPosition = {40, 900};
    int done = 0;
    tool.Warning(
        cg, [&] { ++done; }, 0.0f, 300.0f, 2.0f);
    EXPECT_EQ(node->rect.anchoredPosition, (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(cg->alpha, 1.0f);
    Run(2.0f);
    EXPECT_NEAR(node->rect.anchoredPosition.y, 300.0f, 1e-3f);
    EXPECT_NEAR(cg->alpha, 1.0f, 1e-3f);
    EXPECT_EQ(done, 0);
    // The rise takes the 2 s passed in and the fade about 0.3 s more. The position goes back to
    // the start and the action runs once the fade is over.
    Run(0.3f + kFrame);
    EXPECT_NEAR(cg->alpha, 0.0f, 1e-3f);
    EXPECT_EQ(node->rect.anchoredPosition, (Vec2{0, 0}));
    EXPECT_EQ(done, 1);
    Run(1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(ToolTest, DropWarnSlidesInStaysAndHides) {
    node->SetActive(false);
    node->rect.anchoredPosition = {25, -50};
    // Only y is driven, from 200 to 0 and back, while x keeps its 25. The node is switched on by
    // the call, rests for 3 s between the two 0.25 s slides, and is switched off at the end.
    tool.DropWarn(node, 200.0f, 0.0f, 0.25f);
    EXPECT_TRUE(node->ActiveSelf());
    EXPECT_EQ(node->rect.anchoredPosition, (Vec2{25, 200}));
    Run(0.25f);
    EXPECT_NEAR(node->rect.anchoredPosition.y, 0.0f, 1e-3f);
    Run(3.0f);
    EXPECT_NEAR(node->rect.anchoredPosition.y, 0.0f, 1e-3f);
    EXPECT_TRUE(node->ActiveSelf());
    Run(0.25f + kFrame);
    EXPECT_NEAR(node->rect.anchoredPosition.y, 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(node->rect.anchoredPosition.x, 25.0f);
    EXPECT_FALSE(node->ActiveSelf());
}

TEST_F(ToolTest, RotateTurnsTheAskedWayForeverUntilKilled) {
    for (const bool clockwise : {true, false}) {
        // The starting angle must be discarded: a quarter of a 4 s turn ends at 90 degrees either
        // way, not at 33 plus or minus 90. On the second pass Rotate also has to replace the turn
        // still running from the first.
        node->rect.rotationZ = 33.0f;
        tool.Rotate(node, 4.0f, clockwise);
        Run(1.0f);
        const float quarter = node->rect.rotationZ;
        EXPECT_NEAR(quarter, clockwise ? -90.0f : 90.0f, 0.5f);
        Run(8.0f);  // two more turns: the same place
        EXPECT_NEAR(node->rect.rotationZ, quarter, 0.5f);
        EXPECT_TRUE(engine::Tweens::IsTweening(node));
    }
    engine::Tweens::Kill(node);
    const float at = node->rect.rotationZ;
    Run(1.0f);
    EXPECT_FLOAT_EQ(node->rect.rotationZ, at);
}

TEST_F(ToolTest, Shake2DWaitsThenWobblesWithinItsAngleAgainAndAgain) {
    tool.Shake2D(node, 10.0f, 0.5f);
    Run(0.5f - kFrame);
    EXPECT_FLOAT_EQ(node->rect.rotationZ, 0.0f);
    int shakes = 0;
    bool moving = false;
    float widest = 0.0f;
    for (float t = 0; t < 3.0f; t += kFrame) {
        Frame();
        const float r = node->rect.rotationZ;
        widest = std::max(widest, std::fabs(r));
        // Counts a shake when the angle passes 0.5 degrees straight from rest. The moving flag
        // then blocks further counts until the angle is back within 0.001.
        if (!moving && std::fabs(r) > 0.5f) ++shakes;
        moving = std::fabs(r) > 1e-3f;
    }
    EXPECT_LE(widest, 10.0f + 1e-3f);
    EXPECT_GT(widest, 9.0f);
    // One shake lasts 0.44 s plus its 0.5 s pause: they start at 0.5, 1.44, 2.38 and 3.32 s.
    EXPECT_EQ(shakes, 4);
}

TEST_F(ToolTest, CollectPopsTheTargetOnceAndActsAfterTheLastArrival) {
    std::vector<Node*> coins;
    for (int i = 0; i < 3; ++i) {
        Node* coin = root.CreateChild("coin" + std::to_string(i));
        coin->rect.anchoredPosition = {-200.0f + 150.0f * i, -300.0f};
        coins.push_back(coin);
    }
    int done = 0;
    int pops = 0;
    float last = 1.0f;
    tool.Collect(coins, target, 1.0f, [&] {
        ++done;
        // Checked inside the callback, so every coin must have arrived by the time it runs, not
        // merely by the end of the test.
        for (Node* c : coins) EXPECT_NEAR(c->GetPosition().x, target->GetPosition().x, 0.01f);
    });
    for (float t = 0; t < 2.0f; t += kFrame) {
        Frame();
        // Counts rising edges: a pop is a frame above scale 1 following one at or below it, so a
        // long pop counts once.
        if (last <= 1.0f && ScaleX(target) > 1.0f) ++pops;
        last = ScaleX(target);
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pops, 1);
    EXPECT_FLOAT_EQ(ScaleX(target), 1.0f);
    for (Node* c : coins) {
        EXPECT_NEAR(c->GetPosition().y, target->GetPosition().y, 0.01f);
        EXPECT_NEAR(ScaleX(c), 0.0f, 1e-3f);
    }
}

// With an empty list none of the three variants runs its callback or pops the target, so a caller
// cannot rely on the callback to continue in that case.
TEST_F(ToolTest, CollectOfNothingNeverActs) {
    bool done = false;
    tool.Collect({}, target, 1.0f, [&] { done = true; });
    tool.Collect_2({}, target, 1.0f, [&] { done = true; });
    tool.CollectCatmull({}, target, 1.0f, [&] { done = true; });
    Run(2.0f);
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(ScaleX(target), 1.0f);
}

TEST_F(ToolTest, CollectCatmullCurvesToTheTarget) {
    Node* coinNode = root.CreateChild("coin");
    coinNode->rect.anchoredPosition = {-300, -600};
    auto* coin = coinNode->AddComponent<engine::Image>();
    const Vec2 from = coinNode->GetPosition();
    const Vec2 to = target->GetPosition();
    int done = 0;
    tool.CollectCatmull({coin}, target, 1.0f, [&] { ++done; });
    // Distance from the straight line, at its widest during the flight.
    float widest = 0.0f;
    const Vec2 dir = to - from;
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    for (float t = 0; t < 1.5f; t += kFrame) {
        Frame();
        const Vec2 p = coinNode->GetPosition() - from;
        // The cross product divided by the line's length gives the distance from the line. With
        // dir (3,4) and p (5,0) it is |5*4 - 0*3| / 5 = 4. A straight flight would stay near 0.
        widest = std::max(widest, std::fabs(p.x * dir.y - p.y * dir.x) / len);
    }
    EXPECT_GT(widest, 100.0f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(coinNode->GetPosition().x, to.x, 0.01f);
    EXPECT_NEAR(coinNode->GetPosition().y, to.y, 0.01f);
}

TEST(ToolMath, VerticalLineAndRotate90) {
    // Segment from (4,0) back to (0,0): middle (2,0), half vector (2,0) turned to (0,-2).
    EXPECT_EQ(Tool::VerticalLine({4, 0}, {0, 0}), (Vec2{2, -2}));
    // Middle (0,2), half vector (0,-2) from the second point to the first, turned to (-2,0).
    // Swapping the points would put the result on the other side.
    EXPECT_EQ(Tool::VerticalLine({0, 0}, {0, 4}), (Vec2{-2, 2}));
    // Equal points leave a zero half vector, so the point itself comes back and nothing is divided
    // by zero length.
    EXPECT_EQ(Tool::VerticalLine({3, 3}, {3, 3}), (Vec2{3, 3}));
    EXPECT_EQ(Tool::Rotate90({1, 0}), (Vec2{0, -1}));
    EXPECT_EQ(Tool::Rotate90({2, 5}), (Vec2{5, -2}));
}

TEST(ToolMath, FloatDigitsCountsTheShortestText) {
    // Digits after the decimal point are counted in the shortest text that reads back as the same
    // float, so 0.1f gives 1 although its binary value is not exactly 0.1. The sign and whole part
    // do not count: -2.125 gives 3 and 100 gives 0.
    const std::pair<float, int> cases[] = {{0.0f, 0},  {3.0f, 0},    {0.5f, 1},   {0.1f, 1},
                                           {1.25f, 2}, {-2.125f, 3}, {0.001f, 3}, {100.0f, 0}};
    for (const auto& [value, digits] : cases) EXPECT_EQ(Tool::FloatDigits(value), digits) << value;
}
