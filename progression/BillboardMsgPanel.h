#pragma once

#include "core/ConfigRecords.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// The congratulation of a new best place on the rich list: the place and the passed rival's
// money and bricks, claimed with "领取". The claim is saved until it is taken or forfeited (the
// close button), so a restart in between shows it again and it pays once.
class BillboardMsgPanel {
public:
    explicit BillboardMsgPanel(engine::Node* transform);  // the "Prefabs/billboardMsgPanel" clone

    engine::Node* transform = nullptr;
    engine::Text* rankText = nullptr;
    engine::Node* moneyLine = nullptr;
    engine::Node* brickLine = nullptr;
    int awardMoney = 0;
    int awardBrick = 0;

    // Shown at once, or after the full-screen panel open now.
    void OpenPanel(int rank, const Billboard& rival);
    void OnConfirmClick();
    void OnCloseClick();
};
