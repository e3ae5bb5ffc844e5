/*
 * Samples a smooth curve through the control points once, then answers queries by distance from
 * the samples. SetPoints fills two parallel lists, the samples and the length up to each, and
 * LocalAt searches the lengths and interpolates between two samples. PositionAt and DirectionAt
 * take its result from the object's space to the world.
 */
#include "kits/spline/SplinePath.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Transform.h"

namespace {

constexpr int kSamplesPerSpan = 16;

// The uniform Catmull-Rom span from b to c, with a and d on either side, at t in 0..1.
engine::Vector3 CatmullRom(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                           const engine::Vector3& d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 this comes to b, and at t = 1 the terms add up to c, so neighbouring spans meet on
    // the control points.
    return (b * 2.0f + (c - a) * t + (a * 2.0f - b * 5.0f + c * 4.0f - d) * t2 + (b * 3.0f - a - c * 3.0f + d) * t3) *
           0.5f;
}

}  // namespace

void SplinePath::SetPoints(std::vector<engine::Vector3> points) {
    points_ = std::move(points);
    samples_.clear();
    lengths_.clear();
    if (points_.empty()) return;
    samples_.push_back(points_.front());
    lengths_.push_back(0);
    const std::size_t last = points_.size() - 1;
    for (std::size_t span = 0; span < last; ++span) {
        // The ends are their own outer neighbours, so the curve starts and ends on them.
        const engine::Vector3& a = points_[span == 0 ? 0 : span - 1];
        const engine::Vector3& d = points_[std::min(span + 2, last)];
        // Starts at 1 because the span's first point is already the last sample; three control
        // points give 33 samples.
        for (int i = 1; i <= kSamplesPerSpan; ++i) {
            const engine::Vector3 point = CatmullRom(a, points_[span], points_[span + 1], d,
                                                     static_cast<float>(i) / kSamplesPerSpan);
            lengths_.push_back(lengths_.back() + engine::Vector3::Distance(samples_.back(), point));
            samples_.push_back(point);
        }
    }
}

engine::Vector3 SplinePath::LocalAt(float distance, engine::Vector3* direction) const {
    if (samples_.size() < 2) {
        if (direction) *direction = engine::Vector3::forward;
        return samples_.empty() ? engine::Vector3::zero : samples_.front();
    }
    const float along = std::clamp(distance, 0.0f, length());
    // The piece whose far end is the first sample at or beyond the distance.
    const auto far = std::lower_bound(std::next(lengths_.begin()), std::prev(lengths_.end()), along);
    // The search leaves out the first and last lengths, so the index is at least 1 and at most the
    // last, and both samples of the piece exist.
    const auto i = static_cast<std::size_t>(std::distance(lengths_.begin(), far));
    const engine::Vector3& from = samples_[i - 1];
    const engine::Vector3& to = samples_[i];
    const float piece = lengths_[i] - lengths_[i - 1];
    if (direction) *direction = piece > 0 ? (to - from).normalized() : engine::Vector3::forward;
    // With lengths 0, 2 and 5, a distance of 3 falls a third of the way along the second piece. A
    // piece between coinciding samples has no length to divide by.
    return piece > 0 ? engine::Vector3::Lerp(from, to, (along - lengths_[i - 1]) / piece) : to;
}

engine::Vector3 SplinePath::PositionAt(float distance) const {
    return transform().TransformPoint(LocalAt(distance, nullptr));
}

engine::Vector3 SplinePath::DirectionAt(float distance) const {
    engine::Vector3 direction;
    LocalAt(distance, &direction);
    return transform().TransformDirection(direction);
}
