#pragma once

#include <memory>

#include "activities/RewardRules.h"
#include "activities/Rewards.h"
#include "screens/RewardedVideo.h"

namespace engine {
class Node;
class Text;
class Image;
class Button;
}  // namespace engine

// "开业大吉" after a company opens: one red envelope with the company's gift of gold for free,
// one with ten times the gift for a video. Each pays once; the window closes once both are open,
// and closing it earlier loses the envelopes still shut.
class OpenRedEnvelopeWindow {
public:
    explicit OpenRedEnvelopeWindow(engine::Node* transform);  // "Prefabs/NX/openRedEnvelopeWindow"
    ~OpenRedEnvelopeWindow();
    OpenRedEnvelopeWindow(const OpenRedEnvelopeWindow&) = delete;
    OpenRedEnvelopeWindow& operator=(const OpenRedEnvelopeWindow&) = delete;

    // Both envelopes shut, the bubble names the company, the gift is its "hongbao". False when
    // the company has no gift (the window is then not to be opened).
    bool ChangeAvatarWindow(int companyId);
    void OpenPanel();
    void OpenFree();   // the first envelope
    void OnVideo();    // the second: plays a video
    bool AdReward();   // the video finished; false when the envelope was open already
    void ClosePanel();

    const rewards::RedEnvelopes& Envelopes() const { return envelopes_; }

    engine::Node* transform;

private:
    void ShowOpened(int which, const Big& amount);
    void CloseWhenBothOpen();

    rewards::RedEnvelopes envelopes_;
    engine::Text* bubbleText_ = nullptr;
    engine::Image* head_ = nullptr;
    engine::Node* closed_[2] = {nullptr, nullptr};
    engine::Node* opened_[2] = {nullptr, nullptr};
    engine::Text* amount_[2] = {nullptr, nullptr};
    engine::Node* label_[2] = {nullptr, nullptr};
    RewardedVideo video_;
};
