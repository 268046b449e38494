#pragma once

#include <memory>

#include "platform/IAds.h"

// Holds the advertising provider and counts, broadcasts and reports every paid rewarded video.
// Kept as Singleton<AdsController>.
class AdsController {
public:
    // Where a rewarded video was watched; the names are also analytics vocabulary.
    enum class AdPos : int {
        Offline = 0,
        FlyBox = 1,
        Sign_0 = 2,
        Sign_1 = 3,
        DailyMoney = 4,
        Party = 5,
        PartyCooling = 6,
        DoubleReward = 7,
        Accel = 8,
        Earning = 9,
        StreetBuild = 10,
        OpenRedEnvelope = 11,
        RandomReward = 12,
        Title = 13,
        TradeWar = 14,
        Express = 15,
    };
    static constexpr int kAdPosCount = 16;
    // "Offline", "FlyBox", ... exactly as the enumeration spells them.
    static const char* AdPosName(AdPos pos);

    // Stores the provider and initialises it; ignored once a provider is set.
    void Init(std::unique_ptr<IAds> adsCommon);
    IAds* AdsInstance() const { return adsInstance_.get(); }
    void SetAdsInstance(std::unique_ptr<IAds> ads) { adsInstance_ = std::move(ads); }

    // One paid video: "ads" + 1 (saved at once), WatchedAd, and the analytics of the placement.
    void AdsCallback(AdPos adPos);

private:
    std::unique_ptr<IAds> adsInstance_;
};
