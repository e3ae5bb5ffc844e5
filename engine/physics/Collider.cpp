/*
 * Connects a collider's life cycle to the physics world and answers shape queries. While record_
 * is set, answers come from the world's stored shape; otherwise one is built from Describe and the
 * transform for that call. Subclass setters pass their values through the checks here and then
 * call ShapeChanged.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Records.h"

namespace engine {

// record_ is left null, so the copy joins the world only when it is enabled itself.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), material_(other.material_) {}

// The subclass part is already destroyed here, so nothing on this path may call Describe, which is
// pure virtual in this class.
Collider::~Collider() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->Remove(*this, false);
        world->Forget(*this);
    }
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this, true);
}

void Collider::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Forget(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicsMaterial> material) { material_ = std::move(material); }

RigidBody* Collider::attachedRigidbody() const { return record_ && record_->body ? record_->body->body : nullptr; }

Bounds Collider::bounds() const {
    if (record_) return record_->world.bounds;
    return detail::MakeWorldShape(Describe(), transform()).bounds;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    if (record_) return record_->world.ClosestPoint(position);
    return detail::MakeWorldShape(Describe(), transform()).ClosestPoint(position);
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }

void Collider::ShapeChanged() {
    // Without a record there is nothing to refresh, as the next query describes the shape anew.
    if (record_) PhysicsWorld::Get().ShapeChanged(*this);
}

float Collider::CheckedSize(float value, const char* field) const {
    // NaN fails the first comparison and positive infinity the second; both end up as the minimum
    // size, just as 0 or -2 does.
    if (value > 0.0f && std::isfinite(value)) return value;
    Log::Warning("{} {} of \"{}\" must be positive; {} becomes {}.", TypeName(), field, gameObject().name(), value,
                 detail::kMinimumSize);
    return detail::kMinimumSize;
}

bool Collider::CheckedFinite(const Vector3& value, const char* field) const {
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) return true;
    Log::Warning("{} {} of \"{}\" must be finite; the change is refused.", TypeName(), field, gameObject().name());
    return false;
}

}  // namespace engine
