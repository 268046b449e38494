#pragma once

#include <memory>
#include <string>

#include "core/BigNum.h"
#include "screens/RewardedVideo.h"

namespace engine {
class Node;
class Text;
class Button;
}  // namespace engine

class OfflinePanel;

// The resume step: past the tutorial's award step and at least "offlineIncomeMin" seconds away,
// the panel (kept in `slot`, built when the last one was closed) shows what was earned meanwhile.
void ShowOfflineIncome(std::unique_ptr<OfflinePanel>& slot);

// The gold earned while the player was away, shown on return. Collected once, or twice over
// after a rewarded video. Built by the resume step (ShowOfflineIncome) and discarded on close;
// nothing of it is saved.
class OfflinePanel {
public:
    explicit OfflinePanel(engine::Node* transform);  // the "Prefabs/offlinePanel" clone
    ~OfflinePanel();
    OfflinePanel(const OfflinePanel&) = delete;
    OfflinePanel& operator=(const OfflinePanel&) = delete;

    // Hands the seconds away to the timers that keep running in the background, then shows the
    // gold earned in that span (capped at "offlineIncomeMax") and opens the panel.
    void UpdateShow(int offlineTime);
    // A span in whole days and hours, hours and minutes, or minutes: "2小时5分钟", "2 h 5 min".
    static std::string DurationText(int seconds);
    // The video reward: twice the amount.
    void AdReward();
    // The collect button: the amount once.
    void OnCollect();
    void OnVideo();
    // Closes the panel, clears the panel manager's slot and destroys the panel (and this object).
    void ClosePanel();

    engine::Node* transform;
    engine::Text* incomeText = nullptr;
    engine::Text* awayText = nullptr;  // how long the player was away
    engine::Text* capText = nullptr;   // where the earnings stop counting
    Big income{0, 0};
    engine::Button* closeBtn = nullptr;  // collects
    engine::Button* videoBtn = nullptr;

private:
    // Twice the amount, once; false when collected already.
    bool PayTwice();
    bool closed_ = false;
    RewardedVideo video_;  // a video that reports after the panel is gone pays nothing
};
