/*
 * Builds a list of hire offers from the config table, takes money for the chosen one and pays its
 * effect. A row's button goes through its InviteItem to InvitePanel::Buy, which charges the wallet
 * first and then adds gold or multiplies the companies' output. The totals live in Hires, and the
 * panel's two texts are redrawn from it after a change. Opening and closing are sent as commands
 * with the panel's node, which starts hidden.
 */
#include "activities/InvitePanel.h"

#include <algorithm>

#include "core/Model.h"
#include "core/Tr.h"
#include "core/Command.h"
#include "core/FormatText.h"
#include "economy/Companies.h"
#include "economy/Wallet.h"
#include "screens/Music.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "screens/CurrencyAnim.h"
#include "screens/RainWarn.h"
#include "screens/Require.h"
#include "screens/View.h"

namespace {
// An id absent from the language table gives an empty string, so a missing text leaves a blank
// label instead of stopping the panel.
std::string Text(int id) {
    auto it = Model::instance->lanDic.find(id);
    return it != Model::instance->lanDic.end() ? it->second : std::string();
}
}  // namespace

// The item keeps a reference to its config record and the button's listener keeps this, so neither
// may move or go away while the row can be clicked.
InviteItem::InviteItem(engine::Node* transform, const Recruitment& recruitment, InvitePanel* panel)
    : transform(transform), recruitment(recruitment), panel_(panel) {
    RequireComponent<engine::Text>(transform, "name")->SetText(Text(recruitment.name));
    RequireComponent<engine::Text>(transform, "kind/text")->SetText(Text(recruitment.type));
    RequireComponent<engine::Text>(transform, "desc")->SetText(Text(recruitment.desc));
    RequireComponent<engine::Text>(transform, "buyBtn/price")->SetText(std::to_string(recruitment.price));
    RequireComponent<engine::Image>(transform, "pic")->SetSprite(recruitment.pic);
    // A buffType other than kPartTime gets the full-time look.
    RequireComponent<engine::Image>(transform, "")->SetSprite(recruitment.buffType == Hires::kPartTime ? "partTime"
                                                                                                        : "fullTime");
    RequireComponent<engine::Image>(transform, "kind")->SetSprite(recruitment.buffType == Hires::kPartTime ? "btn_blue"
                                                                                                           : "btn_red");
    RequireComponent<engine::Button>(transform, "buyBtn")->AddListener([this] { OnBuy(); });
}

void InviteItem::OnBuy() {
    panel_->Buy(recruitment);
}

void ShowInvitePanel() {
    if (View::instance != nullptr && View::instance->invitePanel != nullptr) View::instance->invitePanel->OpenPanel();
}

InvitePanel::InvitePanel(engine::Node* transform) : transform(transform) {
    peopleText = RequireComponent<engine::Text>(transform, "card/totals/people");
    buffText = RequireComponent<engine::Text>(transform, "card/totals/buff");
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    // Load must come before ChangeView, or the totals would be drawn as 0 until the next hire.
    hires.Load();
    InsRecruitment();
    ChangeView();
    transform->SetActive(false);
}

InvitePanel::~InvitePanel() = default;

void InvitePanel::Start() {}

void InvitePanel::OpenPanel() {
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void InvitePanel::ClosePanel() {
    SendCommand(Notifier(Command::ClosePanel, transform));
}

void InvitePanel::InsRecruitment() {
    engine::Node* content = RequireNode(transform, "card/scrollView/viewport/content");
    recruitmentItemsList.clear();
    for (const auto& [id, r] : Model::instance->recruitmentDic) {
        engine::Node* row = engine::Templates::Instantiate("Prefabs/NX/inviteItem", content);
        // Held by pointer, since growth of the vector must not move an item whose address the
        // listener captured.
        recruitmentItemsList.push_back(std::make_unique<InviteItem>(row, r, this));
    }
}

void InvitePanel::ChangeView() {
    // A float holds whole numbers exactly up to 16,777,216; a larger total may be rounded on
    // screen, while the int in Hires stays exact.
    peopleText->SetText(FormatText(Text(11016), BigNum::Show(Big{static_cast<float>(hires.People()), 0})));
    buffText->SetText(FormatText(Text(11017), BigNum::Show(Big{static_cast<float>(hires.Buff()), 0})));
}

void InvitePanel::ChangeData(int people, int factor) {
    hires.ChangeData(people, factor);
    ChangeView();
}

void InvitePanel::Buy(const Recruitment& r) {
    if (Music::instance != nullptr) Music::instance->PlaySound(SoundType::button);
    // The sign is tested first, so a negative price never reaches SpendMoney; either refusal
    // leaves before a reward is given.
    if (r.price < 0 || !Wallet::instance->SpendMoney(r.price)) {
        if (View::instance != nullptr) View::instance->ShowWordWarn(Tr("钞票不足"), 0.2f);
        Analytics::Track("InviteFailure", {{"BuffType_2", r.id}});
        return;
    }
    View* view = View::instance;
    if (r.buffType == Hires::kPartTime) {
        const Big gold = Companies::instance->Income(std::max(0, r.parm));
        Wallet::instance->AddGold(gold);
        if (view != nullptr && view->goldAnim != nullptr) view->goldAnim->PlayRain();
        if (view != nullptr && view->rainWarn != nullptr)
            view->rainWarn->ShowWarn(RewardWarn::Currency::gold, BigNum::Show(gold), RewardWarn::Currency::gold, "");
    } else if (r.buffType == Hires::kFullTime && r.parm > 0) {
        // With parm 3, a company's ExtraProduct of 2 becomes 6. The companies get the factor here;
        // ChangeData only records and redraws the totals.
        for (int i = 0; i < Companies::instance->Count(); ++i) Companies::instance->SetExtraProduct(i, BigNum::Multiply(Companies::instance->ExtraProduct(i), static_cast<float>(r.parm)));
        ChangeData(r.number, r.parm);
        if (view != nullptr) view->ShowWordWarn(FormatText(Tr("全体公司收益增加{0}倍"), r.parm));
    }
    ChangeView();
    Analytics::Track("InviteSuccess", {{"id", r.id}});
}
