/*
 * Simulates an advertising SDK inside the game: a request for a video ends, depending on the
 * process-wide mode, in a report text passed to the registered handlers. PlayRewardVideo raises a
 * flag, schedules an end-of-frame report, or builds a scene node whose one-second ticks count down
 * to the report. The video and page nodes live in the scene, so a destroy hook clears the raw
 * pointers when the scene frees them first. The static driver functions reach the newest instance
 * through a shared pointer that the constructor sets.
 */
#include "platform/StandInAdSdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/Tr.h"
#include "engine/Log.h"
#include "engine/assets/Resources.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsNotice.h"

namespace {

std::string& ModeValue() {
    static std::string mode = "video";
    return mode;
}

// Returns the pointer itself by reference, so the constructor and destructor can assign the slot
// through it.
StandInAdSdk*& CurrentSdk() {
    static StandInAdSdk* current = nullptr;
    return current;
}

// One process-wide hook tells the current SDK when one of its nodes goes (a restart frees the
// whole scene under it).
void InstallDestroyHook();

// A rough line break for sizing the policy text's scroll content without a font: CJK characters
// are as wide as the type size, everything else a little over half of it. It errs on the wide
// side, so the content is never shorter than the text.
int EstimateTextHeight(const engine::Text& text, float width) {
    const std::vector<engine::TextRun> runs = text.Runs();
    const int size = text.fontSize;
    const auto measure = [size](std::string_view piece, int) {
        int w = 0;
        // No increment here: NextCodePoint moves i past the code point it reads.
        for (size_t i = 0; i < piece.size();) {
            const char32_t c = engine::TextLayout::NextCodePoint(piece, i);
            // Integer arithmetic that rounds up: at size 30 a CJK character counts 30 and a Latin
            // letter (1860 + 99) / 100 = 19.
            w += engine::TextLayout::IsCjk(c) ? size : (size * 62 + 99) / 100;
        }
        return w;
    };
    const auto lines = engine::TextLayout::Break(runs, static_cast<int>(width), measure);
    // Ten lines at size 30 with line spacing 1 give 10 * 30 * 1.3 = 390.
    return static_cast<int>(std::ceil(static_cast<float>(lines.size()) * size * text.lineSpacing * 1.3f));
}

}  // namespace

StandInAdSdk::StandInAdSdk() {
    InstallDestroyHook();
    CurrentSdk() = this;
}

StandInAdSdk::~StandInAdSdk() {
    if (videoNode_ != nullptr) videoNode_->Destroy();
    if (pageNode_ != nullptr) pageNode_->Destroy();
    // The pending end-of-frame report captures this, so it must not outlive the object.
    instant_.Stop();
    // A newer SDK may already hold the slot; clearing it then would cut the driver and the destroy
    // hook off from that one.
    if (CurrentSdk() == this) CurrentSdk() = nullptr;
}

StandInAdSdk* StandInAdSdk::Current() {
    return CurrentSdk();
}

bool StandInAdSdk::SetMode(const std::string& mode) {
    // "hold" is refused here, so it can be chosen only through DriverCommand, which writes the
    // mode directly.
    if (mode != "video" && mode != "instant" && mode != "none") return false;
    ModeValue() = mode;
    return true;
}

const std::string& StandInAdSdk::Mode() {
    return ModeValue();
}

bool StandInAdSdk::DriverCommand(const std::string& mode, std::string& why) {
    // "finish" is an action, not a mode: it completes the held video and leaves the mode as it
    // was.
    if (mode == "finish") {
        StandInAdSdk* sdk = Current();
        if (sdk == nullptr || !sdk->held_) {
            why = "ads finish: no video is being held";
            return false;
        }
        sdk->FinishHeld();
        return true;
    }
    if (mode == "hold") {
        ModeValue() = mode;
        return true;
    }
    if (!SetMode(mode)) {
        why = "ads: unknown mode '" + mode + "' (instant, hold, none, finish, video)";
        return false;
    }
    return true;
}

void StandInAdSdk::DeliverReport(const std::string& text) {
    StandInAdSdk* sdk = Current();
    if (sdk == nullptr) {
        engine::Log::Info("StandInAdSdk: report with no SDK running: " + text);
        return;
    }
    sdk->ReportVideoFinished(text);
}

