#pragma once

#include <memory>
#include <optional>
#include <string>

#include "activities/RewardRules.h"
#include "activities/Rewards.h"
#include "engine/scene/Types.h"
#include "screens/RewardedVideo.h"

namespace engine {
class Node;
class Text;
class Image;
class Button;
}  // namespace engine

// The double-claim window ("恭喜您获得了"): shows up to two amounts already paid and pays them
// again, exactly once, when a video finishes. Closing it, or a video that is not finished,
// pays nothing; a video that reports after the offer was closed or replaced pays nothing either.
class RewardPanel {
public:
    explicit RewardPanel(engine::Node* transform);  // the "Prefabs/rewardPanel" clone
    ~RewardPanel();
    RewardPanel(const RewardPanel&) = delete;
    RewardPanel& operator=(const RewardPanel&) = delete;

    struct Offer {
        rewards::Amount first;
        std::optional<rewards::Amount> second;
    };

    void OpenPanel(const rewards::Amount& first, const std::optional<rewards::Amount>& second = std::nullopt);
    // Pays the offer again (the video finished) and closes; false when nothing was on offer.
    bool AdReward();
    void ClosePanel();
    bool IsOpen() const;
    const std::optional<Offer>& Pending() const { return offer_.Peek(); }

    engine::Node* transform;

private:
    void OnVideo();
    void ShowRow(int index, const std::optional<rewards::Amount>& amount, int shown);

    rewards::Offer<Offer> offer_;
    engine::Node* rows_[2] = {nullptr, nullptr};
    engine::Image* icons_[2] = {nullptr, nullptr};
    engine::Text* counts_[2] = {nullptr, nullptr};
    engine::Button* videoBtn_ = nullptr;
    engine::Button* closeBtn_ = nullptr;
    RewardedVideo video_;
};

// "x20", or the big-number form of gold.
std::string RewardCountText(const rewards::Amount& amount);
// "gold", "money", "brick": the icon of the currency.
const char* RewardIcon(rewards::Currency currency);
