#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "activities/ECompetitionState.h"
#include "engine/time/RoutineHandle.h"

namespace engine {
class Node;
class Text;
class Image;
class ScrollView;
}  // namespace engine

class ECompetitionSignUpPanel;
class ECompetitionOverPanel;
class ECompetitionPanel;

// The expansion panel's cup: the ranking while a contest runs, the sign-up before, the result after.
void ShowECompetitionPanel();

// One row of the ranking.
class ECompetitionItem {
public:
    ECompetitionItem(engine::Node* transform, int index, ECompetitionPanel* panel);
    void RushItem();

    engine::Node* transform;
    int index_;
    int level = 0;

private:
    ECompetitionPanel* panel_;
    engine::Image* bg_;
    engine::Node* medal_;
    engine::Image* head_;
    engine::Text* rankText_;
    engine::Text* nameText_;
    engine::Text* levelText_;
};

// The prizes by place ("大赛奖励"); both buttons close it.
class ECompetitionRewardWindow {
public:
    explicit ECompetitionRewardWindow(engine::Node* transform);
    void InsExpress();  // one row per prize band, in table order
    void OpenPanel();
    void ClosePanel();

    engine::Node* transform;
};

// The running contest's ranking ("电竞大赛"): the player's place among the rivals by company 9's
// level, the countdown to the end, "我的排名" and "查看奖励". It keeps the contest's state and its
// one-second tick, which runs for the whole game, open or closed: it moves the contest on by the
// wall clock (start, end, a contest missed), keeps the ranking live, and at the end broadcasts
// WinGame with the final place and opens the result.
class ECompetitionPanel {
public:
    ECompetitionPanel(engine::Node* transform, engine::Node* rewardWindow);
    ~ECompetitionPanel();
    ECompetitionPanel(const ECompetitionPanel&) = delete;
    ECompetitionPanel& operator=(const ECompetitionPanel&) = delete;

    void Start();
    void Destroy();
    void OpenPanel();
    void ClosePanel();
    // Shows the ranking as it stands, without moving anyone (from the result panel).
    void ShowRanking();
    bool IsOpen() const;

    void InitRank();     // draws the rivals when the contest has none yet, and builds the rows
    void InsRankItem();  // the rows, once
    void CompareRank();  // places the player by company 9's level
    void OnMyRank();
    void OnRewards();
    void Tick();
    static int PlayerLevel();  // company 9's level

    ECompetitionState state;
    ecompetition::NamePool nameRandomArr;
    std::mt19937 random;
    int diffTime = 0;  // seconds to the end
    int maxCount = 30;
    int lastRank = 0;

    engine::Node* transform;
    std::unique_ptr<ECompetitionRewardWindow> rewardWindow;
    std::vector<std::unique_ptr<ECompetitionItem>> eCompetitionItemList;
    ECompetitionSignUpPanel* signUpPanel = nullptr;
    ECompetitionOverPanel* overPanel = nullptr;
    std::function<void()> showRed;  // the expansion panel's cup dot (set by the shell)

private:
    void RushTime();
    void DrawRivals(int level);
    engine::Text* timeText_;
    engine::ScrollView* scroll_;
    engine::RoutineHandle tick_;
};
