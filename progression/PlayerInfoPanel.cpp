/*
 * Shows the player's profile card and keeps its report rows current. The constructor finds the
 * nodes, wires the buttons, fills name and title, subscribes to events and hides the card. Start
 * then fills the switches, avatar and counters, and OpenPanel reads the values again before asking
 * for the card to be opened. The rank, banquet, target and video handlers take nothing from their
 * events: they read the saved counter, so a sender must save the new value before sending. The
 * avatar handler is different and uses the name it is given.
 */
#include "progression/PlayerInfoPanel.h"

#include <climits>

#include "core/Command.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/SavedValues.h"
#include "core/Tr.h"
#include "economy/EconomyEvents.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "progression/ChangeAvatarWindow.h"
#include "progression/ChangeNameWindow.h"
#include "progression/PlayerName.h"
#include "progression/ProgressionKeys.h"
#include "progression/RenownEvents.h"
#include "progression/SettingsPanel.h"
#include "progression/TitleItem.h"
#include "progression/TitleLadder.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {
// The order is fixed by the handlers, which write to leftTextArr by number: entry 0 labels total
// earnings, entry 2 the rich-list place, entry 5 the videos watched.
const char* const kLabels[6] = {"累计收益", "称号", "首富排行名次", "举办盛宴次数", "完成目标次数", "观看广告次数"};

// With a View, it decides where the window goes; fallbackParent is used only when there is none.
engine::Node* CreateWindow(const std::string& resource, engine::Node* fallbackParent) {
    if (View::instance != nullptr) return View::instance->Create(resource);
    return engine::Templates::Instantiate(resource, fallbackParent);
}

// A saved counter as text, with 0 as both the fallback and the lower bound.
std::string Count(const char* key) {
    return std::to_string(SavedValues::ReadSavedInt(key, 0, 0, INT_MAX));
}
}  // namespace

// Does nothing while the View or its panel does not exist, so callers need no check of their own.
void ShowPlayerInfoPanel() {
    if (View::instance != nullptr && View::instance->playerInfoPanel != nullptr)
        View::instance->playerInfoPanel->OpenPanel();
}

// The button listeners and subscriptions keep a pointer to this object, so it must stay alive
// while they can fire.
PlayerInfoPanel::PlayerInfoPanel(engine::Node* root) : transform(root) {
    avatar = RequireComponent<engine::Image>(transform, "card/avatarBox/avatar");
    name = RequireComponent<engine::Text>(transform, "card/name");
    // The name is text a player can type, so it is drawn literally and not read as markup.
    name->richText = false;
    for (int i = 0; i < 6; ++i) {
        // Node names count from 1 and the arrays from 0: i = 0 fills rightText_1 and binds
        // leftText_1 to leftTextArr[0].
        RequireComponent<engine::Text>(transform, "card/report/rightText_" + std::to_string(i + 1))->SetText(Tr(kLabels[i]));
        leftTextArr[i] = RequireComponent<engine::Text>(transform, "card/report/leftText_" + std::to_string(i + 1));
    }
    const char* switches[3] = {"music", "effect", "vibrate"};
    // The order must match the cases in OnSwitch, because the index i is all that a click passes
    // on.
    for (int i = 0; i < 3; ++i) {
        const std::string path = std::string("card/switches/") + switches[i];
        choose_[i] = RequireNode(transform, path + "/choose");
        RequireComponent<engine::Button>(transform, path)->AddListener([this, i] { OnSwitch(i); });
    }
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        ClosePanel();
    });

    // A new player is given a name before anyone shows it.
    if (PlayerName::Stored().empty()) {
        // RandomName gives an empty text when the table has fewer than two records. Nothing is
        // stored then, and the next construction tries again.
        const std::string random = PlayerName::RandomName(PlayerName::NamesFor(TrLanguage(), Model::instance->nameDic));
        if (!random.empty()) {
            LocalData::SetString(ProgressionKeys::playerName, random);
            Emit<Events::UpdatePlayerName>(random);
        }
    }
    // Comes after the draw above, so a new player's name is already in the save when the label
    // reads it.
    ChangeView();
    // Both windows are built once and reused; the click listeners below use these pointers without
    // a check.
    changeNameWindow = std::make_unique<ChangeNameWindow>(CreateWindow("Prefabs/NX/changeNameWindow", transform), this);
    changeAvatarWindow =
        std::make_unique<ChangeAvatarWindow>(CreateWindow("Prefabs/NX/changeAvatarWindow", transform), this);
    RequireComponent<engine::Button>(transform, "card/nameBtn")->AddListener([this] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        changeNameWindow->OpenPanel();
    });
    RequireComponent<engine::Button>(transform, "card/avatarBox/avatarBtn")->AddListener([this] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        changeAvatarWindow->OpenPanel();
    });
    RequireComponent<engine::Button>(transform, "card/settingsBtn")->AddListener([] {
        if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
        ShowSettingsPanel();
    });
    // The handlers also run while the card is hidden. Only the gold handler skips its work then.
    subscriptions_.Listen<Events::UpdateGold>(this, &PlayerInfoPanel::UpdateGoldHandler);
    subscriptions_.Listen<Events::UpdatePlayerRank>(this, &PlayerInfoPanel::UpdatePlayerRankHandler);
    subscriptions_.Listen<Events::PartySuccess>(this, &PlayerInfoPanel::PartySuccessHandler);
    subscriptions_.Listen<Events::FinishTarget>(this, &PlayerInfoPanel::FinishTargetHandler);
    subscriptions_.Listen<Events::WatchedAd>(this, &PlayerInfoPanel::WatchAdHandler);
    subscriptions_.Listen<Events::UpdatePlayerHead>(this, &PlayerInfoPanel::UpdatePlayerHead);
    transform->SetActive(false);
}

