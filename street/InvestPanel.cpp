/*
 * Shows the investments on offer in a fixed set of slots and lets the player buy one or use the
 * one-key button. The investments object picks the rows and does the buying; this panel redraws
 * from it afterwards. UpdateShow fills the slots first, then UpdateStateHandler compares their
 * prices with the gold and sets the gray covers, which the click handlers read as their lock. Gold
 * changes run that second step again, also to set the red dot on the main screen.
 */
#include "street/InvestPanel.h"

#include "activities/Party.h"
#include "core/Command.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "economy/EconomyEvents.h"
#include "economy/MainScreenParts.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "screens/CurrencyAnim.h"
#include "screens/Music.h"
#include "screens/Require.h"
#include "screens/View.h"
#include "street/InvestRules.h"

namespace {

void SpendEffect(engine::Node* at) {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    if (View::instance != nullptr && View::instance->goldAnim != nullptr)
        View::instance->goldAnim->CostCurrencyAnim(at->GetPosition());
}

void SetInvestDot(bool shown) {
    MainScreenParts::Show(MainScreenPart::investRed, shown);
}

}  // namespace

void ShowInvestPanel() {
    if (View::instance != nullptr && View::instance->investPanel != nullptr) View::instance->investPanel->OpenPanel();
}

InvestItem::InvestItem(engine::Node* slot) : go(slot) {
    icon = RequireComponent<engine::Image>(slot, "head/icon");
    des = RequireComponent<engine::Text>(slot, "des");
    price = RequireComponent<engine::Text>(slot, "price/text");
    gray = RequireNode(slot, "btn/gray");
    RequireComponent<engine::Text>(slot, "btn/label")->SetText(Tr("投资"));
    RequireComponent<engine::Text>(slot, "btn/gray/label")->SetText(Tr("投资"));
}

// The table index is kept because Buy takes it, not the record's id. A record whose company isn't
// found gets the general icon and the text for the whole group of companies.
void InvestItem::UpdateShow(const Invest& record, int tableIndex) {
    invest = record;
    index = tableIndex;
    const Companies* c = Companies::instance;
    const bool company = c && c->Has(record.compId);
    icon->SetSprite(company ? c->Record(record.compId).head : "head_10");
    std::string target = Tr("全体公司");
    if (company && Model::instance) {
        const auto it = Model::instance->lanDic.find(c->Record(record.compId).name);
        if (it != Model::instance->lanDic.end()) target = it->second;
    }
    des->SetText(InvestRules::Line(record, target));
    price->SetText(BigNum::Show(record.amount));
}

// Gold equal to the price is enough: the cover shows just when gold is below it.
void InvestItem::UpdateBtnState(const Big& gold) {
    gray->SetActive(BigNum::CompareTo(gold, invest.amount) < 0);
}

InvestPanel::InvestPanel(engine::Node* root, const Model& model) : transform(root), investments(model) {
    RequireComponent<engine::Text>(transform, "card/ribbon/title")->SetText(Tr("投资"));
    btn = RequireNode(transform, "card/btn");
    gray = RequireNode(transform, "card/btn/gray");
    frame = RequireNode(transform, "card/frame");
    RequireComponent<engine::Text>(btn, "label")->SetText(Tr("一键投资"));
    RequireComponent<engine::Text>(btn, "gray/label")->SetText(Tr("一键投资"));
    RequireComponent<engine::Button>(btn, "")->AddListener([this] { OnOneKeyClick(); });
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    engine::Node* content = RequireNode(transform, "card/frame/scrollView/viewport/content");
    for (int i = 0; i < InvestRules::slots; ++i) {
        auto item = std::make_unique<InvestItem>(engine::Templates::Instantiate("Prefabs/investItem", content));
        // The click handler keeps this pointer; it stays valid while the vector grows, since the
        // item itself lives on the heap.
        InvestItem* raw = item.get();
        RequireComponent<engine::Button>(raw->go, "btn")->AddListener([this, raw] { OnItemClick(*raw); });
        investItemArr.push_back(std::move(item));
    }
    transform->SetActive(false);
}

InvestPanel::~InvestPanel() = default;

void InvestPanel::Start() {
    CheckBtnShow();
    UpdateShow();
    if (Wallet::instance) UpdateStateHandler(Wallet::instance->Gold());
    subscriptions_.Listen<Events::UpdateGold>(this, &InvestPanel::UpdateStateHandler);
    subscriptions_.Listen<Events::PartySuccess>(this, &InvestPanel::PartySuccessHandler);
}

void InvestPanel::OpenPanel() {
    SendCommand(Notifier(Command::OpenPanel, transform));
    UpdateShow();
    if (Wallet::instance) UpdateStateHandler(Wallet::instance->Gold());
}

// Closing puts the dot out even if something is still affordable; a later gold change can light it
// again.
void InvestPanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
    SetInvestDot(false);
}

// Shown() gives indexes into Table(), not records. With two of them, slots 0 and 1 are filled and
// the rest are hidden.
void InvestPanel::UpdateShow() {
    const std::vector<int> shown = investments.Shown();
    for (size_t s = 0; s < investItemArr.size(); ++s) {
        InvestItem& item = *investItemArr[s];
        if (s < shown.size()) {
            item.go->SetActive(true);
            item.UpdateShow(investments.Table()[shown[s]], shown[s]);
        } else {
            item.go->SetActive(false);
        }
    }
}

// The one-key button appears after the first party; the list frame is then 160 units shorter.
void InvestPanel::CheckBtnShow() {
    const bool partied = Party::instance && Party::instance->PartyCount() > 0;
    btn->SetActive(partied);
    frame->rect.sizeDelta.y = partied ? 1120.0f : 1280.0f;
}

// Hidden slots are skipped, since they may hold an old record. One affordable slot is enough to
// free the one-key button. The dot is lit just while the panel is inactive, but goes out whenever
// nothing is affordable.
void InvestPanel::UpdateStateHandler(const Big& gold) {
    bool affordable = false;
    for (auto& item : investItemArr) {
        if (!item->go->ActiveSelf()) continue;
        item->UpdateBtnState(gold);
        if (!item->gray->ActiveSelf()) affordable = true;
    }
    gray->SetActive(!affordable);
    engine::Node* dot = MainScreenParts::Get(MainScreenPart::investRed);
    if (!dot) return;
    if (affordable && !dot->ActiveSelf() && !transform->ActiveSelf()) SetInvestDot(true);
    if (!affordable) SetInvestDot(false);
}

void InvestPanel::OnItemClick(InvestItem& item) {
    if (item.gray->ActiveSelf() || item.index < 0) return;
    // Copied before the purchase, because UpdateShow may put another record into this slot before
    // the id is reported.
    const int id = item.invest.id;
    SpendEffect(item.go);
    if (!investments.Buy(item.index)) return;
    UpdateShow();
    // The slots may now hold other records and the gold may have changed, so the covers are set
    // again.
    if (Wallet::instance) UpdateStateHandler(Wallet::instance->Gold());
    Analytics::Track("Invest", {{"id", id}});
}

void InvestPanel::OnOneKeyClick() {
    if (gray->ActiveSelf()) return;
    SpendEffect(btn);
    investments.OneKey();
    UpdateShow();
    if (Wallet::instance) UpdateStateHandler(Wallet::instance->Gold());
    Analytics::Track("OneKeyInvest");
}

// The party count is read again here because OpenPanel doesn't do it; this is how the one-key
// button appears after a first party.
void InvestPanel::PartySuccessHandler() {
    investments.GiveBack();
    UpdateShow();
    CheckBtnShow();
}
