#pragma once

#include <functional>
#include <memory>

#include "core/BigNum.h"
#include "core/Events.h"
#include "engine/time/RoutineHandle.h"
#include "screens/RewardedVideo.h"

namespace engine {
class Node;
class Text;
class Image;
class Button;
}  // namespace engine

// The opening window ("开业大吉"): celebrates a company just opened (then leads to its red
// envelopes) or a street building level just finished (then pays the building's gold award,
// sometimes only after a video). It opens by itself on both events.
//
// A video award stays on offer until its video pays: the window closes only then, or by its
// close button (shown after 2 s), which pays nothing.
class NewCompanyWindow {
public:
    explicit NewCompanyWindow(engine::Node* transform);  // the "Prefabs/NX/newCompanyWindow" clone
    ~NewCompanyWindow();
    NewCompanyWindow(const NewCompanyWindow&) = delete;
    NewCompanyWindow& operator=(const NewCompanyWindow&) = delete;

    void Start();
    void Destroy();

    // A company opened. Nothing opens when its record has no red-envelope gift.
    void OpenCompany(int companyId);
    // A building reached `level` (1 or more).
    void OpenBuilding(int streetId, int level);
    void OnClick();
    // Pays the building's award (one second of income times its award): once per opening.
    void Reward();
    bool AdReward();
    void ClosePanel();

    bool IsOpen() const;
    bool NeedsVideo() const;
    bool CloseShown() const;
    // The building's award as it would be paid now.
    Big BuildingAward() const;

    engine::Node* transform;
    // Opens the red envelopes of a company (set by the shell).
    std::function<void(int)> openRedEnvelopes;

private:
    void UpLvHandler(int id, int level);
    void BuildingFinishedHandler(int streetId, int level);
    void Open();

    enum class Kind { none, company, building };
    Kind kind_ = Kind::none;
    int id_ = -1;
    int level_ = 0;
    bool paid_ = true;
    int serial_ = 0;

    engine::Image* icon_ = nullptr;
    engine::Text* des_ = nullptr;
    engine::Node* streetReward_ = nullptr;
    engine::Text* people_ = nullptr;
    engine::Text* gold_ = nullptr;
    engine::Text* btnText_ = nullptr;
    engine::Node* ad_ = nullptr;
    engine::Node* bgImg_ = nullptr;
    engine::Node* closeBtn_ = nullptr;
    engine::RoutineHandle closeTimer_;
    Subscriptions subscriptions_;
    RewardedVideo video_;
};
