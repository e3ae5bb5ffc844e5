/*
 * Records positions in a fixed ring of points ordered by the time they were laid. Each Advance
 * first drops the points that have outlived time_, then, while emitting, lays a new one if the
 * object has moved far enough. Enabling and disabling only join and leave the effects system; the
 * points stay.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/EffectsSystem.h"
#include "engine/log/Log.h"

namespace engine {

TrailRenderer::~TrailRenderer() {
    if (EffectsSystem* effects = EffectsSystem::Find()) effects->Remove(*this);
}

void TrailRenderer::Points::DropOldest() {
    first_ = (first_ + 1) % kCapacity;
    --count_;
}

void TrailRenderer::Points::Lay(const Vector3& position, float now) {
    if (count_ == kCapacity) DropOldest();
    // When full, dropping first frees this slot: from first_ 5 and 128 points it becomes 6 and
    // 127, and 133 % 128 is 5.
    ring_[(first_ + count_) % kCapacity] = Point{position, now};
    ++count_;
}

void TrailRenderer::Points::DropLaidBefore(float time) {
    while (count_ > 0 && ring_[first_].laid <= time) DropOldest();
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < points_.size())
        return points_.At(static_cast<std::size_t>(index));
    Log::Error("TrailRenderer on '{}': point {} of {} is out of range.", gameObject().name(), index, points_.size());
    return Vector3::zero;
}

Bounds TrailRenderer::bounds() const {
    if (points_.size() == 0) return Renderer::bounds();
    Bounds box(points_.At(0), Vector3::zero);
    for (std::size_t i = 1; i < points_.size(); ++i) box.Encapsulate(points_.At(i));
    return box;
}

void TrailRenderer::OnEnable() { EffectsSystem::Current()->Add(*this); }

void TrailRenderer::OnDisable() {
    if (EffectsSystem* effects = EffectsSystem::Find()) effects->Remove(*this);
}

void TrailRenderer::Advance(float now) {
    // Runs even when not emitting, so the trail still fades.
    points_.DropLaidBefore(now - time_);
    if (!emitting_) return;
    const Vector3 position = transform().position();
    // The size test must come first, as Newest needs at least one point.
    if (points_.size() == 0 || Vector3::Distance(points_.Newest(), position) >= minVertexDistance_)
        points_.Lay(position, now);
}

}  // namespace engine
