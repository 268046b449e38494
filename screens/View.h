#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Command.h"
#include "engine/time/RoutineHandle.h"
#include "screens/RewardWarn.h"

namespace engine {
class Node;
}

class AccelPanel;
class CurrencyAnim;
class DropWarn;
class GamePanel;
class Guide;
class HorseRaceLampTip;
class OfflinePanel;
class RainWarn;
class WordWarn;

// The screen root: builds every screen hidden from its template, forwards the root object's
// lifecycle to them, and runs the panel commands (one dimming mask just beneath the top panel,
// a queue of panels waiting for the last open one to close). Also hosts the notice routines.
class View : public ICommand {
public:
    // Builds the mask and every screen under root, and registers for the panel commands.
    explicit View(engine::Node* root);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    static View* instance;

    engine::Node* transform = nullptr;             // everything is created under it
    engine::Node* mask = nullptr;                  // "Prefabs/mask"
    engine::Node* maskLight = nullptr;             // the mask's child "light", turning while the mask shows
    std::vector<engine::Node*> openPanelList;      // oldest first
    std::vector<engine::Node*> waitOpenPanelList;  // first in, first out
    std::vector<RewardWarn*> rewardWarnList;       // idle notices kept for reuse
    std::vector<WordWarn*> wordWarnList;

    // Screens (owned by the view; the fields grow as screens are added to the game).
    GamePanel* gamePanel = nullptr;
    DropWarn* dropWarn = nullptr;
    AccelPanel* accelPanel = nullptr;
    OfflinePanel* offlinePanel = nullptr;  // created on the first resume that pays offline gold
    Guide* guidePanel = nullptr;           // created by the tutorial when it runs

    CurrencyAnim* goldAnim = nullptr;
    CurrencyAnim* moneyAnim = nullptr;
    CurrencyAnim* brickAnim = nullptr;
    RainWarn* rainWarn = nullptr;

    // The root object's lifecycle.
    void Start();
    void Update(float dt);
    void Destroy();
    // Started by the root object whenever the app comes back from the background.
    engine::RoutineHandle Resume();

    void Excute(const Notifier& notifier) override;

    // Opens the panel unless a full-screen panel is open; then it waits for the panels to close.
    void ShieldFullPanel(engine::Node* panel);
    // The mask never reacts to taps; kept for the screens that ask.
    void SwitchMaskClick(bool value);

    // Starts the tutorial (from "Prefabs/guide", kept in guidePanel).
    void InsGuidePanel();
    // The tutorial's closing panel ("Prefabs/NX/guideOverPanel"), built and opened.
    void InsGuideOverPanel();

    // Names of the full-screen panels that hold back ShieldFullPanel (their objects' names).
    static bool IsFullPanel(const engine::Node* panel);

    // Notices: each waits `delay` seconds of game time, then shows a pooled notice that rises
    // and fades. Answer the routine so a caller may cancel a pending notice.
    engine::RoutineHandle ShowRewardWarn(RewardWarn::Currency currency, const std::string& text,
                                         const std::string& desc, float delay = 0.0f);
    engine::RoutineHandle ShowWordWarn(const std::string& text, float delay = 0.0f);
    engine::RoutineHandle ShowHorseRaceLampTip(const std::string& text, float delay = 0.0f);

private:
    void OpenPanel(engine::Node* panel);
    void ClosePanel(engine::Node* panel);
    void AddWaitOpenPanel(engine::Node* panel);
    void AddMask(engine::Node* canvas, bool clickMask);
    // Builds a template under the root, named after the template (analytics name panels so).
    engine::Node* Create(const std::string& resourceName);
    void ResumeCheck();

    std::unique_ptr<GamePanel> gamePanel_;
    std::unique_ptr<DropWarn> dropWarn_;
    std::unique_ptr<AccelPanel> accelPanel_;
    std::unique_ptr<OfflinePanel> offlinePanel_;
    std::unique_ptr<CurrencyAnim> goldAnim_;
    std::unique_ptr<CurrencyAnim> moneyAnim_;
    std::unique_ptr<CurrencyAnim> brickAnim_;
    std::unique_ptr<RainWarn> rainWarn_;
    std::vector<std::unique_ptr<RewardWarn>> rewardWarns_;  // every notice ever made
    std::vector<std::unique_ptr<WordWarn>> wordWarns_;
    std::vector<std::unique_ptr<HorseRaceLampTip>> lampTips_;  // those scrolling now
};
