/*
 * Checks the parts of the engine that depend on elapsed time or measured width: flip-book
 * animation and its shared speed factor, the underline fitted to a link, the frame-rate display
 * and the fixed-step loop. Time is passed in by hand through Update or Frame, so no test waits on
 * a real clock. The speed source, the text measure and the frame loop are shared by the whole
 * program, so tests that set them also clear or quit them. Component types must be registered
 * before a template that names them is built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimSpeed.h"
#include "engine/anim/FrameAnim.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShowFps.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UnderLine.h"

using engine::AnimSpeed;
using engine::FrameAnim;
using engine::Node;

namespace {

// A node with an Image and a FrameAnim that writes to it. The frames and rate are set before
// OnAttach, and ShowCurrent puts up f0, so Run starts counting from a known picture.
struct FlipBook {
    Node node{"anim"};
    engine::Image* image;
    FrameAnim* anim;
    explicit FlipBook(float rate, bool accelerate = false) {
        image = node.AddComponent<engine::Image>();
        anim = node.AddComponent<FrameAnim>();
        anim->frames = {"f0", "f1", "f2", "f3"};
        anim->framerate = rate;
        anim->canAccelerate = accelerate;
        anim->OnAttach();
        anim->ShowCurrent();
    }
    // Frames shown (changes of picture) over `seconds` at `fps` game frames a second.
    int Run(float seconds, float fps) {
        int changes = 0;
        std::string last = image->sprite;
        const int n = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < n; ++i) {
            anim->Update(1.0f / fps);
            // The picture is compared once per update, so a jump over several frames counts as one
            // change.
            if (image->sprite != last) ++changes, last = image->sprite;
        }
        return changes;
    }
};

class FrameAnimTest : public ::testing::Test {
protected:
    // The source captures this fixture; left in place, it would read factor after the fixture is
    // gone.
    void TearDown() override { AnimSpeed::ClearSource(); }
    float factor = 1.0f;
    void UseFactor() { AnimSpeed::SetSource([this] { return factor; }); }
};

}  // namespace

TEST_F(FrameAnimTest, LoopsAtItsRateWhateverTheGameFrameRate) {
    struct Case { float rate; float fps; int changes; };
    for (Case c : {Case{15, 60, 150}, Case{15, 144, 150}, Case{15, 50, 150}, Case{8, 60, 80}, Case{2, 60, 20},
                   Case{15, 10, 100}}) {
        FlipBook book(c.rate);
        // a long frame (10 fps) skips pictures rather than slowing the book down
        const int changes = book.Run(10.0f, c.fps);
        if (c.fps >= c.rate) {
            EXPECT_EQ(changes, c.changes) << c.rate << " f/s at " << c.fps;
        } else {
            // 100 updates of 0.1 s at 15 pictures a second advance 150 frames in all, one and a
            // half per update, so the book ends at 150 % 4 = 2.
            EXPECT_EQ(book.anim->currentFrameIndex, 150 % 4) << "skipped frames keep the count";
        }
    }
    FlipBook book(15);
    book.Run(1.0f, 60);
    EXPECT_EQ(book.anim->currentFrameIndex, 15 % 4);  // after the last comes the first
    EXPECT_EQ(book.image->sprite, "f3");
}

TEST_F(FrameAnimTest, FollowsTheSpeedFactorOnlyWhenItMayAccelerate) {
    UseFactor();
    factor = 5.0f;
    FlipBook fast(6, true), plain(6, false);
    // 6 pictures a second x factor 5 x 2 s = 60, against 12 for the plain book. At factor 2 the
    // same run gives 24.
    EXPECT_EQ(fast.Run(2.0f, 60), 60);
    EXPECT_EQ(plain.Run(2.0f, 60), 12);
    factor = 2.0f;
    EXPECT_EQ(fast.Run(2.0f, 60), 24);
}

TEST_F(FrameAnimTest, ASpeedChangeKeepsTheProgressOfTheFrameShown) {
    UseFactor();
    FlipBook book(10, true);  // a frame every 0.1 s at factor 1
    book.anim->Update(0.06f);  // 60 % of the way
    // Progress has to be kept as a share of the frame, not in seconds. The interval is now 0.05 s,
    // so 0.06 s already counted would turn the page at once, whereas 60 % stays 60 %.
    factor = 2.0f;
    book.anim->Update(0.015f);  // +30 %: not yet
    EXPECT_EQ(book.anim->currentFrameIndex, 0);
    book.anim->Update(0.006f);  // +12 %: due
    EXPECT_EQ(book.anim->currentFrameIndex, 1);
    factor = 1.0f;
    book.anim->Update(0.05f);  // the leftover (2 %) plus 50 %
    EXPECT_EQ(book.anim->currentFrameIndex, 1);
}

TEST_F(FrameAnimTest, OnlyTheEnabledBookOfANodeWritesThePicture) {
    Node n("people");
    auto* image = n.AddComponent<engine::Image>();
    auto* standing = n.AddComponent<engine::FrameAnimStanding>();
    auto* walking = n.AddComponent<FrameAnim>();
    standing->frames = {"stand0", "stand1"};
    walking->frames = {"walk0", "walk1"};
    standing->OnAttach();
    walking->OnAttach();
    // Both books write to the same Image, so one is switched off before the other comes on.
    // Enabling shows the current frame straight away, with no Update in between.
    standing->SetEnabled(false);
    walking->SetEnabled(true);
    EXPECT_EQ(image->sprite, "walk0");
    walking->SetEnabled(false);
    standing->SetEnabled(true);
    EXPECT_EQ(image->sprite, "stand0");
    EXPECT_EQ(n.GetComponent<engine::FrameAnimStanding>(), standing);
}

TEST_F(FrameAnimTest, SpeedFactorsOutOfRangeAreHeld) {
    UseFactor();
    struct Case { float in; float out; };
    // Two rules apply: NaN, infinity, zero and negative values fall back to 1, while positive
    // finite ones are held between 0.1 and 20, so 500 gives 20 and 0.01 gives 0.1.
    for (Case c : {Case{1, 1}, Case{5, 5}, Case{NAN, 1}, Case{0, 1}, Case{-2, 1}, Case{INFINITY, 1}, Case{500, 20},
                   Case{0.01f, 0.1f}}) {
        factor = c.in;
        EXPECT_FLOAT_EQ(AnimSpeed::Factor(), c.out) << c.in;
    }
    AnimSpeed::ClearSource();
    EXPECT_FLOAT_EQ(AnimSpeed::Factor(), 1.0f);
}

TEST_F(FrameAnimTest, TemplatesRefuseBadFlipBooks) {
    engine::RegisterUiComponents();
    auto build = [](const std::string& comp) {
        return engine::Templates::Build(nlohmann::json::parse(R"({"name":"a","components":[)" + comp + "]}"), "t");
    };
    auto ok = build(R"({"type":"Image"},{"type":"FrameAnim","frames":["x","y"],"framerate":8,"canAccelerate":true})");
    auto* anim = ok->GetComponent<FrameAnim>();
    ASSERT_NE(anim, nullptr);
    EXPECT_FLOAT_EQ(anim->interval, 1.0f / 8.0f);
    EXPECT_TRUE(anim->canAccelerate);
    auto plain = build(R"({"type":"FrameAnimStanding","frames":["x"]})");
    EXPECT_FLOAT_EQ(plain->GetComponent<engine::FrameAnimStanding>()->framerate, 15.0f);
    // Bad values are refused at build time, and so is a field the component does not know, such as
    // speed, so a misspelt name cannot pass unnoticed.
    for (const char* bad : {R"({"type":"FrameAnim","framerate":0})", R"({"type":"FrameAnim","framerate":-3})",
                            R"({"type":"FrameAnim","frames":"x"})", R"({"type":"FrameAnim","frames":[""]})",
                            R"({"type":"FrameAnim","speed":2})", R"({"type":"UnderLine","lineType":3})",
                            R"({"type":"ShowFps","showTime":0})"}) {
        EXPECT_THROW(build(bad), engine::TemplateError) << bad;
    }
}

TEST(UnderLineTest, UnderscoresFitTheLinkHalvesGoingToEven) {
    struct Case { float text; float one; int n; };
    // The quotient is rounded with halves to even and held to at least 1: 25 / 10 = 2.5 gives 2,
    // 35 / 10 = 3.5 gives 4, and 5 / 10 = 0.5 would give 0 but becomes 1. A zero or NaN width also
    // gives 1.
    for (Case c : {Case{100, 10, 10}, Case{25, 10, 2}, Case{35, 10, 4}, Case{15, 10, 2}, Case{14, 10, 1},
                   Case{5, 10, 1}, Case{0, 10, 1}, Case{100, 0, 1}, Case{NAN, 10, 1}}) {
        EXPECT_EQ(engine::UnderLine::UnderscoreCount(c.text, c.one), c.n) << c.text << "/" << c.one;
    }
}

TEST(UnderLineTest, TheLineFollowsTheLinkTextWhenItChanges) {
    engine::RegisterUiComponents();
    engine::TextWidth::SetMeasure([](const std::string& t, int size, bool) {
        // 20 per letter at size 40, an underscore 10
        return static_cast<float>(t.size()) * static_cast<float>(size) * (t == "_" ? 0.25f : 0.5f);
    });
    auto link = engine::Templates::Build(nlohmann::json::parse(R"({"name":"link",
        "components":[{"type":"UnderLine","lineType":1}],
        "children":[{"name":"URL","components":[{"type":"Text","text":"abcd","size":40}]},
                    {"name":"Line_Image","rect":{"size":[10,4]},"components":[{"type":"Image"}]},
                    {"name":"URL_UderLine","components":[{"type":"Text","text":"_","size":40}]}]})"), "t");
    // Four letters at 40 x 0.5 = 20 each make 80. Building the template has already fitted the
    // line, before the first Update, and the height of 4 is left alone.
    EXPECT_FLOAT_EQ(link->Find("Line_Image")->Size().x, 80.0f);
    EXPECT_FLOAT_EQ(link->Find("Line_Image")->Size().y, 4.0f);
    link->Find("URL")->GetComponent<engine::Text>()->SetText("abcdefgh");
    link->GetComponent<engine::UnderLine>()->Update(0.016f);
    EXPECT_FLOAT_EQ(link->Find("Line_Image")->Size().x, 160.0f);
    auto* line = link->GetComponent<engine::UnderLine>();
    // Type 0 draws the line as text instead of stretching the image: eight letters are 160 wide
    // and an underscore is 10, so 16 are needed.
    line->type = 0;
    line->Refit();
    EXPECT_EQ(link->Find("URL_UderLine")->GetComponent<engine::Text>()->text(), std::string(16, '_'));
    engine::TextWidth::ClearMeasure();  // the renderer goes: estimated from here on
    // The link text is unchanged here, yet Update must refit because the measure is gone. Letters
    // and underscores are both estimated at 22, so 176 / 22 = 8.
    link->GetComponent<engine::UnderLine>()->Update(0.016f);
    EXPECT_EQ(link->Find("URL_UderLine")->GetComponent<engine::Text>()->text(), std::string(8, '_'));
    // Without the renderer's fonts: a Chinese character is one size wide, others about half.
    EXPECT_FLOAT_EQ(engine::TextWidth::Estimate("《用户协议》", 40), 240.0f);
    // Each letter counts as 0.55 of the size: 2 x 0.55 x 40 = 44.
    EXPECT_FLOAT_EQ(engine::TextWidth::Estimate("ab", 40), 44.0f);
}

TEST(ShowFpsTest, ShowsTheAverageFrameEverySecond) {
    EXPECT_EQ(engine::ShowFps::Format(16.6667f, 60.0f), "16.7ms(60f/s)");
    Node n("fps");
    auto* fps = n.AddComponent<engine::ShowFps>();
    auto* text = n.GetComponent<engine::Text>();
    // The test adds no Text itself; adding ShowFps has to bring one along.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->fontSize, 50);
    EXPECT_FLOAT_EQ(text->color.r, 1.0f);
    EXPECT_FLOAT_EQ(n.rect.sizeDelta.x, 100.0f);
    // 1/64 is exact in binary, so the sum has no rounding error: 63 frames stay just short of a
    // second and the 64th reaches it. The average is then 1000 / 64 = 15.625 ms, shown as 15.6.
    for (int i = 0; i < 63; ++i) fps->Update(1.0f / 64.0f);
    EXPECT_EQ(text->text(), "");
    fps->Update(1.0f / 64.0f);
    EXPECT_EQ(text->text(), "15.6ms(64f/s)");
    for (int i = 0; i < 8; ++i) fps->Update(0.125f);  // the count starts again: 8 f/s
    EXPECT_EQ(fps->Shown(), "125.0ms(8f/s)");
}

namespace {
struct StepCounter : engine::Component {
    const char* TypeName() const override { return "StepCounter"; }
    int steps = 0;
    void FixedUpdate(float step) override {
        // The step handed over must be the fixed one, whatever length of frame the loop was given.
        EXPECT_FLOAT_EQ(step, engine::FrameLoop::kFixedStep);
        ++steps;
    }
};
struct CounterGame : engine::Behaviour {
    StepCounter* counter = nullptr;
    void OnCreate(Node* root) override { counter = root->CreateChild("c")->AddComponent<StepCounter>(); }
};
}  // namespace

TEST(FixedStepTest, FiftyStepsASecondOfGameTimeAtAnyFrameRate) {
    auto& loop = engine::FrameLoop::Get();
    auto game = std::make_unique<CounterGame>();
    // Taken before the move, since the loop owns the game from Start on; it is not used after
    // Quit.
    CounterGame* g = game.get();
    loop.Start(std::move(game));
    for (int i = 0; i < 60; ++i) loop.Frame(1.0f / 60.0f);
    // One step of tolerance, because sixty rounded values of 1/60 may end just before or just
    // after a step falls due.
    EXPECT_NEAR(g->counter->steps, 50, 1);
    for (int i = 0; i < 144; ++i) loop.Frame(1.0f / 144.0f);
    EXPECT_NEAR(g->counter->steps, 100, 1);
    const int before = g->counter->steps;
    // Five seconds at 50 steps a second would be 250 steps; the loop stops at kMaxFixedSteps for
    // one frame.
    loop.Frame(5.0f);  // a stalled frame runs a few steps, not 250
    EXPECT_EQ(g->counter->steps - before, engine::FrameLoop::kMaxFixedSteps);
    g->counter->node->SetActive(false);
    for (int i = 0; i < 60; ++i) loop.Frame(1.0f / 60.0f);
    EXPECT_EQ(g->counter->steps - before, engine::FrameLoop::kMaxFixedSteps);  // hidden: no steps
    loop.Quit();
}
