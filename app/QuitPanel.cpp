/*
 * Wires the four buttons of the quit question and turns Esc into a window action. Opening and
 * closing go out as commands carrying the panel's node. Esc works on the view's list of open
 * panels: it clicks the close button of the last one, so that panel's own closing code runs, and
 * an empty list brings up the quit question instead.
 */
#include "app/QuitPanel.h"

#include "core/Command.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "progression/SettingsPanel.h"
#include "screens/Desktop.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {
void Click() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
}
}  // namespace

QuitPanel::QuitPanel(engine::Node* root) : transform(root) {
    RequireComponent<engine::Button>(transform, "card/quitBtn")->AddListener([this] { OnQuit(); });
    RequireComponent<engine::Button>(transform, "card/stayBtn")->AddListener([this] {
        Click();
        ClosePanel();
    });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] {
        Click();
        ClosePanel();
    });
    RequireComponent<engine::Button>(transform, "card/settingsBtn")->AddListener([this] {
        Click();
        ClosePanel();
        ShowSettingsPanel();
    });
    transform->SetActive(false);
}

void QuitPanel::OpenPanel() { SendCommand(Notifier(Command::OpenPanel, transform)); }

void QuitPanel::ClosePanel() { SendCommand(Notifier(Command::ClosePanel, transform)); }

void QuitPanel::OnQuit() {
    Click();
    ClosePanel();
    // The hook is optional: where none is set, this button only closes the panel.
    if (Desktop::Get().quit) Desktop::Get().quit();
}

bool PressEscape(std::string& why) {
    View* view = View::instance;
    if (view == nullptr) {
        why = "the game is not running";
        return false;
    }
    if (view->openPanelList.empty()) {
        if (view->quitPanel != nullptr) view->quitPanel->OpenPanel();
        return true;
    }
    engine::Node* top = view->openPanelList.back();
    engine::Node* close = top->FindDeep("closeBtn");
    // A hidden close button counts as none, so a panel can refuse Esc by hiding it.
    if (close == nullptr || !close->ActiveInHierarchy()) {
        why = top->name + " shows no close button";
        return false;
    }
    engine::Input::DeliverClick(close);
    return true;
}
