/*
 * Watches gold and company levels and opens a notice the first time a limit is passed.
 * FuncUnlockRules decides what is due, a saved flag per notice records that it has been announced,
 * and the model supplies its texts. Start must be called to subscribe; once the three flags are
 * set, confirming a notice ends the subscriptions.
 */
#include "street/FuncUnlockPanel.h"

#include "core/Command.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "economy/Companies.h"
#include "economy/EconomyEvents.h"
#include "economy/Wallet.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/Require.h"
#include "street/FuncUnlockRules.h"
#include "street/StreetKeys.h"

namespace {
// Counts from 1, while notice ids count from 0: notice 0 is saved under 1, notice 2 under 3.
bool Shown(int n) {
    return LocalData::GetInt(StreetKeys::FuncUnlock(n)) == 1;
}
}  // namespace

bool FuncUnlockPanel::AllShown() {
    return Shown(1) && Shown(2) && Shown(3);
}

FuncUnlockPanel::FuncUnlockPanel(engine::Node* root, const Model& m) : transform(root), model(m) {
    title = RequireComponent<engine::Text>(transform, "card/ribbon/title");
    des_0 = RequireComponent<engine::Text>(transform, "card/bubble/des_0");
    des_1 = RequireComponent<engine::Text>(transform, "card/bubble/des_1");
    iconName = RequireComponent<engine::Text>(transform, "card/place/iconName");
    for (int i = 0; i < 3; ++i) icons[i] = RequireNode(transform, "card/place/icon_" + std::to_string(i + 1));
    RequireComponent<engine::Text>(transform, "card/who")->SetText(Tr("小秘书"));
    RequireComponent<engine::Text>(transform, "card/where")->SetText(Tr("请点击主页右侧："));
    RequireComponent<engine::Text>(transform, "card/okBtn/label")->SetText(Tr("知道了"));
    RequireComponent<engine::Button>(transform, "card/okBtn")->AddListener([this] { OnConfirm(); });
    transform->SetActive(false);
}

void FuncUnlockPanel::Start() {
    if (AllShown()) return;
    subscriptions_.Listen<Events::UpdateGold>(this, &FuncUnlockPanel::UpdateGoldHandler);
    subscriptions_.Listen<Events::TaskCompanyLevelUp>(this, &FuncUnlockPanel::LevelUpHandler);
}

// A text id absent from the language table leaves its field empty instead of stopping the notice.
// The icon whose index equals fu.id is the one left visible.
void FuncUnlockPanel::OpenPanel(const FuncUnlock& fu) {
    auto text = [this](int id) {
        const auto it = model.lanDic.find(id);
        return it == model.lanDic.end() ? std::string() : it->second;
    };
    title->SetText(text(fu.title));
    des_0->SetText(text(fu.desc1));
    des_1->SetText(text(fu.desc2));
    iconName->SetText(text(fu.function));
    for (int i = 0; i < 3; ++i) icons[i]->SetActive(i == fu.id);
    SendCommand(Notifier(Command::OpenPanel, transform));
}

void FuncUnlockPanel::UpdateGoldHandler(const Big& /*value*/) {
    if (!Wallet::instance) return;
    // The test uses the wallet's lifetime total, not the value sent with the event, so spending
    // gold doesn't delay a notice.
    const bool shown[3] = {Shown(1), Shown(2), Shown(3)};
    for (int id : FuncUnlockRules::DueOnGold(Wallet::instance->TotalGold(), shown)) {
        // The flag first: a notice is never shown twice, even if the panel fails to open.
        LocalData::SetInt(StreetKeys::FuncUnlock(id + 1), 1);
        const auto it = model.funcUnlockDic.find(id);
        if (it != model.funcUnlockDic.end()) OpenPanel(it->second);
    }
}

// The event serves as a trigger; the level is read from Companies, after Has has confirmed the
// company. Company 9 at level 5 brings the notice, at level 4 not yet.
void FuncUnlockPanel::LevelUpHandler(int id, int /*levels*/) {
    if (!Companies::instance || !Companies::instance->Has(id)) return;
    if (!FuncUnlockRules::DueOnLevel(id, Companies::instance->Level(id), Shown(3))) return;
    LocalData::SetInt(StreetKeys::FuncUnlock(3), 1);
    const auto it = model.funcUnlockDic.find(2);
    if (it != model.funcUnlockDic.end()) OpenPanel(it->second);
}

void FuncUnlockPanel::OnConfirm() {
    SendCommand(Notifier(Command::ClosePanel, transform));
    // With the three flags set neither handler could open anything more, so listening ends here.
    if (AllShown()) subscriptions_.Clear();
}
