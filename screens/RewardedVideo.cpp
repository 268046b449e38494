/*
 * Asks the ad provider for a video, giving it a callback that holds life_ weakly, so destroying
 * this object cancels the reward.
 */
#include "screens/RewardedVideo.h"

#include "core/Singleton.h"
#include "platform/IAds.h"

bool RewardedVideo::Play(AdsController::AdPos pos, std::function<bool()> reward) {
    IAds* ads = Singleton<AdsController>::Instance().AdsInstance();
    if (ads == nullptr) return false;
    std::weak_ptr<int> alive = life_;
    return ads->PlayStimulateAds([alive, pos, reward = std::move(reward)] {
        if (alive.expired()) return;
        if (reward()) Singleton<AdsController>::Instance().AdsCallback(pos);
    });
}
