/*
 * Checks new box dimensions and reports a change of shape only when the stored value really
 * differs.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& center) {
    if (!CheckedFinite(center, "center") || center == center_) return;
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    if (!CheckedFinite(size, "size")) return;
    // Each axis is corrected alone: (2, 0, 1) keeps 2 and 1. Comparing afterwards means repeating
    // the same bad size changes nothing.
    const Vector3 checked{CheckedSize(size.x, "size.x"), CheckedSize(size.y, "size.y"), CheckedSize(size.z, "size.z")};
    if (checked == size_) return;
    size_ = checked;
    ShapeChanged();
}

detail::ShapeDesc BoxCollider::Describe() const {
    detail::ShapeDesc desc;
    desc.kind = detail::ShapeKind::Box;
    desc.center = center_;
    desc.size = size_;
    return desc;
}

}  // namespace engine
