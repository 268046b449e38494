/*
 * Pays amounts into the wallet and can offer the same amounts once more for a video.
 * ShowDoubleReward passes them to the panel held by View, whose OpenPanel draws the rows and
 * stores the offer. OnVideo notes the offer's serial, and when the video finishes AdReward takes
 * the offer, sends each amount through PayReward and closes. offer_ alone decides what can still
 * be paid, while the node's active flag only tells whether the window is showing.
 */
#include "activities/RewardPanel.h"

#include <fmt/format.h>

#include "core/Command.h"
#include "core/Tool.h"
#include "core/Tr.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsController.h"
#include "screens/CurrencyAnim.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {

RewardWarn::Currency WarnCurrency(rewards::Currency c) {
    // The cast works because both enums number the currencies alike. A currency added to one needs
    // the same number in the other, or the notice shows the wrong one.
    return static_cast<RewardWarn::Currency>(static_cast<int>(c));
}

CurrencyAnim* Anim(rewards::Currency c) {
    if (View::instance == nullptr) return nullptr;
    switch (c) {
        case rewards::Currency::money:
            return View::instance->moneyAnim;
        case rewards::Currency::brick:
            return View::instance->brickAnim;
        case rewards::Currency::gold:
            // Gold leaves the switch and shares the final return with any value that has no case
            // of its own.
            break;
    }
    return View::instance->goldAnim;
}

}  // namespace

const char* RewardIcon(rewards::Currency currency) {
    return RewardWarn::CurrencyName(WarnCurrency(currency));
}

std::string RewardCountText(const rewards::Amount& amount) {
    if (amount.currency == rewards::Currency::gold) return "x" + BigNum::Show(amount.gold);
    return fmt::format("x{}", amount.count);
}

void PayReward(const rewards::Amount& amount, engine::Vec2 from) {
    // Checked before everything else, so no coins, sound or notice appear for an amount that was
    // not paid.
    if (amount.Empty() || Wallet::instance == nullptr) return;
    std::string shown;
    switch (amount.currency) {
        case rewards::Currency::gold:
            Wallet::instance->AddGold(amount.gold);
            shown = BigNum::Show(amount.gold);
            break;
        case rewards::Currency::money:
            Wallet::instance->AddMoney(amount.count);
            shown = std::to_string(amount.count);
            break;
        case rewards::Currency::brick:
            Wallet::instance->AddBrick(amount.count);
            shown = std::to_string(amount.count);
            break;
    }
    // The wallet has been credited by now. Animation, sound and notice are each optional, and a
    // missing one does not affect the payment or the others.
    if (CurrencyAnim* anim = Anim(amount.currency)) anim->PlayCurrencyAnim(from);
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::gold);
    if (View::instance != nullptr) View::instance->ShowRewardWarn(WarnCurrency(amount.currency), shown, Tr("恭喜获得"));
}

void ShowDoubleReward(const rewards::Amount& first, const std::optional<rewards::Amount>& second) {
    // Without a view or a panel the second claim is simply not offered; the first payment was made
    // by the caller and stands.
    if (View::instance != nullptr && View::instance->rewardPanel != nullptr)
        View::instance->rewardPanel->OpenPanel(first, second);
}

RewardPanel::RewardPanel(engine::Node* transform) : transform(transform) {
    for (int k = 0; k < 2; ++k) {
        const std::string row = "card/row_" + std::to_string(k);
        rows_[k] = RequireNode(transform, row);
        icons_[k] = RequireComponent<engine::Image>(transform, row + "/icon");
        counts_[k] = RequireComponent<engine::Text>(transform, row + "/count");
    }
    videoBtn_ = RequireComponent<engine::Button>(transform, "card/videoBtn");
    closeBtn_ = RequireComponent<engine::Button>(transform, "card/closeBtn");
    RequireComponent<engine::Text>(transform, "card/ribbon/title")->SetText(Tr("恭喜您获得了"));
    RequireComponent<engine::Text>(transform, "card/videoBtn/adText")->SetText(Tr("双倍领取"));
    RequireComponent<engine::Text>(transform, "card/tip")->SetText(Tr("看一段视频，再领一份"));
    videoBtn_->AddListener([this] { OnVideo(); });
    closeBtn_->AddListener([this] { ClosePanel(); });
    if (engine::Node* rays = transform->Find("card/rays"))
        engine::Tweens::Rotate(rays, -360.0f, 12.0f).SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1);
    // IsOpen reads this flag, so the panel has to start inactive for the first OpenPanel to send
    // its command.
    transform->SetActive(false);
}

RewardPanel::~RewardPanel() = default;

void RewardPanel::OpenPanel(const rewards::Amount& first, const std::optional<rewards::Amount>& second) {
    Offer offer{first, second};
    // An empty second amount is dropped before the rows are counted, so the first one stands alone
    // in the middle instead of beside a blank row.
    if (second && second->Empty()) offer.second.reset();
    const int shown = offer.second ? 2 : 1;
    ShowRow(0, offer.first, shown);
    ShowRow(1, offer.second, shown);
    // Must come after the rows are drawn, since the move empties the local offer. Set also raises
    // the serial, which cuts off a video started for an earlier offer.
    offer_.Set(std::move(offer));
    if (!IsOpen()) SendCommand(Notifier(Command::OpenPanel, transform));
}

void RewardPanel::ShowRow(int index, const std::optional<rewards::Amount>& amount, int shown) {
    // Row 1 is hidden here when there is no second amount. The position below is written on every
    // showing because row 0 moves between 0 and -190 from one offer to the next.
    rows_[index]->SetActive(amount.has_value());
    if (!amount) return;
    icons_[index]->SetSprite(RewardIcon(amount->currency));
    counts_[index]->SetText(RewardCountText(*amount));
    // One row stands in the middle; two stand side by side.
    rows_[index]->rect.anchoredPosition.x = shown == 1 ? 0.0f : (index == 0 ? -190.0f : 190.0f);
}

void RewardPanel::OnVideo() {
    if (!offer_.Open()) return;
    // The video pays the offer it was started for, and only while that offer is still open.
    const int serial = offer_.Serial();
    video_.Play(AdsController::AdPos::DoubleReward, [this, serial] {
        if (serial != offer_.Serial()) return false;
        return AdReward();
    });
}

bool RewardPanel::AdReward() {
    // Take empties offer_ before the first payment, so a second call pays nothing. It also stops a
    // video that finishes after ClosePanel: Clear leaves the serial unchanged, so the test in
    // OnVideo lets that video through to here.
    std::optional<Offer> offer = offer_.Take();
    if (!offer) return false;
    // Both amounts send their coins from the card's position, or from a default point if the card
    // is not found.
    const engine::Vec2 from = transform->Find("card") ? transform->Find("card")->GetPosition() : engine::Vec2{};
    PayReward(offer->first, from);
    if (offer->second) PayReward(offer->second.value(), from);
    ClosePanel();
    return true;
}

void RewardPanel::ClosePanel() {
    // After AdReward there is nothing left to clear; this matters when the player closes the
    // window without a video.
    offer_.Clear();  // whatever was still on offer is gone
    if (IsOpen()) SendCommand(Notifier(Command::ClosePanel, transform));
}

bool RewardPanel::IsOpen() const {
    return transform->ActiveSelf();
}
