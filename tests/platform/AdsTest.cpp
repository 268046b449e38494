#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "core/LocalData.h"
#include "core/Singleton.h"
#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Template.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "platform/AdsBridge.h"
#include "platform/AdsNotice.h"
#include "platform/AdsController.h"
#include "platform/Analytics.h"
#include "platform/StandInAdSdk.h"

using nlohmann::json;

namespace {

// An SDK that records what the bridge asks and lets the test deliver reports.
class FakeSdk : public AdSdk {
public:
    // Requests are kept in call order and compared as a whole list, so an extra, missing or
    // reordered call fails the test.
    std::vector<std::string> calls;
    bool ready = true;
    std::map<HandlerId, ReportHandler> video, inter;
    // Both handler maps draw from this one counter, so a video handler and an interstitial handler
    // never share an id: after a video handler with id 1, an interstitial handler gets 2.
    HandlerId next = 1;

    void InitManagers() override { calls.push_back("managers"); }
    void InitAdvertising(bool splash, bool banner, bool interstitial, bool reward) override {
        // The switches become four digits in parameter order: splash, banner, interstitial,
        // reward. "init 0011" therefore means that only interstitial and reward ads are on.
        calls.push_back(std::string("init ") + (splash ? "1" : "0") + (banner ? "1" : "0") +
                        (interstitial ? "1" : "0") + (reward ? "1" : "0"));
    }
    bool IsRewardVideoReady() override { return ready; }
    void PlayRewardVideo() override { calls.push_back("play"); }
    void ShowInterstitial() override { calls.push_back("interstitial"); }
    void ShowBanner(int pos) override { calls.push_back("banner " + std::to_string(pos)); }
    void HideBanner() override { calls.push_back("hideBanner"); }
    void ShowPrivacyPolicy() override { calls.push_back("privacy"); }
    void ShowUserAgreement() override { calls.push_back("agreement"); }
    HandlerId AddVideoFinishedHandler(ReportHandler h) override {
        video[next] = std::move(h);
        return next++;
    }
    void RemoveVideoFinishedHandler(HandlerId id) override { video.erase(id); }
    HandlerId AddInterstitialClosedHandler(ReportHandler h) override {
        inter[next] = std::move(h);
        return next++;
    }
    void RemoveInterstitialClosedHandler(HandlerId id) override { inter.erase(id); }

    void ReportVideo(const std::string& text) {
        // Handlers run from a copy because a callback may add or remove handlers, which could
        // invalidate an iterator into the live map. With no handler registered the report goes
        // nowhere.
        auto copy = video;
        for (auto& [id, h] : copy) h(text);
    }
};

// The listener is a plain function that cannot capture a local, so its count lives here and SetUp
// sets it back to 0.
int watched = 0;
void OnWatched() {
    ++watched;
}

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PrefStore::Close();
        LocalData::InitProjectCode(ProjectCode::Project_x);
        EventCenter::Clear();
        // The returned events are dropped on purpose: taking them empties the queue, so a test
        // sees only the events it caused.
        Analytics::TakeEvents();
        watched = 0;
        auto sdk = std::make_unique<FakeSdk>();
        // The raw pointer has to be read before the move. The bridge owns the SDK from then on, so
        // fake is valid only as long as that bridge lives.
        fake = sdk.get();
        bridge = std::make_unique<AdsBridge>(std::move(sdk));
    }
    void TearDown() override {
        bridge.reset();
        EventCenter::Clear();
        engine::PrefStore::Close();
        Analytics::TakeEvents();
    }
    FakeSdk* fake = nullptr;
    std::unique_ptr<AdsBridge> bridge;
};

// Gives each event as "type:name" in the order sent. It empties the queue, so a second call
// returns only what was reported in between.
std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const json& e : Analytics::TakeEvents())
        names.push_back(e["type"].get<std::string>() + ":" + e["name"].get<std::string>());
    return names;
}

}  // namespace

TEST_F(AdsTest, InitSetsUpManagersThenTheFourSwitches) {
    bridge->InitAds();
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"managers", "init 0011"}));
    bridge->JumpToPrivacyPolicyView();
    bridge->JumpToUserAgreementView();
    bridge->ShowBanner(3);
    bridge->HideBanner();
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"managers", "init 0011", "privacy", "agreement",
                                                     "banner 3", "hideBanner"}));
}

