#pragma once

#include <string>

namespace engine {
class CanvasGroup;
class Node;
class Text;
}  // namespace engine

// A floating text notice ("金币不足！"); pooled by View.
class WordWarn {
public:
    // transform: the notice built from "Prefabs/wordWarn".
    explicit WordWarn(engine::Node* transform);

    engine::Node* transform = nullptr;
    engine::CanvasGroup* cg = nullptr;
    engine::Text* des = nullptr;
};
