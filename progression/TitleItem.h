#pragma once

#include "core/ConfigRecords.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// One row of the titles list: name with its grade, the total income that reaches it, and the
// mark of the current title.
class TitleItem {
public:
    TitleItem(engine::Node* row, const Title& title);

    const Title* title = nullptr;
    engine::Node* transform = nullptr;
    engine::Text* rightText = nullptr;
    engine::Text* leftText = nullptr;
    engine::Node* chooseImg = nullptr;
    engine::Node* unChooseImg = nullptr;
    int index = 0;

    void ChangeItem(int currentLevel);
    // "{name}{level}" of a title (the name alone when its level is 0 or less).
    static std::string TitleText(const Title& title);
};
