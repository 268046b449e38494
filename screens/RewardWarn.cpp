/*
 * Fills a reward notice's icon, amount and description, and maps each currency to the name used in
 * sprite and prefab names.
 */
#include "screens/RewardWarn.h"

#include "core/Tr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Require.h"

const char* RewardWarn::CurrencyName(Currency currency) {
    switch (currency) {
        case Currency::gold:
            return "gold";
        case Currency::money:
            return "money";
        case Currency::brick:
            return "brick";
    }
    // Reached only by a value outside the enum, such as a cast integer; the switch covers all
    // three currencies.
    throw std::invalid_argument("RewardWarn: unknown currency");
}

RewardWarn::RewardWarn(engine::Node* node)
    : transform(RequireNode(node, "")),
      cg(RequireComponent<engine::CanvasGroup>(node, "")),
      icon(RequireComponent<engine::Image>(node, "icon")),
      income(RequireComponent<engine::Text>(node, "income")),
      des(RequireComponent<engine::Text>(node, "des")) {
    des->SetText(Tr("恭喜获得"));
}

void RewardWarn::Set(Currency currency, const std::string& amount, const std::string& description) {
    // Native size follows the new sprite, so it is set after it; a pooled notice may last have
    // shown another currency.
    icon->SetSprite(CurrencyName(currency));
    icon->SetNativeSize();
    income->SetText(amount);
    // A pooled notice keeps nothing of its last use: no description means the usual one.
    des->SetText(description.empty() ? Tr("恭喜获得") : description);
}
