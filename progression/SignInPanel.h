#pragma once

#include <memory>

#include "screens/RewardedVideo.h"

#include "core/BigNum.h"
#include "engine/time/RoutineHandle.h"
#include "progression/SignIn.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// Opens the log-in rewards (the main screen's sign-in button).
void ShowSignInPanel();

// The noon and evening log-in rewards: money plus minutes of income, each once a day inside its
// hours, for a watched video.
class SignInPanel {
public:
    explicit SignInPanel(engine::Node* transform);  // the "Prefabs/NX/signInPanel" clone
    ~SignInPanel();
    SignInPanel(const SignInPanel&) = delete;
    SignInPanel& operator=(const SignInPanel&) = delete;

    void Start();
    void Destroy();
    void OpenPanel();
    void ClosePanel();
    // Both reward areas from the clock and the two flags.
    void ChangePanel();
    void OnVideo(bool noon);
    // Pays the reward the finished video was for; false when it pays nothing.
    bool AdReward();

    SignIn signIn;
    engine::Node* transform;
    engine::Node* noonCanBtn = nullptr;
    engine::Node* noonCantBtn = nullptr;
    engine::Text* noonCantText = nullptr;
    engine::Node* nightCanBtn = nullptr;
    engine::Node* nightCantBtn = nullptr;
    engine::Text* nightCantText = nullptr;
    bool isNoon = false;

private:
    void Tick();
    void SetSignRed(bool shown);
    RewardedVideo video_;
    engine::RoutineHandle tick_;
};
