#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Command.h"
#include "engine/time/FrameLoop.h"

class Companies;
class LoadingPanel;
class Model;
class Music;
class Screens;
class Tool;
class View;
class Wallet;

// The root object of the running game: receives the lifecycle, builds the services, the game
// state and the screens in their fixed order, is the command registry and reports the player's
// standing on pause.
class Controller : public engine::Behaviour, public CommandRegistry {
public:
    Controller();
    ~Controller() override;

    static Controller* instance;

    bool IsDebug = false;
    std::string info;

    void ShowMsg(const std::string& Msg);
    // F3: the debug overlay on or off.
    void ToggleDebug();

    engine::Node* transform = nullptr;  // the root object
    LoadingPanel* loadingPanel = nullptr;  // while the loading screen exists

    void OnCreate(engine::Node* root) override;
    void OnStart() override;
    void OnFrame(float dt) override;
    void OnPause() override;
    void OnResume() override;
    void OnDestroy() override;

private:
    void DrawDebugOverlay();

    std::unique_ptr<LoadingPanel> loading_;
    std::unique_ptr<Model> model_;
    std::unique_ptr<Wallet> wallet_;
    std::unique_ptr<Companies> companies_;
    std::unique_ptr<View> view_;
    std::unique_ptr<Screens> screens_;
    std::unique_ptr<Music> music_;
    std::unique_ptr<Tool> tool_;
    engine::Node* debugText_ = nullptr;
};
