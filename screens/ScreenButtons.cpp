/*
 * Connects buttons to the functions that open screens, or to a short notice when there is no such
 * function. The locked state has no variable of its own: it is the presence of a live child named
 * "lock", which SetLock adds or destroys and IsScreenButtonLocked looks up.
 */
#include "screens/ScreenButtons.h"

#include <stdexcept>

#include "core/Tr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/View.h"

namespace {
constexpr const char* kLockName = "lock";
constexpr const char* kLockSprite = "lock_badge";

void ShowText(const std::string& text) {
    if (View::instance != nullptr) View::instance->ShowWordWarn(text);
}

void SetLock(engine::Node* button, bool locked) {
    engine::Node* lock = button->Find(kLockName);
    // A destroyed badge may still be found by name. Counting it as absent lets a button that is
    // unlocked and then locked again get a new one.
    if (lock != nullptr && lock->IsDestroyed()) lock = nullptr;
    if (!locked) {
        if (lock != nullptr) lock->Destroy();
        return;
    }
    if (lock != nullptr) return;
    lock = button->CreateChild(kLockName);
    // In an icon button's upper left corner (the notice dot has the right one); at the right end
    // of a wide text button. Taps go through to the button.
    const engine::Vec2 size = button->Size();
    // A 300 by 100 button counts as wide (300 > 200); one of 200 by 100 does not and gets the
    // corner badge.
    if (size.x > 2.0f * size.y) {
        lock->rect.anchorMin = lock->rect.anchorMax = lock->rect.pivot = {1.0f, 0.5f};
        lock->rect.anchoredPosition = {-8.0f, 0.0f};
        lock->rect.sizeDelta = {35.0f, 40.0f};
    } else {
        lock->rect.anchorMin = lock->rect.anchorMax = lock->rect.pivot = {0.0f, 1.0f};
        lock->rect.anchoredPosition = {0.0f, 0.0f};
        lock->rect.sizeDelta = {42.0f, 48.0f};
    }
    auto* image = lock->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->SetSprite(kLockSprite);
}
}  // namespace

void ShowComingSoon() {
    ShowText(Tr("敬请期待"));
}

void ConnectScreenButton(engine::Button* button, engine::Node* dot, std::function<void()> open,
                         const std::string& lockedText) {
    if (button == nullptr) throw std::invalid_argument("ConnectScreenButton: no button");
    // Without this, connecting twice would make one tap run both the old and the new action.
    button->RemoveAllListeners();
    const bool locked = !open;
    SetLock(button->node, locked);
    if (locked) {
        // Copied into the listener, since the caller's string may be gone by the time of the tap.
        const std::string text = lockedText.empty() ? Tr("敬请期待") : lockedText;
        button->AddListener([dot, text] {
            if (dot != nullptr) dot->SetActive(false);
            ShowText(text);
        });
        return;
    }
    button->AddListener([dot, open = std::move(open)] {
        if (dot != nullptr) dot->SetActive(false);
        open();
    });
}

bool IsScreenButtonLocked(const engine::Button* button) {
    if (button == nullptr) return false;
    const engine::Node* lock = button->node->Find(kLockName);
    return lock != nullptr && !lock->IsDestroyed();
}