// A new request replaces the one before it: the bridge swaps its single registered handler, so one
// report reaches the second callback and not the first.
TEST_F(AdsTest, OnlyTheLatestRequestIsPaid) {
    int first = 0, second = 0;
    EXPECT_TRUE(bridge->PlayStimulateAds([&] { ++first; }));
    EXPECT_TRUE(bridge->PlayStimulateAds([&] { ++second; }));
    EXPECT_EQ(fake->video.size(), 1u) << "the earlier handler is unregistered";
    fake->ReportVideo(R"({"code":"0"})");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The handler stays registered after it fired, until the next request replaces it.
    fake->ReportVideo(R"({"code":"0"})");
    EXPECT_EQ(second, 2);
    EXPECT_EQ(fake->video.size(), 1u);
}

// The earlier request is dropped even though the new one cannot play. Both the handler and the
// stored action are gone, so a late report for the first video pays nobody, and the single "play"
// belongs to the first request.
TEST_F(AdsTest, NoVideoReadyReturnsFalseAndDropsTheEarlierRequest) {
    int first = 0, second = 0;
    bridge->PlayStimulateAds([&] { ++first; });
    fake->ready = false;
    EXPECT_FALSE(bridge->PlayStimulateAds([&] { ++second; }));
    EXPECT_TRUE(fake->video.empty());
    EXPECT_FALSE(bridge->tempStimulateAction.has_value());
    fake->ReportVideo(R"({"code":"0"})");
    EXPECT_EQ(first + second, 0);
    EXPECT_EQ(std::count(fake->calls.begin(), fake->calls.end(), "play"), 1);
}

// What counts is that the code exists and is not empty, not what it says: "-1", the number 0 and
// false all pay. An empty string, null, an object, a missing code, a top level that is not an
// object and broken JSON do not.
TEST_F(AdsTest, ReportPaysOnlyWithANonEmptyCode) {
    struct Case {
        const char* text;
        bool pays;
    };
    const Case cases[] = {
        {R"({"code":"0"})", true},
        {R"({"code":"-1","msg":"x"})", true},
        {R"({"code":"anything"})", true},
        {R"({"code":0})", true},
        {R"({"code":false})", true},
        {R"({"code":""})", false},
        {R"({"msg":"finished"})", false},
        {R"({"code":null})", false},
        {R"({})", false},
        {"", false},
        {"not json", false},
        {R"(["code","0"])", false},
        {R"("code")", false},
        {R"({"code":{}})", false},
        {R"({"code":"0")", false},
    };
    for (const Case& c : cases) {
        // The counter lives for one round only, so the callback from the previous round must never
        // run again. The next request ensures this by replacing the handler.
        int paid = 0;
        bridge->PlayStimulateAds([&] { ++paid; });
        fake->ReportVideo(c.text);
        EXPECT_EQ(paid, c.pays ? 1 : 0) << c.text;
    }
}

TEST_F(AdsTest, InterstitialUsesItsOwnSingleHandler) {
    int first = 0, second = 0, video = 0;
    bridge->PlayStimulateAds([&] { ++video; });
    bridge->PlayInsertAds([&] { ++first; });
    bridge->PlayInsertAds([&] { ++second; });
    EXPECT_EQ(fake->inter.size(), 1u);
    EXPECT_EQ(fake->video.size(), 1u) << "interstitials leave the video request alone";
    // Delivers the report straight to the interstitial handlers, from a copy for the same reason
    // as in ReportVideo. The video counter staying at 0 shows that the two kinds of request do not
    // mix.
    auto copy = fake->inter;
    for (auto& [id, h] : copy) h(R"({"code":"1"})");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(video, 0);
}

TEST_F(AdsTest, BridgeUnregistersItsHandlersWhenGone) {
    // Removals are counted in an int outside the SDK, because the SDK is destroyed together with
    // the bridge and could not be asked afterwards.
    class KeptSdk : public FakeSdk {
    public:
        explicit KeptSdk(int* removed) : removed_(removed) {}
        void RemoveVideoFinishedHandler(HandlerId id) override {
            ++*removed_;
            FakeSdk::RemoveVideoFinishedHandler(id);
        }
        void RemoveInterstitialClosedHandler(HandlerId id) override {
            ++*removed_;
            FakeSdk::RemoveInterstitialClosedHandler(id);
        }
        int* removed_;
    };
    int removed = 0;
    {
        // The inner scope ends the bridge before the check. One video handler and one interstitial
        // handler were registered and none was replaced, so exactly 2 removals are expected, both
        // from the destruction.
        AdsBridge b(std::make_unique<KeptSdk>(&removed));
        b.PlayStimulateAds([] {});
        b.PlayInsertAds([] {});
    }
    EXPECT_EQ(removed, 2);
}