const char* StandInAdSdk::FinishedReport() {
    return R"({"code":"0","msg":"video finished"})";
}

void StandInAdSdk::InitManagers() {
    engine::Log::Info("StandInAdSdk: managers ready");
}

void StandInAdSdk::InitAdvertising(bool splashAds, bool bannerAds, bool interstitialAds, bool rewardVideos) {
    engine::Log::Info(fmt::format("StandInAdSdk: init splash={} banner={} interstitial={} video={} mode={}",
                                  splashAds, bannerAds, interstitialAds, rewardVideos, Mode()));
}

bool StandInAdSdk::IsRewardVideoReady() {
    // Only the mode decides, so "hold" counts as ready, even while another video is showing or
    // held.
    return Mode() != "none";
}

void StandInAdSdk::PlayRewardVideo() {
    const std::string& mode = Mode();
    if (mode == "none") return;
    if (mode == "hold") {
        // A flag, not a count: two requests while holding are answered by a single finish.
        held_ = true;
        return;
    }
    if (mode == "instant") {
        // Delivered at the end of the frame, as a real SDK's message would arrive between frames:
        // the screen that asked finishes its own click handler before it is paid.
        instant_.Stop();
        // The earlier handle is stopped first, so two requests within one frame lead to one
        // report.
        instant_ = engine::Routines::EndOfFrame([this] { ReportVideoFinished(FinishedReport()); });
        return;
    }
    ShowVideo();
}

void StandInAdSdk::ShowInterstitial() {
    // No interstitial on the desktop: it closes at once.
    engine::Routines::EndOfFrame([] {
        // Looks the SDK up when the frame ends instead of capturing this, so an SDK destroyed in
        // between is not touched.
        if (StandInAdSdk* sdk = Current()) sdk->ReportInterstitialClosed(R"({"code":"0"})");
    });
}

void StandInAdSdk::ShowBanner(int pos) {
    engine::Log::Info(fmt::format("StandInAdSdk: banner {} (not shown)", pos));
}

void StandInAdSdk::HideBanner() {}

void StandInAdSdk::ShowPrivacyPolicy() {
    ShowPage(Tr("《隐私政策》"), "privacy");
}

void StandInAdSdk::ShowUserAgreement() {
    ShowPage(Tr("《用户协议》"), "agreement");
}

AdSdk::HandlerId StandInAdSdk::AddVideoFinishedHandler(ReportHandler handler) {
    // Both handler maps draw from one counter, so a video id never equals an interstitial id.
    const HandlerId id = nextId_++;
    videoHandlers_[id] = std::move(handler);
    return id;
}

void StandInAdSdk::RemoveVideoFinishedHandler(HandlerId id) {
    videoHandlers_.erase(id);
}

AdSdk::HandlerId StandInAdSdk::AddInterstitialClosedHandler(ReportHandler handler) {
    const HandlerId id = nextId_++;
    interHandlers_[id] = std::move(handler);
    return id;
}

void StandInAdSdk::RemoveInterstitialClosedHandler(HandlerId id) {
    interHandlers_.erase(id);
}

void StandInAdSdk::ReportVideoFinished(const std::string& text) {
    // Copies: a handler may ask for the next video, which removes handlers while this runs.
    std::vector<ReportHandler> handlers;
    // The map yields handlers by ascending id, which is the order of registration. One removed
    // during the loop still gets this report; one added during it waits for the next.
    for (const auto& [id, handler] : videoHandlers_) handlers.push_back(handler);
    for (const ReportHandler& handler : handlers) handler(text);
}

void StandInAdSdk::ReportInterstitialClosed(const std::string& text) {
    std::vector<ReportHandler> handlers;
    for (const auto& [id, handler] : interHandlers_) handlers.push_back(handler);
    for (const ReportHandler& handler : handlers) handler(text);
}

void StandInAdSdk::FinishHeld() {
    // Cleared before reporting: a handler may ask for the next video in "hold" mode, and clearing
    // afterwards would lose that new hold.
    held_ = false;
    ReportVideoFinished(FinishedReport());
}

