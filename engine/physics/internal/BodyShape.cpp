#include "engine/physics/internal/BodyShape.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/PhysicsAccess.h"
#include "engine/physics/internal/ShapeFactory.h"

namespace engine::detail {

namespace {

constexpr float kPi = 3.14159265358979f;

float Volume(const WorldShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box:
            return 8.0f * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
        case ShapeKind::Sphere:
            return 4.0f / 3.0f * kPi * shape.radius * shape.radius * shape.radius;
        case ShapeKind::Capsule:
            return kPi * shape.radius * shape.radius * (2.0f * shape.halfSegment + 4.0f / 3.0f * shape.radius);
        case ShapeKind::Mesh: {
            const Vector3 size = shape.bounds.size();
            return std::max(size.x * size.y * size.z, 1e-6f);
        }
        case ShapeKind::Wheel:
            return 0.0f;
    }
    return 0.0f;
}

btVector3 BoxInertia(const Vector3& size, float mass) {
    const float k = mass / 12.0f;
    return {k * (size.y * size.y + size.z * size.z), k * (size.x * size.x + size.z * size.z),
            k * (size.x * size.x + size.y * size.y)};
}

// Principal inertia of one solid in its own frame.
btVector3 SolidInertia(const ColliderRecord& solid, float mass) {
    if (solid.world.kind == ShapeKind::Mesh) return BoxInertia(solid.world.bounds.size(), mass);
    btVector3 inertia(0, 0, 0);
    solid.shape->calculateLocalInertia(mass, inertia);
    return inertia;
}

// The automatic centre of mass: the volume-weighted centre of the solids (exactly the centre of a
// lone solid).
Vector3 VolumeCentre(const BodyRecord& body, float& totalVolume) {
    Vector3 weighted;
    totalVolume = 0.0f;
    if (body.solids.size() == 1) {
        totalVolume = Volume(body.solids.front()->world);
        return FromBullet(body.solids.front()->localToBody.getOrigin());
    }
    for (const ColliderRecord* solid : body.solids) {
        const float volume = Volume(solid->world);
        weighted += FromBullet(solid->localToBody.getOrigin()) * volume;
        totalVolume += volume;
    }
    return totalVolume > 0.0f ? weighted / totalVolume : Vector3::zero;
}

// Inertia about the centre of mass in the body's axes, for a mass of 1 (products of inertia dropped).
btVector3 UnitInertia(const BodyRecord& body, float totalVolume) {
    if (body.solids.empty() || totalVolume <= 0.0f) return {0.1f, 0.1f, 0.1f};
    btVector3 total(0, 0, 0);
    for (const ColliderRecord* solid : body.solids) {
        const float share = Volume(solid->world) / totalVolume;
        const btVector3 own = SolidInertia(*solid, share);
        const btMatrix3x3& r = solid->localToBody.getBasis();
        const btVector3 d = solid->localToBody.getOrigin() - ToBullet(body.centerOfMass);
        for (int axis = 0; axis < 3; ++axis) {
            float rotated = 0.0f;
            for (int k = 0; k < 3; ++k) rotated += r[axis][k] * r[axis][k] * own[k];
            total[axis] += rotated + share * (d.length2() - d[axis] * d[axis]);
        }
    }
    return total;
}

// A solid's turn on its body; a solid along the body's axes (on the body's own object, most often)
// is taken as exactly so, not as the rounding left it.
btQuaternion AxesOf(const ColliderRecord& solid) {
    const btQuaternion turn = solid.localToBody.getRotation();
    return std::fabs(turn.w()) > 1.0f - 1e-7f ? btQuaternion::getIdentity() : turn;
}

// A lone solid centred on the centre of mass (a mesh aside) is the body's shape, in its own frame.
const ColliderRecord* LoneSolid(const BodyRecord& body) {
    if (body.solids.size() != 1) return nullptr;
    const ColliderRecord& solid = *body.solids.front();
    if (solid.world.kind == ShapeKind::Mesh) return nullptr;
    const bool centred = (solid.localToBody.getOrigin() - ToBullet(body.centerOfMass)).length2() < 1e-12f;
    return centred ? &solid : nullptr;
}

// A lone solid's inertia is its own, exactly, in its own axes; a compound's is that of its solids in
// the body's axes.
void UpdateMassProperties(BodyRecord& body) {
    float totalVolume = 0.0f;
    const Vector3 automatic = VolumeCentre(body, totalVolume);
    const RigidBody& component = *body.body;
    body.centerOfMass =
        PhysicsAccess::customCenterOfMass(component) ? PhysicsAccess::customCenter(component) : automatic;
    if (const ColliderRecord* lone = LoneSolid(body)) {
        body.rigidOffset = btTransform(AxesOf(*lone), ToBullet(body.centerOfMass));
        body.unitInertia = SolidInertia(*lone, 1.0f);
    } else {
        body.rigidOffset = btTransform(btQuaternion::getIdentity(), ToBullet(body.centerOfMass));
        body.unitInertia = UnitInertia(body, totalVolume);
    }
    body.rigidOffsetInverse = body.rigidOffset.inverse();
}

// Equal to the bit (so that a -0 is not taken for a 0); a row's fourth lane is not part of the matrix.
bool SameBits(const btMatrix3x3& a, const btMatrix3x3& b) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (std::bit_cast<std::uint32_t>(a[row][column]) != std::bit_cast<std::uint32_t>(b[row][column]))
                return false;
    return true;
}

