/*
 * Drives one rich-list row: a rival with fold-out details and a buy button, or the player when no
 * rival is given. UpdateShow places the row and CheckRed marks whether the rival can be bought.
 * The row calls its panel back for buy clicks and whenever its height changes by a click. Height
 * follows the running unfold animation, so the panel can lay out the list again at each step.
 */
#include "progression/RankItem.h"

#include <algorithm>

#include "core/Model.h"
#include "core/Tr.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "progression/BillboardPanel.h"
#include "progression/RichList.h"
#include "screens/Music.h"
#include "screens/Require.h"

namespace {
// Row colours: medal rows gold, the others sand.
const engine::Color kMedalColor{253 / 255.0f, 222 / 255.0f, 131 / 255.0f, 1.0f};
const engine::Color kRowColor{209 / 255.0f, 194 / 255.0f, 165 / 255.0f, 1.0f};
const engine::Color kPlayerColor{1.0f, 244 / 255.0f, 220 / 255.0f, 1.0f};
}  // namespace

// The listeners capture this, so the object must keep its address while its buttons are in use.
RankItem::RankItem(engine::Node* row, const Billboard* rival, BillboardPanel* owner)
    : transform(row), billboard(rival), panel(owner) {
    drop = RequireNode(row, "drop");
    medal = RequireComponent<engine::Image>(row, "medal");
    bg = RequireComponent<engine::Image>(row, "bg");
    logo = RequireComponent<engine::Image>(row, "logo/logo");
    nameText = RequireComponent<engine::Text>(row, "name");
    goldText = RequireComponent<engine::Text>(row, "goldText");
    rank = RequireComponent<engine::Text>(row, "rank");
    dropBtn = RequireComponent<engine::Button>(row, "dropBtn");
    arrow = RequireNode(row, "dropBtn/arrow");
    buyBtn = RequireComponent<engine::Button>(row, "drop/buyBtn");
    seal = RequireNode(row, "seal");
    gray = RequireNode(row, "drop/buyBtn/gray");
    red = RequireNode(row, "red");
    drop->SetActive(false);
    // Only y is 0, so the details open downwards in height at full width.
    drop->rect.localScale = {1.0f, 0.0f};

    // The player's row stops here: there is no rival to read from, and hiding dropBtn leaves it
    // without a fold-out.
    if (IsPlayer()) {
        dropBtn->node->SetActive(false);
        bg->color = kPlayerColor;
        return;
    }
    price = rival->price;
    logo->SetSprite(rival->logo);
    const Model& model = *Model::instance;
    nameText->SetText(model.GetText(rival->name));
    RequireComponent<engine::Image>(row, "drop/banner")->SetSprite(rival->banner);
    RequireComponent<engine::Image>(row, "drop/build")->SetSprite(rival->build);
    RequireComponent<engine::Text>(row, "drop/desc")->SetText(model.GetText(rival->desc));
    RequireComponent<engine::Text>(row, "drop/price")->SetText(BigNum::Show(rival->price));
    dropBtn->AddListener([this] { OnDropClick(true); });
    buyBtn->AddListener([this] {
        // CheckRed shows gray when the rival cannot be bought, and a click is ignored then.
        if (gray->ActiveSelf()) return;
        panel->OnBuyClick(*this);
    });
    if (RichList::Bought(rival->id)) {
        MarkBought();
    } else {
        seal->SetActive(false);
    }
}

// Later CheckRed calls return early for a bought rival, so this state stays.
void RankItem::MarkBought() {
    seal->SetActive(true);
    buyBtn->node->SetActive(false);
    red->SetActive(false);
}

// Position counts from 0: position 2 shows rank 3 with "medal_2", and position 3 is the first
// without a medal. The player's row keeps its own colour even with a medal.
void RankItem::UpdateShow(int position, const Big& worth) {
    curRank = position + 1;
    rank->SetText(std::to_string(curRank));
    const bool medalShown = position < 3;
    medal->node->SetActive(medalShown);
    if (medalShown) medal->SetSprite("medal_" + std::to_string(position));
    if (!IsPlayer()) bg->color = medalShown ? kMedalColor : kRowColor;
    goldText->SetText(BigNum::Show(worth));
}

bool RankItem::CheckRed(bool purchasable) {
    if (IsPlayer() || RichList::Bought(billboard->id)) return false;
    red->SetActive(purchasable);
    buyBtn->node->Find("red")->SetActive(purchasable);
    gray->SetActive(!purchasable);
    return purchasable;
}

// Half unfolded, a row takes 150 + 440 * 0.5 = 370. The clamp keeps a scale outside 0..1 from
// distorting the list.
float RankItem::Height() const {
    return rowHeight + (drop->ActiveSelf() ? dropHeight * std::clamp(drop->rect.localScale.y, 0.0f, 1.0f) : 0.0f);
}

bool RankItem::Unfolded() const {
    return drop->ActiveSelf();
}

// Closes at once, with no sound or tracking. It does not call Layout, so the caller has to.
void RankItem::Fold() {
    engine::Tweens::Rewind(arrow);
    engine::Tweens::Kill(drop);
    arrow->rect.rotationZ = 0.0f;
    drop->rect.localScale = {1.0f, 0.0f};
    drop->SetActive(false);
}

void RankItem::OnDropClick(bool playSound) {
    if (IsPlayer()) return;
    if (playSound && Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // Stops what an earlier tap started, so two tweens never pull the same node in different
    // directions.
    engine::Tweens::Kill(arrow);
    engine::Tweens::Kill(drop);
    // Closing is immediate except for the arrow, so one Layout is enough.
    if (Unfolded()) {
        engine::Tweens::Rotate(arrow, 0.0f, 0.2f);
        drop->rect.localScale = {1.0f, 0.0f};
        drop->SetActive(false);
        panel->Layout();
        return;
    }
    engine::Tweens::Rotate(arrow, 180.0f, 0.2f);
    // Must be active before the tween runs, since Height counts the details only while drop is
    // active.
    drop->SetActive(true);
    drop->rect.localScale = {1.0f, 0.0f};
    engine::Tweens::Scale(drop, engine::Vec2{1.0f, 1.0f}, 0.15f)
        .OnUpdate([this] { panel->Layout(); })
        .OnComplete([this] {
            panel->Layout();
            panel->MoveView(*this);
        });
    Analytics::Track("OpenRankItem", {{"id", billboard->id}});
}
