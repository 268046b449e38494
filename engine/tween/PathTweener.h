#pragma once

#include <vector>

#include "engine/scene/Types.h"
#include "engine/tween/Path.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Moves a node's position (the pivot, in root space) along a path that starts where the node
// is when the tween starts and runs through the given points.
class PathTweener : public TweenCore {
public:
    PathTweener(Node* node, std::vector<Vec2> points, float seconds, PathType type, int resolution);

    const Path& CurrentPath() const { return path_; }

protected:
    void Startup() override;
    void Apply(float easedFraction, int loop) override;

private:
    Node* node_;
    std::vector<Vec2> points_;
    PathType type_;
    int resolution_;
    Path path_;
};

}  // namespace engine
