/*
 * Lets the player type or draw a name and passes it to PlayerName::Rename on confirmation. The
 * input line is the only place where the pending name lives: the die overwrites it, and opening
 * and confirming empty it. Only a name that was really stored is announced to the listeners, while
 * the profile is redrawn either way.
 */
#include "progression/ChangeNameWindow.h"

#include "core/Command.h"
#include "core/Events.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "platform/Analytics.h"
#include "progression/PlayerInfoPanel.h"
#include "progression/PlayerName.h"
#include "screens/Music.h"
#include "screens/Require.h"

ChangeNameWindow::ChangeNameWindow(engine::Node* root, PlayerInfoPanel* owner) : transform(root), profile(owner) {
    nameText = RequireComponent<engine::InputField>(transform, "card/name");
    nameText->SetText("");
    RequireComponent<engine::Button>(transform, "card/name")->AddListener([this] { nameText->Focus(); });
    RequireComponent<engine::Button>(transform, "card/diceBtn")->AddListener([this] { OnDiceClick(); });
    RequireComponent<engine::Button>(transform, "card/confirmBtn")->AddListener([this] { OnConfirmClick(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        ClosePanel();
    });
    transform->SetActive(false);
}

void ChangeNameWindow::OpenPanel() {
    // Emptied at each opening, so a name typed and then abandoned does not come back.
    nameText->SetText("");
    SendCommand(Notifier(Command::OpenPanel, transform));
    nameText->Focus();
}

void ChangeNameWindow::ClosePanel() {
    nameText->Blur();
    SendCommand(Notifier(Command::ClosePanel, transform));
}

void ChangeNameWindow::OnDiceClick() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // The drawn name only fills the line. Nothing is stored until OnConfirmClick, so the die can
    // be used again and again.
    nameText->SetText(PlayerName::RandomName(PlayerName::NamesFor(TrLanguage(), Model::instance->nameDic)));
}

void ChangeNameWindow::OnConfirmClick() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // Rename returns the name as it was stored, which can differ from the typed text, and the
    // listeners get that form. An empty result skips the event, but the window still closes.
    const std::string stored = PlayerName::Rename(nameText->text());
    if (!stored.empty()) {
        Emit<Events::UpdatePlayerName>(stored);
        Analytics::Track("ChangeName");
    }
    nameText->SetText("");
    if (profile != nullptr) profile->ChangeView();
    ClosePanel();
}