btTransform ChildPose(const BodyRecord& body, const ColliderRecord& solid) {
    return btTransform(btQuaternion::getIdentity(), -ToBullet(body.centerOfMass)) * solid.localToBody;
}

btCollisionShape* CollisionShape(const BodyRecord& body) {
    const ColliderRecord* lone = LoneSolid(body);
    return lone ? lone->shape.get() : body.compound.get();
}

// Returns true when the shape changed.
bool UseCollisionShape(BodyRecord& body) {
    btCollisionShape* shape = CollisionShape(body);
    if (body.rigid->getCollisionShape() == shape) return false;
    body.rigid->setCollisionShape(shape);
    return true;
}

}  // namespace

void ReadBodyPose(BodyRecord& body) {
    const Transform& transform = body.body->transform();
    body.SetPose(ToBullet(transform.position(), transform.rotation()));
    for (ColliderRecord* solid : body.solids) solid->localToBody = body.InversePose() * ShapePose(solid->world);
}

void RebuildCompound(BodyRecord& body) {
    btCompoundShape& compound = *body.compound;
    for (int i = compound.getNumChildShapes() - 1; i >= 0; --i) compound.removeChildShapeByIndex(i);
    UpdateMassProperties(body);
    for (const ColliderRecord* solid : body.solids) compound.addChildShape(ChildPose(body, *solid), solid->shape.get());
    compound.recalculateLocalAabb();
    UseCollisionShape(body);
}

bool RefreshCompoundPoses(BodyRecord& body) {
    UpdateMassProperties(body);
    btCompoundShape& compound = *body.compound;
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        compound.updateChildTransform(i, ChildPose(body, *body.solids[static_cast<std::size_t>(i)]), false);
    compound.recalculateLocalAabb();
    return UseCollisionShape(body);
}

bool ApplyBodySettings(BodyRecord& body) {
    const RigidBody& component = *body.body;
    btRigidBody& rigid = *body.rigid;
    const bool wasKinematic = body.kinematic;
    body.kinematic = component.isKinematic();
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    if (body.kinematic)
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
    else
        rigid.setMassProps(component.mass(), body.unitInertia * component.mass());
    const RigidbodyConstraints c = component.constraints();
    auto axis = [c](RigidbodyConstraints flag) { return HasFlag(c, flag) ? 0.0f : 1.0f; };
    rigid.setLinearFactor({axis(RigidbodyConstraints::FreezePositionX), axis(RigidbodyConstraints::FreezePositionY),
                           axis(RigidbodyConstraints::FreezePositionZ)});
    rigid.setAngularFactor({axis(RigidbodyConstraints::FreezeRotationX), axis(RigidbodyConstraints::FreezeRotationY),
                            axis(RigidbodyConstraints::FreezeRotationZ)});
    // A body that cannot turn never spins, and the solver's spin correction has nothing to correct.
    const bool turns = !rigid.getAngularFactor().isZero();
    rigid.setFlags(turns ? rigid.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY
                         : rigid.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    // A continuous body is swept once its step's motion passes a quarter of its smallest size: a
    // slower one cannot get through anything its own size in one step.
    float threshold = 0.0f;
    if (component.collisionDetectionMode() != CollisionDetectionMode::Discrete && !body.solids.empty()) {
        btVector3 min, max;
        body.compound->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 size = max - min;
        threshold = std::max(0.005f, 0.25f * std::min({size.x(), size.y(), size.z()}));
    }
    rigid.setCcdMotionThreshold(threshold);
    body.inertiaCurrent = false;  // the mass may have changed
    UpdateWorldInertia(body);
    return wasKinematic != body.kinematic;
}

void PlaceRigid(BodyRecord& body, bool teleport) {
    const btTransform pose = body.pose * body.rigidOffset;
    body.rigid->setWorldTransform(pose);
    body.boxStale = true;
    if (teleport) body.rigid->setInterpolationWorldTransform(pose);
    if (!body.kinematic) UpdateWorldInertia(body);  // a kinematic body's stays zero
}

void UpdateWorldInertia(BodyRecord& body) {
    const btMatrix3x3& basis = body.rigid->getWorldTransform().getBasis();
    if (body.inertiaCurrent && SameBits(basis, body.inertiaBasis)) return;
    body.rigid->updateInertiaTensor();
    body.inertiaBasis = basis;
    body.inertiaCurrent = true;
}

void ProceedToTransform(BodyRecord& body, const btTransform& pose) {
    btRigidBody& rigid = *body.rigid;
    rigid.setInterpolationWorldTransform(pose);
    rigid.setInterpolationLinearVelocity(rigid.getLinearVelocity());
    rigid.setInterpolationAngularVelocity(rigid.getAngularVelocity());
    rigid.setWorldTransform(pose);
    UpdateWorldInertia(body);
}

void DropSolid(BodyRecord& body, ColliderRecord& solid) {
    auto found = std::find(body.solids.begin(), body.solids.end(), &solid);
    if (found == body.solids.end()) return;
    const int index = static_cast<int>(found - body.solids.begin());
    ReleaseShape(body, solid);
    body.compound->removeChildShapeByIndex(index);  // moves the last child into its place, like below
    *found = body.solids.back();
    body.solids.pop_back();
}

void ReleaseShape(BodyRecord& body, const ColliderRecord& solid) {
    if (body.rigid->getCollisionShape() == solid.shape.get()) body.rigid->setCollisionShape(body.compound.get());
}

}  // namespace engine::detail
