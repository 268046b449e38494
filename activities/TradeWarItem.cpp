/*
 * Draws one row of the hub: a rival, a project and either the invest button or a result stamp. The
 * hub calls Set when the offers change and RushItem when the results do; the two touch different
 * nodes, so either can run without the other. A click goes out with the row's index, by which the
 * hub finds the offer.
 */
#include "activities/TradeWarItem.h"

#include "core/ConfigRecords.h"
#include "core/Model.h"
#include "core/Tr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Require.h"

TradeWarItem::TradeWarItem(engine::Node* transform, int index, std::function<void(int)> onInvest)
    : transform(transform), index_(index) {
    investBtn = RequireComponent<engine::Button>(transform, "investBtn");
    status = RequireComponent<engine::Image>(transform, "status");
    RequireComponent<engine::Text>(transform, "investBtn/text")->SetText(Tr("投资"));
    // The listener reads the index through this, so the row must stay at one address while its
    // button can be clicked.
    investBtn->AddListener([this, onInvest] { onInvest(index_); });
}

void TradeWarItem::Set(int enemy, const TradeWar& project) {
    enemyId = enemy;
    const Model& m = *Model::instance;
    if (auto it = m.billboardDic.find(enemy); it != m.billboardDic.end()) {
        RequireComponent<engine::Image>(transform, "logoBg/logo")->SetSprite(it->second.logo);
        RequireComponent<engine::Text>(transform, "enemyName")->SetText(m.GetText(it->second.name));
    }
    RequireComponent<engine::Text>(transform, "projectText")->SetText(m.GetText(25004) + m.GetText(project.project));
    RequireComponent<engine::Image>(transform, "pic1")->SetSprite(project.pic1);
    RequireComponent<engine::Image>(transform, "pic2")->SetSprite(project.pic2);
}

void TradeWarItem::RushItem(float result) {
    // Button and stamp exclude each other: 0 shows the button, while 0.2 or -0.2 shows the stamp.
    investBtn->node->SetActive(result == 0);
    status->node->SetActive(result != 0);
    if (result > 0) {
        status->SetSprite("tradeWarS");
        // One image serves both stamps, so a win must set white again or it would keep the grey of
        // an earlier loss.
        status->color = engine::Color{1, 1, 1, 1};
    } else if (result < 0) {
        status->SetSprite("tradeWarF");
        status->color = engine::Color::Parse("#9AA0A6");
    }
}
