#pragma once

#include <memory>

namespace engine {
class Node;
class Text;
}  // namespace engine

class ECompetitionPanel;

// The rules in four lines ("大赛规则").
class ECompetitionHelpWindow {
public:
    explicit ECompetitionHelpWindow(engine::Node* transform);
    void OpenPanel();
    void ClosePanel();
    engine::Node* transform;
};

// The sign-up ("报名"): the prizes, the countdown to the start and, once signed up, "已报名".
class ECompetitionSignUpPanel {
public:
    ECompetitionSignUpPanel(engine::Node* transform, engine::Node* helpWindow, ECompetitionPanel* contest);
    ~ECompetitionSignUpPanel();
    ECompetitionSignUpPanel(const ECompetitionSignUpPanel&) = delete;
    ECompetitionSignUpPanel& operator=(const ECompetitionSignUpPanel&) = delete;

    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const;
    // The countdown and the buttons from the contest's state (every second while open).
    void Refresh();

    void OnSignUp();
    void OnSignedUp();
    void OnHelp();

    engine::Node* transform;
    bool hasSingUp = false;
    int diffTime = 0;

private:
    ECompetitionPanel* contest_;
    std::unique_ptr<ECompetitionHelpWindow> help_;
    engine::Node* signUpBtn_;
    engine::Node* signedUpBtn_;
    engine::Text* infoText_;
};
