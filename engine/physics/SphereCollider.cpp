/*
 * Holds a sphere's centre and radius and hands them to physics through Describe. Each setter
 * compares the checked value with the stored one first, so ShapeChanged runs only after a real
 * change.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& center) {
    if (!CheckedFinite(center, "center") || center == center_) return;
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    const float checked = CheckedSize(radius, "radius");
    if (checked == radius_) return;
    radius_ = checked;
    ShapeChanged();
}

detail::ShapeDesc SphereCollider::Describe() const {
    detail::ShapeDesc desc;
    desc.kind = detail::ShapeKind::Sphere;
    desc.center = center_;
    desc.radius = radius_;
    return desc;
}

}  // namespace engine
