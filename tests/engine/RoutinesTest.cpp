/*
 * Drives the static Routines scheduler by hand through simulated frames and checks when callbacks
 * run. Tests start work with After, Every, EndOfFrame or a built Routine, then Tick advances the
 * timed waits and RunEndOfFrame releases what waits for the frame's end. Scheduler state is
 * global, so the fixture clears it before and after a test. Callbacks write to flags, counters or
 * a log captured by reference, and the log's order shows where in a frame they ran.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/time/Routines.h"

using engine::Node;
using engine::Routine;
using engine::RoutineHandle;
using engine::Routines;

namespace {
// Not exact in binary, so the frame counts expected below also check that rounding does not push a
// wait to a neighbouring frame.
constexpr float kFrame = 1.0f / 60.0f;

class RoutinesTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Pending routines hold references to locals of the test that started them, so they must be
    // stopped before another test ticks the scheduler.
    static void Reset() {
        Routines::StopAll();
        Routines::paused = false;
        Routines::timeScale = 1.0f;
    }
    // One frame as the frame loop runs it: game-time waits, the game's step, end of frame.
    void Frame(float dt = kFrame) {
        Routines::Tick(dt);
        // The marker splits a frame's log: entries before it came from Tick, entries after it from
        // RunEndOfFrame.
        log.push_back("step");
        Routines::RunEndOfFrame();
    }
    // Takes the flag by reference because callbacks change it while the frames run. Returns the
    // 1-based frame on which it was first seen set, or -1 when the limit passes.
    int FramesUntil(const bool& flag, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (flag) return i;
        }
        return -1;
    }
    std::vector<std::string> log;
};
}  // namespace

TEST_F(RoutinesTest, WaitEndsOnTheFrameItsTimeIsReached) {
    struct Case {
        float seconds;
        int frame;
    };
    // At 60 frames a second, 0.5 s takes 30 frames. Both 0 s and 0.01 s end on frame 1, since one
    // frame is about 0.0167 s and a wait cannot end before the first tick.
    for (const Case c : {Case{1.0f, 60}, Case{0.5f, 30}, Case{0.0f, 1}, Case{0.01f, 1}, Case{3.0f, 180}}) {
        bool fired = false;
        Routines::After(c.seconds, [&] { fired = true; });
        EXPECT_FALSE(fired) << "never at once";
        EXPECT_EQ(FramesUntil(fired), c.frame) << c.seconds;
    }
}

TEST_F(RoutinesTest, WaitsCountTheGameTimeTheyAreGiven) {
    // The frame loop hands over frame time times the time scale; paused, nothing moves.
    bool fired = false;
    Routines::After(1.0f, [&] { fired = true; });
    Routines::timeScale = 2.0f;
    // 29 ticks at double speed give about 0.967 s, just short of the second; the single tick after
    // the pause supplies the rest.
    for (int i = 0; i < 29; ++i) Routines::Tick(kFrame * Routines::timeScale);
    EXPECT_FALSE(fired);
    Routines::paused = true;
    // Frame passes unscaled time, about 1.67 s in total. That would be plenty to end the wait, so
    // the scheduler itself has to ignore ticks while paused.
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_FALSE(fired);
    Routines::paused = false;
    Routines::Tick(kFrame * Routines::timeScale);
    EXPECT_TRUE(fired);
}

TEST_F(RoutinesTest, PausedSchedulerRunsNoEndOfFrameEither) {
    bool fired = false;
    Routines::EndOfFrame([&] { fired = true; });
    // The callback is held back, not dropped: it runs at the end of the first frame after the
    // pause.
    Routines::paused = true;
    Frame();
    EXPECT_FALSE(fired);
    Routines::paused = false;
    Frame();
    EXPECT_TRUE(fired);
}

TEST_F(RoutinesTest, EndOfFrameRunsAfterTheFrameStepInStartOrder) {
    Routines::EndOfFrame([&] { log.push_back("a"); });
    Routines::EndOfFrame([&] {
        log.push_back("b");
        // Started at the end of a frame: waits for the next frame's end.
        Routines::EndOfFrame([&] { log.push_back("d"); });
    });
    Routines::EndOfFrame([&] { log.push_back("c"); });
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"step", "a", "b", "c"}));
    Frame();
    // The log was not cleared, so it holds both frames; "d" comes after the second "step".
    EXPECT_EQ(log, (std::vector<std::string>{"step", "a", "b", "c", "step", "d"}));
}

TEST_F(RoutinesTest, RoutineStepsRunInOrder) {
    bool ready = false;
    Routines::Start(Routine()
                        .Do([&] { log.push_back("start"); })
                        .Wait(0.5f)
                        .Do([&] { log.push_back("waited"); })
                        .WaitUntil([&] { return ready; })
                        .Do([&] { log.push_back("ready"); })
                        .WaitEndOfFrame()
                        .Do([&] { log.push_back("end of frame"); })
                        .WaitNextFrame()
                        .Do([&] { log.push_back("next frame"); }));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));  // actions before the first wait run at once
    // Searches the whole log, since a "step" entry from each frame sits between the routine's own
    // entries.
    auto has = [&](const std::string& entry) {
        return std::find(log.begin(), log.end(), entry) != log.end();
    };
    // 29 frames are about 0.483 s, so the half-second wait ends on the next one.
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_FALSE(has("waited"));
    Frame();
    EXPECT_TRUE(has("waited"));
    log.clear();
    // With the condition still false, these frames add nothing but their own markers.
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"step", "step"}));
    ready = true;
    log.clear();
    // The first frame's Tick finds the condition true and logs "ready"; the routine then parks
    // until that frame's end. The second frame's Tick resumes it before "step", which puts "next
    // frame" ahead of the last marker.
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"ready", "step", "end of frame", "next frame", "step"}));
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutinesTest, EveryKeepsItsRhythmAndFiresAtMostOncePerTick) {
    int count = 0;
    RoutineHandle h = Routines::Every(1.0f, [&] { ++count; });
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_EQ(count, 10);
    // 0.7 s ticks against a 1 s interval: beats at 1.4, 2.1, 3.5, 4.2 (excess carried over).
    count = 0;
    h.Stop();
    std::vector<int> ticks;
    // Captured by reference and used as the loop counter below, so the callback records the number
    // of the tick that fired it.
    int tick = 0;
    Routines::Every(1.0f, [&] { ticks.push_back(tick); });
    for (tick = 1; tick <= 6; ++tick) Routines::Tick(0.7f);
    EXPECT_EQ(ticks, (std::vector<int>{2, 3, 5, 6}));
    // A tick far longer than the interval runs it once.
    ticks.clear();
    // 0.2 s was carried over from the six ticks, so ten intervals have passed, yet missed beats
    // are not made up.
    Routines::Tick(10.0f);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(RoutinesTest, StoppingFromInsideCallbacks) {
    // A repeating routine that stops itself, and one that stops a later routine due the same tick.
    int selfCount = 0;
    // Declared before the routine is started so that the callback can capture it and stop the
    // routine through it.
    RoutineHandle self;
    self = Routines::Every(0.1f, [&] {
        if (++selfCount == 3) self.Stop();
    });
    bool victimRan = false;
    RoutineHandle victim;
    // Started before its victim with the same wait, so it runs first within the tick and the
    // victim is stopped while already due.
    Routines::After(0.05f, [&] { victim.Stop(); });
    victim = Routines::After(0.05f, [&] { victimRan = true; });
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(selfCount, 3);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_FALSE(victimRan);

    // StopAll from a callback stops the rest of the tick too.
    int ran = 0;
    Routines::After(0.0f, [&] {
        ++ran;
        Routines::StopAll();
    });
    Routines::After(0.0f, [&] { ++ran; });
    Routines::EndOfFrame([&] { ++ran; });
    Frame();
    // Exactly one run shows that the second wait and the end-of-frame callback were both dropped
    // by StopAll.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutinesTest, RoutineStartedFromACallbackStartsOnTheNextTick) {
    // The one-second tick chain the screens build: each action starts the next wait.
    std::vector<int> fires;
    int frame = 0;
    std::function<void()> tick = [&] {
        fires.push_back(frame);
        // Negative entries mark the zero-second wait. Started during frame 60's tick, it fires on
        // frame 61 and not later in the same tick.
        Routines::After(0.0f, [&] { fires.push_back(-frame); });
        // At frame 180 the list holds five entries, so one more wait is started; it would end at
        // frame 240, beyond the 200 frames run here.
        if (fires.size() < 6) Routines::After(1.0f, tick);
    };
    Routines::After(1.0f, tick);
    for (frame = 1; frame <= 200; ++frame) Frame();
    EXPECT_EQ(fires, (std::vector<int>{60, -61, 120, -121, 180, -181}));
}

TEST_F(RoutinesTest, HandlesReportRunningAndStop) {
    RoutineHandle none;
    EXPECT_FALSE(none.IsRunning());
    none.Stop();  // harmless
    bool fired = false;
    RoutineHandle h = Routines::After(0.1f, [&] { fired = true; });
    // Copies refer to the same routine, so stopping through one is seen through the other.
    RoutineHandle copy = h;
    EXPECT_TRUE(copy.IsRunning());
    copy.Stop();
    EXPECT_FALSE(h.IsRunning());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(fired);
    h = Routines::After(0.0f, [] {});
    Frame();
    EXPECT_FALSE(h.IsRunning()) << "ended";
    h.Stop();
}

TEST_F(RoutinesTest, DestroyingTheOwnerStopsItsRoutinesOnly) {
    Node root("root");
    Node* host = root.CreateChild("host");
    Node* child = host->CreateChild("child");
    int hostRuns = 0, childRuns = 0, freeRuns = 0;
    RoutineHandle hostTick = Routines::Every(
        0.1f, [&] { ++hostRuns; }, host);
    // Bound to the grandchild, to show that destroying an ancestor stops it as well. It is due at
    // 1.0 s, after the host goes at 0.7 s but within the 1.7 s run here.
    Routines::After(
        1.0f, [&] { ++childRuns; }, child);
    Routines::Every(0.1f, [&] { ++freeRuns; });
    for (int i = 0; i < 6; ++i) Frame(0.1f);
    host->Destroy();
    Frame(0.1f);  // destruction is deferred: still runs this frame
    Node::FlushDestroyed();
    const int hostBefore = hostRuns;
    // The host's routine ran on 6 + 1 ticks before the flush. The one without an owner goes on for
    // ten more, making 17.
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_EQ(hostRuns, hostBefore);
    EXPECT_EQ(hostBefore, 7);
    EXPECT_EQ(childRuns, 0);
    EXPECT_EQ(freeRuns, 17);
    EXPECT_FALSE(hostTick.IsRunning());
}

TEST_F(RoutinesTest, RoutineFreedFromInsideItsOwnCallbackIsSafe) {
    // The owner is destroyed (freed at once) from the routine's own action.
    auto owner = std::make_unique<Node>("owner");
    int after = 0;
    // Both later actions count into the same variable: one follows the reset directly, the other
    // after a further wait. The 30 frames cover about 0.5 s, enough to reach either if the routine
    // had survived.
    Routines::Start(Routine()
                        .Wait(0.1f)
                        .Do([&] { owner.reset(); })
                        .Do([&] { ++after; })  // same resume: stopped, must not run
                        .Wait(0.1f)
                        .Do([&] { ++after; }),
                    owner.get());
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);
}

TEST_F(RoutinesTest, RepeatingRoutineWithoutAWaitIsRefused) {
    // Without a wait, repeating would loop forever inside a single resume, so the chain throws
    // instead of hanging.
    EXPECT_THROW(Routines::Start(Routine().Do([] {}).Repeat()), std::logic_error);
}
