/*
 * Passes the game's advertising calls to the SDK and turns its reports into callbacks. A rewarded
 * video or interstitial request first removes the handler left by the previous request of its
 * kind, then registers a new one and only then starts the ad. When a report arrives, the handler
 * runs the callback if ReportCounts accepts the text. The banner and policy calls go straight
 * through.
 */
#include "platform/AdsBridge.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/Tr.h"
#include "platform/AdsNotice.h"
#include "platform/StandInAdSdk.h"

AdsBridge::AdsBridge() : AdsBridge(std::make_unique<StandInAdSdk>()) {}

AdsBridge::AdsBridge(std::unique_ptr<AdSdk> sdk) : sdk_(std::move(sdk)) {
    // The other methods use sdk_ without a null check and rely on this.
    if (sdk_ == nullptr) throw std::invalid_argument("AdsBridge needs an SDK");
}

AdsBridge::~AdsBridge() {
    // The SDK is still alive here, since members are destroyed after this body.
    if (tempStimulateAction) sdk_->RemoveVideoFinishedHandler(tempStimulateAction->id);
    if (tempIntersAction) sdk_->RemoveInterstitialClosedHandler(tempIntersAction->id);
}

void AdsBridge::InitAds() {
    sdk_->InitManagers();
    sdk_->InitAdvertising(/*splashAds=*/false, /*bannerAds=*/false, /*interstitialAds=*/true,
                          /*rewardVideos=*/true);
}

bool AdsBridge::ReportCounts(const std::string& text) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object and
    // so does not count.
    const nlohmann::json report = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!report.is_object()) return false;
    const auto code = report.find("code");
    if (code == report.end()) return false;
    if (code->is_string()) return !code->get_ref<const std::string&>().empty();
    // A number or a flag has a non-empty text form; null, objects and arrays have none.
    return code->is_number() || code->is_boolean();
}

bool AdsBridge::PlayStimulateAds(std::function<void()> callBack) {
    // Only the latest request may ever be paid: the previous handler goes first.
    if (tempStimulateAction) {
        // This comes before the readiness check, so a request refused for want of a video also
        // drops the earlier callback.
        sdk_->RemoveVideoFinishedHandler(tempStimulateAction->id);
        tempStimulateAction.reset();
    }
    if (!sdk_->IsRewardVideoReady()) {
        // The tap would otherwise do nothing at all.
        AdsNotice::Show(Tr("暂无视频，请稍后再试"));
        return false;
    }
    Registered registered;
    registered.handler = [callBack = std::move(callBack)](const std::string& text) {
        if (ReportCounts(text) && callBack) callBack();
    };
    // Registered and recorded before playback starts, so a report finds its handler in place.
    registered.id = sdk_->AddVideoFinishedHandler(registered.handler);
    tempStimulateAction = std::move(registered);
    sdk_->PlayRewardVideo();
    return true;
}

void AdsBridge::PlayInsertAds(std::function<void()> callBack) {
    if (tempIntersAction) {
        sdk_->RemoveInterstitialClosedHandler(tempIntersAction->id);
        tempIntersAction.reset();
    }
    Registered registered;
    registered.handler = [callBack = std::move(callBack)](const std::string& text) {
        if (ReportCounts(text) && callBack) callBack();
    };
    registered.id = sdk_->AddInterstitialClosedHandler(registered.handler);
    tempIntersAction = std::move(registered);
    sdk_->ShowInterstitial();
}

void AdsBridge::ShowBanner(int pos) {
    sdk_->ShowBanner(pos);
}
void AdsBridge::HideBanner() {
    sdk_->HideBanner();
}
void AdsBridge::JumpToPrivacyPolicyView() {
    sdk_->ShowPrivacyPolicy();
}
void AdsBridge::JumpToUserAgreementView() {
    sdk_->ShowUserAgreement();
}
