/*
 * Carries one run of the program from opening the save to closing it. Init takes the folder lock,
 * opens the store and makes the window; StartGame puts a new Controller into the frame loop; then
 * either RunInteractive or the driver hooks advance it, and Shutdown undoes the setup. Requests
 * from the game to restart, reload or quit are noted in next_ and carried out by AfterFrame
 * between frames. Restart keeps the store open, while Crash closes and reopens it.
 */
#include "app/GameSession.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/GameStatics.h"
#include "core/EventCenter.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Singleton.h"
#include "core/Tr.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Demo.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Template.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Random.h"
#include "engine/ui/UiComponents.h"
#include "platform/AdsController.h"
#include "platform/Analytics.h"
#include "platform/StandInAdSdk.h"
#include "screens/View.h"
#include "app/Controller.h"
#include "app/QuitPanel.h"
#include "app/WindowState.h"
#include "economy/GamePanel.h"
#include "engine/ui/ScrollView.h"
#include "progression/SettingsKeys.h"
#include "screens/Desktop.h"

namespace fs = std::filesystem;

GameSession::GameSession(const GameOptions& options) : options_(options) {}

GameSession::~GameSession() = default;

bool GameSession::Init(std::string& why) {
    engine::RegisterUiComponents();
    // A given seed is cut to 32 bits, so 4294967297 seeds the same as 1.
    const uint32_t seed = options_.seed >= 0 ? static_cast<uint32_t>(options_.seed)
                                             : static_cast<uint32_t>(engine::DeviceClock::NowUnix() * 1000.0);
    engine::Random::Seed(seed);
    Model::SetLanguageOverride(options_.language);
    // The loading screen sets its texts before the tables are read: choose the language first.
    TrUseLanguage(Model::ResolveLanguage(Model::RequestedLanguage()));
    engine::TemplateTextTranslator() = [](const std::string& text) { return Tr(text); };
    StandInAdSdk::SetMode(options_.adsMode);
    if (options_.demo) return true;

    std::error_code ec;
    fs::create_directories(options_.saveDir, ec);
    if (ec || !fs::is_directory(options_.saveDir)) {
        why = "cannot use the save folder " + options_.saveDir + ": " + ec.message();
        return false;
    }
    // One running game per save: a second copy writing the same store would interleave frames.
    // The OS lock is on the folder itself and lasts as long as the process.
    // A second launch from the menu has no terminal to read: it says so in a message window.
    if (!folderLock_.Acquire(options_.saveDir, why)) {
        TellPlayer(why);
        return false;
    }
    // The order matters: the store is opened only under the lock, and the saved language can be
    // read only once the store is open.
    if (!OpenSave(why)) return false;
    UseSavedLanguage();
    Analytics::Open(options_.saveDir);
    SetDesktopHooks();

    engine::Audio::Init(options_.headless);
    // A headless run leaves both pointers null, and later code tests them before use; the
    // screenshot hook can still make a renderer.
    if (!options_.headless) {
        engine::Window::Options windowOptions;
        windowOptions.placement = WindowState::Read(options_.saveDir);
        window_ = std::make_unique<engine::Window>(windowOptions);
        if (!window_->IsOpen()) {
            why = "cannot open the game window (try --headless)";
            return false;
        }
        renderer_ = engine::Renderer::ForWindow(*window_);
        if (!renderer_) {
            why = "cannot draw in the game window";
            return false;
        }
    }
    return true;
}

// Three results: the store opens; it fails without damage and the start is refused; or it is
// damaged, is moved aside, and a new store is begun, which still counts as success.
bool GameSession::OpenSave(std::string& why) {
    const engine::PrefStore::OpenResult opened = engine::PrefStore::Open(options_.saveDir);
    if (opened.ok) return true;
    if (!opened.damaged) {
        // Busy, read-only, a full or failing disk: the save is the player's progress. Stop and say so.
        why = opened.error;
        TellPlayer(why);
        return false;
    }
    // Never overwrite a save we cannot read: keep it under a new name and start afresh.
    const engine::PrefStore::FreshResult fresh = engine::PrefStore::MoveAsideAndStartFresh(options_.saveDir);
    // A filled movedTo with ok false means the move worked but the new store did not, so the
    // message tells where the old save now lies.
    if (!fresh.ok) {
        why = fresh.movedTo.empty()
                  ? opened.error + ". It could not be moved aside (" + fresh.error + ") and was left as it is."
                  : opened.error + ". It was kept as " + fresh.movedTo + ", but a new game cannot be started: " +
                        fresh.error;
        TellPlayer(why);
        return false;
    }
    pendingNotice_ = opened.error + ". It was kept as " + fresh.movedTo + " and a new game was started.";
    std::fprintf(stderr, "%s\n", pendingNotice_.c_str());
    TellPlayer(pendingNotice_);
    return true;
}