TEST_F(AdsTest, ControllerInitKeepsTheFirstProvider) {
    AdsController controller;
    EXPECT_EQ(controller.AdsInstance(), nullptr);
    // The fixture's bridge moves into the controller below, which then keeps this SDK alive; the
    // pointer stays usable until the controller goes.
    FakeSdk* firstSdk = fake;
    controller.Init(std::move(bridge));
    IAds* first = controller.AdsInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(firstSdk->calls, (std::vector<std::string>{"managers", "init 0011"}));

    // A second provider is neither kept nor initialised.
    class CountingAds : public IAds {
    public:
        explicit CountingAds(int* inits) : inits_(inits) {}
        void InitAds() override { ++*inits_; }
        bool PlayStimulateAds(std::function<void()>) override { return false; }
        void PlayInsertAds(std::function<void()>) override {}
        void ShowBanner(int) override {}
        void HideBanner() override {}
        void JumpToPrivacyPolicyView() override {}
        void JumpToUserAgreementView() override {}
        int* inits_;
    };
    // The count is kept outside the provider, since the controller does not keep the second one
    // and it may already be destroyed when the count is read.
    int inits = 0;
    controller.Init(std::make_unique<CountingAds>(&inits));
    EXPECT_EQ(controller.AdsInstance(), first);
    EXPECT_EQ(inits, 0);
    EXPECT_EQ(firstSdk->calls.size(), 2u);
}

TEST_F(AdsTest, PaidVideosAreCountedBroadcastAndReported) {
    EventCenter::AddListener(EventType::WatchedAd, CallBack<>(&OnWatched));
    // FirstAds depends on this starting count: the callback that takes it from 0 to 1 sends four
    // events, while the one that takes it from 1 to 2 sends three.
    LocalData::SetInt("ads", 0);
    AdsController controller;
    controller.AdsCallback(AdsController::AdPos::Offline);
    EXPECT_EQ(LocalData::GetInt("ads"), 1);
    EXPECT_EQ(watched, 1);
    const std::vector<json> first = Analytics::TakeEvents();
    // This has to be an ASSERT, as the lines below index up to first[3].
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0]["type"], "add");
    EXPECT_EQ(first[0]["properties"], json({{"ads", 1}}));
    EXPECT_EQ(first[1]["name"], "Ads_Offline");
    EXPECT_EQ(first[1]["properties"], json::object());
    EXPECT_EQ(first[2]["name"], "WatchAds");
    EXPECT_EQ(first[3]["name"], "FirstAds");
    EXPECT_EQ(first[3]["properties"], json({{"pos", "Offline"}}));

    controller.AdsCallback(AdsController::AdPos::Accel);
    EXPECT_EQ(LocalData::GetInt("ads"), 2);
    EXPECT_EQ(watched, 2);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"add:ads", "track:Ads_Accel", "track:WatchAds"}));
}

TEST_F(AdsTest, PlacementNamesAreTheAnalyticsVocabulary) {
    const char* expected[] = {"Offline",      "FlyBox",  "Sign_0",       "Sign_1",
                              "DailyMoney",   "Party",   "PartyCooling", "DoubleReward",
                              "Accel",        "Earning", "StreetBuild",  "OpenRedEnvelope",
                              "RandomReward", "Title",   "TradeWar",     "Express"};
    // Values 0 to 15 must match the list in order, and 16 must throw. A new placement needs its
    // name added to the list too, or this loop reads past the end of the array.
    for (int i = 0; i < AdsController::kAdPosCount; ++i) {
        EXPECT_STREQ(AdsController::AdPosName(static_cast<AdsController::AdPos>(i)), expected[i]) << i;
    }
    EXPECT_THROW(AdsController::AdPosName(static_cast<AdsController::AdPos>(16)), std::out_of_range);
}

// ---- the desktop stand-in SDK ---------------------------------------------------------------

