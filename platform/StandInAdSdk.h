#pragma once

#include <map>
#include <string>

#include "engine/time/RoutineHandle.h"
#include "platform/AdSdk.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// The advertising SDK of the desktop game. Modes:
//   "video"   (the default) a full-screen sponsored video over everything with a countdown and a
//             close button; when the countdown ends it reports the video finished and closes;
//             closed early it reports nothing.
//   "instant" every video reports finished at the end of the frame it was asked for in (so the
//             screen that asked has finished its own click handler before it is paid).
//   "none"    no video is ever ready.
//   "hold"    (driver only) a video "plays" until FinishHeld reports it finished.
// The privacy-policy and user-agreement pages are in-game full-screen pages.
class StandInAdSdk : public AdSdk {
public:
    StandInAdSdk();
    ~StandInAdSdk() override;
    StandInAdSdk(const StandInAdSdk&) = delete;
    StandInAdSdk& operator=(const StandInAdSdk&) = delete;

    // The mode for every stand-in SDK (the command line's --ads): "video", "instant" or "none".
    // False for another word.
    static bool SetMode(const std::string& mode);
    static const std::string& Mode();
    // The driver's `ads instant|hold|none|finish`. False with the reason in why for an unknown
    // mode, or for "finish" with no held video.
    static bool DriverCommand(const std::string& mode, std::string& why);
    // The driver's `ads report TEXT`: the raw text goes to the registered video-finished handlers.
    static void DeliverReport(const std::string& text);

    // The seconds the sponsored video runs before it may be rewarded.
    static constexpr int kVideoSeconds = 15;

    void InitManagers() override;
    void InitAdvertising(bool splashAds, bool bannerAds, bool interstitialAds, bool rewardVideos) override;
    bool IsRewardVideoReady() override;
    void PlayRewardVideo() override;
    void ShowInterstitial() override;
    void ShowBanner(int pos) override;
    void HideBanner() override;
    void ShowPrivacyPolicy() override;
    void ShowUserAgreement() override;
    HandlerId AddVideoFinishedHandler(ReportHandler handler) override;
    void RemoveVideoFinishedHandler(HandlerId id) override;
    HandlerId AddInterstitialClosedHandler(ReportHandler handler) override;
    void RemoveInterstitialClosedHandler(HandlerId id) override;

    // The newest stand-in SDK, which the static driver functions talk to (null when none).
    static StandInAdSdk* Current();

    bool VideoShowing() const { return videoNode_ != nullptr; }
    bool VideoHeld() const { return held_; }
    bool PageShowing() const { return pageNode_ != nullptr; }
    // Closes the sponsored video early: nothing is reported.
    void CloseVideo();
    void ClosePage();

    // The report text of a finished video.
    static const char* FinishedReport();

    // A node is being freed: forget it if it is the video or the page (a restart frees the scene).
    void NodeDestroyed(engine::Node* node);

private:
    void ReportVideoFinished(const std::string& text);
    void ReportInterstitialClosed(const std::string& text);
    void FinishHeld();
    void ShowVideo();
    void VideoTick();
    void ShowPage(const std::string& title, const std::string& file);

    std::map<HandlerId, ReportHandler> videoHandlers_;
    std::map<HandlerId, ReportHandler> interHandlers_;
    HandlerId nextId_ = 1;
    bool held_ = false;
    engine::Node* videoNode_ = nullptr;
    engine::Text* countdownText_ = nullptr;
    int secondsLeft_ = 0;
    engine::RoutineHandle countdown_;
    engine::RoutineHandle instant_;
    engine::Node* pageNode_ = nullptr;
};
