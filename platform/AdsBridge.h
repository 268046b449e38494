#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/AdSdk.h"
#include "platform/IAds.h"

// The game's advertising provider: a thin layer over the advertising SDK. At any moment at most
// one video-finished handler and one interstitial-closed handler of this bridge are registered
// with the SDK, so only the latest request can ever be paid.
class AdsBridge : public IAds {
public:
    // Over the desktop stand-in SDK.
    AdsBridge();
    explicit AdsBridge(std::unique_ptr<AdSdk> sdk);
    ~AdsBridge() override;
    AdsBridge(const AdsBridge&) = delete;
    AdsBridge& operator=(const AdsBridge&) = delete;

    void InitAds() override;
    bool PlayStimulateAds(std::function<void()> callBack) override;
    void PlayInsertAds(std::function<void()> callBack) override;
    void ShowBanner(int pos) override;
    void HideBanner() override;
    void JumpToPrivacyPolicyView() override;
    void JumpToUserAgreementView() override;

    // Whether a report text counts: a JSON object whose "code" member, taken as text, is not
    // empty (a number or true/false counts; null, a missing member or "" do not).
    static bool ReportCounts(const std::string& text);

    AdSdk* Sdk() const { return sdk_.get(); }

    // The handlers registered for the latest requests, with their ids at the SDK.
    struct Registered {
        AdSdk::ReportHandler handler;
        AdSdk::HandlerId id = 0;
    };
    std::optional<Registered> tempStimulateAction;
    std::optional<Registered> tempIntersAction;

private:
    std::unique_ptr<AdSdk> sdk_;
};
