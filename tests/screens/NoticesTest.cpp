/*
 * Plays the pop-up notices and coin effects frame by frame and checks what they show, when they
 * move and what they leave behind. A test builds a notice from its template, calls its show or
 * play method, then advances routines and tweens by hand with Run. Results are read from the nodes
 * themselves and from three records: panel commands in CommandLog, effects in the audio record and
 * vibrations in the MorlaSdk call list. Routines, tweens, the random seed and Controller::instance
 * are global, so SetUp and TearDown reset them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Command.h"
#include "app/Controller.h"
#include "core/LocalData.h"
#include "screens/Music.h"
#include "core/Tool.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/Random.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "platform/MorlaSdk.h"
#include "screens/CoinRain.h"
#include "screens/CoinSpray.h"
#include "screens/CurrencyAnim.h"
#include "screens/CurrencyParticle.h"
#include "screens/DropWarn.h"
#include "screens/HorseRaceLampTip.h"
#include "screens/RainWarn.h"

using engine::Node;
using engine::Vec2;
using Currency = RewardWarn::Currency;

namespace {
// A power of two, so the sums carry no rounding error: 64 frames make exactly one second.
constexpr float kFrame = 1.0f / 64.0f;

// Stands in for the panel manager: remembers the panel commands the notices send.
class CommandLog : public ICommand {
public:
    // Only records. No panel is opened or closed in answer, so a notice that relies on the command
    // keeps its node as it was.
    void Execute(const Notifier& n) override { seen.push_back({n.cmd, n.body}); }
    // body is borrowed from the notice; tests compare it while that node still exists.
    struct Entry {
        Command cmd;
        Node* body;
    };
    std::vector<Entry> seen;
};

class NoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PrefStore::Close();
        LocalData::InitProjectCode(ProjectCode::Project_x);
        oldRoot_ = engine::Resources::Root();
        engine::Resources::SetRoot(TYCOON_SOURCE_ROOT);
        engine::RegisterUiComponents();
        engine::Tweens::KillAll();
        engine::Routines::StopAll();
        // Burst ends are random, and a fixed seed makes each run draw the same ones.
        engine::Random::Seed(11);
        engine::Audio::Shutdown();
        engine::Audio::Init(true);
        // Saved before Music is created below, because it reads its switches then; with them off,
        // the effects and vibrations these tests count would never be recorded.
        LocalData::SetBool("sound", true);
        LocalData::SetBool("vibrate", true);
        root = std::make_unique<Node>("Controller");
        // Anchors at both corners with no extra size make the root fill its whole parent area.
        root->rect.anchorMin = {0, 0};
        root->rect.anchorMax = {1, 1};
        root->rect.sizeDelta = {0, 0};
        music = std::make_unique<Music>(root.get());
        // Creating Music can itself start the main music, so the records are emptied after it and
        // hold only what the notices cause.
        engine::Audio::ClearRecord();
        MorlaSdk::ClearCalls();
        // Points at a member of this fixture, so TearDown has to null it before the fixture is
        // gone.
        Controller::instance = &controller;
        controller.RegisterCommand(Command::OpenPanel, &commands);
        controller.RegisterCommand(Command::ClosePanel, &commands);
        icon = root->CreateChild("goldIcon");
        icon->rect.anchoredPosition = {-400, 850};
    }
    void TearDown() override {
        // Running tweens and routines may still refer to nodes, so they are stopped before the
        // root and its children are freed.
        engine::Tweens::KillAll();
        engine::Routines::StopAll();
        Controller::instance = nullptr;
        music.reset();
        root.reset();
        engine::Audio::Shutdown();
        MorlaSdk::ClearCalls();
        engine::PrefStore::Close();
        engine::Resources::SetRoot(oldRoot_);
    }
    // One frame in fixed order: routines, tweens, end-of-frame work, and last the freeing of
    // destroyed nodes, so the earlier steps of the frame never meet a freed one.
    void Frame() {
        engine::Routines::Tick(kFrame);
        engine::Tweens::Tick(kFrame, kFrame);
        engine::Routines::RunEndOfFrame();
        Node::FlushDestroyed();
    }
    void Run(float seconds) {
        // Rounds up to whole frames: Run(0.1f) takes 7 frames, about 0.109 s. The small tolerance
        // keeps a float error from adding a frame when the time is an exact multiple.
        for (float t = 0; t < seconds - 1e-6f; t += kFrame) Frame();
    }
    Node* Build(const std::string& name) { return engine::Templates::Instantiate(name, root.get()); }
    int EffectsNamed(const std::string& clip) const {
        int n = 0;
        for (const std::string& e : engine::Audio::Recorded().effects) n += e == clip;
        return n;
    }
    // Returns copies, with stop calls left out, so the result stays usable after the call record
    // is cleared.
    std::vector<MorlaSdk::Call> Vibrations() const {
        std::vector<MorlaSdk::Call> v;
        for (const auto& c : MorlaSdk::Calls())
            if (c.method == "startVibration") v.push_back(c);
        return v;
    }

    Controller controller;
    CommandLog commands;
    Tool tool;
    std::unique_ptr<Node> root;
    std::unique_ptr<Music> music;
    Node* icon = nullptr;

private:
    std::string oldRoot_;
};
}  // namespace

TEST_F(NoticesTest, RainWarnShowsOneOrTwoRowsOpensAndClosesItself) {
    struct Case {
        std::string second;
        bool twoRows;
    };
    RainWarn warn(Build("Prefabs/rainWarn"));
    EXPECT_FALSE(warn.transform->ActiveSelf());
    for (const Case& c : {Case{"", false}, Case{"25", true}}) {
        SCOPED_TRACE(c.second);
        commands.seen.clear();
        // Both currencies are passed in each case; the empty second text is what leaves out the
        // second row.
        warn.ShowWarn(Currency::gold, "1.5K", Currency::money, c.second);
        EXPECT_EQ(warn.icon_0->sprite, "gold");
        EXPECT_EQ(warn.count_0->text(), "x1.5K");
        EXPECT_EQ(warn.reward_1->ActiveSelf(), c.twoRows);
        if (c.twoRows) {
            EXPECT_EQ(warn.icon_1->sprite, "money");
            EXPECT_EQ(warn.count_1->text(), "x25");
        }
        ASSERT_EQ(commands.seen.size(), 1u);
        EXPECT_EQ(commands.seen[0].cmd, Command::OpenPanel);
        EXPECT_EQ(commands.seen[0].body, warn.transform);
        // Stops 0.1 s short of the closing time, then runs 0.2 s past this point, so the close is
        // caught neither early nor late.
        Run(RainWarn::kShowSeconds - 0.1f);
        EXPECT_EQ(commands.seen.size(), 1u);
        Run(0.2f);
        ASSERT_EQ(commands.seen.size(), 2u);
        EXPECT_EQ(commands.seen[1].cmd, Command::ClosePanel);
        EXPECT_EQ(commands.seen[1].body, warn.transform);
    }
}

TEST_F(NoticesTest, RainWarnShownAgainStaysItsFullTime) {
    RainWarn warn(Build("Prefabs/rainWarn"));
    warn.ShowWarn(Currency::gold, "1", Currency::gold, "");
    Run(3.0f);
    warn.ShowWarn(Currency::money, "2", Currency::gold, "");
    Run(3.0f);
    // Six seconds after the first show and three after the second, the list holds just the two
    // OpenPanel commands. The stay lies between 3 and about 3.6 s, so an uncancelled first timer
    // would already have added a ClosePanel.
    EXPECT_EQ(commands.seen.size(), 2u) << "the first show's timer must not close the second";
    Run(0.6f);
    ASSERT_EQ(commands.seen.size(), 3u);
    EXPECT_EQ(commands.seen[2].cmd, Command::ClosePanel);
}

TEST_F(NoticesTest, DropWarnShrinksTallIconsAndGoesBackAfterItsStay) {
    DropWarn drop(Build("Prefabs/dropWarn"));
    EXPECT_FALSE(drop.rt->ActiveSelf());
    // The tall picture is brought down to 180 / 800 = 0.225 of its size, while gold keeps its full
    // scale.
    const std::pair<const char*, float> cases[] = {{"gold", 1.0f}, {"light_rays", 180.0f / 800.0f}};
    for (const auto& [sprite, scale] : cases) {
        drop.Show(sprite, "目标达成");
        EXPECT_EQ(drop.icon->sprite, sprite);
        EXPECT_FLOAT_EQ(drop.icon->node->rect.localScale.y, scale) << sprite;
        EXPECT_EQ(drop.text->text(), "目标达成");
        EXPECT_TRUE(drop.rt->ActiveSelf());
        // The notice starts 200 units up and slides to 0 within 0.4 s; by about 3.8 s after Show
        // it is hidden again, ready for the next case.
        EXPECT_FLOAT_EQ(drop.rt->rect.anchoredPosition.y, 200.0f);
        Run(0.4f);
        EXPECT_NEAR(drop.rt->rect.anchoredPosition.y, 0.0f, 1e-3f);
        Run(3.4f);
        EXPECT_FALSE(drop.rt->ActiveSelf());
    }
}

TEST_F(NoticesTest, SecondMoveToTargetCancelsTheFirstFly) {
    DropWarn drop(Build("Prefabs/dropWarn"));
    Node* target = root->CreateChild("targetBtn");
    target->rect.anchoredPosition = {400, -800};
    drop.Show("icon_target", "目标达成");
    drop.MoveToTarget(target, "icon_target");
    Run(0.5f);
    // Comes half a second into the first wait, so the first fly would start at 1.0 s and the
    // second at about 1.5 s.
    drop.MoveToTarget(target, "icon_achievement");
    Run(0.5f + kFrame);  // the first fly's second is over: it must not start
    EXPECT_FALSE(drop.moveIcon->node->ActiveInHierarchy());
    int pops = 0;
    float last = 1.0f;
    bool flewAchievement = false;
    for (float t = 0; t < 3.0f; t += kFrame) {
        Frame();
        if (drop.moveIcon->node->ActiveInHierarchy())
            flewAchievement = drop.moveIcon->sprite == "icon_achievement";
        const float s = target->rect.localScale.x;
        // Counts upward crossings of scale 1, not frames: a target going 1.0, 1.05, 1.1, 1.0 is
        // one pop, and a second arriving icon would make it two.
        if (last <= 1.0f && s > 1.0f) ++pops;
        last = s;
    }
    EXPECT_TRUE(flewAchievement);
    EXPECT_EQ(pops, 1) << "only one icon arrives";
    EXPECT_FALSE(drop.moveIcon->node->ActiveInHierarchy());
    EXPECT_FALSE(drop.flyRoutine.IsRunning());
}

TEST_F(NoticesTest, CoinBurstSoundsForGoldOnlyAndAlwaysVibratesAtTheEnd) {
    struct Case {
        Currency currency;
        int goldSounds;
    };
    for (const Case c : {Case{Currency::gold, 1}, Case{Currency::money, 0}, Case{Currency::brick, 0}}) {
        SCOPED_TRACE(RewardWarn::CurrencyName(c.currency));
        engine::Audio::ClearRecord();
        MorlaSdk::ClearCalls();
        CurrencyAnim anim(root.get(), icon, c.currency);
        anim.PlayCurrencyAnim({540, 400});
        EXPECT_EQ(EffectsNamed("Music/gold"), c.goldSounds);
        EXPECT_EQ(anim.ParticleCount(), 1);
        // animPool holds idle groups only, so a group in flight is counted by ParticleCount but
        // absent here.
        EXPECT_TRUE(anim.animPool.empty());
        Run(0.5f);
        EXPECT_TRUE(Vibrations().empty()) << "not before the coins arrive";
        Run(1.0f);
        const auto vib = Vibrations();
        ASSERT_EQ(vib.size(), 1u);
        EXPECT_TRUE(vib[0].pattern);
        EXPECT_EQ(vib[0].repeat, -1);
        EXPECT_EQ(vib[0].values, CurrencyParticle::VibratePattern());
        ASSERT_EQ(anim.animPool.size(), 1u);
    }
    // Spelled out again by hand, so a change to the pattern itself fails here even though the loop
    // above compares against VibratePattern().
    std::vector<long long> expected{0};
    for (int i = 0; i < 11; ++i) expected.insert(expected.end(), {15, 10});
    EXPECT_EQ(CurrencyParticle::VibratePattern(), expected);
}

TEST_F(NoticesTest, CoinBurstFliesIntoTheTargetAndIsReusedReady) {
    CurrencyAnim anim(root.get(), icon, Currency::gold);
    anim.PlayCurrencyAnim({540, 400});
    anim.PlayCurrencyAnim({540, 800});  // a second at once needs a second group
    EXPECT_EQ(anim.ParticleCount(), 2);
    Run(1.5f);
    ASSERT_EQ(anim.animPool.size(), 2u);
    CurrencyParticle* p = anim.animPool.front();
    EXPECT_FALSE(p->transform->ActiveSelf());
    // A group returns to the pool with its coins back at the centre, at their starting scale and
    // unrotated, so the next burst can start without any preparation.
    for (engine::Image* coin : p->currencyArr) {
        EXPECT_EQ(coin->sprite, "goldAnim");
        EXPECT_EQ(coin->node->rect.anchoredPosition, (Vec2{0, 0}));
        EXPECT_EQ(coin->node->rect.localScale, p->scale);
        EXPECT_FLOAT_EQ(coin->node->rect.rotationZ, 0.0f);
    }
    // Burst ends lie 30 to 60 % beyond the template's coin places.
    CurrencyParticle probe(Build("Prefabs/Effect/currencyParticle"), icon, Currency::money);
    for (size_t i = 0; i < probe.currencyEndPos.size(); ++i) {
        const Vec2 end = probe.currencyEndPos[i];
        EXPECT_EQ(probe.currencyArr[i]->sprite, "moneyAnim");
        const float len = std::sqrt(end.x * end.x + end.y * end.y);
        // The template's coins sit 70 to 120 units from the centre, which gives 70 * 1.3 = 91 up
        // to 120 * 1.6 = 192, with half a unit of slack for rounding.
        EXPECT_GE(len, 70.0f * 1.3f - 0.5f);
        EXPECT_LE(len, 120.0f * 1.6f + 0.5f);
    }

    anim.PlayCurrencyAnim({100, 100});
    anim.PlayCurrencyAnim({100, 100});
    EXPECT_EQ(anim.ParticleCount(), 2) << "idle groups are reused";
    // Mid-flight the coins are out of the centre; the first arrival pops the gold icon.
    Run(0.45f);
    bool away = false;
    for (engine::Image* coin : p->currencyArr) away |= coin->node->rect.anchoredPosition != Vec2{0, 0};
    EXPECT_TRUE(away);
    float widest = 1.0f;
    for (float t = 0; t < 1.0f; t += kFrame) {
        Frame();
        // The pop swells and shrinks again, so its peak has to be caught frame by frame; the 0.02
        // tolerance allows for a peak falling between two frames.
        widest = std::max(widest, icon->rect.localScale.x);
    }
    EXPECT_NEAR(widest, 1.15f, 0.02f);
}

TEST_F(NoticesTest, SprayAndRainPlayOutAndHide) {
    CurrencyAnim gold(root.get(), icon, Currency::gold);
    CurrencyAnim brick(root.get(), icon, Currency::brick);
    EXPECT_EQ(brick.rain, nullptr) << "bricks have no rain";
    ASSERT_NE(gold.rain, nullptr);
    EXPECT_EQ(gold.rain->transform->rect.anchoredPosition, (Vec2{0, 960}));

    gold.CostCurrencyAnim({300, 500});
    brick.CostCurrencyAnim({300, 500});
    // Two sprays but one sound: the brick spray is silent, as its burst is.
    EXPECT_EQ(EffectsNamed("Music/gold"), 1);
    EXPECT_EQ(brick.costCurrency->coins.front()->sprite, "brickAnim");
    EXPECT_NEAR(gold.costCurrency->transform->GetPosition().x, 300.0f, 1e-3f);
    EXPECT_TRUE(gold.costCurrency->transform->ActiveSelf());
    Run(0.3f);
    EXPECT_GT(gold.costCurrency->coins.front()->node->rect.anchoredPosition.x, 1.0f);
    Run(0.3f);
    EXPECT_FALSE(gold.costCurrency->transform->ActiveSelf());
    EXPECT_FALSE(brick.costCurrency->transform->ActiveSelf());

    gold.PlayRain();
    EXPECT_TRUE(gold.rain->transform->ActiveSelf());
    Run(1.0f);
    // Counts the coins that have dropped below the top edge after a second. One is enough, since
    // the coins need not all enter together.
    int falling = 0;
    for (engine::Image* coin : gold.rain->coins)
        falling += coin->node->GetPosition().y < engine::kReferenceHeight;
    EXPECT_GT(falling, 0);
    Run(1.0f + kFrame);
    EXPECT_FALSE(gold.rain->transform->ActiveSelf());
    for (engine::Image* coin : gold.rain->coins) EXPECT_LT(coin->node->GetPosition().y, 0.0f);
}

TEST_F(NoticesTest, MarqueeScrollsOnceThenIsDestroyed) {
    Node* strip = Build("Prefabs/NX/horseRaceLampWarnTip");
    HorseRaceLampTip tip(strip);
    bool ended = false;
    tip.Play("恭喜玩家成为首富", [&] { ended = true; });
    EXPECT_EQ(tip.des->text(), "恭喜玩家成为首富");
    Run(1.0f);
    // After a full second the text has not left its start position, so the scroll begins with a
    // wait.
    EXPECT_FLOAT_EQ(tip.des->node->rect.anchoredPosition.x, HorseRaceLampTip::kStartX);
    Run(10.0f);
    // Half of the 20 s pass is over here; the other half follows before the callback fires.
    EXPECT_NEAR(tip.des->node->rect.anchoredPosition.x, -100.0f, 1.0f);
    EXPECT_FALSE(ended);
    Run(10.0f + kFrame);
    EXPECT_TRUE(ended);
    // Looked up by name, because the strip pointer dangles once the node has been freed at the end
    // of a frame.
    EXPECT_EQ(root->Find("horseRaceLampWarnTip(Clone)"), nullptr);
}
