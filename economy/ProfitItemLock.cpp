#include "economy/ProfitItemLock.h"

#include <stdexcept>

#include "economy/EconomyEvents.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

template <class T>
T* Need(engine::Node* root, const std::string& path) {
    engine::Node* n = root->Find(path);
    T* c = n != nullptr ? n->GetComponent<T>() : nullptr;
    if (c == nullptr) throw std::logic_error("profitItemLock template lacks " + path);
    return c;
}

}  // namespace

ProfitItemLock::ProfitItemLock(engine::Node* node, GamePanel* gamePanel, const std::string& name,
                               const std::string& priceTextValue, const Big& priceValue,
                               const std::string& headSprite, std::function<void()> action)
    : transform(node), gamePanel(gamePanel), price(priceValue), buyAction(std::move(action)) {
    nameText = Need<engine::Text>(transform, "nameText");
    priceText = Need<engine::Text>(transform, "btn/priceText");
    head = Need<engine::Image>(transform, "head");
    btn = Need<engine::Button>(transform, "btn");
    grey = transform->Find("btn/grey");
    if (grey == nullptr) throw std::logic_error("profitItemLock template lacks btn/grey");

    nameText->SetText(name);
    priceText->SetText(priceTextValue);
    head->SetSprite(headSprite);
    head->SetNativeSize();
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
    grey->SetActive(BigNum::CompareTo(gold, price) < 0);
}

void ProfitItemLock::OnBuyClick() {
    if (bought_ || IsGrey()) return;
    if (BigNum::CompareTo(Wallet::instance->Gold(), price) < 0) return;
    bought_ = true;
    buyAction();
    Destroy();
    transform->Destroy();
    Emit<Events::UnlockCompany>();
}

void ProfitItemLock::Destroy() {
    subscriptions_.Clear();
}