namespace {

// The frame loop needs a behaviour to start with; this one does nothing, so whatever happens on
// screen comes from the ads.
class Idle : public engine::Behaviour {};

class StandInAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        engine::PrefStore::Close();
        engine::Log::SetQuiet(true);
        engine::FrameLoop::Get().Start(std::make_unique<Idle>());
        engine::Input::SetRoot(engine::FrameLoop::Get().Screen());
        StandInAdSdk::SetMode("video");
        bridge = std::make_unique<AdsBridge>();
        sdk = StandInAdSdk::Current();
        ASSERT_NE(sdk, nullptr);
        AdsNotice::SetHandler([this](const std::string& text) { notices.push_back(text); });
    }
    void TearDown() override {
        // The notice handler captures this fixture, so it is removed before the fixture goes away.
        AdsNotice::SetHandler(nullptr);
        bridge.reset();
        engine::FrameLoop::Get().Quit();
        engine::Input::SetRoot(nullptr);
        // The mode is static and outlives the test; without this, a test that ends in "none" would
        // pass that mode on.
        StandInAdSdk::SetMode("video");
        engine::Log::SetQuiet(true);
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a product just below an integer does
        // not lose one: 9.9 seconds gives 594 frames, 1/60 second gives 1.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            engine::FrameLoop::Get().Frame(1.0f / 60.0f);
    }
    engine::Node* Root() { return engine::FrameLoop::Get().Screen(); }
    std::unique_ptr<AdsBridge> bridge;
    StandInAdSdk* sdk = nullptr;
    std::vector<std::string> notices;  // what the player was told
};

}  // namespace

TEST_F(StandInAdsTest, SponsoredVideoCoversEverythingCountsDownAndPays) {
    engine::Node* below = Root()->CreateChild("below");
    below->rect.sizeDelta = {1080, 1920};
    int belowClicks = 0;
    below->AddComponent<engine::Button>()->AddListener([&] { ++belowClicks; });

    int paid = 0;
    EXPECT_TRUE(bridge->PlayStimulateAds([&] { ++paid; }));
    ASSERT_TRUE(sdk->VideoShowing());
    engine::Node* video = Root()->Find("sponsoredVideo(Clone)");
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->IsLastSibling());
    auto* countdown = video->Find("topBar/countdownText")->GetComponent<engine::Text>();
    EXPECT_EQ(countdown->text(), "15秒后可领取奖励");

    // The point is half of the button's 1080 by 1920 size. The button was created first and the
    // video is the last sibling, so the video is on top and must take the click.
    engine::Input::ClickAt({540, 960});
    EXPECT_EQ(belowClicks, 0) << "the video swallows taps meant for the screen beneath";

    Run(5.0f);
    EXPECT_EQ(countdown->text(), "10秒后可领取奖励");
    EXPECT_EQ(paid, 0);
    // Together with the 5 seconds above this makes 14.9, just short of the 15 second countdown.
    // The next 0.2 seconds pass it, and only then is the reward paid.
    Run(9.9f);
    EXPECT_EQ(paid, 0);
    Run(0.2f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(sdk->VideoShowing());
    EXPECT_EQ(Root()->Find("sponsoredVideo(Clone)"), nullptr);
    Run(20.0f);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(notices.empty()) << "a video watched to the end needs no words";
}

TEST_F(StandInAdsTest, ClosingTheVideoEarlyPaysNothingAndSaysWhy) {
    int paid = 0;
    bridge->PlayStimulateAds([&] { ++paid; });
    Run(3.0f);
    engine::Node* close = Root()->Find("sponsoredVideo(Clone)/topBar/closeBtn");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(engine::Input::Tap(close));
    Run(0.1f);
    EXPECT_FALSE(sdk->VideoShowing());
    EXPECT_EQ(Root()->Find("sponsoredVideo(Clone)"), nullptr);
    // Running well past the full 15 seconds would expose a countdown that went on after the video
    // was closed.
    Run(20.0f);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(notices, std::vector<std::string>{"看完视频才能获得奖励"});
}

