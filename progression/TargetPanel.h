#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Events.h"
#include "progression/Targets.h"

namespace engine {
class Node;
class Text;
class Image;
class Slider;
}  // namespace engine

class Model;

// Opens the targets screen (the main screen's target button).
void ShowTargetPanel();

// One row of the list ("Prefabs/targetListItem").
class TargetListItem {
public:
    explicit TargetListItem(engine::Node* go);
    // Fills the row with target `target` of ladder `id`.
    void UpdateShow(int id, const TargetDef& target, const std::vector<int>& levels);

    engine::Node* go;
    engine::Image* bg = nullptr;
    engine::Image* icon = nullptr;
    engine::Node* finish = nullptr;
    engine::Text* lv = nullptr;
    engine::Text* des = nullptr;
};

// The targets screen: eleven tabs (the ten companies and all companies), the shown ladder's
// rows and the overall progress. Completion itself runs on every level change, open or not.
class TargetPanel {
public:
    TargetPanel(engine::Node* transform, const Model& model);  // the "Prefabs/targetPanel" clone
    ~TargetPanel();
    TargetPanel(const TargetPanel&) = delete;
    TargetPanel& operator=(const TargetPanel&) = delete;

    void Start();
    void OpenPanel();
    void ClosePanel();
    void UpdateTargetShow(int id);
    void UpdateTargetProgress(int finishCount);
    void UpLvHandler(int id, int curLv);

    // The company's name as shown ("全体公司" for the all-companies ladder).
    static std::string LadderName(int id);
    static std::string LadderIcon(int id);

    engine::Node* transform;
    Targets targets;
    engine::Text* name = nullptr;
    engine::Text* sliderText = nullptr;
    engine::Slider* slider = nullptr;
    std::vector<std::unique_ptr<TargetListItem>> targetList;
    int curID = 0;

private:
    Subscriptions subscriptions_;
};
