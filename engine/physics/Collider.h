#pragma once
// The base of every collider: a shape on a scene object, part of the rigid body above it (or static
// level geometry when there is none), solid or a trigger.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ShapeDesc.h"

namespace engine {

class PhysicsMaterial;
class RigidBody;

namespace detail {
struct ColliderRecord;
struct PhysicsAccess;
}  // namespace detail

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other);  // the copy has the fields, not the place in the world
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);

    // Shared by identity: colliders given the same material report the same object.
    const std::shared_ptr<PhysicsMaterial>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material);

    // The body this collider is part of while it is in the world, null for static geometry.
    RigidBody* attachedRigidbody() const;

    // World-space box around the shape.
    Bounds bounds() const;
    // The point of the shape nearest to position (position itself when inside). Mesh colliders
    // answer with their bounds.
    Vector3 ClosestPoint(const Vector3& position) const;
    Vector3 ClosestPointOnBounds(const Vector3& position) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shape in the collider's own space, as the world builds it.
    virtual detail::ShapeDesc Describe() const = 0;

protected:
    // Subclasses call this after a change of shape.
    void ShapeChanged();
    // Sizes must be positive: a zero or negative one becomes a small positive size, with a warning.
    float CheckedSize(float value, const char* field) const;
    // Non-finite values are refused with a warning; returns whether the value can be used.
    bool CheckedFinite(const Vector3& value, const char* field) const;

private:
    friend struct detail::PhysicsAccess;

    detail::ColliderRecord* record_ = nullptr;  // while in the world
    bool isTrigger_ = false;
    std::shared_ptr<PhysicsMaterial> material_;
};

}  // namespace engine