TEST_F(StandInAdsTest, InstantPaysAtTheEndOfTheFrameAndNoneNeverPlays) {
    StandInAdSdk::SetMode("instant");
    int paid = 0;
    EXPECT_TRUE(bridge->PlayStimulateAds([&] { ++paid; }));
    // The request only schedules the payment, so a caller can finish its own click handling first;
    // one frame later the callback has run.
    EXPECT_EQ(paid, 0) << "not inside the asking click handler";
    Run(1.0f / 60.0f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(sdk->VideoShowing());

    EXPECT_TRUE(notices.empty());
    StandInAdSdk::SetMode("none");
    EXPECT_FALSE(bridge->PlayStimulateAds([&] { ++paid; }));
    EXPECT_EQ(notices, std::vector<std::string>{"暂无视频，请稍后再试"}) << "the tap is answered";
    Run(20.0f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(sdk->VideoShowing());
    // An unknown mode is refused and leaves the current one as it was, which the next line
    // confirms.
    EXPECT_FALSE(StandInAdSdk::SetMode("sometimes"));
    EXPECT_EQ(StandInAdSdk::Mode(), "none");
}

TEST_F(StandInAdsTest, DriverHoldsFinishesAndDeliversRawReports) {
    std::string why;
    EXPECT_FALSE(StandInAdSdk::DriverCommand("finish", why));
    EXPECT_NE(why.find("no video"), std::string::npos);
    // Cleared so that the check below cannot pass on the text left by the previous command.
    why.clear();
    EXPECT_FALSE(StandInAdSdk::DriverCommand("later", why));
    EXPECT_FALSE(why.empty());

    ASSERT_TRUE(StandInAdSdk::DriverCommand("hold", why));
    int first = 0, second = 0;
    bridge->PlayStimulateAds([&] { ++first; });
    bridge->PlayStimulateAds([&] { ++second; });
    // Twice the normal 15 seconds passes without payment: a held video ends only on "finish",
    // which then pays the latest request.
    Run(30.0f);
    EXPECT_EQ(first + second, 0);
    EXPECT_TRUE(StandInAdSdk::DriverCommand("finish", why));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(StandInAdSdk::DriverCommand("finish", why)) << "nothing is held any more";

    // Raw reports skip the video and go to the handler still registered from the last request. The
    // same rule about the code applies, so the first two pay nothing and "42" pays again.
    StandInAdSdk::DeliverReport(R"({"code":""})");
    StandInAdSdk::DeliverReport("garbage");
    EXPECT_EQ(second, 1);
    StandInAdSdk::DeliverReport(R"({"code":"42"})");
    EXPECT_EQ(second, 2);
    ASSERT_TRUE(StandInAdSdk::DriverCommand("none", why));
    EXPECT_FALSE(bridge->PlayStimulateAds([&] { ++first; }));
}

TEST_F(StandInAdsTest, PolicyPagesShowTheTextForTheLanguage) {
    bridge->JumpToPrivacyPolicyView();
    ASSERT_TRUE(sdk->PageShowing());
    engine::Node* page = Root()->Find("policyPage(Clone)");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsLastSibling());
    const std::string body = page->Find("scroll/content/body")->GetComponent<engine::Text>()->text();
    EXPECT_FALSE(body.empty());
    EXPECT_EQ(body,
              *engine::Resources::ReadFile(engine::Resources::Root() + "/assets/Text/privacy_Chinese.txt"));
    const float contentHeight = page->Find("scroll/content")->Size().y;
    // The content is at least as tall as the scroll area that shows it, so even a short text fills
    // the view.
    EXPECT_GE(contentHeight, page->Find("scroll")->Size().y);

    bridge->JumpToUserAgreementView();
    Run(0.1f);
    EXPECT_EQ(Root()->ChildCount(), 2) << "the game and one page at a time";
    // The page must be looked up again, because the old pointer belongs to the page that the
    // second request replaced.
    page = Root()->Find("policyPage(Clone)");
    EXPECT_EQ(page->Find("scroll/content/body")->GetComponent<engine::Text>()->text(),
              *engine::Resources::ReadFile(engine::Resources::Root() + "/assets/Text/agreement_Chinese.txt"));
    EXPECT_TRUE(engine::Input::Tap(page->Find("topBar/closeBtn")));
    Run(0.1f);
    EXPECT_FALSE(sdk->PageShowing());
    EXPECT_EQ(Root()->ChildCount(), 1);  // only the game's root is left
}

TEST_F(StandInAdsTest, ARestartForgetsTheVideoOfTheOldScene) {
    bridge->PlayStimulateAds([] {});
    ASSERT_TRUE(sdk->VideoShowing());
    engine::FrameLoop::Get().Quit();
    // The bridge and SDK outlive the scene, but the video's nodes do not. The SDK has to let go of
    // them on Quit, so that the next request starts a fresh video with its own 15 second
    // countdown.
    EXPECT_FALSE(sdk->VideoShowing());
    engine::FrameLoop::Get().Start(std::make_unique<Idle>());
    int paid = 0;
    EXPECT_TRUE(bridge->PlayStimulateAds([&] { ++paid; }));
    Run(15.1f);
    EXPECT_EQ(paid, 1);
}
