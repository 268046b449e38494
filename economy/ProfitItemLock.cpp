/*
 * Covers a company that is not bought yet and sells it once. The price is fixed at construction;
 * gold updates only switch the grey cover and the price colour. A tap checks the wallet again,
 * runs the row's buy action, which takes the gold and opens the company, and then removes the
 * overlay. The row owns this object, which outlives its overlay node after a purchase.
 */
#include "economy/ProfitItemLock.h"

#include <stdexcept>

#include "economy/EconomyEvents.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Require.h"

namespace {

// The unlock price stays readable under the grey cover.
const engine::Color kDimmedPrice = engine::Color::Parse("#34476E");

}  // namespace

ProfitItemLock::ProfitItemLock(engine::Node* node, GamePanel* gamePanel, const std::string& name,
                               const std::string& priceTextValue, const Big& priceValue,
                               const std::string& headSprite, std::function<void()> action)
    : transform(node), gamePanel(gamePanel), price(priceValue), buyAction(std::move(action)) {
    nameText = RequireComponent<engine::Text>(transform, "nameText");
    priceText = RequireComponent<engine::Text>(transform, "btn/priceText");
    head = RequireComponent<engine::Image>(transform, "head");
    btn = RequireComponent<engine::Button>(transform, "btn");
    grey = RequireNode(transform, "btn/grey");

    // Kept before the first UpdateGoldHandler call, which may replace it with the dimmed colour.
    priceColor_ = priceText->color;
    nameText->SetText(name);
    priceText->SetText(priceTextValue);
    head->SetSprite(headSprite);
    head->SetNativeSize();
    // Sets the cover at once, without waiting for the first gold event.
    UpdateGoldHandler(Wallet::instance->Gold());
    btn->AddListener([this] { OnBuyClick(); });
    subscriptions_.Listen<Events::UpdateGold>(this, &ProfitItemLock::UpdateGoldHandler);
}

ProfitItemLock::~ProfitItemLock() {
    Destroy();
}

bool ProfitItemLock::IsGrey() const {
    return grey->ActiveSelf();
}

void ProfitItemLock::UpdateGoldHandler(const Big& gold) {
    // Gold equal to the price is enough.
    const bool short_ = BigNum::CompareTo(gold, price) < 0;
    grey->SetActive(short_);
    priceText->color = short_ ? kDimmedPrice : priceColor_;
}

void ProfitItemLock::OnBuyClick() {
    // Judged on the gold at the moment of the tap, not on the cover.
    if (bought_) return;
    UpdateGoldHandler(Wallet::instance->Gold());
    if (BigNum::CompareTo(Wallet::instance->Gold(), price) < 0) return;
    // Set before the action, because spending the gold makes the row refresh its covers, and a
    // repeated tap must not buy twice.
    bought_ = true;
    buyAction();
    // Listening ends before the node goes, since the gold handler writes to widgets under it.
    Destroy();
    transform->Destroy();
    // Sent last, when the company is open and the level bought.
    Emit<Events::UnlockCompany>();
}

void ProfitItemLock::Destroy() {
    // Reached from a purchase, from the row's Destroy and from the destructor, so it has to bear
    // repeated calls.
    subscriptions_.Clear();
}
