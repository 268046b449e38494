#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Events.h"
#include "progression/Achievements.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

class AchievementItem;

// The achievements: four pages of rows, every achievement counting its event from the start of
// the game whether the screen is open or not (Achievements holds the rules). A completion
// doubles the output of its company (or of all) at once, drops a banner and lights the main
// screen's dot while the list is closed.
class AchievementPanel {
public:
    explicit AchievementPanel(engine::Node* transform);  // the "Prefabs/achievementPanel" clone
    ~AchievementPanel();
    AchievementPanel(const AchievementPanel&) = delete;
    AchievementPanel& operator=(const AchievementPanel&) = delete;

    // Set by the shell: the main screen's achievement dot and button (where completed icons fly),
    // and the company rows' pictures, for the taps of kind 1007.
    engine::Node* mainDot = nullptr;
    engine::Node* flyTarget = nullptr;
    std::function<engine::Node*(int company)> companyPicture;

    engine::Node* transform = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    engine::Node* content[4] = {nullptr, nullptr, nullptr, nullptr};
    std::vector<AchievementItem*> achList;

    void Start();
    void Destroy();
    void OpenPanel();
    void ClosePanel();
    void ShowPage(int page);  // 1..4

    Achievements& Rules() { return *rules_; }

    void UnlockCompanyHandler();
    void GetGoldHandler(const Big& gold);
    void FinishTargetHandler();
    void WatchedAdHandler();
    void InvestHandler();
    void PartySuccessHandler();
    void ClickCompanyHandler(int profitId);
    void BuyCompanyHandler(int companyId);
    void WinGameHandler(int rank);

private:
    void Completed(const std::vector<int>& ids);
    void RefreshRow(int id);
    void Reward(int company, int factor);
    AchievementItem* RowOf(int id) const;

    std::unique_ptr<Achievements> rules_;
    std::vector<std::unique_ptr<AchievementItem>> rows_;
    Subscriptions subscriptions_;
};

void ShowAchievementPanel();
