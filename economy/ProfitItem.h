#pragma once

#include <memory>
#include <string>

#include "core/BigNum.h"
#include "core/ConfigRecords.h"
#include "core/Events.h"
#include "engine/scene/Types.h"

namespace engine {
class Node;
class Text;
class Image;
class Button;
}  // namespace engine

class Companies;
class GamePanel;
class ProfitItemLock;
enum class UpLvType;

// One company row of the main screen: buys levels with gold and runs production cycles that pay
// gold into the wallet. Its level and income factors are the company's state (economy/Companies,
// by company id); the running cycle lives only in the row.
class ProfitItem {
public:
    // row: the "Prefabs/profitItem" clone; gamePanel: the main screen that holds the gold.
    ProfitItem(engine::Node* row, const ItemLv& itemLv, GamePanel* gamePanel);
    ~ProfitItem();
    ProfitItem(const ProfitItem&) = delete;
    ProfitItem& operator=(const ProfitItem&) = delete;

    engine::Node* transform;
    GamePanel* gamePanel;
    ItemLv itemLv;

    // --- saved values -------------------------------------------------------------------------
    int CurLv() const;
    // Stores the level, broadcasts UpLv (id, level) and refreshes the row.
    void SetCurLv(int value);
    // Price of the most recently bought level (after investment discounts); [0, 0] before the
    // first purchase.
    Big LevelCost() const;
    void SetLevelCost(const Big& value);
    Big InvestDiscount() const;
    void SetInvestDiscount(const Big& value);

    // --- income factors -------------------------------------------------------------------------
    Big ExtraProduct() const;
    void SetExtraProduct(const Big& value);  // stores, refreshes the output text
    Big InvestProduct() const;
    void SetInvestProduct(const Big& value);  // stores, refreshes the output text
    const Big& TempProduct() const;
    void SetTempProduct(const Big& value);  // memory only; the row picks the output bar's fill
    float ExtraProduceAccel() const;
    void SetExtraProduceAccel(float value);  // stores only

    Big CurProduct() const;
    float CurProductTime() const;
    Big IncomePerSec() const;

    // --- operations -------------------------------------------------------------------------------
    // Price of the next n levels; becomes curUpLvPrice and refreshes the grey cover.
    Big UpLvPrice(int n);
    void UpdatePriceShow();
    void OnSale(float discount);
    void UpdateTargetLv();
    // Cuts the running cycle short by one parm-th of its length.
    void Accel(float parm);
    void Update(float dt);
    void Destroy();

    // The upgrade button (also the locked overlay's buy action).
    void OnUpLvBtnClick();
    void OnUpLvClick();

    void ChangeLerpLvHandler(UpLvType type);
    void UpdateGoldHandler(const Big& gold);
    // A factor of a company changed: this row's output and bar follow.
    void CompanyChangedHandler(int id);

    void GoldChangedHandler(const Big& gold);

    // Grey cover of the upgrade button (gold below the price), or of the buy button while the
    // company is not bought. Refreshed on every change of the gold (GoldChanged), so it follows
    // the balance within the frame it changes.
    bool IsGrey() const;
    void RefreshGrey();

    // --- state ------------------------------------------------------------------------------------
    bool isOpen = false;
    int lerpLv = 1;
    int targetLv = 0;
    int lastTargetLv = 0;
    Big curUpLvPrice{0, 0};
    float timer = 0.0f;
    float noteTotalTime = 0.0f;
    int hour = 0, min = 0, sec = 0;
    bool fullShown = false;  // the "full" overlay is shown once per run

    // Widgets.
    engine::Node* backdrop = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* lvText = nullptr;
    engine::Image* lvBar = nullptr;
    engine::Text* timeText = nullptr;
    engine::Text* outputText = nullptr;
    engine::Image* outputFills[3] = {nullptr, nullptr, nullptr};  // normal, boosted, strongly boosted
    engine::Node* full = nullptr;
    engine::Node* stripe1 = nullptr;
    engine::Node* stripe2 = nullptr;
    engine::Button* upLvBtn = nullptr;
    engine::Text* priceText = nullptr;
    engine::Text* stepText = nullptr;
    engine::Node* grey = nullptr;
    ProfitItemLock* lockItem = nullptr;

private:
    Companies& Company() const;
    void RefreshRow();
    void UpdateLerpLv();
    void SetGrey(bool value);
    void SetOutputBar(float value);
    void ShowOutput();
    void ShowLevel();
    void StartFullStripes();

    std::unique_ptr<ProfitItemLock> lockItem_;
    engine::Color priceColor_;  // the template's colours, shown while the price is affordable
    engine::Color stepColor_;
    int fillIndex_ = 0;
    float shownAccel_ = 0.0f;  // the speed factor the running cycle was started with
    Subscriptions subscriptions_;
};
