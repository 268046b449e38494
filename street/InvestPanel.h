#pragma once

#include <memory>
#include <vector>

#include "core/BigNum.h"
#include "core/ConfigRecords.h"
#include "core/Events.h"
#include "street/Investments.h"

namespace engine {
class Node;
class Text;
class Image;
}  // namespace engine

class Model;

// Opens the investments screen (the main screen's invest button).
void ShowInvestPanel();

// One slot of the list ("Prefabs/investItem").
class InvestItem {
public:
    explicit InvestItem(engine::Node* go);
    void UpdateShow(const Invest& record, int index);
    void UpdateBtnState(const Big& gold);

    engine::Node* go;
    engine::Image* icon = nullptr;
    engine::Text* des = nullptr;
    engine::Text* price = nullptr;
    engine::Node* gray = nullptr;
    int index = -1;  // into Investments::Table()
    Invest invest;
};

// The investments screen: ten on show in table order, each bought with gold; after the first
// party a one-key button buys the leading ones the gold pays for.
class InvestPanel {
public:
    InvestPanel(engine::Node* transform, const Model& model);  // the "Prefabs/investPanel" clone
    ~InvestPanel();
    InvestPanel(const InvestPanel&) = delete;
    InvestPanel& operator=(const InvestPanel&) = delete;

    void Start();
    void OpenPanel();
    void ClosePanel();
    void UpdateShow();
    void CheckBtnShow();
    void UpdateStateHandler(const Big& gold);
    void PartySuccessHandler();
    void OnItemClick(InvestItem& item);
    void OnOneKeyClick();

    engine::Node* transform;
    Investments investments;
    std::vector<std::unique_ptr<InvestItem>> investItemArr;
    engine::Node* btn = nullptr;
    engine::Node* gray = nullptr;
    engine::Node* frame = nullptr;

private:
    Subscriptions subscriptions_;
};