// Defined here because the header only forward-declares the two window classes, and unique_ptr
// needs the complete types to delete them.
PlayerInfoPanel::~PlayerInfoPanel() = default;

// Total earnings are left out here, since OpenPanel fills that row each time.
void PlayerInfoPanel::Start() {
    ShowSwitches();
    UpdatePlayerHead(LocalData::GetString(ProgressionKeys::playerHead));
    FillCounts();
    // Whatever the save holds, the main screen and the rich list show the cleaned name.
    Emit<Events::UpdatePlayerName>(PlayerName::Stored());
}

// Drops the handlers bound to this object, so later events no longer reach it.
void PlayerInfoPanel::Destroy() {
    subscriptions_.Clear();
}

// Refreshes everything first, so the card opens with current values. ShowTotal is called directly
// because UpdateGoldHandler returns early while the card is inactive.
void PlayerInfoPanel::OpenPanel() {
    ChangeView();
    FillCounts();
    ShowTotal();
    ShowSwitches();
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void PlayerInfoPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

// Reads the save again on each call. A stored level with no title in the ladder leaves the title
// row blank.
void PlayerInfoPanel::ChangeView() {
    name->SetText(PlayerName::Stored());
    const TitleLadder ladder(Model::instance->titleDic);
    const Title* title = ladder.Find(ladder.StoredLevel());
    leftTextArr[1]->SetText(title != nullptr ? TitleItem::TitleText(*title) : "");
}

// Calls the event handlers themselves, so opening and live updates fill rows 2 to 5 in the same
// way.
void PlayerInfoPanel::FillCounts() {
    UpdatePlayerRankHandler();
    PartySuccessHandler();
    FinishTargetHandler();
    WatchAdHandler();
}

// Without a Music object all three switches show as off.
void PlayerInfoPanel::ShowSwitches() {
    const Music* music = Music::instance;
    const bool on[3] = {music != nullptr && music->BGM(), music != nullptr && music->Sound(),
                        music != nullptr && music->Vibrate()};
    for (int i = 0; i < 3; ++i) choose_[i]->SetActive(on[i]);
}

// Flips one setting, then shows and reports the new state: with music on, which = 0 turns it off,
// hides choose_[0] and tracks "Bgm_False". Without a Music object nothing changes and nothing is
// tracked.
void PlayerInfoPanel::OnSwitch(int which) {
    Music* music = Music::instance;
    if (music == nullptr) return;
    bool value = false;
    const char* event = "";
    switch (which) {
        case 0:
            value = !music->BGM();
            music->BGM(value);
            event = "Bgm_";
            break;
        case 1:
            value = !music->Sound();
            music->Sound(value);
            event = "Sound_";
            break;
        default:
            value = !music->Vibrate();
            music->Vibrate(value);
            event = "Vibrate_";
            break;
    }
    music->PlaySound(SoundType::button);  // heard only when sound effects are on
    choose_[std::clamp(which, 0, 2)]->SetActive(value);
    Analytics::Track(std::string(event) + (value ? "True" : "False"));
}

// The amount in the event is ignored, because the row shows the wallet's TotalGold.
void PlayerInfoPanel::UpdateGoldHandler(const Big&) {
    if (!transform->ActiveSelf()) return;  // refreshed on opening
    ShowTotal();
}

void PlayerInfoPanel::ShowTotal() {
    leftTextArr[0]->SetText(BigNum::Show(Wallet::instance != nullptr ? Wallet::instance->TotalGold() : Big{0, 0}));
}

// RichList::Refresh saves this place, so it has to run before the event that leads here.
void PlayerInfoPanel::UpdatePlayerRankHandler() {
    leftTextArr[2]->SetText(Count(ProgressionKeys::playerRank));
}

void PlayerInfoPanel::PartySuccessHandler() {
    leftTextArr[3]->SetText(Count("partyCount"));
}

void PlayerInfoPanel::FinishTargetHandler() {
    leftTextArr[4]->SetText(Count(ProgressionKeys::finishTargets));
}

void PlayerInfoPanel::WatchAdHandler() {
    leftTextArr[5]->SetText(Count("ads"));
}

void PlayerInfoPanel::UpdatePlayerHead(const std::string& head) {
    // Only the two avatars exist; any other name (a damaged save) shows the first.
    avatar->SetSprite(head == "avatar_woman" ? head : "avatar_man");
}
