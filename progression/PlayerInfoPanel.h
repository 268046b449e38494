#pragma once

#include <memory>
#include <string>

#include "core/BigNum.h"
#include "core/Events.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class ChangeAvatarWindow;
class ChangeNameWindow;

// The player's profile: avatar and name (each with its window), the music, sound and vibration
// switches, and the company report (total earnings, title, rich-list place, banquets, targets,
// videos). A new player gets a random name the first time the profile is built.
class PlayerInfoPanel {
public:
    explicit PlayerInfoPanel(engine::Node* transform);  // the "Prefabs/NX/playerInfoPanel" clone
    ~PlayerInfoPanel();
    PlayerInfoPanel(const PlayerInfoPanel&) = delete;
    PlayerInfoPanel& operator=(const PlayerInfoPanel&) = delete;

    engine::Node* transform = nullptr;
    engine::Image* avatar = nullptr;
    engine::Text* name = nullptr;
    engine::Text* leftTextArr[6] = {};
    std::unique_ptr<ChangeNameWindow> changeNameWindow;
    std::unique_ptr<ChangeAvatarWindow> changeAvatarWindow;

    void Start();
    void Destroy();
    void OpenPanel();
    void ClosePanel();
    // Name and title rows from the save.
    void ChangeView();
    // Shows the switches as the sound settings stand.
    void ShowSwitches();
    void OnSwitch(int which);  // 0 music, 1 sound effects, 2 vibration

    void UpdateGoldHandler(const Big& gold);
    void UpdatePlayerRankHandler();
    void PartySuccessHandler();
    void FinishTargetHandler();
    void WatchAdHandler();
    void UpdatePlayerHead(const std::string& head);

private:
    void FillCounts();
    void ShowTotal();
    engine::Node* choose_[3] = {};
    Subscriptions subscriptions_;
};

void ShowPlayerInfoPanel();
