#pragma once

#include <memory>

#include "screens/RewardedVideo.h"
#include <vector>

#include "core/BigNum.h"
#include "core/Events.h"
#include "economy/FlyBoxCounters.h"
#include "engine/scene/Types.h"
#include "engine/time/RoutineHandle.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// The box that drifts across the main screen now and then. Tapped, it pays a minute of the
// income it showed when it came out; one with the video mark pays five minutes for a video.
class FlyBox {
public:
    static constexpr float kFlight = 60.0f;

    explicit FlyBox(engine::Node* transform);  // the "Prefabs/flyBox" clone
    ~FlyBox();
    FlyBox(const FlyBox&) = delete;
    FlyBox& operator=(const FlyBox&) = delete;

    // Back at rest, then out again after FlyBoxTime seconds.
    void Play();
    void Show();
    void Reset();
    void OnClick();
    void AdReward();
    void Destroy();

    FlyBoxCounters counters;
    engine::Node* transform;
    engine::Text* text = nullptr;
    engine::Node* ad = nullptr;
    engine::Vec2 initPos;
    std::vector<engine::Vec2> path;
    Big income{0, 0};
    bool flying = false;

private:
    void LoadingFinishHandler();
    RewardedVideo video_;
    engine::RoutineHandle wait_;
    Subscriptions subscriptions_;
};
