#pragma once

#include <memory>
#include <vector>

#include "core/Events.h"
#include "engine/time/RoutineHandle.h"
#include "progression/DailyTasks.h"

namespace engine {
class Node;
class Text;
class Image;
class Slider;
}  // namespace engine

class DailyTaskPanel;

// Opens the daily tasks (the main screen's task button).
void ShowDailyTaskPanel();

// One row of the daily tasks: icon, description, progress, rewards and the claim button.
class DailyTaskItem {
public:
    DailyTaskItem(engine::Node* transform, int index, DailyTaskPanel* panel);

    // Fills the row from its slot's task.
    void ChangeItem();
    // Shows its slot's progress; a claimed row hides itself.
    void RushItem();
    void OnClaim();

    engine::Node* transform;
    engine::Slider* productSlider = nullptr;
    engine::Text* productText = nullptr;
    engine::Image* sprite = nullptr;
    engine::Text* info = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Text* brickText = nullptr;
    engine::Node* gray = nullptr;
    int index;
    int id = 0;
    int count = 0;       // money paid
    int brickCount = 0;  // bricks paid

private:
    DailyTaskPanel* panel_;
};

// Twelve tasks a day; progress comes from the game's task events whether the screen is open or
// not. A new set comes at local midnight, once, while the game runs or at the next start.
class DailyTaskPanel {
public:
    explicit DailyTaskPanel(engine::Node* transform);  // the "Prefabs/NX/dailyTaskPanel" clone
    ~DailyTaskPanel();
    DailyTaskPanel(const DailyTaskPanel&) = delete;
    DailyTaskPanel& operator=(const DailyTaskPanel&) = delete;

    void Start();
    void Destroy();

    void OpenPanel();
    void ClosePanel();
    // A new set when the day has changed; rows refilled.
    void InitTask();
    // Once a second: progress of every row, the "all done" stamp and the main screen's dot.
    void RushDailyTask();
    // Pays a claimed row.
    void Claim(DailyTaskItem& item);

    void ChangeDailyTaskData(int type, int number);

    DailyTasks tasks;
    engine::Node* transform;
    engine::Node* xiaoMS = nullptr;
    std::vector<std::unique_ptr<DailyTaskItem>> DailyTaskItemsList;
    int finishCount = 0;

private:
    void Tick();
    void Subscribe(bool on);
    void SetTaskRed(bool shown);
    // One listener per counted action, each counting for its type.
    void OnOpenExpress(int n);
    void OnFinishTarget(int n);
    void OnFinishInvest(int n);
    void OnFinishIncome(int n);
    void OnRewardCityGold(int n);
    void OnCompanyLevelUp(int companyId, int levels);
    void OnRewardRandom(int n);
    void OnActivationDoubleSpeed(int n);
    void OnPartySuccess(int n);
    void OnSignIn(int n);
    engine::RoutineHandle tick_;
    Subscriptions subscriptions_;
};
