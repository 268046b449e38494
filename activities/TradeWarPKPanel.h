#pragma once

#include <array>
#include <memory>
#include <string>

#include "activities/TradeWarRules.h"
#include "screens/RewardedVideo.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine
class TradeWarEnd;
class TradeWarPanel;

// The race of a trade war: both sides with their projects, the bar of the player's profit rate,
// the six latest news, the videos that raise the rate and, once the time is up, the report. The
// state and the clock are the hub's; this panel only shows them.
class TradeWarPKPanel {
public:
    TradeWarPKPanel(engine::Node* transform, TradeWarPanel* hub);  // the "Prefabs/NX/tradeWarPKPanel" clone
    ~TradeWarPKPanel();
    TradeWarPKPanel(const TradeWarPKPanel&) = delete;
    TradeWarPKPanel& operator=(const TradeWarPKPanel&) = delete;

    void Start();
    void Destroy();

    // A race has just begun: its first news.
    void BeginPK();
    void OpenPanel();
    void ClosePanel();
    // Everything from the state.
    void ChangePanel();
    // `count` news items have just broken (the newest scrolls by as a tip when it came on time).
    void NewsBroke(int count);
    void RefreshTime();
    void ChangeTotalRevenueNum();
    void RushTradeWarItem();
    void PlayAnim();
    void OnVideo();
    bool AdReward();  // true when the video counted
    // The text of one news slot: the kind's template with the player's branch and the change.
    std::string NewsText(const TradeWarNews& news, bool newest) const;

    engine::Node* transform;
    TradeWarPanel* hub;
    float totalRevenueNum = 0;
    std::unique_ptr<TradeWarEnd> tradeWarEnd;

private:
    void Move();
    void ShowTip();

    std::array<engine::Text*, raceNewsCount> newsTexts_{};
    engine::Text* totalText_ = nullptr;
    engine::Text* totalCaption_ = nullptr;
    engine::Text* timeText_ = nullptr;
    engine::Text* timeCaption_ = nullptr;
    engine::Text* adCountText_ = nullptr;
    engine::Node* fill_ = nullptr;
    engine::Node* fire_ = nullptr;
    engine::Button* videoBtn_ = nullptr;
    engine::Button* lookBtn_ = nullptr;
    RewardedVideo video_;
};
