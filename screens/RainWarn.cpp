/*
 * Fills a reward card with one or two rewards, opens it with the OpenPanel command and closes it
 * with ClosePanel when a timer ends. The constructor finds the widgets by path and throws if one
 * is absent, so ShowWarn can use them unchecked.
 */
#include "screens/RainWarn.h"

#include <fmt/format.h>

#include "core/Command.h"
#include "core/Tool.h"
#include "core/Tr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Require.h"

namespace {
// With one reward the row sits in the middle of the card; with two they share it.
constexpr float kRowY = 90.0f;
constexpr float kSingleRowY = -30.0f;

void ShowReward(engine::Image* icon, engine::Text* count, RewardWarn::Currency currency,
                const std::string& text) {
    icon->SetSprite(RewardWarn::CurrencyName(currency));
    icon->SetNativeSize();
    count->SetText(fmt::format("x{0}", text));
}
}  // namespace

// transform is declared first and so initialised first, which makes its null check run before the
// other lookups.
RainWarn::RainWarn(engine::Node* node)
    : transform(RequireNode(node, "")),
      icon_0(RequireComponent<engine::Image>(node, "reward_0/icon_0")),
      count_0(RequireComponent<engine::Text>(node, "reward_0/count_0")),
      icon_1(RequireComponent<engine::Image>(node, "reward_1/icon_1")),
      count_1(RequireComponent<engine::Text>(node, "reward_1/count_1")),
      reward_1(RequireNode(node, "reward_1")),
      reward_0_(RequireNode(node, "reward_0")) {
    RequireComponent<engine::Text>(node, "title/text")->SetText(Tr("恭喜获得"));
    transform->SetActive(false);
}

void RainWarn::ShowWarn(RewardWarn::Currency currency, const std::string& count, RewardWarn::Currency second,
                        const std::string& secondCount) {
    ShowReward(icon_0, count_0, currency, count);
    // An empty secondCount hides the second row, which keeps its old contents, and moves the first
    // to y -30; with two rewards it sits at 90.
    const bool two = !secondCount.empty();
    if (two) ShowReward(icon_1, count_1, second, secondCount);
    reward_1->SetActive(two);
    reward_0_->rect.anchoredPosition.y = two ? kRowY : kSingleRowY;

    SendCommand(Notifier(Command::OpenPanel, transform));
    // A second reward inside the 3.5 s gets its own full 3.5 s instead of the first one's rest.
    closeRoutine_.Stop();
    // The timer captures the node alone, not this object.
    engine::Node* panel = transform;
    closeRoutine_ = Tool::instance->Timerdown(
        kShowSeconds, [panel] { SendCommand(Notifier(Command::ClosePanel, panel)); },
        transform);
}
