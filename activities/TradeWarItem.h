#pragma once

#include <functional>

namespace engine {
class Node;
class Button;
class Image;
class Text;
}  // namespace engine
struct TradeWar;

// One offer of the hub: a rival, a project and either the invest button or the stamp of its
// result.
class TradeWarItem {
public:
    TradeWarItem(engine::Node* transform, int index, std::function<void(int)> onInvest);

    // Shows the rival and the project of the offer.
    void Set(int enemyId, const TradeWar& project);
    // 0 open (invest button), above 0 won, below 0 lost (stamp).
    void RushItem(float result);

    engine::Node* transform;
    int index_ = 0;
    int enemyId = 0;
    engine::Button* investBtn = nullptr;
    engine::Image* status = nullptr;
};
