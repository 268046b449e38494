#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Command.h"
#include "engine/time/FrameLoop.h"

class LoadingPanel;
class Model;
class View;
class Music;
class Tool;

// The root object of the running game: receives the lifecycle, builds the core services in
// their fixed order, owns the command registry and reports the player's standing on pause.
class Controller : public engine::Behaviour {
public:
    Controller();
    ~Controller() override;

    static Controller* instance;

    bool IsDebug = false;
    std::map<Command, std::vector<ICommand*>> commandDic;
    std::string info;

    void RegisterCommand(Command cmd, ICommand* command);
    void ExcuteCommand(const Notifier& notifier);
    void ShowMsg(const std::string& Msg);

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
    std::unique_ptr<View> view_;
    std::unique_ptr<Music> music_;
    std::unique_ptr<Tool> tool_;
    engine::Node* debugText_ = nullptr;
};
