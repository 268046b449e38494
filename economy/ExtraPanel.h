#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
class Text;
}  // namespace engine

// Opens the expansion panel (the main screen's "扩张" button).
void ShowExtraPanel();

// The expansion panel ("扩张"): the door to the street, the e-sports cup and a third entry that
// only asks the player to update the game. Each entry sits behind a lock that opens by progress
// (tested when the panel opens; once removed it stays removed for the run). It also keeps the
// notice dots that tell the main screen something waits in the street or the cup.
class ExtraPanel {
public:
    enum class Panel { Street = 0, Game = 1 };

    // Company 9's level that opens the street (above 4) and the cup (500 or more); the rich-list
    // place that opens the third entry.
    static constexpr int streetCompany = 9;
    static constexpr int streetLevel = 5;
    static constexpr int gameLevel = 500;
    static constexpr int moonRank = 3;

    explicit ExtraPanel(engine::Node* transform);  // the "Prefabs/extraPanel" clone
    ExtraPanel(const ExtraPanel&) = delete;
    ExtraPanel& operator=(const ExtraPanel&) = delete;

    // Where the entries lead (set by the shell); an entry whose screen is not in the game keeps
    // its lock, and a tap says what opens it.
    std::function<void()> openStreet;
    std::function<void()> openGame;

    // At the start of the game: the locks whose rule already holds go at once, so a returning
    // player's dots can show before the panel is first opened.
    void Start();
    // Removes the locks whose rule holds, then opens.
    void OpenPanel();
    void ClosePanel();
    // Switches an entry's dot on (and the main screen's expansion dot), unless the entry is
    // locked or the panel is open.
    void ShowRed(Panel panel);

    void OnStreetClick();
    void OnGameClick();
    void OnMoonClick();

    bool StreetLocked() const { return streetMask != nullptr; }
    bool GameLocked() const { return gameMask != nullptr; }
    bool MoonLocked() const { return moonMask != nullptr; }
    bool IsOpen() const;

    // The rules, from the save: company 9's level and the player's rich-list place (a place of
    // 0 or less is no place at all).
    static bool StreetOpen();
    static bool GameOpen();
    static bool MoonOpen();

    engine::Node* transform;
    engine::Node* streetMask = nullptr;  // none once removed
    engine::Node* gameMask = nullptr;
    engine::Node* moonMask = nullptr;
    engine::Node* streetRed = nullptr;
    engine::Node* gameRed = nullptr;

private:
    void RemoveLocks();
    static void ShowLockText(engine::Node* mask);
};
