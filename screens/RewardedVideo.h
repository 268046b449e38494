#pragma once

#include <functional>
#include <memory>

#include "platform/AdsController.h"

// A rewarded video asked for by one panel. The panel keeps one as a member; a video that reports
// after the panel is gone pays nothing. When the video is watched to the end, `reward` runs, and
// when it answers true (paid) the watch is counted for `pos` (AdsController::AdsCallback).
//
//     RewardedVideo video_;                               // a member of the panel
//     video_.Play(AdsController::AdPos::Accel, [this] { Reward(); return true; });
class RewardedVideo {
public:
    RewardedVideo() = default;
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

    // False when no video can be shown (no ad provider, or the provider refused).
    bool Play(AdsController::AdPos pos, std::function<bool()> reward);

private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
