/*
 * Runs one game at a time, from Start through repeated Frame calls to Quit or Crash. Frame
 * advances routines and tweens first, then fixed steps, component updates and the behaviour, and
 * finally frees destroyed nodes and commits preferences. The behaviour_ pointer doubles as the
 * running flag: Start throws when it is set, and Frame, Pause, Resume, Quit and Crash return at
 * once when it is not.
 */
#include "engine/time/FrameLoop.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Template.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Routines.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {
// Stopping here skips the whole subtree, so ancestors need no check.
void UpdateComponents(Node* node, float dt) {
    if (!node->ActiveSelf() || node->IsDestroyed()) return;
    // Components may add or destroy nodes; destruction is deferred, additions are seen next frame.
    for (size_t i = 0; i < node->Components().size(); ++i) {
        Component* c = node->Components()[i].get();
        if (c->enabled) c->Update(dt);
    }
    for (int i = 0; i < node->ChildCount(); ++i) UpdateComponents(node->Child(i), dt);
}
void FixedUpdateComponents(Node* node, float step) {
    if (!node->ActiveSelf() || node->IsDestroyed()) return;
    for (size_t i = 0; i < node->Components().size(); ++i) {
        Component* c = node->Components()[i].get();
        if (c->enabled) c->FixedUpdate(step);
    }
    for (int i = 0; i < node->ChildCount(); ++i) FixedUpdateComponents(node->Child(i), step);
}
}  // namespace

FrameLoop& FrameLoop::Get() {
    static FrameLoop loop;
    return loop;
}

void FrameLoop::Start(std::unique_ptr<Behaviour> behaviour) {
    if (behaviour_) throw std::logic_error("FrameLoop::Start: a game is already running");
    root_ = std::make_unique<Node>("Canvas");
    root_->rect.anchorMin = {0, 0};
    root_->rect.anchorMax = {1, 1};
    root_->rect.sizeDelta = {0, 0};
    game_ = root_->CreateChild("Game");
    game_->rect = root_->rect;
    behaviour_ = std::move(behaviour);
    paused_ = false;
    time = 0.0;
    frameCount = 0;
    fixedTime_ = 0.0f;
    behaviour_->OnCreate(game_);
    behaviour_->OnStart();
    behaviour_->OnResume();
    PrefStore::CommitFrame();
}

void FrameLoop::Frame(float dt) {
    if (!behaviour_) return;
    unscaledDeltaTime = dt;
    if (clockFollowsFrames) DeviceClock::Advance(dt);
    if (paused_) return;  // a paused app runs no frames; its device clock still moves
    const float scaled = dt * Routines::timeScale;
    deltaTime = scaled;
    time += scaled;
    ++frameCount;
    Routines::Tick(scaled);
    Tweens::Tick(scaled, dt);
    // A NaN added here would stay and make later comparisons false, ending fixed steps. Below the
    // cap, leftover time carries over: 2.5 steps' worth runs two and keeps half a step.
    if (std::isfinite(scaled) && scaled > 0.0f) fixedTime_ += scaled;
    for (int steps = 0; fixedTime_ >= kFixedStep; ++steps) {
        // Drops the backlog so one long frame does not load the following ones with extra steps.
        if (steps == kMaxFixedSteps) {
            fixedTime_ = 0.0f;
            break;
        }
        fixedTime_ -= kFixedStep;
        FixedUpdateComponents(root_.get(), kFixedStep);
    }
    UpdateComponents(root_.get(), dt);
    behaviour_->OnFrame(scaled);
    Routines::RunEndOfFrame();
    // Comes after the end-of-frame routines, so nodes they destroy go in this frame, and before
    // the commit, so preferences written in OnDestroy are included.
    Node::FlushDestroyed();
    PrefStore::CommitFrame();
    for (auto& hook : afterFrameHooks) hook();
}

void FrameLoop::Pause() {
    if (!behaviour_ || paused_) return;
    paused_ = true;
    Audio::PauseMusic();
    behaviour_->OnPause();
    // Frame returns early while paused, so it would not commit what OnPause wrote.
    PrefStore::CommitFrame();
}

void FrameLoop::Resume() {
    if (!behaviour_ || !paused_) return;
    paused_ = false;
    Audio::ResumeMusic();
    behaviour_->OnResume();
}

void FrameLoop::Quit() {
    if (!behaviour_) return;
    // Gives the behaviour OnPause before OnDestroy; if already paused this does nothing.
    Pause();
    behaviour_->OnDestroy();
    Node::FlushDestroyed();
    PrefStore::CommitFrame();
    Teardown();
}

void FrameLoop::Crash() {
    if (!behaviour_) return;
    // The behaviour gets neither OnPause nor OnDestroy, but components still get OnDestroy when
    // Teardown frees the tree.
    PrefStore::DiscardUncommitted();
    Teardown();
}

void FrameLoop::Teardown() {
    Routines::StopAll();
    Tweens::KillAll();
    // The tree goes before the behaviour, so component OnDestroy calls run while the behaviour
    // still exists.
    root_.reset();
    game_ = nullptr;
    Node::FlushDestroyed();
    behaviour_.reset();
    for (auto& hook : teardownHooks) hook();
    paused_ = false;
}

}  // namespace engine
