#pragma once

#include <string>

#include "core/BigNum.h"
#include "core/ConfigRecords.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class BillboardPanel;

// One row of the rich list: a rival (with its fold-out details and buy button) or the player.
class RankItem {
public:
    // billboard: the rival, or nullptr for the player's row.
    RankItem(engine::Node* row, const Billboard* billboard, BillboardPanel* panel);

    engine::Node* transform = nullptr;
    engine::Node* drop = nullptr;  // the details, folded away until the arrow opens them
    Big price{0, 0};
    engine::Image* medal = nullptr;
    engine::Image* bg = nullptr;
    engine::Image* logo = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* goldText = nullptr;
    engine::Text* rank = nullptr;
    engine::Button* dropBtn = nullptr;
    engine::Node* arrow = nullptr;
    const Billboard* billboard = nullptr;
    engine::Button* buyBtn = nullptr;
    engine::Node* seal = nullptr;
    engine::Node* gray = nullptr;
    engine::Node* red = nullptr;  // purchasable
    int curRank = 0;

    bool IsPlayer() const { return billboard == nullptr; }
    // Places the row at `position` (0 = top): rank text, medal, colour, worth.
    void UpdateShow(int position, const Big& worth);
    // Shows whether the rival can be bought now; returns it.
    bool CheckRed(bool purchasable);
    void MarkBought();
    // The height the row takes in the list, details included while they unfold.
    float Height() const;
    bool Unfolded() const;
    void OnDropClick(bool playSound);
    void Fold();

    static constexpr float rowHeight = 150.0f;
    static constexpr float dropHeight = 440.0f;

private:
    BillboardPanel* panel = nullptr;
    float dropScale_ = 0.0f;  // 0 folded .. 1 unfolded
};
