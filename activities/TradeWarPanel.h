#pragma once

#include <memory>
#include <vector>

#include "activities/TradeWarState.h"
#include "engine/scene/Types.h"
#include "engine/time/RoutineHandle.h"

namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine
class TradeWarBuyHeartWindow;
class TradeWarChoosePanel;
class TradeWarItem;
class TradeWarPKPanel;

// Opens the trade war (the main screen's "Trade War" button): the hub, or the race while one runs.
void ShowTradeWarPanel();

// The trade war's hub: hearts and their countdown, the series' stake and its three offers. It
// keeps the trade war's state and runs its one-second tick for the whole run, hub open or not.
class TradeWarPanel {
public:
    explicit TradeWarPanel(engine::Node* transform);  // the "Prefabs/NX/tradeWarPanel" clone
    ~TradeWarPanel();
    TradeWarPanel(const TradeWarPanel&) = delete;
    TradeWarPanel& operator=(const TradeWarPanel&) = delete;

    void Start();
    void Destroy();
    // Back from the background: the time away counts at once.
    void Resume();

    void OpenPanel();
    void ClosePanel();
    void Tick();
    void RushHeart();
    void RushTradeWarRed();
    void ChangeNeedGold();
    void RushAllItem();
    // The invest button of offer `index`.
    void OnInvest(int index);
    void ChooseBranch(int branch);
    void OnAddHeart();
    bool BuyHearts(int count);
    // The claim of the race panel's report, paid here in one frame with the state's change.
    void Claim(engine::Vec2 from);

    engine::Node* transform;
    TradeWarState state;
    TradeWarPKPanel* pkPanel = nullptr;  // set by the shell
    int chooseIndex = 0;
    std::vector<std::unique_ptr<TradeWarItem>> DailyTaskItemsList;  // the three offer rows
    std::unique_ptr<TradeWarChoosePanel> tradeWarChoosePanel;
    std::unique_ptr<TradeWarBuyHeartWindow> tradeWarBuyHeartWindow;

private:
    TradeWarState::Setup ReadSetup() const;
    void SetRows();

    engine::Text* heartText_ = nullptr;
    engine::Text* timeText_ = nullptr;
    engine::Text* needGoldText_ = nullptr;
    engine::Slider* heartSlider_ = nullptr;
    engine::RoutineHandle tick_;
};
