/*
 * Shows the award for a passed rival and settles it. OpenPanel stores the two amounts and shows a
 * line for each that is above zero; the confirm button then pays them out, while the close button
 * gives them up. Both buttons clear the saved claim through RichList, so the award is not offered
 * again.
 */
#include "progression/BillboardMsgPanel.h"

#include <fmt/format.h>

#include "core/Command.h"
#include "core/Tr.h"
#include "activities/Rewards.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/RichList.h"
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
    // Negative amounts count as 0: an award of -5 hides its line and pays nothing.
    awardMoney = std::max(0, rival.awardMoney);
    awardBrick = std::max(0, rival.awardBrick);
    rankText->SetText(fmt::format("{0}\n{1}", Tr("在富豪排行榜上位列"),
                                  fmt::format(fmt::runtime(Tr("第<size=60><color=red> {0} </color></size>位")), rank)));
    moneyLine->SetActive(awardMoney > 0);
    brickLine->SetActive(awardBrick > 0);
    RequireComponent<engine::Text>(moneyLine, "Text")->SetText(fmt::format("x{0}", awardMoney));
    RequireComponent<engine::Text>(brickLine, "Text")->SetText(fmt::format("x{0}", awardBrick));
    // The text and amounts above are already replaced at this point, so a panel still up shows and
    // pays the newest award.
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
    // Paid and cleared in the same frame, so they are saved together; then the reward window
    // offers the same again for a video.
    RichList::ClearAward();
    const engine::Vec2 from = RequireNode(transform, "card/confirmBtn")->GetPosition();
    const rewards::Amount money = rewards::Amount::Money(awardMoney);
    const rewards::Amount bricks = rewards::Amount::Bricks(awardBrick);
    PayReward(money, from);
    PayReward(bricks, from);
    // With both amounts the window offers the pair, with one just that one, and with none it does
    // not open.
    if (!money.Empty() && !bricks.Empty()) {
        ShowDoubleReward(money, bricks);
    } else if (!money.Empty() || !bricks.Empty()) {
        ShowDoubleReward(money.Empty() ? bricks : money);
    }
    // Leaves no amount to pay should the button be clicked again before the panel is gone.
    awardMoney = 0;
    awardBrick = 0;
}
