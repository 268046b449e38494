#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/RoutineHandle.h"

class View;

// The one list of the game's screens. Each entry builds its screen (in the list's order, when
// the game is created), fills its View field, and names the screen's steps: start (once, when
// the game starts), frame (every frame), resume (every return from the background, at the end
// of that frame) and destroy (when the game goes). Every step runs in the list's order; the
// screens themselves are freed last built first. Screens.cpp is the list: a new screen is one
// entry there (see README, "How to add a screen").
class Screens {
public:
    struct Steps {
        std::string name = {};
        std::function<void()> start = {};
        std::function<void(float)> frame = {};
        std::function<void()> resume = {};
        std::function<void()> destroy = {};
    };

    explicit Screens(View& view);  // builds every screen of the list
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    void Start();
    void Frame(float dt);
    // Runs every resume step at the end of this frame.
    engine::RoutineHandle Resume();
    void Destroy();

    // The entries' names in the list's order.
    std::vector<std::string> Names() const;

private:
    void Build();
    void ConnectMainScreenButtons();
    void Add(Steps steps) { list_.push_back(std::move(steps)); }
    // Keeps a screen until the game goes.
    template <class T, class... A>
    T* Own(A&&... args) {
        auto screen = std::make_shared<T>(std::forward<A>(args)...);
        owned_.push_back(screen);
        return screen.get();
    }

    View& view_;
    std::vector<Steps> list_;
    std::vector<std::shared_ptr<void>> owned_;
    std::vector<Steps> frameList_;  // the entries with a frame step, for the per-frame loop
};
