#pragma once

#include <string>

#include "engine/time/RoutineHandle.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

// The banner that drops in from the top (a target or achievement reached) and goes back; its
// icon can then fly to the button that leads to the screen concerned.
class DropWarn {
public:
    // rt: the banner built from "Prefabs/dropWarn"; it starts hidden.
    explicit DropWarn(engine::Node* rt);

    static constexpr float kIconMaxHeight = 180.0f;

    engine::Node* rt = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* moveIcon = nullptr;  // the copy of the icon that flies away
    engine::Text* text = nullptr;
    engine::RoutineHandle flyRoutine;  // the fly waiting or under way, if any

    void Show(const std::string& sprite, const std::string& text);
    // Flies the sprite from the banner's icon to target; a new call cancels one still pending.
    void MoveToTarget(engine::Node* target, const std::string& sprite);
};
