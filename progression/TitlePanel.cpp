/*
 * Runs the titles list and the repeating check that raises the player's title. Start builds the
 * rows and arms the timer; each Update arms the next one, compares total gold with the ladder, and
 * either returns or stores the new level, opens the good-news window and refreshes the rows. While
 * a panel is open the rise is left pending and found again by a later check.
 */
#include "progression/TitlePanel.h"

#include "core/Command.h"
#include "core/Events.h"
#include "core/Model.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/time/Routines.h"
#include "engine/ui/Button.h"
#include "progression/TitleItem.h"
#include "progression/TitleWindow.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

void ShowTitlePanel() {
    if (View::instance != nullptr && View::instance->titlePanel != nullptr) View::instance->titlePanel->OpenPanel();
}

TitlePanel::TitlePanel(engine::Node* root) : transform(root), ladder_(Model::instance->titleDic) {
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        ClosePanel();
    });
    titleLevel = totalLevel = ladder_.StoredLevel();
    transform->SetActive(false);
}

// The timer's callback uses this object, so it has to be stopped before the object goes away.
TitlePanel::~TitlePanel() {
    check_.Stop();
}

void TitlePanel::Start() {
    engine::Node* content = RequireNode(transform, "card/scrollView/viewport/content");
    for (const auto& [id, title] : Model::instance->titleDic) {
        if (id < 1) continue;  // the title every player starts below is not listed
        // rows_ owns the items, while titleItemsList holds plain pointers to them in the same
        // order.
        rows_.push_back(std::make_unique<TitleItem>(engine::Templates::Instantiate("Prefabs/NX/titleItem", content), title));
        titleItemsList.push_back(rows_.back().get());
        rows_.back()->ChangeItem(titleLevel);
    }
    // The bonus is drawn when a title is reached, not at every start (it is only ever offered then).
    check_.Stop();
    check_ = engine::Routines::After(checkSeconds, [this] { Update(); }, transform);
}

void TitlePanel::Destroy() {
    check_.Stop();
}

void TitlePanel::OpenPanel() {
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void TitlePanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

void TitlePanel::Update() {
    // Armed before anything else, because the timer fires once and the early returns below would
    // otherwise end the checks.
    check_ = engine::Routines::After(checkSeconds, [this] { Update(); }, transform);
    const Big total = Wallet::instance != nullptr ? Wallet::instance->TotalGold() : Big{0, 0};
    const int reached = ladder_.Reached(total, titleLevel);
    isUp = reached > titleLevel;
    // titleLevel stays put while the rise waits, so the next check compares from the same level.
    // If 4 is pending from level 3 and the total then passes 5, the player goes from 3 to 5 with
    // one announcement.
    if (isUp) totalLevel = reached;
    if (!isUp) return;
    // A rise waits for the player to finish what is open.
    if (View::instance != nullptr && !View::instance->openPanelList.empty()) return;
    titleLevel = totalLevel;
    // Must come before ChangeView, which reads the stored level to choose the title and its bonus.
    TitleLadder::Store(titleLevel);
    if (window != nullptr) {
        window->ChangeView();
        window->OpenPanel();
    }
    const Title* title = ladder_.Find(titleLevel);
    // The event carries the title's name without the grade number that the rows add.
    Emit<Events::UpdatePlayerTitle>(title != nullptr ? Model::instance->GetText(title->name) : std::string());
    for (TitleItem* row : titleItemsList) row->ChangeItem(titleLevel);
}
