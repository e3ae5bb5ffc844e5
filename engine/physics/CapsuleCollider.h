#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with hemispherical caps along one local axis; the height counts the caps, and a height
// below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // 0 the X axis, 1 the Y axis, 2 the Z axis; another value is refused with a warning.
    int direction() const { return direction_; }
    void SetDirection(int direction);

    detail::ShapeDesc Describe() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
