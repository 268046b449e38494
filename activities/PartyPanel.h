#pragma once

#include <string>
#include <vector>

#include "activities/Party.h"
#include "core/Events.h"
#include "engine/time/RoutineHandle.h"
#include "screens/RewardedVideo.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class Model;

// Opens the party screen (the main screen's party button).
void ShowPartyPanel();

// The party screen: the preview of the next party, its choice (ordinary, or luxury after a
// video), the success window, the cooling strip with its speed-up, and the 60-second frenzy
// (every company x10, a gold rain, the company backdrops faster).
class PartyPanel {
public:
    PartyPanel(engine::Node* transform, const Model& model);  // the "Prefabs/partyPanel" clone
    ~PartyPanel();
    PartyPanel(const PartyPanel&) = delete;
    PartyPanel& operator=(const PartyPanel&) = delete;

    void Start();
    void Destroy();
    void OpenPanel();
    void ClosePanel();
    void UpdateGoldHandler(const Big& gold);
    void UpdateShow();
    void OnStartClick();
    void PartyReward(int type);
    void CoolingTime();
    void Countdown();
    void OnSpeedUpClick();
    void RemoveCooling();

    bool StartGrey() const;
    bool Cooling() const;
    int FrenzyCount() const { return static_cast<int>(frenzies_.size()); }

    engine::Node* transform;
    Party party;
    Party::Preview preview;
    std::string producePerSec = "0";
    int coolingTimer = 0;

    engine::Node* startPanel = nullptr;
    engine::Node* successPanel = nullptr;
    engine::Node* coolingPanel = nullptr;
    engine::Node* startGray = nullptr;
    engine::Node* rewardGold = nullptr;
    engine::Node* speedUpAd = nullptr;
    engine::Node* doubleMark = nullptr;
    engine::Text* honorText = nullptr;
    engine::Text* rateText = nullptr;
    engine::Text* rewardCaption = nullptr;
    engine::Text* rewardText = nullptr;
    engine::Text* incomeCaption = nullptr;
    engine::Text* incomeText = nullptr;
    engine::Text* coolingText = nullptr;
    engine::Text* successBonus = nullptr;
    engine::Text* successHonor = nullptr;
    engine::Text* successText = nullptr;

private:
    void StartFrenzy();
    void EndFrenzy();
    void SetPartyDot(bool shown);
    struct Frenzy {
        engine::Node* rain = nullptr;
        engine::Node* congratulation = nullptr;
        engine::RoutineHandle timer;
    };
    std::vector<Frenzy> frenzies_;
    engine::RoutineHandle countdown_;
    RewardedVideo luxuryVideo_;
    RewardedVideo coolingVideo_;
    Subscriptions subscriptions_;
};
