#pragma once

namespace engine {
class Node;
class Text;
}  // namespace engine

// The red strip that tells the player, for as long as it lasts, that the save cannot be written
// (a full disk, a read-only file): play goes on in memory, every frame tries again, and the whole
// game is written as soon as the disk takes it. It never catches a tap and stays above every
// panel.
class SaveBanner {
public:
    explicit SaveBanner(engine::Node* node);
    void Update();
    bool Shown() const { return shown_; }

    engine::Node* transform;

private:
    engine::Text* des_;
    bool shown_ = false;
};
