#pragma once

#include <memory>

#include "screens/RewardedVideo.h"
#include <vector>

#include "activities/ExpressDeliveries.h"
#include "engine/time/RoutineHandle.h"

namespace engine {
class Node;
class Text;
class Image;
}  // namespace engine

class ExpressPanel;

// Opens the deliveries (the main screen's express button).
void ShowExpressPanel();

// One row of three articles in the collection.
class ExpressItem {
public:
    ExpressItem(engine::Node* transform, const ExpressDeliveries& deliveries, int firstId);
    void ChangeItem();

    engine::Node* transform;
    const Express* express1;
    const Express* express2;
    const Express* express3;

private:
    const ExpressDeliveries& deliveries_;
};

// The reveal of an opened box: the box grows and shakes, opens, and the article shows.
class ExpressShowWindow {
public:
    ExpressShowWindow(engine::Node* transform, ExpressPanel* panel);
    void OpenWindow(int id);
    void ChangeWindow(int id);
    void Close();

    engine::Node* transform;
    engine::Node* light = nullptr;
    engine::Node* box = nullptr;
    engine::Node* article = nullptr;

private:
    ExpressPanel* panel_;
    engine::RoutineHandle reveal_;
};

// Daily delivery boxes opened by videos; each holds an article that raises a company's income
// or levels for good. The panel also shows the collection.
class ExpressPanel {
public:
    explicit ExpressPanel(engine::Node* transform);  // the "Prefabs/NX/expressPanel" clone
    ~ExpressPanel();
    ExpressPanel(const ExpressPanel&) = delete;
    ExpressPanel& operator=(const ExpressPanel&) = delete;

    void Start();
    void Destroy();
    void OpenPanel();
    void ClosePanel();
    void ChangeBox();
    void InsExpress();
    void RefreshRows();
    // Opens one box: the article's effect, the collection, the reveal.
    void Reward();
    bool AdReward();
    void OnVideoBox();
    // The reveal closed: after the third box the fourth opens for free.
    void CloseExpressShowWindow();
    // The main screen's express button wiggles while boxes are left.
    void ChangeGameExpressBtn(bool isMove);

    ExpressDeliveries deliveries;
    engine::Node* transform;
    std::vector<engine::Node*> boxes;
    std::vector<std::unique_ptr<ExpressItem>> expressItemsList;
    std::unique_ptr<ExpressShowWindow> showWindow;
    int randomNumber = 0;
    bool isMove = false;

private:
    void Apply(const Express& article);
    void Tick();
    engine::RoutineHandle tick_;
    RewardedVideo video_;
    bool videoPending_ = false;
    float boxY_ = 0.0f;
};
