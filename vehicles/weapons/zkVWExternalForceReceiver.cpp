/*
 * Runs a hit as two chained routines on one rigid body. Both hit methods go through BeginFree,
 * which refuses the hit or frees the body, and then BeginFreePhase starts UpdateExternalForce;
 * when its wait is over, that starts ResetPosition, which writes the saved settings back. The two
 * routine handles tell the phase: a running forceCoroutine makes BeginFree refuse, a running
 * resetCoroutine is stopped by the next accepted hit. holdsSettings_ spans both phases and guards
 * the saved values.
 */
#include "vehicles/weapons/zkVWExternalForceReceiver.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RigidBody.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// No pitch, no roll, the present yaw.
Quaternion Upright(const engine::Transform& transform) { return Quaternion::Euler(0, transform.eulerAngles().y, 0); }

}  // namespace

void zkVWExternalForceReceiver::Start() { StartRoutine(StartReceiver()); }

engine::Routine zkVWExternalForceReceiver::StartReceiver() {
    co_await engine::EndOfFrame();
    rb = gameObject().GetComponent<engine::RigidBody>();
    if (!rb) {
        engine::Destroy(*this);
        co_return;
    }
    forceCoroutine = {};
    // Comes last, since from here on BeginFree may accept a hit and needs rb.
    SetIsAvailable(true);
}

void zkVWExternalForceReceiver::SetRigidbodyProperty(bool backup) {
    engine::RigidBody* body = rb.get();
    if (!body) return;
    if (backup) {
        originMass = body->mass();
        originDrag = body->drag();
        originAngularDrag = body->angularDrag();
        originUseGravity = body->useGravity();
        originKinematic = body->isKinematic();
        originInterpolate = body->interpolation();
        originConstraints = body->constraints();
        holdsSettings_ = true;
        return;
    }
    body->SetMass(originMass);
    body->SetDrag(originDrag);
    body->SetAngularDrag(originAngularDrag);
    body->SetUseGravity(originUseGravity);
    body->SetIsKinematic(originKinematic);
    body->SetInterpolation(originInterpolate);
    body->SetConstraints(originConstraints);
    holdsSettings_ = false;
}

bool zkVWExternalForceReceiver::BeginFree(float mass) {
    engine::RigidBody* body = rb.get();
    if (!IsAvailable() || UnderExternalForce() || !body) return false;
    // A hit while righting keeps the settings saved at the first hit: those of the free phase are
    // not the body's own.
    if (!holdsSettings_) SetRigidbodyProperty(true);
    // With a mass of 0 or below the body keeps the mass it has.
    if (mass > 0) body->SetMass(mass);
    body->SetDrag(1);
    body->SetAngularDrag(4);
    body->SetUseGravity(true);
    // A kinematic body ignores forces, so this has to precede the explosion's push.
    body->SetIsKinematic(false);
    body->SetInterpolation(engine::RigidbodyInterpolation::None);
    body->SetConstraints(engine::RigidbodyConstraints::None);
    return true;
}

void zkVWExternalForceReceiver::BeginFreePhase() {
    forceCoroutine = StartRoutine(UpdateExternalForce(externalForceDuration));
}

void zkVWExternalForceReceiver::SetExternalForce(float mass) {
    if (!BeginFree(mass)) return;
    BeginFreePhase();
}

void zkVWExternalForceReceiver::SetExplosionForce(float mass, float force, const Vector3& point, float forceDistance,
                                                  float upwardsModifier, engine::ForceMode forceMode) {
    if (!BeginFree(mass)) return;
    rb->AddExplosionForce(force, point, forceDistance, upwardsModifier, forceMode);
    BeginFreePhase();
}

engine::Routine zkVWExternalForceReceiver::UpdateExternalForce(float forceDuration) {
    // Righting is stopped first, or its braking and turning would work against the throw during
    // the wait.
    StopResetPosition();
    co_await engine::WaitSeconds(forceDuration);
    if (!UnderResetPositioning()) resetCoroutine = StartRoutine(ResetPosition());
    forceCoroutine = {};
}

// Steps once a frame with t going from 0 toward 1; the braking applies t to whatever velocity is
// left, so it compounds. At 1 s of 2, t is 0.5: that frame halves the velocities and turns 0.5 *
// 0.15 = 0.075 of the way to upright. A resetDuration of 0 skips the loop, and with it the
// division.
engine::Routine zkVWExternalForceReceiver::ResetPosition() {
    float elapsed = 0;
    while (elapsed < resetDuration) {
        const float t = elapsed / resetDuration;
        if (engine::RigidBody* body = rb.get()) {
            body->SetVelocity(Vector3::Lerp(body->velocity(), Vector3::zero, t));
            body->SetAngularVelocity(Vector3::Lerp(body->angularVelocity(), Vector3::zero, t));
        }
        engine::Transform& self = transform();
        self.SetRotation(Quaternion::Lerp(self.rotation(), Upright(self), t * resetRotationSpeedModifier));
        if (debugMode) engine::Log::Info("Step[{}], eulerAngles[{}]", t, self.eulerAngles().ToString());
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    SetRigidbodyProperty(false);
    // The small per-frame turns need not arrive at upright, so the remainder is set in one step.
    transform().SetRotation(Upright(transform()));
    resetCoroutine = {};
}

void zkVWExternalForceReceiver::StopResetPosition() { StopRoutine(resetCoroutine); }
