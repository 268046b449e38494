#pragma once

#include <memory>

#include "core/BigNum.h"
#include "engine/time/RoutineHandle.h"
#include "screens/RewardedVideo.h"

namespace engine {
class Node;
class Text;
class Image;
class Button;
}  // namespace engine

// "发财啦": every 5 minutes of play, when no panel is open, the first three companies are open
// and the tutorial is done, a random reward from the "randomReward" table pops up: levels for an
// open company or a lump of gold worth some seconds of income. It is claimed only by a video;
// closing it loses it.
class RandomRewardPanel {
public:
    static constexpr float interval = 300.0f;

    explicit RandomRewardPanel(engine::Node* transform);  // the "Prefabs/NX/randomRewardPanel" clone
    ~RandomRewardPanel();
    RandomRewardPanel(const RandomRewardPanel&) = delete;
    RandomRewardPanel& operator=(const RandomRewardPanel&) = delete;

    // Starts the 5-minute timer.
    void Start();
    void Destroy();
    // One turn of the timer: arms the next, then opens the panel when it may.
    void Check();
    bool MayOpen() const;
    // Draws a reward and opens. False (nothing opened) when no record can be drawn.
    bool OpenPanel();
    // Opens with that record (the draw's result).
    void OpenWith(int id);
    // Pays the drawn reward, once; false when nothing was on offer.
    bool AdReward();
    void ClosePanel();

    engine::Node* transform;
    int r = -1;          // the drawn record's id; -1 when nothing is on offer
    Big income{0, 0};    // the gold of a gold reward, fixed when drawn

private:
    void OnVideo();

    engine::Image* pic_ = nullptr;
    engine::Text* info_ = nullptr;
    engine::Text* effect_ = nullptr;
    engine::Button* videoBtn_ = nullptr;
    engine::Button* closeBtn_ = nullptr;
    engine::RoutineHandle timer_;
    int serial_ = 0;
    RewardedVideo video_;
};

// The company levels and their next price after `levels` more levels given for free.
void GiveCompanyLevels(int companyId, int levels);
