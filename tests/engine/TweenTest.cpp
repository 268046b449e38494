/*
 * Tests the tween engine from easing curves and path geometry up to single tweens, loops and
 * sequences. Tweens are created through the static Tweens functions, changed through chained
 * handle calls, and moved on only by Tweens::Tick, which takes scaled and real time separately. A
 * target's start value is read when the tween starts, so many tests change the node before or
 * between runs and then compare it with values worked out by hand. The engine's list of tweens is
 * global and is emptied around the fixture's tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {
// A plain drawable for colour and fade tweens.
class TestGraphic : public Graphic {
public:
    const char* TypeName() const override { return "TestGraphic"; }
};

// Supplies two sibling nodes under a stretched root. The tree belongs to the fixture, so the node
// pointers hold for the whole test unless a test destroys a node.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tweens::KillAll();
        Tweens::timeScale = 1.0f;
        root.rect.sizeDelta = {0, 0};
        root.rect.anchorMin = {0, 0};
        root.rect.anchorMax = {1, 1};
        node = root.CreateChild("node");
        other = root.CreateChild("other");
    }
    // Runs while the node tree still exists, so no tween outlives the nodes it writes to.
    void TearDown() override { Tweens::KillAll(); }

    // Ticks with exact binary steps so positions land on known times.
    static void Run(float seconds, float dt = 0.125f) {
        // The small margin keeps rounding from adding a tick: Run(0.75f) makes exactly six steps
        // of 0.125. Scaled and real time advance equally here.
        for (float t = 0.0f; t < seconds - 1e-6f; t += dt) Tweens::Tick(dt, dt);
    }
    float X() const { return node->rect.anchoredPosition.x; }

    Node root{"root"};
    Node* node = nullptr;
    Node* other = nullptr;
};
}  // namespace

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutJumps) {
    for (const Ease e : kAllEases) {
        SCOPED_TRACE(EaseName(e));
        EXPECT_NEAR(ApplyEase(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(ApplyEase(e, 1.0f), 1.0f, 1e-6f);
        // The margin is wide because some curves leave their ends steeply: a circular ease-out is
        // already at about 0.014 after 0.0001 of the time.
        EXPECT_NEAR(ApplyEase(e, 1e-4f), 0.0f, 0.02f);
        EXPECT_NEAR(ApplyEase(e, 1.0f - 1e-4f), 1.0f, 0.02f);
        // Outside 0..1 the ends hold.
        EXPECT_NEAR(ApplyEase(e, -1.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(ApplyEase(e, 2.0f), 1.0f, 1e-6f);
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // Values follow from the curve formulas. OutQuad at 0.5 is 1 - 0.5² = 0.75, and InOutQuart at
    // 0.75 is 1 - 8 · 0.25⁴ = 0.96875. In and out forms mirror each other, so the two bounce
    // values add up to 1. Back and elastic curves go outside 0..1 on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InSine, 0.5f, 0.292893f},     {Ease::OutSine, 0.5f, 0.707107f},
        {Ease::InOutSine, 0.25f, 0.146447f}, {Ease::InCirc, 0.5f, 0.133975f},
        {Ease::OutCirc, 0.5f, 0.866025f},    {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.1f, 1.25f},
    };
    for (const Case& c : cases) EXPECT_NEAR(ApplyEase(c.ease, c.t), c.value, 1e-4f) << EaseName(c.ease);
    // Symmetric in-out curves pass the middle at one half.
    for (const Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutSine,
                         Ease::InOutCirc, Ease::InOutBack, Ease::InOutExpo})
        EXPECT_NEAR(ApplyEase(e, 0.5f), 0.5f, 1e-5f) << EaseName(e);
}

TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnce) {
    int completed = 0;
    // The linear ease makes the value proportional to time, so 0.25 s of 1 s gives 25. Most tests
    // set it for the same reason.
    Tween t = Tweens::AnchorPosX(node, 100.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_EQ(X(), 0.0f) << "nothing moves before the first tick";
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 25.0f);
    EXPECT_TRUE(t.IsPlaying());
    Run(0.75f);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive()) << "killed once complete";
    // Runs on after the end to show that the completion callback is not called again.
    Run(1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, EveryPropertyReachesItsTarget) {
    auto* graphic = node->AddComponent<TestGraphic>();
    auto* group = other->AddComponent<CanvasGroup>();
    // Starts outside the 10 to 20 range, so the checks cannot pass unless the setter was called.
    float bar = -1.0f;
    Tweens::Move(node, {300.0f, 500.0f}, 0.5f);
    Tweens::Scale(node, 2.0f, 0.5f);
    Tweens::Rotate(node, -360.0f, 0.5f);
    Tweens::ColorTo(graphic, {0.0f, 0.5f, 1.0f, 0.25f}, 0.5f);
    Tweens::Fade(group, 0.0f, 0.5f);
    Tweens::AnchorPosY(other, -150.0f, 0.5f);
    Tweens::Value(10.0f, 20.0f, 0.5f, [&](float v) { bar = v; }).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_FLOAT_EQ(bar, 15.0f);
    // A linear turn would be at -180 here, so this also relies on the default ease being ahead of
    // linear at half time.
    EXPECT_LT(node->rect.rotationZ, -200.0f) << "turned the long way, not wrapped";
    Run(0.25f);
    EXPECT_NEAR(node->GetPosition().x, 300.0f, 1e-3f);
    EXPECT_NEAR(node->GetPosition().y, 500.0f, 1e-3f);
    EXPECT_EQ(node->rect.localScale, (Vec2{2.0f, 2.0f}));
    EXPECT_FLOAT_EQ(node->rect.rotationZ, -360.0f);
    EXPECT_EQ(graphic->color, (Color{0.0f, 0.5f, 1.0f, 0.25f}));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(other->rect.anchoredPosition.y, -150.0f);
    EXPECT_FLOAT_EQ(other->rect.anchoredPosition.x, 0.0f) << "one axis only";
    EXPECT_FLOAT_EQ(bar, 20.0f);

    // Fade touches alpha only; MoveY keeps x.
    graphic->color = {1.0f, 0.0f, 0.0f, 1.0f};
    Tweens::Fade(graphic, 0.5f, 0.25f);
    Tweens::MoveY(node, 0.0f, 0.25f);
    Run(0.25f);
    EXPECT_EQ(graphic->color, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_NEAR(node->GetPosition().x, 300.0f, 1e-3f);
    EXPECT_NEAR(node->GetPosition().y, 0.0f, 1e-3f);
}

TEST_F(TweenTest, LoopValuesAtKnownTimes) {
    struct Case {
        LoopType type;
        int loops;
        float at;
        float x;
    };
    // With x going from 0 to 10 in one second, 1.25 s lies a quarter into the second loop. Restart
    // gives 2.5, Yoyo is on its way back at 7.5, and Incremental adds the first loop's 10 for
    // 12.5. An even Yoyo count ends at the start value. At 101.5 s the endless Yoyo is half way
    // through a backward loop, hence 5.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.25f, 2.5f}, {LoopType::Yoyo, 3, 1.25f, 7.5f},
        {LoopType::Yoyo, 3, 2.25f, 2.5f},    {LoopType::Incremental, 3, 1.25f, 12.5f},
        {LoopType::Restart, 3, 3.0f, 10.0f}, {LoopType::Yoyo, 3, 3.0f, 10.0f},
        {LoopType::Yoyo, 2, 2.0f, 0.0f},     {LoopType::Incremental, 3, 3.0f, 30.0f},
        {LoopType::Yoyo, -1, 101.5f, 5.0f},  {LoopType::Restart, -1, 100.75f, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " x" << c.loops << " at " << c.at);
        // The next tween takes its start value from the node, so what the previous case left must
        // be cleared.
        node->rect.anchoredPosition = {0.0f, 0.0f};
        Tween t = Tweens::AnchorPosX(node, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Run(c.at, 0.25f);
        EXPECT_NEAR(X(), c.x, 1e-4f);
        // A case that stops exactly at its last loop's end already counts as finished; endless
        // ones stay active.
        EXPECT_EQ(t.IsActive(), c.loops < 0 || c.at < c.loops) << "finished tweens die";
        // Cases stopped early are still running and would write the same x as the next case's
        // tween.
        t.Kill();
    }
}

TEST_F(TweenTest, YoyoMirrorsTheEaseInTime) {
    // Back from the end the curve is run backwards: at 1.25 s an out-quad yoyo is where it was at 0.75 s.
    Tweens::AnchorPosX(node, 100.0f, 1.0f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
    // 0.75 s and then 0.5 s more reach 1.25 s. The backward loop reads the curve at 2 - 1.25 =
    // 0.75, the same point as before.
    Run(0.75f);
    const float at075 = X();
    Run(0.5f);
    EXPECT_NEAR(X(), at075, 1e-3f);
    EXPECT_NEAR(at075, 100.0f * ApplyEase(Ease::OutQuad, 0.75f), 1e-3f);
}

TEST_F(TweenTest, DelayRelativeAndFromValues) {
    // Start values are taken when the delay is over.
    Tweens::AnchorPosX(node, 100.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(0.25f);
    EXPECT_EQ(X(), 0.0f);
    // Moved while the delay is still running, so this becomes the start value in place of 0.
    node->rect.anchoredPosition.x = 50.0f;
    // The first 0.25 s ends the delay and the next 0.5 s is half the tween: 50 + (100 - 50) · 0.5
    // = 75.
    Run(0.25f + 0.5f);
    EXPECT_FLOAT_EQ(X(), 75.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 100.0f);

    // Relative: by a change.
    Tweens::AnchorPosX(node, -30.0f, 0.5f).SetRelative();
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 70.0f);

    // From(): from the given value back to the current one, shown at once.
    Tweens::AnchorPosX(node, 0.0f, 0.5f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 35.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 70.0f);

    // SetFrom: a chosen start value.
    node->rect.localScale = {3.0f, 3.0f};
    // The scale of 3 is replaced at once by the chosen start of 1 and has no part in the tween.
    Tweens::Scale(node, 1.15f, 0.5f).SetFrom(1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(node->rect.localScale, (Vec2{1.0f, 1.0f}));
    Run(0.5f);
    EXPECT_EQ(node->rect.localScale, (Vec2{1.15f, 1.15f}));
}

TEST_F(TweenTest, TimeScalesAndUnscaledTime) {
    // One tween follows scaled time with its own factor of 2, the other follows real time through
    // SetUpdate(true). After two ticks both have advanced 0.5 s: 2 · 0.125 · 2 and 2 · 0.25.
    Tween fast = Tweens::AnchorPosX(node, 100.0f, 1.0f).SetEase(Ease::Linear).SetTimeScale(2.0f);
    Tween real = Tweens::AnchorPosX(other, 100.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // The game runs at half speed: scaled time 0.125 for each real 0.25.
    for (int i = 0; i < 2; ++i) Tweens::Tick(0.125f, 0.25f);
    EXPECT_FLOAT_EQ(X(), 50.0f);
    EXPECT_FLOAT_EQ(other->rect.anchoredPosition.x, 50.0f);
    // The global scale applies to both kinds. One tick now gives 0.125 · 2 · 0.5 and 0.25 · 0.5,
    // which is 0.125 s for either, so both move by 12.5.
    Tweens::timeScale = 0.5f;
    Tweens::Tick(0.125f, 0.25f);
    EXPECT_FLOAT_EQ(X(), 62.5f);
    EXPECT_FLOAT_EQ(other->rect.anchoredPosition.x, 62.5f);
    // Changing a running tween's scale (the backdrops' speed-up).
    fast.SetTimeScale(8.0f);
    // This tick is worth 0.125 · 8 · 0.5 = 0.5 s, more than the 0.375 s left, so the value stops
    // at the target.
    Tweens::Tick(0.125f, 0.25f);
    EXPECT_FLOAT_EQ(X(), 100.0f);
}

TEST_F(TweenTest, PausePlayRewindCompleteKill) {
    int completed = 0;
    Tween t = Tweens::AnchorPosX(node, 100.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Run(0.5f);
    t.Pause();
    // Time spent paused is not made up later: after Play, another 0.25 s brings the tween to 75.
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 50.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 75.0f);

    // Rewind also pauses, so the tween stays at its start until Play is called.
    t.Rewind();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FALSE(t.IsPlaying()) << "rewound tweens wait";
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    t.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 25.0f);

    // Jumps to the end value, calls the completion callback and then kills the tween, as a normal
    // finish would.
    t.Complete();
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());

    // Kill without completing leaves the value where it is and calls nothing.
    Tween k = Tweens::AnchorPosX(node, 0.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Run(0.5f);
    k.Kill();
    Run(1.0f);
    EXPECT_FLOAT_EQ(X(), 50.0f);
    EXPECT_EQ(completed, 1);
    // Kill with completing jumps to the end.
    Tween c = Tweens::AnchorPosX(node, 10.0f, 1.0f).OnComplete([&] { ++completed; });
    // No tick has run since this tween was made, yet completing it still reaches the target.
    c.Kill(true);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(completed, 2);
    // A dead handle is harmless.
    c.Kill();
    c.Rewind();
    // Setters on a dead handle still return a handle, so chained calls go on working.
    c.SetEase(Ease::InQuad).SetLoops(3);
    EXPECT_FALSE(c.IsPlaying());
}

TEST_F(TweenTest, RewindOfAnEndlessSpinAndAKeptTween) {
    node->rect.rotationZ = 15.0f;
    // From 15 to -345 is one full turn backwards per loop.
    Tween spin = Tweens::Rotate(node, -345.0f, 5.0f).SetEase(Ease::Linear).SetLoops(-1);
    // One and a half loops: the second one starts from 15 again and is half way, at -165.
    Run(7.5f, 0.5f);
    EXPECT_FLOAT_EQ(node->rect.rotationZ, 15.0f - 180.0f);
    spin.Complete();  // endless: no end to jump to
    EXPECT_TRUE(spin.IsActive());
    spin.Rewind();
    EXPECT_FLOAT_EQ(node->rect.rotationZ, 15.0f);

    // Without auto-kill the finished tween stays in the engine, which is what lets Restart play it
    // again from its start value.
    Tween kept = Tweens::AnchorPosX(other, 40.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    Run(1.0f);
    EXPECT_TRUE(kept.IsComplete());
    kept.Restart();
    EXPECT_FLOAT_EQ(other->rect.anchoredPosition.x, 0.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(other->rect.anchoredPosition.x, 20.0f);
}

TEST_F(TweenTest, KillByTargetTouchesOnlyThatNode) {
    auto* graphic = node->AddComponent<TestGraphic>();
    Tweens::AnchorPosX(node, 100.0f, 1.0f);
    Tweens::Scale(node, 2.0f, 1.0f);
    Tweens::Fade(graphic, 0.0f, 1.0f);  // a component's tween belongs to its node
    Tween kept = Tweens::AnchorPosX(other, 100.0f, 1.0f);
    Run(0.25f);
    EXPECT_TRUE(Tweens::IsTweening(node));
    // Returns how many tweens were killed: position, scale and the fade on the node's component.
    // The other node's tween is not counted.
    EXPECT_EQ(Tweens::Kill(node), 3);
    EXPECT_FALSE(Tweens::IsTweening(node));
    const float x = X();
    Run(1.0f);
    EXPECT_EQ(X(), x);
    EXPECT_FLOAT_EQ(other->rect.anchoredPosition.x, 100.0f);

    // Rewind by target: back to the start values.
    node->rect.localScale = {1.0f, 1.0f};
    Tweens::Scale(node, 1.5f, 1.0f);
    Run(0.5f);
    // Rewind by target also returns a count. The tween is rewound but still alive, so the
    // completing Kill below finds it and jumps it to 1.5.
    EXPECT_EQ(Tweens::Rewind(node), 1);
    EXPECT_EQ(node->rect.localScale, (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(Tweens::Kill(node, true), 1);
    EXPECT_EQ(node->rect.localScale, (Vec2{1.5f, 1.5f}));
}

TEST_F(TweenTest, DestroyedNodeTakesItsTweensAlong) {
    Node* doomed = root.CreateChild("doomed");
    auto* graphic = doomed->AddComponent<TestGraphic>();
    int calls = 0;
    Tween move = Tweens::Move(doomed, {10.0f, 10.0f}, 1.0f).OnComplete([&] { ++calls; });
    Tweens::Fade(graphic, 0.0f, 1.0f);
    // A value tween has no node of its own, so SetTarget is what ties it to the node and makes it
    // stop with it.
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float) { ++calls; }).SetTarget(doomed);
    Tween survivor = Tweens::AnchorPosX(node, 100.0f, 1.0f);
    // A sequence keeps playing without its tween of the dead node.
    Tween seqMove = Tweens::AnchorPosX(doomed, 5.0f, 0.5f);
    Tween seqFade = Tweens::AnchorPosX(other, 5.0f, 0.5f);
    Sequence seq = Tweens::NewSequence().Append(seqFade).Append(seqMove);
    // A sequence takes its first tween's target by default; naming the root states plainly that
    // this one does not depend on the doomed node.
    seq.SetTarget(&root).OnComplete([&] { calls += 100; });
    Run(0.25f);
    // The value tween has already counted its updates, so the count is cleared to catch only calls
    // made after the node is gone.
    calls = 0;
    doomed->Destroy();
    // Destroy only marks the node; it is freed here, between two ticks.
    Node::FlushDestroyed();  // freed here: its tweens must not touch it again (ASan would tell)
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(seqMove.IsActive());
    EXPECT_TRUE(seq.IsActive());
    Run(1.0f);
    // The sequence adds 100 and the others 1, so exactly 100 means one completion of the sequence
    // and no call from the dead node's tweens.
    EXPECT_EQ(calls, 100) << "only the sequence completes";
    EXPECT_FLOAT_EQ(node->rect.anchoredPosition.x, 100.0f);
    EXPECT_FALSE(survivor.IsActive());
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensDuringTheTick) {
    // A chain: each completion starts the next tween (the pop: out and back).
    node->rect.localScale = {1.0f, 1.0f};
    Tweens::Scale(node, 1.2f, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
        Tweens::Scale(node, 1.0f, 0.25f).SetEase(Ease::Linear);
    });
    // One kills itself from its update, another kills a tween later in the list.
    Tween self;
    int selfUpdates = 0;
    self = Tweens::AnchorPosY(node, 100.0f, 1.0f).OnUpdate([&] {
        if (++selfUpdates == 2) self.Kill();
    });
    Tween victim;
    // Tweens update in the order they were made. This one runs first and kills the next one before
    // it has moved at all, so y stays at 0.
    Tweens::AnchorPosX(other, 1.0f, 1.0f).OnUpdate([&] { victim.Kill(); });
    victim = Tweens::AnchorPosY(other, 100.0f, 1.0f);
    Run(0.25f);
    EXPECT_EQ(node->rect.localScale, (Vec2{1.2f, 1.2f}));
    EXPECT_EQ(other->rect.anchoredPosition.y, 0.0f) << "killed before its turn";
    // The follow-up tween was made at 0.25 s and has had one tick of 0.125, half its length: 1.2
    // to 1.0 gives 1.1.
    Run(0.125f);
    EXPECT_NEAR(node->rect.localScale.x, 1.1f, 1e-5f) << "the new tween moves from the next tick";
    Run(0.125f);
    EXPECT_EQ(node->rect.localScale, (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(selfUpdates, 2);
    EXPECT_FALSE(self.IsActive());

    // KillAll from a callback.
    Tweens::AnchorPosX(node, 0.0f, 1.0f).OnUpdate([] { Tweens::KillAll(); });
    Tweens::AnchorPosX(other, 50.0f, 1.0f);
    Run(0.125f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceLaysOutTweensAndCallbacks) {
    std::vector<std::string> log;
    auto* graphic = other->AddComponent<TestGraphic>();
    // Starts invisible so that the fade to 1 has a distance to cover.
    graphic->color.a = 0.0f;
    // Slide in, then fade in with a second slide, wait, call back, slide again from where it stopped.
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::AnchorPosX(node, 100.0f, 1.0f).SetEase(Ease::Linear))
                     .Append(Tweens::AnchorPosY(node, 50.0f, 0.5f).SetEase(Ease::Linear))
                     .Join(Tweens::Fade(graphic, 1.0f, 0.5f).SetEase(Ease::Linear))
                     .AppendInterval(0.5f)
                     .AppendCallback([&] { log.push_back("callback at 2"); })
                     .Append(Tweens::AnchorPosX(node, 20.0f, 0.5f).SetRelative().SetEase(Ease::Linear))
                     .InsertCallback(0.5f, [&] { log.push_back("callback at 0.5"); });
    // Runs after the last tween has ended, so "done" is the final log entry.
    s.OnComplete([&] { log.push_back("done"); });
    EXPECT_DOUBLE_EQ(s.End(), 2.5);
    EXPECT_EQ(s.Target(), node) << "a sequence takes its first tween's target";
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 50.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"callback at 0.5"}));
    // At 1.25 s the y slide and the fade are both half way, while x holds at 100 until its next
    // tween.
    Run(0.75f);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_FLOAT_EQ(node->rect.anchoredPosition.y, 25.0f);
    EXPECT_FLOAT_EQ(graphic->color.a, 0.5f);
    // Lands exactly on 2 s, which is enough for the callback placed there to fire.
    Run(0.75f);
    EXPECT_EQ(log.size(), 2u);
    // The relative slide reads its start only now, from 100, so half of the added 20 gives 110.
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 110.0f) << "relative to where the first slide left it";
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 120.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"callback at 0.5", "callback at 2", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRewindAndKill) {
    int callbacks = 0;
    Sequence s = Tweens::NewSequence()
                     .Append(Tweens::AnchorPosX(node, 10.0f, 0.5f).SetEase(Ease::Linear))
                     .Append(Tweens::AnchorPosX(node, 0.0f, 0.5f).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++callbacks; });
    // Looping applies to the whole sequence, one pass of which lasts 1 s with the callback at its
    // very end.
    s.SetLoops(3);
    // A quarter second into the second pass the first tween is half way again, and the callback
    // has run once.
    Run(1.25f);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_EQ(callbacks, 1);
    // At 2.25 s two passes have ended, so the callback has run twice.
    Run(1.0f);
    EXPECT_EQ(callbacks, 2);
    s.Rewind();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    s.Play();
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    // The count is 1 because the tweens inside a sequence are not counted apart from it.
    EXPECT_EQ(Tweens::Kill(node), 1) << "the sequence goes with its target";
    Run(3.0f);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_EQ(callbacks, 2);

    // Rewound from its second tween, the sequence shows the first tween's start values.
    node->rect.anchoredPosition.x = 0.0f;
    // The second tween starts where the first one ends, so 0.75 s gives 10 + 5.
    Sequence r = Tweens::NewSequence()
                     .Append(Tweens::AnchorPosX(node, 10.0f, 0.5f).SetEase(Ease::Linear))
                     .Append(Tweens::AnchorPosX(node, 20.0f, 0.5f).SetEase(Ease::Linear));
    Run(0.75f);
    EXPECT_FLOAT_EQ(X(), 15.0f);
    // Both tweens have written x, and the first one's start value has to win: stopping at the
    // second tween's start would leave 10.
    r.Rewind();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    r.Play();
    Run(0.75f);
    EXPECT_FLOAT_EQ(X(), 15.0f);
    // Ended here so that it does not go on writing the x that the next part sets up.
    r.Kill();

    // Yoyo: forward then back.
    node->rect.anchoredPosition.x = 0.0f;
    Sequence y = Tweens::NewSequence().Append(Tweens::AnchorPosX(node, 8.0f, 1.0f).SetEase(Ease::Linear));
    y.SetLoops(2, LoopType::Yoyo);
    // Half way back from 8, so 4; at 2 s the sequence is at its start value and finished.
    Run(1.5f);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FALSE(y.IsActive());

    // A sequence jumped over in one long tick still completes every tween in order.
    Sequence jump = Tweens::NewSequence()
                        .Append(Tweens::AnchorPosX(node, 3.0f, 0.25f))
                        .Append(Tweens::AnchorPosY(node, 4.0f, 0.25f))
                        .Append(Tweens::AnchorPosX(node, 7.0f, 0.25f));
    // The tick is far longer than the total of 0.75 s. Two tweens write x, so ending at 7 and not
    // 3 shows that they were completed in order.
    Tweens::Tick(5.0f, 5.0f);
    EXPECT_EQ(node->rect.anchoredPosition, (Vec2{7.0f, 4.0f}));
}

TEST_F(TweenTest, SequenceMisuseIsRefused) {
    // An endless tween has no length, so nothing could be placed after it in a sequence.
    Tween loose = Tweens::AnchorPosX(node, 1.0f, 1.0f).SetLoops(-1);
    EXPECT_THROW(Tweens::NewSequence().Append(loose), std::logic_error);
    Tween inOne = Tweens::AnchorPosX(node, 1.0f, 1.0f);
    Tweens::NewSequence().Append(inOne);
    // A tween can belong to one sequence only, and once inside it its loops cannot be changed,
    // since the layout depends on its length.
    EXPECT_THROW(Tweens::NewSequence().Append(inOne), std::logic_error);
    EXPECT_THROW(inOne.SetLoops(2), std::logic_error);
    // Steps may be added only until the sequence has started playing; a quarter second is enough
    // to close it.
    Sequence started = Tweens::NewSequence().AppendInterval(1.0f);
    Run(0.25f);
    EXPECT_THROW(started.AppendInterval(1.0f), std::logic_error);
    // A missing target is refused when the tween is made, not at its first tick.
    EXPECT_THROW(Tweens::Move(nullptr, {}, 1.0f), std::invalid_argument);
}

TEST_F(TweenTest, PathTweenPassesThroughItsPoints) {
    for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The previous pass left the node at the last point, and the path starts from the node's
        // position.
        node->SetPosition({100.0f, 100.0f});
        const std::vector<Vec2> points = {{400.0f, 700.0f}, {900.0f, 300.0f}, {540.0f, 1800.0f}};
        Tween t = Tweens::Path(node, points, 1.0f, type, 10).SetEase(Ease::Linear);
        Tweens::Tick(0.0f, 0.0f);  // starts it: the path begins where the node is
        // The path is not reachable through the handle, so the test goes to the tweener behind it.
        auto* tweener = dynamic_cast<PathTweener*>(t.Core().get());
        ASSERT_NE(tweener, nullptr);
        const engine::Path& path = tweener->CurrentPath();
        // The node's own position is put in front of the three given points, so path point i
        // matches points[i - 1].
        ASSERT_EQ(path.Points().size(), 4u);
        float elapsed = 0.0f;
        for (int i = 1; i <= 3; ++i) {
            // With a linear ease and a duration of 1 s, the fraction of the length travelled
            // equals the seconds passed. Ticking by the difference therefore lands on the point
            // itself.
            const float at = path.FractionAtPoint(i);
            Tweens::Tick(at - elapsed, at - elapsed);
            elapsed = at;
            EXPECT_NEAR(node->GetPosition().x, points[i - 1].x, 0.05f) << i;
            EXPECT_NEAR(node->GetPosition().y, points[i - 1].y, 0.05f) << i;
        }
        EXPECT_FALSE(t.IsActive());
    }
}

TEST(PathMath, ConstantSpeedAndCurvedBetweenPoints) {
    // The legs measure 100 and 300, so the corner is at 100 / 400 = 0.25. Half of the length is
    // 200, which is 100 past the corner.
    const engine::Path line({{0, 0}, {100, 0}, {100, 300}}, PathType::Linear);
    EXPECT_FLOAT_EQ(line.Length(), 400.0f);
    EXPECT_FLOAT_EQ(line.FractionAtPoint(1), 0.25f);
    EXPECT_EQ(line.PointAt(0.5f), (Vec2{100.0f, 100.0f}));

    // The two straight chords are about 141.4 each, 282.8 together; a curve through the same
    // points has to be longer.
    const engine::Path curve({{0, 0}, {100, 100}, {200, 0}}, PathType::CatmullRom, 10);
    EXPECT_GT(curve.Length(), 2.0f * std::sqrt(2.0f) * 100.0f) << "longer than the chords: it bends";
    const Vec2 mid = curve.PointAt(curve.FractionAtPoint(1));
    EXPECT_NEAR(mid.x, 100.0f, 1e-3f);
    EXPECT_NEAR(mid.y, 100.0f, 1e-3f);
    // Even steps along the curve cover even distances (within the chord approximation).
    Vec2 prev = curve.PointAt(0.0f);
    std::vector<float> steps;
    for (int i = 1; i <= 20; ++i) {
        const Vec2 p = curve.PointAt(i / 20.0f);
        steps.push_back(std::hypot(p.x - prev.x, p.y - prev.y));
        prev = p;
    }
    // Each step should be a twentieth of the length, within half a percent of the whole.
    for (const float s : steps) EXPECT_NEAR(s, curve.Length() / 20.0f, curve.Length() * 0.005f);
    // Degenerate paths.
    const engine::Path single({{5, 5}}, PathType::CatmullRom);
    EXPECT_EQ(single.PointAt(0.5f), (Vec2{5.0f, 5.0f}));
}
