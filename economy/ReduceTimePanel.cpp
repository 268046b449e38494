/*
 * Runs the confirmation window for paying to skip a wait. ShowReduceTimePanel passes a currency, a
 * price and an action to the panel held by View; the panel stores them, fills in the icon and
 * price, and sends the open command. A confirming click first tests the price against a copy of
 * the wallet's balances, and only if that passes charges the wallet and runs the stored action.
 */
#include "economy/ReduceTimePanel.h"

#include "core/Command.h"
#include "core/Tr.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

void ShowReduceTimePanel(TimeReduction::Currency currency, const Big& price, int count,
                         std::function<void()> callBack) {
    // With no View or no panel the request is dropped: nothing is charged and callBack never runs.
    if (View::instance != nullptr && View::instance->reduceTimePanel != nullptr)
        View::instance->reduceTimePanel->OpenPanel(currency, price, count, std::move(callBack));
}

ReduceTimePanel::ReduceTimePanel(engine::Node* root) : transform(root) {
    RequireComponent<engine::Text>(transform, "card/ribbon/title")->SetText(Tr("加速"));
    RequireComponent<engine::Text>(transform, "card/line/before")->SetText(Tr("本次加速需要花费"));
    RequireComponent<engine::Text>(transform, "card/line/after")->SetText(Tr("加速"));
    RequireComponent<engine::Text>(transform, "card/okBtn/label")->SetText(Tr("确定"));
    icon = RequireComponent<engine::Image>(transform, "card/line/icon");
    priceText = RequireComponent<engine::Text>(transform, "card/line/priceText");
    // Both listeners capture this, so the panel has to outlive the clicks of its buttons.
    RequireComponent<engine::Button>(transform, "card/okBtn")->AddListener([this] { OnClick(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    transform->SetActive(false);
}

void ReduceTimePanel::OpenPanel(TimeReduction::Currency kind, const Big& gold, int count,
                                std::function<void()> action) {
    currency = kind;
    goldPrice = gold;
    price = count;
    callBack = std::move(action);
    icon->SetSprite(TimeReduction::Icon(kind));
    priceText->SetText(kind == TimeReduction::Currency::gold ? BigNum::Show(gold) : std::to_string(count));
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void ReduceTimePanel::ClosePanel() {
    // Dropping the action here keeps a cancelled window from running it later.
    callBack = nullptr;
    SendCommand(Notifier(Command::ClosePanel, transform));
}

void ReduceTimePanel::OnClick() {
    Wallet* wallet = Wallet::instance;
    if (!wallet) return;
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // Pay deducts from this local copy, so its result only decides; the Spend calls below change
    // the real purse.
    TimeReduction::Balances b{wallet->Gold(), wallet->Money(), wallet->Brick()};
    const std::string refusal = TimeReduction::Pay(currency, goldPrice, price, b);
    if (!refusal.empty()) {
        if (View::instance != nullptr) View::instance->ShowWordWarn(refusal);
        // A refusal leaves the price and action in place, so the player can confirm again once the
        // balance suffices.
        return;
    }
    switch (currency) {
        case TimeReduction::Currency::gold:
            wallet->SpendGold(goldPrice);
            break;
        case TimeReduction::Currency::money:
            wallet->SpendMoney(price);
            break;
        case TimeReduction::Currency::brick:
            wallet->SpendBrick(price);
            break;
    }
    // The action runs once: taken out before it runs.
    std::function<void()> action = std::move(callBack);
    // A moved-from std::function has an unspecified value, hence the explicit reset. With the
    // prices zeroed too, a second click charges 0 and runs no action.
    callBack = nullptr;
    goldPrice = Big{0, 0};
    price = 0;
    if (action) action();
    SendCommand(Notifier(Command::ClosePanel, transform));
    Analytics::Track("ConfirmReduceTime", {{"CurrencyID", static_cast<int>(currency)}});
}