void StandInAdSdk::ShowVideo() {
    engine::Node* root = engine::FrameLoop::Get().Screen();  // above the whole game
    if (root == nullptr) {
        engine::Log::Error("StandInAdSdk: no screen to play the video on");
        return;
    }
    // A second request replaces a running video: its countdown stops without a report and the new
    // one starts from the full time.
    CloseVideo();
    videoNode_ = engine::Templates::Instantiate("Prefabs/Ads/sponsoredVideo", root);
    videoNode_->SetAsLastSibling();
    secondsLeft_ = kVideoSeconds;
    // CloseVideo has reset countdownText_ to null, so a template without this text still counts
    // down, just without showing the number.
    if (engine::Node* text = videoNode_->Find("topBar/countdownText")) {
        countdownText_ = text->GetComponent<engine::Text>();
    }
    if (countdownText_ != nullptr) {
        // The format comes from a translation looked up while running, so it needs fmt::runtime;
        // the first text shows 15.
        countdownText_->SetText(fmt::format(fmt::runtime(Tr("{0}秒后可领取奖励")), secondsLeft_));
    }
    if (engine::Node* close = videoNode_->Find("topBar/closeBtn")) {
        if (auto* button = close->GetComponent<engine::Button>())
            button->AddListener([this] {
                // Closed before its end: nothing is paid, and the player is told why.
                if (secondsLeft_ > 0) AdsNotice::Show(Tr("看完视频才能获得奖励"));
                CloseVideo();
            });
    }

    // The placeholder film: turning rays, a bobbing presenter, falling coins, a gift box drifting
    // across and a bar that fills as the video plays.
    engine::Node* scene = videoNode_->Find("scene");
    // A relative full turn at constant speed ends in the position it began, so the endless loop
    // shows no jump.
    if (engine::Node* rays = scene->Find("rays")) {
        engine::Tweens::Rotate(rays, -360.0f, 12.0f).SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1);
    }
    if (engine::Node* figure = scene->Find("figure")) {
        engine::Tweens::AnchorPosY(figure, 36.0f, 0.8f)
            .SetRelative()
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (engine::Node* coin = scene->Find("coinPile")) {
        engine::Tweens::Scale(coin, 1.08f, 0.6f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (engine::Node* coins = scene->Find("coins")) {
        for (int i = 0; i < coins->ChildCount(); ++i) {
            engine::Node* c = coins->Child(i);
            const float startY = c->rect.anchoredPosition.y;
            // Coins start 0.35 seconds apart, so they fall as a stream: the third one waits 0.7
            // seconds.
            engine::Tweens::AnchorPosY(c, startY - 1500.0f, 2.4f)
                .SetEase(engine::Ease::InQuad)
                .SetDelay(0.35f * static_cast<float>(i))
                .SetLoops(-1);
            engine::Tweens::Rotate(c, 360.0f, 1.2f).SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1);
        }
    }
    if (engine::Node* box = scene->Find("flyBox")) {
        const engine::Vec2 start = box->rect.anchoredPosition;
        // Negating x mirrors the box to the other side: from (-400, 100) it drifts to (400, 220)
        // and back.
        engine::Tweens::AnchorPos(box, {-start.x, start.y + 120.0f}, 5.0f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (engine::Node* sparkles = scene->Find("sparkles")) {
        for (int i = 0; i < sparkles->ChildCount(); ++i) {
            engine::Node* s = sparkles->Child(i);
            // Each sparkle is 0.15 seconds slower than the one before (0.5, 0.65, 0.8), so they do
            // not pulse in step.
            engine::Tweens::Scale(s, 0.4f, 0.5f + 0.15f * static_cast<float>(i))
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    if (engine::Node* fill = videoNode_->Find("progress/fill")) {
        if (auto* image = fill->GetComponent<engine::Image>()) {
            image->fillAmount = 0.0f;
            // Runs linearly over the same time as the countdown, so after 6 of 15 seconds the bar
            // stands at 0.4.
            engine::Tweens::Value(0.0f, 1.0f, static_cast<float>(kVideoSeconds),
                                  [image](float v) { image->fillAmount = v; })
                .SetEase(engine::Ease::Linear)
                .SetTarget(fill);
        }
    }
    // The callback captures this, so the handle is kept for CloseVideo and NodeDestroyed to stop
    // it.
    countdown_ = engine::Routines::Every(
        1.0f, [this] { VideoTick(); }, videoNode_);
}

// Runs once a second: the first fourteen ticks lower the shown number from 15 to 1, and the
// fifteenth closes the video and reports it.
void StandInAdSdk::VideoTick() {
    if (videoNode_ == nullptr) return;
    --secondsLeft_;
    if (secondsLeft_ > 0) {
        if (countdownText_ != nullptr) {
            countdownText_->SetText(fmt::format(fmt::runtime(Tr("{0}秒后可领取奖励")), secondsLeft_));
        }
        return;
    }
    // Closes before reporting, because a handler may ask for the next video at once; in the other
    // order this call would close that new video.
    CloseVideo();
    ReportVideoFinished(FinishedReport());
}

// Also works with no video open, which ShowVideo relies on. The handlers are not told, so whoever
// wants a reward paid must report separately, as VideoTick does.
void StandInAdSdk::CloseVideo() {
    countdown_.Stop();
    if (videoNode_ != nullptr) videoNode_->Destroy();
    videoNode_ = nullptr;
    // The text belongs to the node just destroyed, so its pointer goes with it.
    countdownText_ = nullptr;
}

void StandInAdSdk::ShowPage(const std::string& title, const std::string& file) {
    engine::Node* root = engine::FrameLoop::Get().Screen();  // above the whole game
    if (root == nullptr) {
        engine::Log::Error("StandInAdSdk: no screen to show the page on");
        return;
    }
    // At most one page is open: asking for another replaces the current one.
    ClosePage();
    std::string language = TrLanguage();
    const std::string folder = engine::Resources::Root() + "/assets/Text/";
    std::optional<std::string> body = engine::Resources::ReadFile(folder + file + "_" + language + ".txt");
    if (!body) {
        // rfind from position 0 tests the prefix only: a language starting with "Chinese" falls
        // back to the Chinese file, and others to the English one.
        language = language.rfind("Chinese", 0) == 0 ? "Chinese" : "English";
        body = engine::Resources::ReadFile(folder + file + "_" + language + ".txt");
    }
    pageNode_ = engine::Templates::Instantiate("Prefabs/Ads/policyPage", root);
    pageNode_->SetAsLastSibling();
    if (auto* t = pageNode_->Find("topBar/title")->GetComponent<engine::Text>()) t->SetText(title);
    if (auto* close = pageNode_->Find("topBar/closeBtn")->GetComponent<engine::Button>()) {
        close->AddListener([this] { ClosePage(); });
    }
    engine::Node* content = pageNode_->Find("scroll/content");
    engine::Node* bodyNode = content->Find("body");
    auto* text = bodyNode->GetComponent<engine::Text>();
    // Angle brackets in a policy file are to appear as written, not be read as markup.
    text->richText = false;
    // With neither the language's file nor the fallback readable, the page still opens, with an
    // empty body.
    text->SetText(body.value_or(""));
    // Long enough for the wrapped text, and never shorter than the view so it starts at the top.
    const float width = bodyNode->Size().x;
    // With a view 1200 high, an estimate of 3900 gives 3980, while a short text of 200 gives 280
    // and is raised to 1200.
    const float height = std::max(static_cast<float>(EstimateTextHeight(*text, width)) + 80.0f,
                                  pageNode_->Find("scroll")->Size().y);
    content->rect.sizeDelta.y = height;
}

void StandInAdSdk::ClosePage() {
    if (pageNode_ != nullptr) pageNode_->Destroy();
    pageNode_ = nullptr;
}

namespace {

void InstallDestroyHook() {
    // The hook is never removed, so without this flag each new SDK would add another copy to the
    // list.
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Node::DestroyHooks().push_back([](engine::Node* node) {
        // Reads the slot on each call rather than capturing an SDK, so the one hook serves later
        // instances and does nothing between them.
        StandInAdSdk* sdk = CurrentSdk();
        if (sdk != nullptr) sdk->NodeDestroyed(node);
    });
}

}  // namespace

// Only forgets pointers and never calls Destroy, since the node is already on its way out.
void StandInAdSdk::NodeDestroyed(engine::Node* node) {
    if (node == videoNode_) {
        // Without the stop, the countdown could go on for a video that is gone. No report is made,
        // so a video lost with its scene pays nothing.
        countdown_.Stop();
        videoNode_ = nullptr;
        countdownText_ = nullptr;
    }
    if (node == pageNode_) pageNode_ = nullptr;
}
