#pragma once

#include <vector>

#include "engine/scene/Types.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

// A path through points, walked at constant speed: PointAt(f) lies a fraction f of the path's
// length from its start. A Catmull-Rom path curves smoothly through every point; its length is
// measured on `resolution` chords per segment.
class Path {
public:
    Path() = default;
    Path(std::vector<Vec2> points, PathType type, int resolution = 10);

    Vec2 PointAt(float fraction) const;
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // Fraction of the length at which the path passes its i-th point.
    float FractionAtPoint(int index) const;
    const std::vector<Vec2>& Points() const { return points_; }

private:
    // Point of segment i (from points_[i] to points_[i + 1]) at parameter u in [0, 1].
    Vec2 SegmentPoint(int segment, float u) const;

    std::vector<Vec2> points_;
    PathType type_ = PathType::Linear;
    int resolution_ = 1;
    std::vector<float> lengths_;  // cumulative length at each sample; sample k = segment k / res
};

}  // namespace engine
