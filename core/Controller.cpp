/*
 * Builds the loading screen, model, view, music and tool, and carries them through start, frames,
 * pause, resume and destruction. OnCreate must come first, since OnStart and OnFrame use the model
 * and view without a check. Alongside, a registry maps each command to its handlers, which run in
 * the order they registered. The loading screen is temporary: OnFrame frees it once its Update
 * returns true.
 */
#include "core/Controller.h"

#include <fmt/core.h>

#include "core/AppInfo.h"
#include "core/BigNum.h"
#include "core/DateText.h"
#include "core/LoadingPanel.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Music.h"
#include "core/Tool.h"
#include "economy/GamePanel.h"
#include "engine/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "screens/View.h"

Controller* Controller::instance = nullptr;

const char* CommandName(Command cmd) {
    switch (cmd) {
        case Command::OpenPanel: return "OpenPanel";
        case Command::ClosePanel: return "ClosePanel";
        case Command::WaitOpenPanel: return "WaitOpenPanel";
    }
    // Reached only by a value outside the enum.
    return "Unknown";
}

Controller::Controller() = default;

Controller::~Controller() {
    // Screens hold pointers into the scene, which the frame loop frees first; the services go in
    // the reverse order of their creation.
    tool_.reset();
    music_.reset();
    view_.reset();
    model_.reset();
    loading_.reset();
    // If another controller has taken over the slot meanwhile, its pointer is left alone.
    if (instance == this) instance = nullptr;
}

// The registry keeps plain pointers and does not own them, so a handler must live as long as its
// command can be issued. A repeat is logged and dropped; otherwise one command would run the
// handler twice.
void Controller::RegisterCommand(Command cmd, ICommand* command) {
    auto it = commandDic.find(cmd);
    if (it == commandDic.end()) {
        commandDic[cmd].push_back(command);
        return;
    }
    for (ICommand* existing : it->second) {
        if (existing == command) {
            engine::Log::Error(fmt::format("Repeat Register : {}\nObject :{}", CommandName(cmd),
                                           static_cast<const void*>(command)));
            return;
        }
    }
    it->second.push_back(command);
}

// A command without handlers is silently ignored.
void Controller::ExcuteCommand(const Notifier& notifier) {
    auto it = commandDic.find(notifier.cmd);
    if (it == commandDic.end()) return;
    // A handler may register another; run the list as it stood.
    const std::vector<ICommand*> handlers = it->second;
    for (ICommand* handler : handlers) handler->Excute(notifier);
}

// Puts the newest message on top of the older ones. The text is collected even without an overlay,
// so DrawDebugOverlay can show earlier messages.
void Controller::ShowMsg(const std::string& Msg) {
    info = fmt::format("     {0}     \n\r     {1}", Msg, info);
    if (debugText_)
        if (auto* t = debugText_->GetComponent<engine::Text>()) t->SetText(info);
}

void Controller::OnCreate(engine::Node* root) {
    instance = this;
    transform = root;
    // Cleared before the services are built, so handlers registered by their constructors are
    // kept.
    commandDic.clear();
    engine::Node* loadingNode = engine::Templates::Instantiate("Prefabs/loadingPanel", root);
    loading_ = std::make_unique<LoadingPanel>(loadingNode);
    loadingPanel = loading_.get();
    model_ = std::make_unique<Model>(root);
    view_ = std::make_unique<View>(root);
    music_ = std::make_unique<Music>(root);
    tool_ = std::make_unique<Tool>();
}

void Controller::OnStart() {
    model_->Start();
    view_->Start();
    if (loading_) loading_->Start();
    DrawDebugOverlay();
}

void Controller::OnFrame(float dt) {
    view_->Update(dt);
    if (loading_ && loading_->Update(dt)) {
        loading_.reset();
        // This plain pointer refers to the object just freed, so it must be cleared together with
        // it.
        loadingPanel = nullptr;
    }
    if (debugText_ && !debugText_->IsLastSibling()) debugText_->SetAsLastSibling();
}

void Controller::OnPause() {
    LocalData::SetString("offlineTime", DateText::NowMomentText());
    // Without a game panel, gold and money come from the saved data and the income is reported as
    // "0".
    GamePanel* game = View::instance ? View::instance->gamePanel : nullptr;
    AnalyticsProperties props;
    props["Gold"] = game ? BigNum::Show(game->Gold()) : BigNum::Show(BigNum::FromArray(LocalData::GetFloatArray("gold")));
    props["Money"] = game ? game->Money() : LocalData::GetInt("money");
    props["Brick"] = LocalData::GetInt("brick");
    props["PruductPerSec"] = game ? BigNum::Show(game->Income(1)) : std::string("0");
    props["Title"] = LocalData::GetInt("titleLevel");
    props["TotalGold"] = BigNum::Show(BigNum::FromArray(LocalData::GetFloatArray("totalGold")));
    props["Party"] = LocalData::GetInt("partyCount");
    props["StreetLv"] = LocalData::GetInt("streetLv");
    props["FinishTarget"] = LocalData::GetInt("finishTargets");
    props["BestRank"] = LocalData::GetInt("playerBestRank");
    props["Version"] = AppInfo::Version();
    Analytics::SetUserProperties(props);
}

void Controller::OnResume() {
    if (view_) view_->Resume();
}

void Controller::OnDestroy() {
    if (view_) view_->Destroy();
}

void Controller::DrawDebugOverlay() {
    // Does nothing if the overlay already exists, so a second call adds no second text.
    if (!IsDebug || debugText_) return;
    debugText_ = transform->CreateChild("debugInfo");
    debugText_->rect.anchorMin = {0, 0};
    debugText_->rect.anchorMax = {1, 1};
    debugText_->rect.sizeDelta = {-80, -80};
    auto* text = debugText_->AddComponent<engine::Text>();
    text->fontSize = 52;
    text->color = {1, 0, 0, 1};
    text->alignment = engine::TextAnchor::UpperLeft;
    // The text is stretched over its parent, so it must not catch touches meant for what lies
    // below.
    text->raycastTarget = false;
    text->SetText(info);
}
