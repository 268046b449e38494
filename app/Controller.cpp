/*
 * Builds the game's services under one root node, drives them through the engine's lifecycle calls
 * and frees them in reverse. OnCreate must come first, since the other calls use the services it
 * makes; OnStart then starts the model and screens, and OnFrame runs the screens and the loading
 * panel until that panel reports itself finished. The current controller is reachable through a
 * static pointer, which the destructor clears. A debug text layer, made on demand, shows the
 * messages collected by ShowMsg.
 */
#include "app/Controller.h"

#include <fmt/core.h>

#include "core/AppInfo.h"
#include "core/BigNum.h"
#include "core/DateText.h"
#include "activities/ActivitiesKeys.h"
#include "app/LoadingPanel.h"
#include "app/NewSave.h"
#include "app/Screens.h"
#include "core/CoreKeys.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "screens/Music.h"
#include "core/Tool.h"
#include "economy/Companies.h"
#include "economy/EconomyKeys.h"
#include "economy/Wallet.h"
#include "engine/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/ShowFps.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "progression/ProgressionKeys.h"
#include "street/StreetKeys.h"
#include "screens/View.h"

Controller* Controller::instance = nullptr;

// Defined here, not in the header, because the unique_ptr members need the complete service types.
Controller::Controller() = default;

Controller::~Controller() {
    // Screens hold pointers into the scene, which the frame loop frees first; the services go in
    // the reverse order of their creation.
    tool_.reset();
    music_.reset();
    screens_.reset();
    view_.reset();
    companies_.reset();
    wallet_.reset();
    model_.reset();
    loading_.reset();
    // Cleared only if it still points here, so a newer controller that has already registered
    // itself keeps its pointer.
    if (instance == this) instance = nullptr;
}

void Controller::ShowMsg(const std::string& Msg) {
    // Newest first: after "a" and then "b", b stands above a. The text is kept without an overlay
    // too, so DrawDebugOverlay can show earlier messages.
    info = fmt::format("     {0}     \n\r     {1}", Msg, info);
    if (debugText_)
        if (auto* t = debugText_->GetComponent<engine::Text>()) t->SetText(info);
}

void Controller::OnCreate(engine::Node* root) {
    instance = this;
    transform = root;
    commandDic.clear();
    engine::Node* loadingNode = engine::Templates::Instantiate("Prefabs/loadingPanel", root);
    loading_ = std::make_unique<LoadingPanel>(loadingNode);
    loadingPanel = loading_.get();
    model_ = std::make_unique<Model>(root, &WriteNewSave);
    wallet_ = std::make_unique<Wallet>();
    companies_ = std::make_unique<Companies>(*model_);
    view_ = std::make_unique<View>(root);
    screens_ = std::make_unique<Screens>(*view_);
    music_ = std::make_unique<Music>(root);
    tool_ = std::make_unique<Tool>();
}

void Controller::OnStart() {
    model_->Start();
    screens_->Start();
    if (loading_) loading_->Start();
    DrawDebugOverlay();
}

void Controller::OnFrame(float dt) {
    screens_->Frame(dt);
    if (loading_ && loading_->Update(dt)) {
        // Update has already destroyed the panel's node; both pointers are dropped together so
        // loadingPanel does not point to a freed object.
        loading_.reset();
        loadingPanel = nullptr;
    }
    // The loading panel makes itself the last sibling in its own Update, so the overlay must claim
    // that place afterwards to stay on top.
    if (debugText_ && !debugText_->IsLastSibling()) debugText_->SetAsLastSibling();
}

void Controller::OnPause() {
    LocalData::SetString(CoreKeys::offlineTime, DateText::NowMomentText());
    AnalyticsProperties props;
    props["Gold"] = BigNum::Show(wallet_->Gold());
    props["Money"] = wallet_->Money();
    props["Brick"] = LocalData::GetInt(EconomyKeys::brick);
    props["PruductPerSec"] = BigNum::Show(companies_->Income(1));
    props["Title"] = LocalData::GetInt(ProgressionKeys::titleLevel);
    props["TotalGold"] = BigNum::Show(wallet_->TotalGold());
    props["Party"] = LocalData::GetInt(ActivitiesKeys::partyCount);
    props["StreetLv"] = LocalData::GetInt(StreetKeys::streetLv);
    props["FinishTarget"] = LocalData::GetInt(ProgressionKeys::finishTargets);
    props["BestRank"] = LocalData::GetInt(ProgressionKeys::playerBestRank);
    props["Version"] = AppInfo::Version();
    Analytics::SetUserProperties(props);
}

void Controller::OnResume() {
    if (screens_) screens_->Resume();
}

void Controller::OnDestroy() {
    if (screens_) screens_->Destroy();
}

void Controller::DrawDebugOverlay() {
    if (!IsDebug || debugText_) return;
    debugText_ = transform->CreateChild("debugInfo");
    debugText_->rect.anchorMin = {0, 0};
    debugText_->rect.anchorMax = {1, 1};
    debugText_->rect.sizeDelta = {-80, -80};
    auto* text = debugText_->AddComponent<engine::Text>();
    text->fontSize = 52;
    text->color = {1, 0, 0, 1};
    text->alignment = engine::TextAnchor::UpperLeft;
    text->raycastTarget = false;
    text->SetText(info);
    // The frame time, at the top middle of the screen.
    debugText_->CreateChild("fps")->AddComponent<engine::ShowFps>();
}

void Controller::ToggleDebug() {
    IsDebug = !IsDebug;
    // The flag is flipped first because DrawDebugOverlay returns at once while it is false. The
    // node is built once; later presses only hide or show it.
    if (IsDebug) DrawDebugOverlay();
    if (debugText_) debugText_->SetActive(IsDebug);
}
