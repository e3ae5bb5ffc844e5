/*
 * Gives a collider a sphere shape that Describe reports; centre and radius are private so that
 * every later change passes through a setter.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    detail::ShapeDesc Describe() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