void GameSession::UseSavedLanguage() {
    if (!options_.language.empty()) return;
    const std::string saved = LocalData::GetString(SettingsKeys::language);
    // Other stored values, an empty one included, leave the language Init chose;
    // "ChineseTraditional" stored here would be ignored.
    if (saved != "Chinese" && saved != "English") return;
    Model::SetLanguageOverride(saved);
    TrUseLanguage(Model::ResolveLanguage(Model::RequestedLanguage()));
}

void GameSession::SetDesktopHooks() {
    Desktop& desktop = Desktop::Get();
    desktop.saveDir = options_.saveDir;
    desktop.fullscreen = [this] { return window_ && window_->Fullscreen(); };
    desktop.setFullscreen = [this](bool on) {
        if (window_) window_->SetFullscreen(on);
    };
    // These hooks may be called from inside a frame, so they only set next_: restarting at once
    // would free the controller beneath its caller.
    desktop.quit = [this] { next_ = Next::Quit; };
    // Quit beats reload, and reload beats restart, whatever the order: restart then reload gives
    // Reload, and reload then restart stays Reload.
    desktop.restartAfterFrame = [this] {
        if (next_ == Next::Play) next_ = Next::Restart;
    };
    desktop.reloadAfterFrame = [this] {
        if (next_ != Next::Quit) next_ = Next::Reload;
    };
}

bool GameSession::AfterFrame() {
    const Next next = next_;
    // Cleared before acting, so a request is served once and one raised while the new game starts
    // survives to the next frame.
    next_ = Next::Play;
    switch (next) {
        case Next::Play: return true;
        case Next::Restart: Restart(); return true;
        case Next::Reload: Crash(); return true;
        case Next::Quit: return false;
    }
    return true;
}

// False means the key did nothing, with the reason in why. The driver's key hook passes that
// reason on, while RunInteractive drops it.
bool GameSession::HandleKey(int key, std::string& why) {
    switch (key) {
        case SDLK_ESCAPE: return PressEscape(why);
        case SDLK_F11:
            if (!window_) return why = "no window to make full screen", false;
            window_->ToggleFullscreen();
            return true;
        case SDLK_PAGEUP:
        case SDLK_PAGEDOWN: {
            const float pages = key == SDLK_PAGEUP ? 1.0f : -1.0f;
            if (engine::Input::Page(pages)) return true;
            // Not over a list: the company list, when nothing covers the main screen.
            View* view = View::instance;
            if (view != nullptr && view->openPanelList.empty() && view->gamePanel != nullptr &&
                view->gamePanel->scrollView != nullptr)
                view->gamePanel->scrollView->OnPage(pages);
            return true;
        }
        case SDLK_F3:
            if (Controller::instance) Controller::instance->ToggleDebug();
            return true;
        default: return why = "the game does nothing with this key", false;
    }
}

void GameSession::TellPlayer(const std::string& text) const {
    // SDL allows this box before it is initialised, so Init can use it before a window exists. It
    // blocks until someone closes it, which would hang a headless run.
    if (!options_.headless)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Tycoon Row", text.c_str(), nullptr);
}

bool GameSession::StartGame(std::string& why) {
    try {
        // An exception thrown while the game is being built becomes a reason in why, so Restart
        // and Crash can log it instead of ending the process.
        engine::FrameLoop::Get().Start(std::make_unique<Controller>());
    } catch (const std::exception& e) {
        why = std::string("the game cannot start: ") + e.what();
        return false;
    }
    engine::Input::Reset();
    engine::Input::SetRoot(engine::FrameLoop::Get().Screen());
    return true;
}

// The statics are reset after the old game has quit and before the new one can register anything.
// The store and the folder lock stay held throughout.
void GameSession::Restart() {
    engine::FrameLoop::Get().Quit();
    ResetGameStatics();
    std::string why;
    if (!StartGame(why)) engine::Log::Error(why);
}

void GameSession::Crash() {
    engine::FrameLoop::Get().Crash();
    ResetGameStatics();
    // Back to what the disk holds, as a new process would see it.
    engine::PrefStore::Close();
    std::string why;
    // OpenSave runs again in full, so a store found damaged at this point is moved aside as well.
    // If it cannot be opened, no game is started.
    if (!OpenSave(why)) {
        engine::Log::Error(why);
        return;
    }
    if (!StartGame(why)) engine::Log::Error(why);
}

