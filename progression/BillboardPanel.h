#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Command.h"
#include "core/Events.h"
#include "engine/time/RoutineHandle.h"
#include "progression/RichList.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class RankItem;
class BillboardMsgPanel;
class BuySuccessPanel;

// The rich list: the player among the rivals by net worth. Every 60 s, while it is not on
// screen, the list is refreshed (RichList): the player only climbs, a new best place pops up the
// congratulation with the passed rival's reward, and rivals the player has passed can be bought.
class BillboardPanel {
public:
    explicit BillboardPanel(engine::Node* transform);  // the "Prefabs/billboardPanel" clone
    ~BillboardPanel();
    BillboardPanel(const BillboardPanel&) = delete;
    BillboardPanel& operator=(const BillboardPanel&) = delete;

    void Start();
    void Destroy();

    // The main screen's rich-list dot, shown when a rival becomes purchasable (set by the shell).
    engine::Node* mainDot = nullptr;
    BillboardMsgPanel* msgPanel = nullptr;  // the congratulation (set by the shell)

    engine::Node* transform = nullptr;
    engine::Node* content = nullptr;
    engine::Text* rankText = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* goldText = nullptr;
    engine::Image* head = nullptr;
    std::vector<RankItem*> rankItemArr;  // in the order of the ranking
    // The signing scene of a buy-out (street's ContractPanel), played under the list and closed
    // with the acquisition report; set by the shell.
    std::function<void(engine::Node* parent)> playContract;
    std::function<void()> closeContract;
    std::unique_ptr<BuySuccessPanel> successPanel;
    float shrinkLow = 0.55f, shrinkHigh = 0.9f;

    void OpenPanel();
    // Closes the list; unfolded details fold back.
    void ClosePanel();
    // Refreshes the ranking unless the list is on screen.
    void Ranking();
    void LoopRanking();
    // Places the rows one under the other, unfolded details included.
    void Layout();
    void MoveView(const RankItem& row);
    void OnBuyClick(RankItem& row);
    void BuySuccess(const std::string& companyName, const std::string& build);
    // The acquisition report was closed: the contract goes with it.
    void CloseSuccess();
    void UpdatePlayerInfo();

    void UpdatePlayerNameHandler(const std::string& name);
    void UpdatePlayerHeadHandler(const std::string& head);

    const RichList& List() const { return list_; }

private:
    void CheckRedAll(bool mayShowMainDot = true);
    void ShowPendingAward();
    RankItem* RowOf(int id) const;

    RichList list_;
    std::vector<std::unique_ptr<RankItem>> rows_;
    engine::RoutineHandle loop_;
    engine::RoutineHandle buyRoutine_;
    Subscriptions subscriptions_;
};

// Opens the rich list (the main screen's rich-list button).
void ShowBillboardPanel();
