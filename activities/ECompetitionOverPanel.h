#pragma once

namespace engine {
class Node;
class Text;
class Image;
}  // namespace engine

class ECompetitionPanel;

// The result of a finished contest: the final place, the money and bricks it pays, the claim.
class ECompetitionOverPanel {
public:
    ECompetitionOverPanel(engine::Node* transform, ECompetitionPanel* contest);

    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const;
    void ChangeCount();  // the place and its prize from the state

    void OnViewRanking();
    void OnClaim();

    engine::Node* transform;
    int cashCount = 0;
    int brickCount = 0;

private:
    ECompetitionPanel* contest_;
    engine::Text* rankText_;
    engine::Text* cashText_;
    engine::Text* brickText_;
    engine::Image* pic_;
};
