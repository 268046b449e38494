#include "progression/BillboardMsgPanel.h"

#include <fmt/format.h>

#include "core/Command.h"
#include "core/Tr.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/RichList.h"
#include "screens/CurrencyAnim.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"

BillboardMsgPanel::BillboardMsgPanel(engine::Node* root) : transform(root) {
    rankText = RequireComponent<engine::Text>(transform, "card/rankText");
    moneyLine = RequireNode(transform, "card/money");
    brickLine = RequireNode(transform, "card/brick");
    RequireComponent<engine::Button>(transform, "card/confirmBtn")->AddListener([this] { OnConfirmClick(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { OnCloseClick(); });
    transform->SetActive(false);
}

void BillboardMsgPanel::OpenPanel(int rank, const Billboard& rival) {
    awardMoney = std::max(0, rival.awardMoney);
    awardBrick = std::max(0, rival.awardBrick);
    rankText->SetText(fmt::format("{0}\n{1}", Tr("在富豪排行榜上位列"),
                                  fmt::format(fmt::runtime(Tr("第<size=60><color=red> {0} </color></size>位")), rank)));
    moneyLine->SetActive(awardMoney > 0);
    brickLine->SetActive(awardBrick > 0);
    RequireComponent<engine::Text>(moneyLine, "Text")->SetText(fmt::format("x{0}", awardMoney));
    RequireComponent<engine::Text>(brickLine, "Text")->SetText(fmt::format("x{0}", awardBrick));
    if (transform->ActiveSelf()) return;  // already up (or waiting): one congratulation at a time
    if (View::instance != nullptr) View::instance->ShieldFullPanel(transform);
}

void BillboardMsgPanel::OnCloseClick() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    RichList::ClearAward();
    SendCommand(Notifier(Command::ClosePanel, transform));
}

void BillboardMsgPanel::OnConfirmClick() {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::gold);
    SendCommand(Notifier(Command::ClosePanel, transform));
    // Paid and cleared in the same frame, so they are saved together.
    RichList::ClearAward();
    View* view = View::instance;
    const engine::Vec2 from = RequireNode(transform, "card/confirmBtn")->GetPosition();
    if (awardMoney > 0 && Wallet::instance != nullptr) {
        Wallet::instance->AddMoney(awardMoney);
        if (view != nullptr && view->moneyAnim != nullptr) view->moneyAnim->PlayCurrencyAnim(from);
        if (view != nullptr) view->ShowRewardWarn(RewardWarn::Currency::money, fmt::format("+{0}", awardMoney), Tr("恭喜获得"));
    }
    if (awardBrick > 0 && Wallet::instance != nullptr) {
        Wallet::instance->AddBrick(awardBrick);
        if (view != nullptr && view->brickAnim != nullptr) view->brickAnim->PlayCurrencyAnim(from);
        if (view != nullptr)
            view->ShowRewardWarn(RewardWarn::Currency::brick, fmt::format("+{0}", awardBrick), Tr("恭喜获得"), 0.2f);
    }
    awardMoney = 0;
    awardBrick = 0;
}
