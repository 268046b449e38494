/*
 * Checks how the View stacks panels over its mask, queues panels that must wait, pools its notices
 * and pays for time spent away. The fixture builds the services in dependency order on one root
 * node, with an empty save, a fixed clock and a fixed random seed, and Frame advances them by
 * hand. Most panel tests use bare nodes and send commands through the Controller, then compare
 * openPanelList, waitOpenPanelList and the mask's place among its siblings. Delayed notices and
 * the check on resuming need at least one Frame before they show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/NewSave.h"
#include "app/Screens.h"
#include "app/Controller.h"
#include "core/DateText.h"
#include "core/EventCenter.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "screens/Music.h"
#include "core/Tool.h"
#include "economy/AccelPanel.h"
#include "economy/Companies.h"
#include "economy/GamePanel.h"
#include "economy/OfflinePanel.h"
#include "economy/Wallet.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Random.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "platform/Analytics.h"
#include "screens/CurrencyAnim.h"
#include "screens/RainWarn.h"
#include "screens/View.h"
#include "screens/WordWarn.h"

using engine::Node;

namespace {
// Exactly representable as a float, so 64 frames add up to one second without drift.
constexpr float kFrame = 1.0f / 64.0f;

// The root object's services as the game builds them, with a fresh save in memory, the real data
// tables and templates, and the frame loop run by hand.
class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        // Emptied before the Model is built, so that it starts from a new save and not from what
        // another test wrote.
        engine::PrefStore::DeleteAll();
        LocalData::InitProjectCode(ProjectCode::Project_x);
        EventCenter::Clear();
        engine::Tweens::KillAll();
        engine::Routines::StopAll();
        engine::Random::Seed(5);
        engine::Audio::Shutdown();
        engine::Audio::Init(true);
        // The clock stands at noon on the 10th and moves only when a test advances it, so day
        // numbers and time away come out the same on each run.
        engine::DeviceClock::Fix(engine::DeviceClock::FromLocal(engine::DateTime{2026, 3, 10, 12, 0, 0}));
        // Several checks compare notices with Chinese text, so the language must not depend on the
        // machine.
        Model::SetLanguageOverride("Chinese");
        root = std::make_unique<Node>("Controller");
        root->rect.anchorMin = {0, 0};
        root->rect.anchorMax = {1, 1};
        root->rect.sizeDelta = {0, 0};
        // Set before the View is built, because the View registers itself there for the panel
        // commands.
        Controller::instance = &controller;
        controller.transform = root.get();
        model = std::make_unique<Model>(root.get(), &WriteNewSave);
        wallet = std::make_unique<Wallet>();
        companies = std::make_unique<Companies>(*model);
        view = std::make_unique<View>(root.get());
        // Screens works on the View it is given here, which is why TearDown releases it first.
        screens = std::make_unique<Screens>(*view);
        music = std::make_unique<Music>(root.get());
        tool = std::make_unique<Tool>();
        // Taking the events also empties the list, so those logged while building the services do
        // not show up in a test's own.
        Analytics::TakeEvents();
        engine::Audio::ClearRecord();
    }
    void TearDown() override {
        // screens is still null if SetUp stopped early, and TearDown runs even then.
        if (screens) screens->Destroy();
        // Stopped while the nodes still exist, since a tween or routine may refer to one.
        engine::Tweens::KillAll();
        engine::Routines::StopAll();
        screens.reset();
        view.reset();
        root.reset();
        Node::FlushDestroyed();
        tool.reset();
        music.reset();
        // Companies was given a reference to the Model, so it has to be gone before the Model is.
        companies.reset();
        wallet.reset();
        model.reset();
        Controller::instance = nullptr;
        EventCenter::Clear();
        engine::Audio::Shutdown();
        engine::PrefStore::DeleteAll();
        engine::DeviceClock::Unfix();
        Model::SetLanguageOverride("");
    }
    // The order matters to the tests: work put off to the end of the frame runs after routines and
    // tweens, and destroyed nodes are freed last, so one Frame is enough to see the result of a
    // Resume.
    void Frame() {
        screens->Frame(kFrame);
        engine::Routines::Tick(kFrame);
        engine::Tweens::Tick(kFrame, kFrame);
        engine::Routines::RunEndOfFrame();
        Node::FlushDestroyed();
    }
    void Run(float seconds) {
        // Runs whole frames and rounds up: 0.35 s becomes 23 frames, about 0.359 s.
        for (float t = 0; t < seconds - 1e-6f; t += kFrame) Frame();
    }
    // A plain hidden node is all the View needs to treat something as a panel; the name counts,
    // since it goes into the analytics event.
    Node* Panel(const std::string& name, Node* parent = nullptr) {
        Node* p = (parent ? parent : root.get())->CreateChild(name);
        p->SetActive(false);
        return p;
    }
    void Open(Node* panel) { controller.ExecuteCommand(Notifier(Command::OpenPanel, panel)); }
    void Close(Node* panel) { controller.ExecuteCommand(Notifier(Command::ClosePanel, panel)); }
    // Goes straight to the View because WaitOpenPanel is not registered with the Controller.
    void Wait(Node* panel) { view->Execute(Notifier(Command::WaitOpenPanel, panel)); }
    // Draining, so a second call returns only what was logged since the first. Entries without a
    // type or name fall back to an empty text instead of throwing.
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& e : Analytics::TakeEvents())
            if (e.value("type", "") == "track") names.push_back(e.value("name", ""));
        return names;
    }
    // The mask lies directly beneath the panel, which is the top of its siblings.
    void ExpectMaskBeneath(Node* panel) {
        EXPECT_TRUE(view->mask->ActiveSelf());
        EXPECT_EQ(view->mask->Parent(), panel->Parent());
        EXPECT_TRUE(panel->IsLastSibling()) << panel->name;
        EXPECT_EQ(view->mask->GetSiblingIndex() + 1, panel->GetSiblingIndex()) << panel->name;
    }
    // Looks at direct children only and counts hidden ones too, so idle notices kept in a pool are
    // included.
    int ChildrenNamed(const std::string& name) const {
        int n = 0;
        for (const auto& c : root->Children()) n += c->name == name;
        return n;
    }

    Controller controller;
    std::unique_ptr<Node> root;
    std::unique_ptr<Model> model;
    std::unique_ptr<Wallet> wallet;
    std::unique_ptr<Companies> companies;
    std::unique_ptr<View> view;
    std::unique_ptr<Screens> screens;
    std::unique_ptr<Music> music;
    std::unique_ptr<Tool> tool;
};
}  // namespace

TEST_F(ViewTest, BuildsItsScreensHiddenNamedAfterTheirTemplatesAndTakesThePanelCommands) {
    EXPECT_EQ(View::instance, view.get());
    ASSERT_NE(view->gamePanel, nullptr);
    ASSERT_NE(view->accelPanel, nullptr);
    ASSERT_NE(view->dropWarn, nullptr);
    EXPECT_EQ(view->gamePanel->transform->name, "gamePanel");
    EXPECT_EQ(view->accelPanel->transform->name, "accelPanel");
    EXPECT_EQ(view->mask->name, "mask");
    EXPECT_FALSE(view->mask->ActiveSelf());
    EXPECT_EQ(view->maskLight->Parent(), view->mask);
    // Not built with the other screens; it appears the first time there is offline income to show.
    EXPECT_EQ(view->offlinePanel, nullptr);
    for (Command cmd : {Command::OpenPanel, Command::ClosePanel})
        EXPECT_EQ(controller.commandDic.at(cmd), std::vector<ICommand*>{view.get()});
    EXPECT_EQ(controller.commandDic.count(Command::WaitOpenPanel), 0u);
}

TEST_F(ViewTest, StartAimsTheCoinsBuildsTheRewardPanelAnnouncesAndRecordsTheDay) {
    // A lambda turned into a plain function pointer cannot capture a local, so the counter is
    // static. It is zeroed by hand because it keeps its value if the test is repeated in one
    // process.
    static int finished;
    finished = 0;
    EventCenter::AddListener(EventType::LoadingFinish, CallBack<>(+[] { ++finished; }));
    screens->Start();
    EXPECT_EQ(finished, 1);
    // The day of the month on the fixed clock.
    EXPECT_EQ(LocalData::GetInt("nowDay"), 10);
    ASSERT_NE(view->goldAnim, nullptr);
    EXPECT_EQ(view->goldAnim->target->name, "goldIcon");
    EXPECT_EQ(view->moneyAnim->target->name, "moneyIcon");
    EXPECT_EQ(view->brickAnim->target->name, "headIcon");
    EXPECT_EQ(view->brickAnim->rain, nullptr);
    ASSERT_NE(view->rainWarn, nullptr);
    EXPECT_EQ(view->rainWarn->transform->name, "rainWarn");
    EXPECT_FALSE(view->rainWarn->transform->ActiveSelf());
}

TEST_F(ViewTest, ClosingTheTopPanelPutsTheMaskBackBeneathTheOneBelow) {
    Node* a = Panel("panelA");
    Node* b = Panel("panelB");
    // Gives panelC a different parent, so the mask has to move between parents on opening and back
    // again on closing.
    Node* holder = root->CreateChild("holder");
    Node* c = Panel("panelC", holder);
    Open(a);
    ExpectMaskBeneath(a);
    EXPECT_TRUE(engine::Tweens::IsTweening(view->maskLight)) << "the light turns while the mask shows";
    Open(b);
    ExpectMaskBeneath(b);
    Open(c);  // in another parent: the mask follows it there
    ExpectMaskBeneath(c);
    Close(c);
    ExpectMaskBeneath(b);
    Close(b);
    ExpectMaskBeneath(a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(view->openPanelList, std::vector<Node*>{a});
    Close(a);
    EXPECT_FALSE(view->mask->ActiveSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(view->maskLight));
    EXPECT_TRUE(view->openPanelList.empty());
    // One event per command, in the order sent; the panel's node name is appended to OpenPanel_ or
    // ClosePanel_.
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"OpenPanel_panelA", "OpenPanel_panelB", "OpenPanel_panelC",
                                        "ClosePanel_panelC", "ClosePanel_panelB", "ClosePanel_panelA"}));
}

TEST_F(ViewTest, PanelsPopInAndCommandsPlayTheirSounds) {
    Node* a = Panel("panelA");
    Open(a);
    EXPECT_TRUE(a->ActiveSelf());
    // The pop-in sets the scale to 0.7 within the command itself, before any frame has run, and
    // reaches full size 0.15 s later.
    EXPECT_FLOAT_EQ(a->rect.localScale.x, 0.7f);
    Run(0.15f + kFrame);
    EXPECT_FLOAT_EQ(a->rect.localScale.x, 1.0f);
    // Opening it again replays the pop-in and keeps one entry.
    Open(a);
    EXPECT_FLOAT_EQ(a->rect.localScale.x, 0.7f);
    EXPECT_EQ(view->openPanelList.size(), 1u);
    Close(a);
    // An open gives the button sound and then openPage, a close the button sound alone, so two
    // opens and one close make five effects.
    EXPECT_EQ(engine::Audio::Recorded().effects,
              (std::vector<std::string>{"Music/button", "Music/openPage", "Music/button", "Music/openPage",
                                        "Music/button"}));
}

TEST_F(ViewTest, QueuedPanelsOpenOneAfterAnotherAsTheLastOpenOneCloses) {
    Node* a = Panel("panelA");
    Node* b = Panel("panelB");
    Node* q1 = Panel("queued1");
    Node* q2 = Panel("queued2");
    Open(a);
    Open(b);
    Wait(q1);
    Wait(q2);
    // Queued a second time on purpose: the list keeps its first place and does not hold it twice.
    Wait(q1);
    EXPECT_EQ(view->waitOpenPanelList, (std::vector<Node*>{q1, q2}));
    EXPECT_FALSE(q1->ActiveSelf());
    Close(b);
    EXPECT_FALSE(q1->ActiveSelf()) << "a panel is still open";
    // Closing the last open panel is what releases the queue, and only its first entry; q2 stays
    // until q1 closes in turn.
    Close(a);
    EXPECT_TRUE(q1->ActiveSelf());
    ExpectMaskBeneath(q1);
    EXPECT_EQ(view->openPanelList, std::vector<Node*>{q1});
    EXPECT_EQ(view->waitOpenPanelList, std::vector<Node*>{q2});
    Close(q1);
    EXPECT_TRUE(q2->ActiveSelf());
    ExpectMaskBeneath(q2);
    EXPECT_TRUE(view->waitOpenPanelList.empty());
    Close(q2);
    EXPECT_FALSE(view->mask->ActiveSelf());
}

TEST_F(ViewTest, ClosingAPanelThatIsNotOpenOnlyHidesIt) {
    Node* a = Panel("panelA");
    Node* stray = Panel("stray");
    Node* q = Panel("queued");
    // Shown directly, without a command, so it is visible but missing from openPanelList.
    stray->SetActive(true);
    Wait(q);
    Analytics::TakeEvents();
    // The node is hidden and the event sent, but with no entry removed from the list the queue is
    // not advanced and the mask stays off.
    Close(stray);
    EXPECT_FALSE(stray->ActiveSelf());
    EXPECT_FALSE(q->ActiveSelf()) << "the waiting panel waits for a real close";
    EXPECT_EQ(view->waitOpenPanelList, std::vector<Node*>{q});
    EXPECT_FALSE(view->mask->ActiveSelf());
    EXPECT_EQ(EventNames(), std::vector<std::string>{"ClosePanel_stray"});
    Open(a);
    // The same with a real panel open: its entry and the mask beneath it must stay untouched.
    Close(stray);
    ExpectMaskBeneath(a);
    EXPECT_EQ(view->openPanelList, std::vector<Node*>{a});
}

TEST_F(ViewTest, ShieldFullPanelWaitsOnlyBehindFullScreenPanels) {
    Node* street = Panel("streetPanel");
    Node* small = Panel("panelA");
    Node* msg = Panel("billboardMsgPanel");
    Open(small);
    view->ShieldFullPanel(msg);
    EXPECT_TRUE(msg->ActiveSelf()) << "an ordinary panel does not hold it back";
    Close(msg);
    Close(small);
    for (const char* full : {"streetPanel", "invitePanel", "expressPanel", "partyPanel"}) {
        SCOPED_TRACE(full);
        // One node is renamed for each case, as the View recognises the full-screen panels by node
        // name. With one of them open the message panel goes into the waiting list, and closing
        // that panel lets it open.
        street->name = full;
        Open(street);
        view->ShieldFullPanel(msg);
        EXPECT_FALSE(msg->ActiveSelf());
        EXPECT_EQ(view->waitOpenPanelList, std::vector<Node*>{msg});
        Close(street);
        EXPECT_TRUE(msg->ActiveSelf());
        ExpectMaskBeneath(msg);
        Close(msg);
    }
}

TEST_F(ViewTest, ResumePaysOfflineTimeOnlyPastTheTutorialsAwardStepAndTheMinimum) {
    // Both limits are read from the data tables, so the cases follow the tables when their numbers
    // change.
    const int awardStep = Model::instance->GetGlobal("guideAwardStep").AsInt();
    const int minimum = Model::instance->GetGlobal("offlineIncomeMin").AsInt();
    struct Case {
        int guide;
        double away;
        bool pays;
    };
    // Each limit is tried on both sides: one step before the award step and one second under the
    // minimum pay nothing, while exactly on both pays. Adding 0.0 makes the int a double, which
    // braces would otherwise reject as narrowing.
    const Case cases[] = {{awardStep - 1, 7200.0, false},
                          {awardStep, minimum - 1.0, false},
                          {awardStep, minimum + 0.0, true},
                          {awardStep + 5, 7200.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "guide " << c.guide << " away " << c.away);
        LocalData::SetInt("guide", c.guide);
        // Records the present moment as the time of leaving, then moves the clock on, so the time
        // away is exactly c.away.
        LocalData::SetString("offlineTime", DateText::NowMomentText());
        engine::DeviceClock::Advance(c.away);
        // Compared as a pointer, since the panel exists already once an earlier case has paid.
        const OfflinePanel* before = view->offlinePanel;
        screens->Resume();
        EXPECT_EQ(view->offlinePanel, before) << "nothing before the end of the frame";
        Frame();
        if (c.pays) {
            ASSERT_NE(view->offlinePanel, nullptr);
            EXPECT_EQ(view->offlinePanel->transform->name, "offlinePanel");
            EXPECT_TRUE(view->offlinePanel->transform->ActiveSelf());
            EXPECT_EQ(view->openPanelList.back(), view->offlinePanel->transform);
            // Closed again so the next case starts with nothing open.
            Close(view->offlinePanel->transform);
        } else if (view->offlinePanel) {
            EXPECT_FALSE(view->offlinePanel->transform->ActiveSelf());
        }
    }
    // One panel, reused.
    EXPECT_EQ(ChildrenNamed("offlinePanel"), 1);
}

TEST_F(ViewTest, FirstResumeMeasuresFromTheFirstRunAndAnUnreadableMomentPaysNothing) {
    LocalData::SetInt("guide", Model::instance->GetGlobal("guideAwardStep").AsInt());
    // The test writes no offlineTime of its own, so this hour is counted from the moment the
    // fixture made the new save.
    engine::DeviceClock::Advance(3600.0);
    screens->Resume();
    Frame();
    ASSERT_NE(view->offlinePanel, nullptr);
    EXPECT_TRUE(view->offlinePanel->transform->ActiveSelf());
    Close(view->offlinePanel->transform);

    // A text that cannot be read as a moment counts as no time away. The panel built above still
    // exists, so the check is that it stays hidden.
    LocalData::SetString("offlineTime", "not a moment");
    screens->Resume();
    Frame();
    EXPECT_FALSE(view->offlinePanel->transform->ActiveSelf());
}

TEST_F(ViewTest, RewardNoticesArePooledTwoAtOnceAndReused) {
    view->ShowRewardWarn(RewardWarn::Currency::money, "+50", "", 0.0f);
    view->ShowRewardWarn(RewardWarn::Currency::gold, "+1.2K", "离线收益", 0.0f);
    // Even a delay of 0 waits for the next frame, so a caller does not see the notice at once.
    EXPECT_EQ(ChildrenNamed("rewardWarn"), 0) << "nothing before the delay";
    Frame();
    EXPECT_EQ(ChildrenNamed("rewardWarn"), 2);
    EXPECT_TRUE((view->rewardWarnList.Idle() == 0));
    // Brackets the life of a notice: still busy just after 2 s, back in the pool by about 2.4 s.
    Run(2.0f);
    EXPECT_TRUE((view->rewardWarnList.Idle() == 0)) << "still fading";
    Run(0.35f);
    ASSERT_EQ(view->rewardWarnList.Idle(), 2u);
    // Returned notices are transparent and back at height 0, ready for the next show.
    for (RewardWarn* w : view->rewardWarnList.IdleList()) {
        EXPECT_NEAR(w->cg->alpha, 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(w->transform->rect.anchoredPosition.y, 0.0f);
    }
    view->ShowRewardWarn(RewardWarn::Currency::brick, "+3", "", 0.5f);
    view->ShowRewardWarn(RewardWarn::Currency::gold, "+9", "", 0.5f);
    Run(0.5f + kFrame);
    EXPECT_EQ(ChildrenNamed("rewardWarn"), 2) << "the pool serves both";
    EXPECT_TRUE((view->rewardWarnList.Idle() == 0));
    // A second into its show a notice has risen past 100 units but is still fully opaque, so the
    // fade comes later.
    Run(1.0f);
    int seen = 0;
    for (const auto& c : root->Children()) {
        if (c->name != "rewardWarn") continue;
        const auto* income = c->Find("income")->GetComponent<engine::Text>();
        const auto* des = c->Find("des")->GetComponent<engine::Text>();
        // Which pooled notice gets which text is not fixed, so either amount is accepted and the
        // total of 2 is checked after the loop.
        seen += income->text() == "+3" || income->text() == "+9";
        EXPECT_EQ(des->text(), "恭喜获得") << "a reused notice does not keep its last description";
        EXPECT_GT(c->rect.anchoredPosition.y, 100.0f);
        EXPECT_FLOAT_EQ(c->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    }
    EXPECT_EQ(seen, 2);
}

TEST_F(ViewTest, WordNoticesAndMarqueeShowTheirTextAndGoAway) {
    view->ShowWordWarn("金币不足！", 0.0f);
    view->ShowHorseRaceLampTip("恭喜玩家登上首富榜", 1.0f);
    Frame();
    ASSERT_EQ(ChildrenNamed("wordWarn"), 1);
    EXPECT_EQ(root->Find("wordWarn/des")->GetComponent<engine::Text>()->text(), "金币不足！");
    EXPECT_EQ(ChildrenNamed("horseRaceLampWarnTip"), 0);
    // Takes the run past the marquee's one-second delay, counted from the call and not from the
    // word notice.
    Run(1.0f);
    ASSERT_EQ(ChildrenNamed("horseRaceLampWarnTip"), 1);
    EXPECT_TRUE(root->Find("horseRaceLampWarnTip")->IsLastSibling());
    Run(1.5f);
    // Word notices return to a pool, so the second text below appears on the same node; the
    // marquee is not pooled.
    ASSERT_EQ(view->wordWarnList.Idle(), 1u);
    view->ShowWordWarn("砖块不足！", 0.0f);
    Frame();
    EXPECT_EQ(ChildrenNamed("wordWarn"), 1) << "the idle notice is reused";
    EXPECT_TRUE((view->wordWarnList.Idle() == 0));
    EXPECT_EQ(root->Find("wordWarn/des")->GetComponent<engine::Text>()->text(), "砖块不足！");
    // The marquee has been up for about 1.5 s here and needs roughly 21 s for its wait and one
    // pass, so 20 more seconds see it out.
    Run(20.0f);
    EXPECT_EQ(ChildrenNamed("horseRaceLampWarnTip"), 0) << "a marquee is destroyed after its one pass";
}
