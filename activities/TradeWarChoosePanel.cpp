/*
 * Shows one offer and hands the picked branch back through a callback. The constructor writes the
 * fixed labels and wires the buttons once; each opening then writes the rival, the question, the
 * taunt, the branches and the stake before the node becomes visible. The panel keeps no record of
 * the offer, so its owner must remember which one is open. A choice does not hide the window
 * either: the owner closes it when it has dealt with the branch.
 */
#include "activities/TradeWarChoosePanel.h"

#include "core/Command.h"
#include "core/ConfigRecords.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "engine/scene/Node.h"
#include "engine/time/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Require.h"

namespace {
void SetText(engine::Node* root, const std::string& path, const std::string& text) {
    RequireComponent<engine::Text>(root, path)->SetText(text);
}
}  // namespace

TradeWarChoosePanel::TradeWarChoosePanel(engine::Node* transform, std::function<void(int)> onChoose)
    : transform(transform), onChoose(std::move(onChoose)) {
    SetText(transform, "card/rival/synopsisLabel", Tr("简介"));
    SetText(transform, "card/rival/priceLabel", Tr("净资产"));
    // Branches count from 1, in the node names and in the callback alike. The lambda copies b, so
    // each button keeps its own number after the loop has moved on.
    for (int b = 1; b <= 2; ++b) {
        const std::string branch = "card/branch" + std::to_string(b);
        SetText(transform, branch + "/investBtn/text", Tr("投资"));
        RequireComponent<engine::Button>(transform, branch + "/investBtn")->AddListener([this, b] { ChooseBranch(b); });
    }
    RequireComponent<engine::Button>(transform, "card/closeBtn")->AddListener([this] { ClosePanel(); });
    transform->SetActive(false);
}

void TradeWarChoosePanel::OpenPanel(const TradeWar& project, int enemyId, const Big& stake,
                                    const std::array<int, 2>& provoke) {
    const Model& m = *Model::instance;
    if (auto it = m.billboardDic.find(enemyId); it != m.billboardDic.end()) {
        const Billboard& rival = it->second;
        RequireComponent<engine::Image>(transform, "card/rival/logoBg/logo")->SetSprite(rival.logo);
        SetText(transform, "card/rival/enemyName", m.GetText(rival.name));
        SetText(transform, "card/rival/synopsis", m.GetText(rival.synopsis));
        SetText(transform, "card/rival/price", BigNum::Show(rival.price));
    }
    SetText(transform, "card/ask", m.GetText(project.ask));
    // The pair bounds a range of text ids and one is drawn at each opening, so the same offer can
    // greet the player differently. An id without a text leaves the taunt empty.
    const int tauntId = engine::Random::Range(provoke[0], provoke[1]);
    auto taunt = m.lanDic.find(tauntId);
    SetText(transform, "card/taunt/tauntText", taunt != m.lanDic.end() ? taunt->second : "");
    const std::string stakeText = BigNum::Show(stake);
    for (int b = 1; b <= 2; ++b) {
        const std::string branch = "card/branch" + std::to_string(b);
        RequireComponent<engine::Image>(transform, branch + "/pic")->SetSprite(b == 1 ? project.pic1 : project.pic2);
        SetText(transform, branch + "/name", m.GetText(b == 1 ? project.name1 : project.name2));
        SetText(transform, branch + "/stakeRow/stakeText", stakeText);
    }
    transform->SetActive(true);
    transform->SetAsLastSibling();
}

void TradeWarChoosePanel::ClosePanel() {
    transform->SetActive(false);
}

void TradeWarChoosePanel::ChooseBranch(int branch) {
    // A choice that arrives once the window is hidden is dropped, so an offer that has been dealt
    // with is not passed on again.
    if (!transform->ActiveSelf()) return;
    onChoose(branch);
}
