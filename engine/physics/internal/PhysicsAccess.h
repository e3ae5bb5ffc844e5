/*
 * Gives the physics code direct access to the private fields of bodies and colliders, and lets it
 * run a wheel's simulation. Values meant to be used once are taken rather than read, which clears
 * them on the component.
 */
#pragma once
// The physics world's way into the private state of colliders, bodies and wheels.
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace engine::detail {

struct PhysicsAccess {
    // The non-const overloads return the pointer by reference, so the caller can attach or clear
    // the record.
    static ColliderRecord*& Record(Collider& collider) { return collider.record_; }
    static ColliderRecord* Record(const Collider& collider) { return collider.record_; }
    static BodyRecord*& Record(RigidBody& body) { return body.record_; }
    static BodyRecord* Record(const RigidBody& body) { return body.record_; }

    // Copies the forces and then resets them, so a second call gets only what was added since.
    static PendingForces TakePendingForces(RigidBody& body) {
        PendingForces taken = body.pending_;
        body.pending_ = {};
        return taken;
    }
    static void SetMotion(RigidBody& body, const Vector3& velocity, const Vector3& angularVelocity) {
        body.velocity_ = velocity;
        body.angularVelocity_ = angularVelocity;
    }
    static bool customCenterOfMass(const RigidBody& body) { return body.customCenterOfMass_; }
    static const Vector3& customCenter(const RigidBody& body) { return body.centerOfMass_; }
    // Move targets, taken once by the step that applies them.
    static bool TakeMoveTarget(RigidBody& body, Vector3& position) {
        // With no target waiting, the output keeps its value, so callers must check the return
        // value before using it.
        if (!body.hasMoveTarget_) return false;
        body.hasMoveTarget_ = false;
        position = body.moveTarget_;
        return true;
    }
    static bool TakeRotateTarget(RigidBody& body, Quaternion& rotation) {
        if (!body.hasRotateTarget_) return false;
        body.hasRotateTarget_ = false;
        rotation = body.rotateTarget_;
        return true;
    }
    static void SimulateWheel(WheelCollider& wheel, RigidBody& body, int wheelsOnBody, float step) {
        wheel.Simulate(body, wheelsOnBody, step);
    }
};

}  // namespace engine::detail
