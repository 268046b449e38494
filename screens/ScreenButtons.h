#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
class Node;
}  // namespace engine

// "敬请期待" ("coming soon") as a short notice.
void ShowComingSoon();

// Connects a button that leads to a screen (the main screen's side and bottom buttons, and the
// like). A tap plays nothing itself: it hides the button's notice dot (when given) and calls
// `open`, the screen's opener (ShowAccelPanel and the like). Without an opener, because the
// screen is not in the game yet, the button shows a lock badge and a tap shows `lockedText`,
// what opens it ("敬请期待" when empty). Connecting again replaces the earlier connection.
void ConnectScreenButton(engine::Button* button, engine::Node* dot, std::function<void()> open,
                         const std::string& lockedText = "");

// True while the button shows the lock badge.
bool IsScreenButtonLocked(const engine::Button* button);
