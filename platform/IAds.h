#pragma once

#include <functional>

// An advertising provider, through which screens ask for rewarded videos.
class IAds {
public:
    virtual ~IAds() = default;
    virtual void InitAds() = 0;
    // Plays a rewarded video; callBack runs when the SDK reports it finished. False when no video
    // was ready (then nothing is ever paid for this request).
    virtual bool PlayStimulateAds(std::function<void()> callBack) = 0;
    virtual void PlayInsertAds(std::function<void()> callBack) = 0;
    virtual void ShowBanner(int pos) = 0;
    virtual void HideBanner() = 0;
    virtual void JumpToPrivacyPolicyView() = 0;
    virtual void JumpToUserAgreementView() = 0;
};
