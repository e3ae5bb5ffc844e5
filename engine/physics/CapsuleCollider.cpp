/*
 * Validates and stores the capsule's dimensions, and calls ShapeChanged only after a real change,
 * so that a collider in the world is updated.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& center) {
    if (!CheckedFinite(center, "center") || center == center_) return;
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    const float checked = CheckedSize(radius, "radius");
    if (checked == radius_) return;
    radius_ = checked;
    ShapeChanged();
}

// Height and radius are not adjusted against each other here, so they can be set in either order.
void CapsuleCollider::SetHeight(float height) {
    const float checked = CheckedSize(height, "height");
    if (checked == height_) return;
    height_ = checked;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Unlike a bad size, a bad axis is not replaced by a usable one: the old direction stays.
    if (direction < 0 || direction > 2) {
        Log::Warning("CapsuleCollider direction of \"{}\" must be 0, 1 or 2; {} is refused.", gameObject().name(),
                     direction);
        return;
    }
    if (direction == direction_) return;
    direction_ = direction;
    ShapeChanged();
}

detail::ShapeDesc CapsuleCollider::Describe() const {
    detail::ShapeDesc desc;
    desc.kind = detail::ShapeKind::Capsule;
    desc.center = center_;
    desc.radius = radius_;
    desc.height = height_;
    desc.direction = direction_;
    return desc;
}

}  // namespace engine
