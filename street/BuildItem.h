#pragma once

#include <cstdint>
#include <string>

#include "core/ConfigRecords.h"
#include "engine/scene/Types.h"
#include "street/StreetRules.h"

namespace engine {
class Node;
class Image;
class Slider;
class Text;
}  // namespace engine

class StreetPanel;

// One building of the street, made when its first brick arrives: its picture for the level, the
// construction bar and hammer while bricks go in, and the reward bubble whenever its cool-down
// has passed (gold worth some seconds of income, or, for one building at a time, money or
// bricks). Its level, bricks and the moment of its last reward are saved at each change.
class BuildItem {
public:
    BuildItem(engine::Node* transform, const Street& record, StreetPanel& street);  // a "Prefabs/buildItem" clone
    BuildItem(const BuildItem&) = delete;
    BuildItem& operator=(const BuildItem&) = delete;

    // --- the save ---------------------------------------------------------------------------
    int Lv() const;
    void SetLv(int value);
    int Cost() const;
    void SetCost(int value);

    // Puts `price` bricks into the level under construction (1 from the build button).
    void Building(int price);
    // Shows the bubble when a reward is due (and the street is on screen).
    void CheckTime();
    // The bubble was tapped: pays it when one is shown.
    void OnClick();
    void Reward();

    void UpdateShow();
    void UpdateSlider();
    void BuildingTween();
    void ClearAnim();

    bool BubbleShown() const;
    street::Bubble BubbleKind() const { return bubble_; }
    int64_t Timer() const { return timer; }

    engine::Node* transform;
    const Street& street;
    engine::Image* build = nullptr;
    engine::Image* currency = nullptr;
    engine::Vec2 currencyPos;
    engine::Slider* slider = nullptr;
    engine::Text* sliderText = nullptr;
    engine::Node* anim = nullptr;
    int64_t timer = -1;  // seconds since the last reward minus the cool-down

private:
    void ShowBubble(street::Bubble kind);
    std::string lvKey_, costKey_, timeKey_;
    StreetPanel& street_;
    street::Bubble bubble_ = street::Bubble::gold;
};
