#include "progression/BuySuccessPanel.h"

#include <fmt/format.h>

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
        SendCommand(Notifier(Command::ClosePanel, transform));
    });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] {
        SendCommand(Notifier(Command::ClosePanel, transform));
    });
    if (CommandRegistry::instance != nullptr) {
        CommandRegistry::instance->RegisterCommand(Command::ClosePanel, this);
        registered_ = true;
    }
    transform->SetActive(false);
}

BuySuccessPanel::~BuySuccessPanel() {
    if (registered_ && CommandRegistry::instance != nullptr) {
        auto& handlers = CommandRegistry::instance->commandDic[Command::ClosePanel];
        std::erase(handlers, static_cast<ICommand*>(this));
    }
    if (transform != nullptr) transform->Destroy();
}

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

void BuySuccessPanel::Execute(const Notifier& notifier) {
    if (notifier.cmd != Command::ClosePanel || notifier.body != transform) return;
    if (billboard != nullptr) billboard->CloseSuccess();
}
