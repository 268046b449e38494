/*
 * Holds a pending choice in gender and stores it only on confirmation. A click on a picture
 * changes the pending value and the two marks. Confirming writes the number and the matching head
 * name to the save, redraws the profile, closes the window and then announces the head to the
 * listeners.
 */
#include "progression/ChangeAvatarWindow.h"

#include "core/Command.h"
#include "core/Events.h"
#include "core/LocalData.h"
#include "core/SavedValues.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "platform/Analytics.h"
#include "progression/PlayerInfoPanel.h"
#include "progression/ProgressionKeys.h"
#include "screens/Music.h"
#include "screens/Require.h"

ChangeAvatarWindow::ChangeAvatarWindow(engine::Node* root, PlayerInfoPanel* owner) : transform(root), profile(owner) {
    manChoose = RequireNode(transform, "card/man/choose");
    womanChoose = RequireNode(transform, "card/woman/choose");
    RequireComponent<engine::Button>(transform, "card/man")->AddListener([this] { Choose(1); });
    RequireComponent<engine::Button>(transform, "card/woman")->AddListener([this] { Choose(2); });
    RequireComponent<engine::Button>(transform, "card/confirmBtn")->AddListener([this] { OnConfirmClick(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        ClosePanel();
    });
    // The marks start from the saved choice. OpenPanel does not read it again, which is why an
    // unconfirmed choice is still marked at the next opening.
    gender = SavedValues::ReadSavedInt(ProgressionKeys::gender, 1, 1, 2);
    manChoose->SetActive(gender == 1);
    womanChoose->SetActive(gender != 1);
    transform->SetActive(false);
}

void ChangeAvatarWindow::OpenPanel() {
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void ChangeAvatarWindow::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

void ChangeAvatarWindow::Choose(int value) {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // Any value but 2 counts as 1, so Choose(7) selects 1 and exactly one of the two marks is
    // shown.
    gender = value == 2 ? 2 : 1;
    manChoose->SetActive(gender == 1);
    womanChoose->SetActive(gender != 1);
}

void ChangeAvatarWindow::OnConfirmClick() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // Both keys are written before ChangeView and the event, so whoever reads the save in response
    // finds the new head.
    LocalData::SetInt(ProgressionKeys::gender, gender);
    const std::string head = gender == 1 ? "avatar_man" : "avatar_woman";
    LocalData::SetString(ProgressionKeys::playerHead, head);
    if (profile != nullptr) profile->ChangeView();
    ClosePanel();
    Emit<Events::UpdatePlayerHead>(head);
    Analytics::Track("ChangeAvatar", {{"sex", gender == 1 ? "male" : "female"}});
}
