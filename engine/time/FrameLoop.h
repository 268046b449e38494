#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace engine {

// The root object's lifecycle, as the platform delivers it.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    virtual void OnCreate(Node* root) {}
    virtual void OnStart() {}
    virtual void OnFrame(float dt) {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnDestroy() {}
};

// Runs the game: one root behaviour on one screen root, one frame at a time. The caller (the
// window loop or the automation driver) decides how long each frame is and feeds input first.
//
// Order inside a frame: device clock (when fixed) -> game-time routines -> tweens -> fixed
// physics steps -> component updates (scroll inertia, layouts) -> the root's frame step -> end-of-frame routines -> deferred
// destruction -> commit of the frame's saved entries.
class FrameLoop {
public:
    static FrameLoop& Get();

    // Creates the screen root and the behaviour, and runs create, start and the first resume
    // (the platform reports no resume after start, so the loop raises one itself).
    void Start(std::unique_ptr<Behaviour> behaviour);
    void Frame(float dt);
    void Pause();
    void Resume();
    // Ends the run as a player would: pause (when running), destroy, commit.
    void Quit();
    // Drops the running game at once: no pause, no destroy, no commit. Statics of the game are
    // cleared by the crash hooks, so the next Start begins from the save alone.
    void Crash();

    bool Running() const { return behaviour_ != nullptr; }
    bool Paused() const { return paused_; }
    // The game's root: everything the game builds lives under it.
    Node* Root() const { return game_; }
    // The whole screen: the game's root first, then whatever the platform shows above the game
    // (the stand-in SDK's video and pages). Drawing and input start here.
    Node* Screen() const { return root_.get(); }
    Behaviour* Game() const { return behaviour_.get(); }

    // Length of the fixed physics step, and the most steps one frame runs (a long frame drops
    // the rest rather than stalling).
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kMaxFixedSteps = 8;

    float deltaTime = 0.0f;    // scaled frame time of the current frame
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;         // scaled game time since start
    long long frameCount = 0;
    // Whether the device clock moves with frame time (the driver's fixed clock).
    bool clockFollowsFrames = false;

    // Called after every frame's commit; and when the game is dropped or quits (for statics).
    std::vector<std::function<void()>> afterFrameHooks;
    std::vector<std::function<void()>> teardownHooks;

private:
    void Teardown();

    std::unique_ptr<Node> root_;
    Node* game_ = nullptr;
    std::unique_ptr<Behaviour> behaviour_;
    bool paused_ = false;
    float fixedTime_ = 0.0f;  // game time not yet run as fixed steps
};

}  // namespace engine
