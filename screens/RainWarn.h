#pragma once

#include <string>

#include "engine/time/RoutineHandle.h"
#include "screens/RewardWarn.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

// The congratulations panel: one or two rewards, opened as a panel, closing itself after 3.5 s.
class RainWarn {
public:
    // transform: the panel built from "Prefabs/rainWarn"; it starts hidden.
    explicit RainWarn(engine::Node* transform);

    static constexpr float kShowSeconds = 3.5f;

    engine::Node* transform = nullptr;
    engine::Image* icon_0 = nullptr;
    engine::Text* count_0 = nullptr;
    engine::Image* icon_1 = nullptr;
    engine::Text* count_1 = nullptr;
    engine::Node* reward_1 = nullptr;  // the second reward's row

    // secondCount empty: one reward only.
    void ShowWarn(RewardWarn::Currency currency, const std::string& count, RewardWarn::Currency second,
                  const std::string& secondCount);

private:
    engine::Node* reward_0_ = nullptr;
    engine::RoutineHandle closeRoutine_;
};
