#pragma once

#include <optional>

#include "activities/RewardRules.h"
#include "engine/scene/Types.h"

// The reward windows as the other screens use them (rich list, street, daily tasks, ...):
//
//   PayReward(rewards::Amount::Bricks(4), from);                 // pay, with notice and coins
//   ShowDoubleReward(rewards::Amount::Bricks(4));                 // then offer it again by video
//   ShowDoubleReward(rewards::Amount::Money(50), rewards::Amount::Bricks(3));
//   ShowRedEnvelopes(companyId);                                  // a company just opened
//
// ShowDoubleReward expects the amounts already paid once: a finished video pays them once more,
// exactly once; closing the window or a video not finished pays nothing.

// Pays one amount into the wallet with its floating notice ("恭喜获得" and the amount) and its
// coins flying from `from` (a root-space point) to the counter. Empty amounts pay nothing.
void PayReward(const rewards::Amount& amount, engine::Vec2 from);

// Offers amounts already paid once more for a video ("双倍领取"); the second is optional.
void ShowDoubleReward(const rewards::Amount& first, const std::optional<rewards::Amount>& second = std::nullopt);

// Prepares and opens the two red envelopes of a company just opened (nothing without a gift).
void ShowRedEnvelopes(int companyId);
