/*
 * Fills the report that ends a buy-out, shows it, and hands control back to the list when it is
 * dismissed. Construction wires both buttons to the same close path and leaves the node hidden.
 * Each opening writes the texts and the picture before the open command is sent, and closing sends
 * the close command before it calls the owner's CloseSuccess.
 */
#include "progression/BuySuccessPanel.h"

#include <fmt/format.h>

#include "core/Command.h"
#include "core/Tr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/BillboardPanel.h"
#include "progression/PlayerName.h"
#include "screens/Music.h"
#include "screens/Require.h"

BuySuccessPanel::BuySuccessPanel(engine::Node* root, BillboardPanel* owner) : transform(root), billboard(owner) {
    RequireComponent<engine::Button>(transform, "card/okBtn")->AddListener([this] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        ClosePanel();
    });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    transform->SetActive(false);
}

// The report's nodes go with the game's when the game ends; CloseSuccess discards them before.
BuySuccessPanel::~BuySuccessPanel() = default;

void BuySuccessPanel::OpenPanel(const std::string& company, const std::string& build) {
    // The name is cleaned, so it cannot close the line's colour tags early.
    const std::string name = PlayerName::Stored();
    RequireComponent<engine::Text>(transform, "card/playerName")->SetText(name);
    engine::Image* picture = RequireComponent<engine::Image>(transform, "card/build");
    picture->SetSprite(build);
    RequireComponent<engine::Text>(transform, "card/line")
        ->SetText(fmt::format("        <color=red>{0}</color>{1}<color=red>{2}</color>!", name, Tr("收购了"), company));
    SendCommand(Notifier(Command::OpenPanel, transform));
}

// CloseSuccess discards the report's nodes, so it has to stay the last step: the close command
// still needs transform.
void BuySuccessPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
    if (billboard != nullptr) billboard->CloseSuccess();
}
