/*
 * Holds the advertising provider and keeps the tally of watched ads: a stored running count, an
 * event for the game and analytics records.
 */
#include "platform/AdsController.h"

#include <stdexcept>
#include <string>

#include "core/Events.h"
#include "core/LocalData.h"
#include "platform/Analytics.h"
#include "platform/PlatformKeys.h"

namespace {

// Indexed by the numeric value of AdPos, so the order must follow the enum.
constexpr const char* kAdPosNames[AdsController::kAdPosCount] = {
    "Offline",      "FlyBox",       "Sign_0",   "Sign_1",  "DailyMoney",  "Party",
    "PartyCooling", "DoubleReward", "Accel",    "Earning", "StreetBuild", "OpenRedEnvelope",
    "RandomReward", "Title",        "TradeWar", "Express",
};

}  // namespace

const char* AdsController::AdPosName(AdPos pos) {
    const int index = static_cast<int>(pos);
    if (index < 0 || index >= kAdPosCount) throw std::out_of_range("AdPos " + std::to_string(index));
    return kAdPosNames[index];
}

void AdsController::Init(std::unique_ptr<IAds> adsCommon) {
    // The first provider stays; one passed later is destroyed on return without InitAds being
    // called.
    if (adsInstance_ != nullptr || adsCommon == nullptr) return;
    adsInstance_ = std::move(adsCommon);
    adsInstance_->InitAds();
}

void AdsController::AdsCallback(AdPos adPos) {
    // Looked up first, so an out-of-range position throws before the count changes.
    const std::string name = AdPosName(adPos);
    const int ads = LocalData::GetInt(PlatformKeys::ads) + 1;
    LocalData::SetInt(PlatformKeys::ads, ads);
    Emit<Events::WatchedAd>();
    Analytics::AddUserProperty("ads", 1);
    Analytics::Track("Ads_" + name);
    Analytics::Track("WatchAds");
    if (ads == 1) Analytics::Track("FirstAds", {{"pos", name}});
}