namespace {
// The phone's back key (Esc on the desktop): the top open panel's close button, as if pressed.
// Nothing open: nothing happens.
bool PressBack(std::string& why) {
    View* view = View::instance;
    if (view == nullptr) {
        why = "the game is not running";
        return false;
    }
    if (view->openPanelList.empty()) return true;
    engine::Node* top = view->openPanelList.back();
    engine::Node* close = top->FindDeep("closeBtn");
    // A hidden close button counts as none: the panel stays open and why names it.
    if (close == nullptr || !close->ActiveInHierarchy()) {
        why = top->name + " shows no close button";
        return false;
    }
    engine::Input::DeliverClick(close);
    return true;
}
}  // namespace

engine::DriverHooks GameSession::DriverHooks() {
    engine::DriverHooks hooks;
    hooks.restart = [this] { Restart(); };
    hooks.crash = [this] { Crash(); };
    hooks.keyPrefix = LocalData::Prefix();
    hooks.unprefixedKeys = {"firstGame"};
    hooks.takeEvents = [] { return Analytics::TakeEvents(); };
    hooks.ads = [](const std::string& mode, std::string& why) { return StandInAdSdk::DriverCommand(mode, why); };
    hooks.back = [](std::string& why) { return PressBack(why); };
    hooks.key = [this](const std::string& name, std::string& why) {
        // SDL matches its own key names, such as "F11" or "PageUp"; the keycode then takes the
        // same path as a key press in the window.
        const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
        if (key == SDLK_UNKNOWN) return why = "no key named " + name, false;
        return HandleKey(key, why);
    };
    hooks.afterFrame = [this] { return AfterFrame(); };
    hooks.adsReport = [](const std::string& text) { StandInAdSdk::DeliverReport(text); };
    hooks.screenshot = [this](const std::string& file, std::string& why) {
        // A headless session makes its offscreen renderer at the first screenshot and keeps it for
        // later ones.
        if (!renderer_) renderer_ = engine::Renderer::Offscreen();
        if (!renderer_) {
            why = "no renderer";
            return false;
        }
        renderer_->Draw(engine::FrameLoop::Get().Screen());
        // Read before Present, because a back buffer's content is not guaranteed to survive being
        // shown.
        bool ok = renderer_->Screenshot(file, &why);
        if (!renderer_->IsOffscreen()) renderer_->Present();
        return ok;
    };
    return hooks;
}

void GameSession::DrawFrame() {
    if (!renderer_) return;
    renderer_->Draw(engine::FrameLoop::Get().Screen());
    renderer_->Present();
}

// Each pass goes through events, frame, AfterFrame and drawing, so input takes effect in the
// picture of the same pass, and after a restart the new game's tree is drawn.
int GameSession::RunInteractive(volatile std::sig_atomic_t& stop) {
    engine::FrameLoop& loop = engine::FrameLoop::Get();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!stop && loop.Running()) {
        if (window_) {
            const engine::WindowEvents& ev = window_->PumpEvents();
            if (ev.quitRequested) break;
            if (ev.pause) loop.Pause();
            if (ev.resume) loop.Resume();
            for (const engine::PointerEvent& p : ev.pointer) {
                switch (p.kind) {
                    case engine::PointerEvent::Down: engine::Input::PointerDown(p.position); break;
                    case engine::PointerEvent::Move: engine::Input::PointerMove(p.position); break;
                    case engine::PointerEvent::Up: engine::Input::PointerUp(p.position); break;
                }
            }
            if (ev.wheel != 0.0f) engine::Input::Wheel(ev.wheelPosition, ev.wheel);
            for (int key : ev.keys) {
                std::string why;
                HandleKey(key, why);
            }
        }
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (dt > 0.1f) dt = 0.1f;  // a long stall is not game time
        loop.Frame(dt);
        if (!AfterFrame()) break;
        if (window_ && !window_->Suspended()) {
            DrawFrame();
        } else {
            // Nothing is drawn here, so no Present can pace the loop: sleeping 16 ms holds it to
            // about 62 passes a second at most.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    return 0;
}

int GameSession::RunDemo() {
    engine::DemoOptions demo;
    demo.headless = options_.headless;
    return engine::RunDemoWindow(demo);
}

// The order carries rules: the placement is read while the window is open, the game quits while
// the store can still take its writes, the renderer goes before the window it draws in, and the
// lock is released last, so another copy cannot open a store still in use.
void GameSession::Shutdown() {
    if (window_ && window_->IsOpen()) WindowState::Write(options_.saveDir, window_->Placement());
    Desktop::Get() = Desktop{};  // its hooks reach this session
    engine::FrameLoop::Get().Quit();
    ResetGameStatics();
    engine::PrefStore::Close();
    Analytics::Close();
    renderer_.reset();
    window_.reset();
    engine::Audio::Shutdown();
    folderLock_.Release();
}
