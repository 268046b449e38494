/*
 * Moves a node along a Path that is built in Startup, not in the constructor, because the node's
 * position then becomes the first point. Apply depends on that path and writes the position for
 * each eased fraction.
 */
#include "engine/tween/PathTweener.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Node.h"

namespace engine {

PathTweener::PathTweener(Node* node, std::vector<Vec2> points, float seconds, PathType type, int resolution)
    : node_(node), points_(std::move(points)), type_(type), resolution_(resolution) {
    if (!node_) throw std::invalid_argument("PathTweener: no node");
    if (points_.empty()) throw std::invalid_argument("PathTweener: no points");
    duration = std::max(seconds, 0.0f);
    target = node_;
}

void PathTweener::Startup() {
    const Vec2 start = node_->GetPosition();
    std::vector<Vec2> all;
    all.reserve(points_.size() + 1);
    all.push_back(start);
    // Relative points are all offsets from the starting position, not from the point before them.
    for (const Vec2 p : points_) all.push_back(relative ? start + p : p);
    path_ = Path(std::move(all), type_, resolution_);
}

void PathTweener::Apply(float easedFraction, int loop) {
    Vec2 p = path_.PointAt(easedFraction);
    if (loopType == LoopType::Incremental && loop > 0) {
        const auto& pts = path_.Points();
        // Each finished loop shifts the path by its start-to-end vector. From (0,0) to (10,0),
        // loop 2 at halfway gives 5 + 20 = 25.
        p = p + (pts.back() - pts.front()) * static_cast<float>(loop);
    }
    node_->SetPosition(p);
}

}  // namespace engine
