#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "core/Events.h"
#include "economy/Companies.h"
#include "engine/time/RoutineHandle.h"

namespace engine {
class Node;
class Text;
class Image;
class Button;
class ScrollView;
}  // namespace engine

class ProfitItem;
class MoneyPanel;

// The main screen: the company list, the gold and money counters, the player's card and the
// buttons that lead to every other screen (connected by the shell, app/Screens.cpp). Gold and
// money are the wallet's (economy/Wallet): Gold / SetGold and Money / SetMoney read and write
// through it, and the counters follow its changes. Its frame runs the wallet's UpdateGold
// throttle, held while the company list scrolls.
class GamePanel {
public:
    explicit GamePanel(engine::Node* transform);  // the "Prefabs/gamePanel" clone
    ~GamePanel();
    GamePanel(const GamePanel&) = delete;
    GamePanel& operator=(const GamePanel&) = delete;

    void Start();
    void Update(float dt);
    void Destroy();

    engine::Node* transform;

    // --- currencies, the wallet's ---------------------------------------------------------------
    const Big& Gold() const;
    void SetGold(const Big& value);
    int Money() const;
    void SetMoney(int value);
    // Gold all companies earn in that many seconds at their present rates.
    Big Income(int second) const;

    void UpdateGoldShow(const Big& value);
    // The total income per second under the gold counter ("+1.2K/s"): at start, on every level
    // bought, after factor changes and once a second.
    void ShowIncome();
    void UpdateMoneyShow(int value);

    // Daily-cash check with the level of company 0.
    void ShowMoneyBtn(int lv);

    // Animation speed factors; the largest stands first.
    void AnimSpeedAdd(float speed);
    void AnimSpeedRemove(float speed);
    void SortSpeed();

    // The upgrade-mode button's action: One -> Ten -> Next -> Max -> One.
    void OnUpLvTypeClick();
    // "升级\nx10", "升级\n下一目标" and the like.
    static std::string UpLvTypeLabel(UpLvType type);
    // The daily-cash button: opens the cash panel.
    void OnGetMoneyBtnClick();

    // --- event listeners ----------------------------------------------------------------------
    void UpdatePlayerNameHandler(const std::string& name);
    void UpdatePlayerHeadHandler(const std::string& head);
    void PartySuccessHandler();
    void UnlockCompanyHandler();
    void UpLvHandler(int id, int lv);
    void CompanyChangedHandler(int id);
    void UpdatePlayerRankHandler();
    void UpdatePlayerTitleHandler(const std::string& title);

    // --- state ----------------------------------------------------------------------------------
    std::vector<ProfitItem*> profitList;  // index = company id
    UpLvType upLvType = UpLvType::One;
    int frame = 0;
    float lastPosy = 0.0f;
    engine::Node* content = nullptr;  // the company list's content
    engine::ScrollView* scrollView = nullptr;
    std::vector<float> AnimSpeed{1.0f};
    engine::Button* getMoneyBtn = nullptr;
    MoneyPanel* moneyPanel = nullptr;  // the daily-cash screen, once it exists in the game
    engine::Node* moneyPanelNode = nullptr;

    // Texts.
    engine::Text* nameText = nullptr;
    engine::Text* moneyText = nullptr;
    engine::Text* goldText = nullptr;
    engine::Text* incomeText = nullptr;  // income per second, under the gold
    engine::Text* upLvTypeText = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* rankText = nullptr;
    engine::Text* accelTimeText = nullptr;  // double-speed time left on the accelerate button
    engine::Image* headImage = nullptr;     // the avatar, "top/headBtn/headIcon"
    engine::Image* accelImg = nullptr;      // picture of the accelerate button

    // Notice dots, shown by their screens and hidden here when their button is tapped.
    engine::Node* taskRed = nullptr;
    engine::Node* investRed = nullptr;
    engine::Node* finalAnimRed = nullptr;
    engine::Node* partyRed = nullptr;
    engine::Node* extraRed = nullptr;
    engine::Node* achievementRed = nullptr;
    engine::Node* signRed = nullptr;
    engine::Node* accelRed = nullptr;
    engine::Node* earningRed = nullptr;
    engine::Node* billboardRed = nullptr;
    engine::Node* tradeWarRed = nullptr;

    // Buttons (also read by the tutorial and the function notices).
    engine::Button* headBtn = nullptr;
    engine::Button* titleBtn = nullptr;
    engine::Button* billboardBtn = nullptr;
    engine::Button* inviteBtn = nullptr;
    engine::Button* taskBtn = nullptr;
    engine::Button* investBtn = nullptr;
    engine::Button* targetBtn = nullptr;
    engine::Button* earningBtn = nullptr;
    engine::Button* upLvTypeBtn = nullptr;
    engine::Button* finalAnimBtn = nullptr;
    engine::Button* expressBtn = nullptr;
    engine::Button* partyBtn = nullptr;
    engine::Button* achievementBtn = nullptr;
    engine::Button* signBtn = nullptr;
    engine::Button* accelBtn = nullptr;
    engine::Button* tradeWarBtn = nullptr;
    engine::Button* extraBtn = nullptr;
    engine::Button* testBtn = nullptr;  // only when the template has one

private:
    std::vector<std::unique_ptr<ProfitItem>> profitItems_;
    std::unique_ptr<MoneyPanel> moneyPanel_;
    engine::RoutineHandle unlockRoutine_;
    Subscriptions subscriptions_;
    float incomeRefresh_ = 1.0f;
    bool incomeDirty_ = false;
};
