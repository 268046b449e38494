#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Events.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/RoutineHandle.h"
#include "street/StreetRules.h"

namespace engine {
class Node;
class Text;
class Image;
class Slider;
class Button;
}  // namespace engine

class BuildItem;

// Opens the street (the expansion panel's entry).
void ShowStreetPanel();

// The street ("商业街"): a tall map of twelve plots along its roads. Bricks ("金条") are spent one
// at a time on the selected building; every finished level brings people, and enough people
// raise the street level. Buildings pay rewards on their cool-downs (BuildItem). Cars drive the
// roads and people walk them, more of them as the street grows.
class StreetPanel {
public:
    explicit StreetPanel(engine::Node* transform);  // the "Prefabs/streetPanel" clone
    ~StreetPanel();
    StreetPanel(const StreetPanel&) = delete;
    StreetPanel& operator=(const StreetPanel&) = delete;

    void Start();
    void Destroy();

    // --- the save ---------------------------------------------------------------------------
    int Brick() const;
    int SelectedBuildID() const;
    void SetSelectedBuildID(int value);
    int People() const;
    void SetPeople(int value);  // redraws the bar; may raise the level
    int Lv() const;

    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const;
    void OnBuildClick();
    // After a level is finished: the next building along the street gets the bricks.
    void NextBuild();
    bool CheckAllBuildMax();
    // Scrolls the map so the building is in view.
    void ViewMove(int buildID);
    void UpdateShowPeople(int value);
    // Makes the items of the buildings started, in street order.
    void Ins();
    // One of the buildings whose bubble is hidden, at random (money and brick offers move on).
    int RandomID() const;

    // Configuration, read once and checked.
    int CoolDown() const { return coolDown_; }
    street::IntRange CashRange() const { return cash_; }
    street::IntRange BrickRange() const { return bricks_; }
    street::Offers CurrentOffers(const engine::DateTime& now) const;
    // Asks the expansion panel for its street dot (set by the shell).
    std::function<void()> showStreetRed;
    void ShowStreetRed() const;

    const std::vector<std::unique_ptr<BuildItem>>& Items() const { return buildItemList; }
    int WalkersShown() const;

    engine::Node* transform;
    std::vector<std::unique_ptr<BuildItem>> buildItemList;
    std::vector<int> totalPeople;
    engine::Text* star = nullptr;
    engine::Text* peopleText = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* brickText = nullptr;
    engine::Text* des = nullptr;
    engine::Text* detail = nullptr;
    engine::Text* price = nullptr;
    engine::Node* btn = nullptr;
    engine::Node* content = nullptr;
    std::vector<engine::Node*> cars;
    std::vector<engine::Node*> walkers;
    std::vector<engine::Node*> plots;

private:
    void BrickChangedHandler(int value);
    void ShowBrick(int value);
    void UpdateDescription();
    void StartCars();
    void StopCars();
    void DriveCar(int car, int route, float delay);
    void PlaceWalkers();
    void CheckAllTimes();

    std::vector<const Street*> records_;
    int coolDown_ = 3600;
    street::IntRange cash_{10, 30};
    street::IntRange bricks_{2, 6};
    engine::Node* viewport_ = nullptr;
    engine::Node* builds_ = nullptr;
    engine::Node* allDone_ = nullptr;
    engine::RoutineHandle minuteTimer_;
    Subscriptions subscriptions_;
};
