/*
 * Stores a line's points and answers for their extent in the world. SetPositionCount alone changes
 * how many there are; the other setters write only within that count, so size the line before
 * filling it.
 */
#include "engine/effects/LineRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {

// Clamps before the cast, since -1 as a size_t would ask for a huge vector. Shrinking drops points
// from the end.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

bool LineRenderer::IsIndex(int index, const char* what) const {
    if (index >= 0 && index < positionCount()) return true;
    Log::Error("LineRenderer on '{}': {} point {} of {} is out of range.", gameObject().name(), what, index,
               positionCount());
    return false;
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (IsIndex(index, "set")) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return IsIndex(index, "get") ? positions_[static_cast<std::size_t>(index)] : Vector3::zero;
}

// With 5 points given and a line of 3, the first 3 are copied and the rest ignored.
void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    const std::size_t count = std::min(positions.size(), positions_.size());
    std::copy_n(positions.begin(), count, positions_.begin());
}

int LineRenderer::GetPositions(std::span<Vector3> out) const {
    const std::size_t count = std::min(out.size(), positions_.size());
    std::copy_n(positions_.begin(), count, out.begin());
    return static_cast<int>(count);
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Renderer::bounds();
    auto toWorld = [&](const Vector3& p) { return useWorldSpace_ ? p : transform().TransformPoint(p); };
    // Starts from the first point, as a box begun at zero would wrongly take in the origin.
    Bounds box(toWorld(positions_.front()), Vector3::zero);
    for (const Vector3& p : positions_) box.Encapsulate(toWorld(p));
    return box;
}

}  // namespace engine
