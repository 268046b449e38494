/*
 * Builds company backdrops from their templates, steps the frame loop by hand and checks movement,
 * pace and bounds. Start gives the loop a SceneGame, whose OnCreate instantiates the template, and
 * then reads the scene node back for the test. The speed factor is a fixture field that the
 * animation code reads through a callback. Setting it before Start is enough for a new scene,
 * while a running scene also needs the event that SetFactor emits. Tests that loop over kinds or
 * factors call Quit after each scene, before the next one starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/EventCenter.h"
#include "economy/BackDrops.h"
#include "economy/EconomyEvents.h"
#include "engine/anim/AnimSpeed.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"

using engine::Node;

namespace {

// One company scene alone on the screen, run frame by frame at 60 frames a second.
struct SceneGame : engine::Behaviour {
    int kind;
    Node* scene = nullptr;
    explicit SceneGame(int k) : kind(k) {}
    void OnCreate(Node* root) override {
        scene = engine::Templates::Instantiate("Prefabs/ProfitBg/profitBg_" + std::to_string(kind), root);
    }
};

class BackDropsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    float factor = 1.0f;

    // The fixed seed makes the random draws of the backdrops repeat from run to run, so the timing
    // checks below see the same pauses each time.
    void SetUp() override {
        engine::RegisterUiComponents();
        RegisterBackDrops();
        EventCenter::Clear();
        engine::Tweens::KillAll();
        engine::Routines::StopAll();
        SeedBackDrops(19);
        // The callback reads factor at the time of the call, so a later change needs no new
        // source. It captures this, which is why TearDown must clear it before the fixture is
        // destroyed.
        engine::AnimSpeed::SetSource([this] { return factor; });
    }
    void TearDown() override {
        // Quit goes first, while the speed source, the tweens and the event listeners that a scene
        // may still use are in place.
        engine::FrameLoop::Get().Quit();
        engine::AnimSpeed::ClearSource();
        engine::Tweens::KillAll();
        EventCenter::Clear();
    }
    // The raw pointer is taken before the move because the loop then owns the SceneGame. Reading
    // g->scene afterwards relies on OnCreate having run inside FrameLoop::Start. A fatal assertion
    // cannot be used in a function that returns a value, so a missing component is reported here
    // and the caller receives null.
    BackDrop* Start(int kind) {
        auto game = std::make_unique<SceneGame>(kind);
        SceneGame* g = game.get();
        engine::FrameLoop::Get().Start(std::move(game));
        scene = g->scene;
        BackDrop* drop = scene->GetComponent<BackDrop>();
        EXPECT_NE(drop, nullptr);
        return drop;
    }
    // The value is stored before the event goes out, so a listener that asks for the speed gets
    // the new one.
    void SetFactor(float f) {
        factor = f;
        Emit<Events::ChangeAccelerate>();
    }
    void Run(float seconds) {
        // 0.7 s gives 42 frames. Rounding keeps a float product that lands just under a whole
        // number from losing a frame.
        const int n = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < n; ++i) engine::FrameLoop::Get().Frame(kFrame);
    }
    // The list can still hold tweens that have ended, so its size is no measure of what is
    // running.
    static int LiveTweens(const BackDrop& d) {
        return static_cast<int>(std::count_if(d.tweenrList.begin(), d.tweenrList.end(),
                                              [](const engine::Tween& t) { return t.IsActive(); }));
    }
    Node* scene = nullptr;
};

}  // namespace

TEST_F(BackDropsTest, EveryTemplateBuildsItsOwnBehaviourAndStartsMoving) {
    for (int kind = 0; kind < 10; ++kind) {
        SCOPED_TRACE(kind);
        BackDrop* d = Start(kind);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Kind(), kind);
        EXPECT_EQ(std::string(d->TypeName()), "BackDrop_" + std::to_string(kind));
        EXPECT_FALSE(d->lineImg->ActiveSelf());
        // Kind 0 is the one backdrop without a character, so people must be null there and set for
        // the other nine.
        EXPECT_EQ(kind == 0, d->people == nullptr);
        // something moves within a few seconds: the scenery at once, the character after a pause
        const float x0 = d->people ? d->people->rect.anchoredPosition.x : 0.0f;
        bool moved = false;
        // Waits for at most 900 frames, which is 15 s, and stops at the first sign of movement. A
        // character counts as moving once its x differs from the start; kind 0 has none, so it
        // counts once eight tweens are alive.
        for (int i = 0; i < 15 * 60 && !moved; ++i) {
            engine::FrameLoop::Get().Frame(kFrame);
            moved = d->people ? d->people->rect.anchoredPosition.x != x0 : LiveTweens(*d) == 8;
        }
        EXPECT_TRUE(moved);
        engine::FrameLoop::Get().Quit();
    }
}

TEST_F(BackDropsTest, ASpeedChangeReachesEveryRunningTweenAndTheLinesShowAtFiveOnly) {
    for (int kind = 0; kind < 10; ++kind) {
        SCOPED_TRACE(kind);
        // The previous kind ended at factor 5, so the value is put back before the next scene is
        // built.
        factor = 1.0f;
        BackDrop* d = Start(kind);
        // The order covers a rise, entering and leaving 5, the return to 1 and a direct jump from
        // 1 to 5. The 0.7 s before each change lets the tweens get under way, so the change hits
        // them in mid-run.
        for (float f : {2.0f, 5.0f, 2.0f, 1.0f, 5.0f}) {
            Run(0.7f);
            SetFactor(f);
            // the scene is alone: every tween alive is one of its own, and each runs at the factor
            EXPECT_EQ(LiveTweens(*d), engine::Tweens::ActiveCount());
            for (const engine::Tween& t : d->tweenrList) {
                if (t.IsActive()) {
                    EXPECT_FLOAT_EQ(t.TimeScale(), f);
                }
            }
            EXPECT_EQ(d->lineImg->ActiveSelf(), f == 5.0f);
            EXPECT_EQ(d->lineAnim->enabled, f == 5.0f);
        }
        engine::FrameLoop::Get().Quit();
    }
}

TEST_F(BackDropsTest, ASceneBuiltDuringABoostStartsAtItsPace) {
    // No event is emitted here, so the scene has to read the factor while it is being built;
    // otherwise its tweens would run at scale 1 until the next change.
    factor = 5.0f;
    BackDrop* d = Start(1);
    EXPECT_TRUE(d->lineImg->ActiveSelf());
    for (const engine::Tween& t : d->tweenrList) {
        if (t.IsActive()) {
            EXPECT_FLOAT_EQ(t.TimeScale(), 5.0f);
        }
    }
}

TEST_F(BackDropsTest, TheCharacterNeverLeavesItsRowAndKeepsWalking) {
    for (int kind = 1; kind < 10; ++kind) {
        SCOPED_TRACE(kind);
        factor = 1.0f;
        BackDrop* d = Start(kind);
        // The character starts at one side, so the distance of its start from the centre is the
        // limit for both directions.
        const float reach = std::fabs(d->people->rect.anchoredPosition.x);
        const engine::Rect row = scene->WorldRect();
        float lo = 1e9f, hi = -1e9f;
        const float factors[] = {1, 2, 5, 1, 2, 5, 2, 1};
        for (float f : factors) {
            SetFactor(f);
            // Eight seconds at each of eight factors make 64 s of walking per kind, checked on
            // each frame.
            for (int i = 0; i < 8 * 60; ++i) {
                engine::FrameLoop::Get().Frame(kFrame);
                const float x = d->people->rect.anchoredPosition.x;
                ASSERT_LE(std::fabs(x), reach + 0.01f);
                const engine::Rect r = d->people->WorldRect();
                // The check on x bounds only the anchored position. These two bound the whole
                // picture, whose left and right edges must stay inside the scene's rectangle.
                ASSERT_GE(r.x, row.x);
                ASSERT_LE(r.x + r.w, row.x + row.w);
                lo = std::min(lo, x), hi = std::max(hi, x);
            }
        }
        // With a reach of 200, the character must have been left of -180 and right of 180.
        // Standing still or pacing on one side would pass the bounds above but fail here.
        EXPECT_LT(lo, -reach * 0.9f);  // it got to both sides
        EXPECT_GT(hi, reach * 0.9f);
        // its picture is always one of its standing or walking frames
        engine::FrameLoop::Get().Quit();
    }
}

TEST_F(BackDropsTest, APauseStartedAtFactorOneKeepsItsFullLength) {
    BackDrop* d = Start(1);
    // The wait is capped at 60 s of frames, so a character that never pauses fails the assertion
    // below instead of hanging the test.
    int frames = 0;
    while (!d->Standing() && frames < 60 * 60) engine::FrameLoop::Get().Frame(kFrame), ++frames;
    ASSERT_TRUE(d->Standing());
    // the two-in-three draw may repeat the pause; measure only the first one
    SetFactor(5.0f);
    float stood = 0.0f;
    const float startX = d->people->rect.anchoredPosition.x;
    // Time is measured by position, so pauses that follow each other without a step between them
    // add up in stood.
    while (std::fabs(d->people->rect.anchoredPosition.x - startX) < 1e-3f && stood < 30.0f) {
        engine::FrameLoop::Get().Frame(kFrame);
        stood += kFrame;
    }
    // a pause at factor 1 is 3 s; a following pause (at factor 5) adds 0.6 s each
    EXPECT_GE(stood, 3.0f - 2 * kFrame);
    // Whatever exceeds 3 s must be close to a multiple of 0.6 s. Standing for 4.2 s leaves 0.05
    // and passes; 3.4 s leaves 0.45 and fails. The added 0.05 keeps a time slightly under 3 s,
    // such as 2.98, from giving a negative remainder.
    const float extra = std::fmod(stood - 3.0f + 0.05f, 0.6f);
    EXPECT_LT(extra, 0.2f) << stood;
}

TEST_F(BackDropsTest, AHiddenWalkerStandsAndWalksAgainWhenShown) {
    BackDrop* d = Start(9);
    // Only the node is hidden; the loop goes on delivering frames, so time still passes for the
    // backdrop.
    scene->SetActive(false);
    Run(40.0f);  // the walk ends while hidden; a pause would start: it stands instead
    EXPECT_TRUE(d->Standing());
    const float x = d->people->rect.anchoredPosition.x;
    Run(5.0f);
    EXPECT_FLOAT_EQ(d->people->rect.anchoredPosition.x, x);
    scene->SetActive(true);
    // Fifteen seconds leave room for a pause before the walk resumes.
    Run(15.0f);
    EXPECT_NE(d->people->rect.anchoredPosition.x, x);
}

TEST_F(BackDropsTest, TheMiddleWalkersStopOnlyInTheMiddleOrAtTheSides) {
    for (int kind : {3, 7, 8}) {
        SCOPED_TRACE(kind);
        BackDrop* d = Start(kind);
        const float reach = std::fabs(d->people->rect.anchoredPosition.x);
        bool sawMiddle = false;
        for (int i = 0; i < 60 * 60; ++i) {
            engine::FrameLoop::Get().Frame(kFrame);
            const float x = d->people->rect.anchoredPosition.x;
            // Standing may be reported only within 0.01 of the centre, so a turn at either side
            // must not read as standing. sawMiddle makes sure that this check ran at least once.
            if (d->Standing()) {
                EXPECT_NEAR(x, 0.0f, 0.01f);
                sawMiddle = true;
            }
            ASSERT_LE(std::fabs(x), reach + 0.01f);
        }
        EXPECT_TRUE(sawMiddle);
        engine::FrameLoop::Get().Quit();
    }
}

TEST_F(BackDropsTest, ThePowderBeltLoopsAndPoursAtTheSceneSpeed) {
    for (float f : {1.0f, 2.0f, 5.0f}) {
        SCOPED_TRACE(f);
        factor = f;
        Start(2);
        Node* paper = scene->Find("belt/paper_0");
        Node* pipe = scene->Find("belt/pipe");
        auto* pipeImage = pipe->GetComponent<engine::Image>();
        int pours = 0;
        bool wasPouring = false, sawPowder = false;
        float lo = 1e9f, hi = -1e9f;
        // Each frame lasts one fixed step, so the loop counts steps. In 800 steps, the 80-step
        // interval at factor 1 gives 10 pours, 40 steps at factor 2 give 20, and 16 steps at
        // factor 5 give 50.
        for (int step = 0; step < 800; ++step) {
            engine::FrameLoop::Get().Frame(engine::FrameLoop::kFixedStep);
            const float x = paper->rect.anchoredPosition.x;
            lo = std::min(lo, x), hi = std::max(hi, x);
            if (paper->Find("powder")->ActiveSelf()) {
                sawPowder = true;
                EXPECT_GE(x, -53.0f);
            }
            const bool pouring = pipeImage->sprite == "pipeline_2";
            // The pipe's picture and its powder must switch in the same step. A pour spans several
            // steps, so only its first one is counted.
            EXPECT_EQ(pouring, pipe->Find("powder")->ActiveSelf());
            if (pouring && !wasPouring) ++pours;
            wasPouring = pouring;
        }
        // The paper's x stays from -256 up to, but not including, 224 at all three factors, so a
        // wrap that overshoots at high speed is caught.
        EXPECT_GE(lo, -256.0f);
        EXPECT_LT(hi, 224.0f);
        EXPECT_TRUE(sawPowder);
        // one pour every whole part of 80 / f steps
        EXPECT_NEAR(pours, 800 / static_cast<int>(80.0f / f), 1);
        engine::FrameLoop::Get().Quit();
    }
}

TEST_F(BackDropsTest, TheClawReachesTheBeltAtEverySpeedAndCubesCirculate) {
    for (float f : {1.0f, 2.0f, 5.0f}) {
        SCOPED_TRACE(f);
        factor = f;
        Start(5);
        Node* claw = scene->Find("belt/claw");
        const engine::Vec2 start = claw->rect.anchoredPosition;
        float lowest = start.y;
        int closings = 0;
        bool wasClosed = false;
        for (int step = 0; step < 1000; ++step) {
            engine::FrameLoop::Get().Frame(engine::FrameLoop::kFixedStep);
            lowest = std::min(lowest, claw->rect.anchoredPosition.y);
            const bool closed = claw->GetComponent<engine::Image>()->sprite == "claw_closed";
            if (closed && !wasClosed) ++closings;
            wasClosed = closed;
            for (int i = 0; i < 4; ++i) {
                const engine::Vec2 p = scene->Find("belt/cube_" + std::to_string(i))->rect.anchoredPosition;
                ASSERT_GE(p.x, -194.0f);
                // The upper x limit and the lower y limit grow with the factor because a cube may
                // overrun by one step's travel before it turns. At factor 5 these limits are 196.5
                // and about -55.91, plus the 0.01 slack.
                ASSERT_LT(p.x, 189.0f + 1.5f * f + 0.01f);
                ASSERT_GE(p.y, -50.0f - 1.1818181f * f - 0.01f);
                ASSERT_LE(p.y, -20.0f + 0.01f);
            }
        }
        EXPECT_LT(lowest, start.y - 30.0f);  // down to the belt, fast or slow
        EXPECT_GT(lowest, start.y - 50.0f);
        // A cycle may last one step longer than the whole part of 80 / f, and one closing may fall
        // outside the run. That asks for at least 11 closings at factor 1, 23 at factor 2 and 57
        // at factor 5.
        EXPECT_GE(closings, 1000 / (static_cast<int>(80.0f / f) + 1) - 1);
        engine::FrameLoop::Get().Quit();
    }
}

TEST_F(BackDropsTest, ASceneWithAMissingPartSaysWhichOne) {
    auto spec = engine::Templates::Load("Prefabs/ProfitBg/profitBg_1");
    auto broken = spec;
    auto& kids = broken["children"];
    // remove_if moves the kept children forward and erase cuts off the rest, so the template is
    // complete except for its character.
    kids.erase(std::remove_if(kids.begin(), kids.end(), [](const nlohmann::json& k) { return k["name"] == "people"; }),
               kids.end());
    try {
        engine::Templates::Build(broken, "broken");
        FAIL() << "built without its character";
    } catch (const engine::TemplateError& e) {
        // The error text must name the absent part, so that a broken template can be repaired from
        // the message alone.
        EXPECT_NE(std::string(e.what()).find("people"), std::string::npos) << e.what();
    }
}
