#pragma once

#include <functional>

namespace engine {
class Node;
}

// Parts of the main screen other screens show or move without reaching into the main screen:
// the notice dots of their buttons and the express button (it wiggles while boxes are left).
// The main screen sets them when it is built and clears them when it goes.
enum class MainScreenPart { taskRed, signRed, earningRed, expressBtn, tradeWarRed, investRed, partyRed, finalAimRed, count };

class MainScreenParts {
public:
    static void Set(MainScreenPart part, engine::Node* node);
    static engine::Node* Get(MainScreenPart part);  // nullptr when there is no main screen
    // Shows or hides a part (a notice dot) when the main screen has it.
    static void Show(MainScreenPart part, bool shown);
    static void Clear();

    // The main screen's list of animation speeds (the company backdrops run at the fastest):
    // a boost adds its speed while it runs and removes it when it ends.
    static void SetAnimSpeedHandlers(std::function<void(float)> add, std::function<void(float)> remove);
    static void AnimSpeedAdd(float speed);
    static void AnimSpeedRemove(float speed);
};
