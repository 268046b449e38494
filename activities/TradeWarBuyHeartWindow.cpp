/*
 * Lets the player pick how many hearts to buy and passes that number to the onBuy_ callback, which
 * does the actual buying. OpenWindow sets the limit and unit price, plus and minus move
 * buyHeartCount, and RushWindow redraws everything derived from it.
 */
#include "activities/TradeWarBuyHeartWindow.h"

#include <fmt/format.h>

#include "core/Tr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/Music.h"
#include "screens/Require.h"

TradeWarBuyHeartWindow::TradeWarBuyHeartWindow(engine::Node* transform, std::function<bool(int)> onBuy)
    : transform(transform), onBuy_(std::move(onBuy)) {
    countText_ = RequireComponent<engine::Text>(transform, "card/countText");
    moneyText_ = RequireComponent<engine::Text>(transform, "card/priceRow/moneyText");
    slider_ = RequireComponent<engine::Slider>(transform, "card/countSlider");
    RequireComponent<engine::Text>(transform, "card/ribbon/title")->SetText(Tr("购买体力"));
    RequireComponent<engine::Text>(transform, "card/buyBtn/text")->SetText(Tr("购买"));
    RequireComponent<engine::Button>(transform, "card/plusBtn")->AddListener([this] { OnPlus(); });
    RequireComponent<engine::Button>(transform, "card/minusBtn")->AddListener([this] { OnMinus(); });
    RequireComponent<engine::Button>(transform, "card/buyBtn")->AddListener([this] { OnBuy(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { CloseWindow(); });
    transform->SetActive(false);
}

void TradeWarBuyHeartWindow::OpenWindow(int canBuy, int cost) {
    // The choice restarts at 0 on each opening, and limit and price must be set before RushWindow
    // computes from them.
    money = 0;
    buyHeartCount = 0;
    canBuyHeartCount = canBuy;
    lifeCost = cost;
    RushWindow();
    transform->SetActive(true);
    transform->SetAsLastSibling();
}

void TradeWarBuyHeartWindow::RushWindow() {
    money = buyHeartCount * lifeCost;
    countText_->SetText(fmt::format("x{}", buyHeartCount));
    moneyText_->SetText(std::to_string(money));
    // With 3 chosen of 5 at a cost of 20, money is 60 and the slider stands at 0.6. A limit of 0
    // would divide by zero, so the slider is put at 0 instead.
    slider_->SetValue(canBuyHeartCount > 0 ? float(buyHeartCount) / float(canBuyHeartCount) : 0.0f);
}

void TradeWarBuyHeartWindow::CloseWindow() {
    transform->SetActive(false);
}

void TradeWarBuyHeartWindow::OnPlus() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // Together with the test in OnMinus this keeps the count between 0 and the limit. A press at
    // either end still clicks and redraws but changes nothing.
    if (buyHeartCount < canBuyHeartCount) ++buyHeartCount;
    RushWindow();
}

void TradeWarBuyHeartWindow::OnMinus() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    if (buyHeartCount > 0) --buyHeartCount;
    RushWindow();
}

void TradeWarBuyHeartWindow::OnBuy() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // When the callback answers false the window stays open with the chosen count intact. The
    // count can be 0, its value right after opening.
    if (onBuy_(buyHeartCount)) CloseWindow();
}
