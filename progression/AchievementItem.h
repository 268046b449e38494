#pragma once

#include "core/BigNum.h"
#include "core/ConfigRecords.h"

namespace engine {
class Image;
class Node;
class Slider;
class Text;
}  // namespace engine

class Achievements;

// One achievement's row: icon (dark until completed), name, goal, reward and progress.
class AchievementItem {
public:
    AchievementItem(engine::Node* row, const Achievement& ach, const Achievements& rules);

    engine::Node* transform = nullptr;
    engine::Text* sliderText = nullptr;
    engine::Slider* slider = nullptr;
    engine::Image* icon = nullptr;
    engine::Node* lockGo = nullptr;
    engine::Node* newGo = nullptr;
    const Achievement* ach = nullptr;
    Big goldConditon{0, 0};

    // Shows the achievement's progress as the rules hold it (gold: against the current gold).
    void Refresh(const Big& gold);
    // The row of a just completed achievement: full bar, "已完成", bright icon, the "new" mark.
    void ShowCompleted(bool isNew);
    void ActiveIcon(bool active);
    // The "new" mark goes for good once the list is closed after it was seen.
    void DropNewMark();

private:
    const Achievements* rules = nullptr;
    bool newDropped_ = false;
};
