#pragma once

#include <functional>
#include <string>

// The advertising SDK on the device, as the game sees it. Every report (video finished,
// interstitial closed) arrives as the text of one JSON object, on the main thread between frames.
class AdSdk {
public:
    using ReportHandler = std::function<void(const std::string& text)>;
    // Identifies one registered report handler, so it can be removed again.
    using HandlerId = int;

    virtual ~AdSdk() = default;

    // Sets up the SDK's own manager objects; called before InitAdvertising.
    virtual void InitManagers() = 0;
    virtual void InitAdvertising(bool splashAds, bool bannerAds, bool interstitialAds, bool rewardVideos) = 0;

    virtual bool IsRewardVideoReady() = 0;
    virtual void PlayRewardVideo() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowBanner(int pos) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowPrivacyPolicy() = 0;
    virtual void ShowUserAgreement() = 0;

    virtual HandlerId AddVideoFinishedHandler(ReportHandler handler) = 0;
    virtual void RemoveVideoFinishedHandler(HandlerId id) = 0;
    virtual HandlerId AddInterstitialClosedHandler(ReportHandler handler) = 0;
    virtual void RemoveInterstitialClosedHandler(HandlerId id) = 0;
};
