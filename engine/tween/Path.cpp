/*
 * Measures a path once, when it is built, and then finds points on it by distance. The constructor
 * samples every segment and stores running lengths; PointAt searches that table and converts the
 * distance back to a segment and its parameter, which SegmentPoint evaluates. The table's layout,
 * resolution_ entries per segment after a leading zero, is shared by all the index arithmetic.
 */
#include "engine/tween/Path.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
float Distance(Vec2 a, Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}
}  // namespace

Path::Path(std::vector<Vec2> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
    if (points_.empty()) throw std::invalid_argument("Path: no points");
    // One chord measures a straight segment exactly. The lower bound of 1 also protects the
    // divisions by resolution_.
    resolution_ = type_ == PathType::Linear ? 1 : std::max(resolution, 1);
    const int segments = static_cast<int>(points_.size()) - 1;
    lengths_.push_back(0.0f);
    Vec2 previous = points_.front();
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= resolution_; ++k) {
            const Vec2 p = SegmentPoint(s, static_cast<float>(k) / resolution_);
            lengths_.push_back(lengths_.back() + Distance(previous, p));
            previous = p;
        }
    }
}

Vec2 Path::SegmentPoint(int segment, float u) const {
    const int last = static_cast<int>(points_.size()) - 1;
    const Vec2 p1 = points_[segment];
    const Vec2 p2 = points_[std::min(segment + 1, last)];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
    // Uniform Catmull-Rom; the end points stand in for the missing outer control points.
    const Vec2 p0 = points_[std::max(segment - 1, 0)];
    const Vec2 p3 = points_[std::min(segment + 2, last)];
    const float u2 = u * u;
    const float u3 = u2 * u;
    // At u = 0 the sum is twice p1 and at u = 1 twice p2, so after halving, neighbouring segments
    // join at the given points.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vec2 Path::PointAt(float fraction) const {
    const float total = Length();
    // With no length to divide, the path jumps from its first point to its last when the fraction
    // reaches 1.
    if (points_.size() == 1 || total <= 0.0f) return fraction >= 1.0f ? points_.back() : points_.front();
    if (fraction <= 0.0f) return points_.front();
    if (fraction >= 1.0f) return points_.back();
    const float target = fraction * total;
    // First sample at or past the target distance.
    const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), target);
    const int sample = std::max(static_cast<int>(it - lengths_.begin()), 1);
    const float before = lengths_[sample - 1];
    const float span = lengths_[sample] - before;
    // Points along (0,0), (3,0), (3,1) have linear lengths 0, 3, 4. Fraction 0.875 gives target
    // 3.5, sample 2 and within 0.5, hence segment 1 at u = 0.5: the point (3, 0.5).
    const float within = span > 0.0f ? (target - before) / span : 1.0f;
    const int segment = (sample - 1) / resolution_;
    const float u = (static_cast<float>((sample - 1) % resolution_) + within) / resolution_;
    return SegmentPoint(segment, u);
}

float Path::FractionAtPoint(int index) const {
    if (index < 0 || index >= static_cast<int>(points_.size()))
        throw std::out_of_range("Path::FractionAtPoint: no such point");
    const float total = Length();
    if (total <= 0.0f) return 0.0f;
    // Point i sits at sample i * resolution_. With lengths 0, 3, 4 and a resolution of 1, point 1
    // is at 0.75.
    return lengths_[static_cast<size_t>(index) * resolution_] / total;
}

}  // namespace engine
