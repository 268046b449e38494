#pragma once

#include <memory>
#include <vector>

#include "activities/Hires.h"
#include "core/ConfigRecords.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class InvitePanel;

// Opens the hires (the main screen's recruit button).
void ShowInvitePanel();

// One offer: a part-time hire pays a lump of income, a full-time hire raises every company.
class InviteItem {
public:
    InviteItem(engine::Node* transform, const Recruitment& recruitment, InvitePanel* panel);
    void OnBuy();

    engine::Node* transform;
    const Recruitment& recruitment;

private:
    InvitePanel* panel_;
};

// The hires for money, with the staff and bonus totals.
class InvitePanel {
public:
    explicit InvitePanel(engine::Node* transform);  // the "Prefabs/NX/invitePanel" clone
    ~InvitePanel();
    InvitePanel(const InvitePanel&) = delete;
    InvitePanel& operator=(const InvitePanel&) = delete;

    void Start();
    void OpenPanel();
    void ClosePanel();
    void InsRecruitment();
    void ChangeView();
    void ChangeData(int people, int factor);
    void Buy(const Recruitment& r);

    Hires hires;
    engine::Node* transform;
    engine::Text* peopleText = nullptr;
    engine::Text* buffText = nullptr;
    std::vector<std::unique_ptr<InviteItem>> recruitmentItemsList;
};
