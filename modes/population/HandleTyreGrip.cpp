/*
 * Splits the body's velocity along the vehicle's own axes and turns the sideways part into a
 * counterforce and the forward part into a downward push.
 */
#include "modes/population/HandleTyreGrip.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

void HandleTyreGrip::Start() { body_ = gameObject().GetComponent<engine::RigidBody>(); }

void HandleTyreGrip::PhysicsUpdate() {
    engine::RigidBody* body = body_.get();
    if (!body) return;
    const engine::Transform& frame = transform();
    const engine::Vector3 local = frame.InverseTransformDirection(body->velocity());
    xVel = local.x;
    zVel = local.z;
    // The negative scale opposes the slide: 1 m/s to the right gives 1 * 1000 * -140 * 0.02 =
    // -2800 N.
    body->AddForce(frame.right() * (xVel * tireGrip * kGripScale * kTunedStep));
    // fabs keeps the push downward in reverse too.
    body->AddForce(frame.up() * (-std::fabs(zVel) * downforce * kTunedStep));
}
