/*
 * Runs the expansion panel, whose three entries open with the player's progress. A lock is a mask
 * node, and its pointer is the lock's state: RemoveLocks destroys the node and sets the pointer to
 * null, and the click handlers and ShowRed test for that. Locks are tested in Start and OpenPanel
 * only, so progress made while the panel is open counts from the next of these calls. The
 * openStreet and openGame callbacks must be set before then, or their entries stay locked although
 * the rule holds.
 */
#include "economy/ExtraPanel.h"

#include <fmt/format.h>

#include "core/Command.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "economy/GamePanel.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/ProgressionKeys.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {

// Gives 0, the level of a company not bought, also when the companies are not built yet or the
// table has no such id. The rules then simply fail, where Record or Level would throw or crash.
int Company9Level() {
    Companies* c = Companies::instance;
    return c != nullptr && c->Has(ExtraPanel::streetCompany) ? c->Level(ExtraPanel::streetCompany) : 0;
}

// The name stays empty if the company or its text is missing. The pattern comes from a
// translation, so it is unknown at compile time and needs fmt::runtime; its numbered places let a
// language put the level before the name.
std::string LevelLock(int level) {
    std::string name;
    if (Companies::instance != nullptr && Companies::instance->Has(ExtraPanel::streetCompany)) {
        const auto& lan = Model::instance->lanDic;
        auto it = lan.find(Companies::instance->Record(ExtraPanel::streetCompany).name);
        if (it != lan.end()) name = it->second;
    }
    return fmt::format(fmt::runtime(Tr("{0}达到{1}级")), name, level);
}

void Show(engine::Node* n, bool on) {
    if (n != nullptr) n->SetActive(on);
}

}  // namespace

void ShowExtraPanel() {
    if (View::instance != nullptr && View::instance->extraPanel != nullptr) View::instance->extraPanel->OpenPanel();
}

bool ExtraPanel::StreetOpen() {
    return Company9Level() >= streetLevel;
}

bool ExtraPanel::GameOpen() {
    return Company9Level() >= gameLevel;
}

bool ExtraPanel::MoonOpen() {
    // A missing place reads as 0: that is no place on the list, not first place.
    const int rank = LocalData::GetInt(ProgressionKeys::playerRank);
    // Places 1, 2 and 3 pass; 0 and 4 do not.
    return rank >= 1 && rank <= moonRank;
}

// The lock texts are made once, here, so the companies must exist by now for their name to appear.
ExtraPanel::ExtraPanel(engine::Node* transform) : transform(transform) {
    streetMask = RequireNode(transform, "card/street/mask");
    gameMask = RequireNode(transform, "card/game/mask");
    moonMask = RequireNode(transform, "card/moon/mask");
    streetRed = RequireNode(transform, "card/street/red");
    gameRed = RequireNode(transform, "card/game/red");
    RequireComponent<engine::Text>(transform, "card/ribbon/title")->SetText(Tr("扩张"));
    RequireComponent<engine::Text>(transform, "card/street/name")->SetText(Tr("商业街"));
    RequireComponent<engine::Text>(transform, "card/game/name")->SetText(Tr("电竞大赛"));
    RequireComponent<engine::Text>(transform, "card/street/mask/lockBar/lockText")->SetText(LevelLock(streetLevel));
    RequireComponent<engine::Text>(transform, "card/game/mask/lockBar/lockText")->SetText(LevelLock(gameLevel));
    RequireComponent<engine::Button>(transform, "card/street")->AddListener([this] { OnStreetClick(); });
    RequireComponent<engine::Button>(transform, "card/game")->AddListener([this] { OnGameClick(); });
    RequireComponent<engine::Button>(transform, "card/moon")->AddListener([this] { OnMoonClick(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    streetRed->SetActive(false);
    gameRed->SetActive(false);
    transform->SetActive(false);
}

bool ExtraPanel::IsOpen() const {
    return transform->ActiveSelf();
}

// Can be called any number of times: a lock is tested only while its mask exists, and none is put
// back. A player who later falls from place 3 to 4 keeps the third entry open.
void ExtraPanel::RemoveLocks() {
    // An entry whose screen is not in the game yet keeps its lock, saying so.
    if (streetMask != nullptr && StreetOpen()) {
        if (openStreet) {
            streetMask->Destroy();
            // Null is what marks the entry as open; a pointer left on the destroyed node would be
            // used by the next tap.
            streetMask = nullptr;
        } else {
            RequireComponent<engine::Text>(streetMask, "lockBar/lockText")->SetText(Tr("敬请期待"));
        }
    }
    if (gameMask != nullptr && GameOpen()) {
        if (openGame) {
            gameMask->Destroy();
            gameMask = nullptr;
        } else {
            RequireComponent<engine::Text>(gameMask, "lockBar/lockText")->SetText(Tr("敬请期待"));
        }
    }
    // This entry has no callback to wait for, so its rule alone removes the lock.
    if (moonMask != nullptr && MoonOpen()) {
        moonMask->Destroy();
        moonMask = nullptr;
    }
}

void ExtraPanel::Start() {
    RemoveLocks();
}

// Tests the locks on each call, but sends the command only when the panel is hidden, so it is not
// opened twice.
void ExtraPanel::OpenPanel() {
    RemoveLocks();
    if (!IsOpen()) SendCommand(Notifier(Command::OpenPanel, transform));
}

void ExtraPanel::ClosePanel() {
    if (IsOpen()) SendCommand(Notifier(Command::ClosePanel, transform));
}

void ExtraPanel::ShowRed(Panel panel) {
    if (panel == Panel::Game) {
        if (gameMask != nullptr || Company9Level() < gameLevel) return;
        if (!IsOpen() && !gameRed->ActiveSelf()) gameRed->SetActive(true);
    } else {
        if (streetMask != nullptr) return;
        if (!IsOpen() && !streetRed->ActiveSelf()) streetRed->SetActive(true);
    }
    // The main screen's dot stands for both entries, so it is enough that either one has its dot
    // on.
    GamePanel* game = View::instance != nullptr ? View::instance->gamePanel : nullptr;
    if ((streetRed->ActiveSelf() || gameRed->ActiveSelf()) && game != nullptr && game->extraRed != nullptr &&
        !game->extraRed->ActiveSelf())
        game->extraRed->SetActive(true);
}

// Reads the words off the mask itself, so a tap repeats what the lock shows at that time, be it
// the required level or the text RemoveLocks put there. The third mask gets no text from this code
// and must bring its own in the prefab.
void ExtraPanel::ShowLockText(engine::Node* mask) {
    if (View::instance == nullptr || mask == nullptr) return;
    View::instance->ShowWordWarn(RequireComponent<engine::Text>(mask, "lockBar/lockText")->text());
}

// A tap on a locked entry only explains the lock. On an open one the dot goes out before the
// callback leads away.
void ExtraPanel::OnStreetClick() {
    if (streetMask != nullptr) return ShowLockText(streetMask);
    Show(streetRed, false);
    if (openStreet) openStreet();
}

void ExtraPanel::OnGameClick() {
    if (gameMask != nullptr) return ShowLockText(gameMask);
    Show(gameRed, false);
    if (openGame) openGame();
}

void ExtraPanel::OnMoonClick() {
    if (moonMask != nullptr) return ShowLockText(moonMask);
    if (View::instance != nullptr)
        View::instance->ShowWordWarn(Tr("请更新游戏至<color=#D45B2D>最新版本</color>以体验该功能"));
}
