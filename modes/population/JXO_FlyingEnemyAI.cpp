/*
 * Each frame Update measures the distance to the player, lets Move set the body's velocity and
 * then has Face aim the transform. Since Face runs last, Move flies along the facing left by the
 * frame before. Without a player or before activation the frame is skipped and the body's velocity
 * is left untouched.
 */
#include "modes/population/JXO_FlyingEnemyAI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

void JXO_FlyingEnemyAI::Start() { ActivateFlight(); }

void JXO_FlyingEnemyAI::ActivateFlight() {
    // A negative startSpeed_ means none is recorded yet. The first activation stores MoveSpeed,
    // say 8; a later one puts 8 back after acceleration has raised it to about 11.
    if (startSpeed_ < 0) startSpeed_ = MoveSpeed;
    MoveSpeed = startSpeed_;
    rb = gameObject().GetComponent<engine::RigidBody>();
    isActive = true;
    isTargetTracking = true;
    accelerateActiveTime = engine::Time::time();
}

float JXO_FlyingEnemyAI::Since(float since) { return engine::Time::time() - since; }

void JXO_FlyingEnemyAI::Update() {
    if (!isActive) return;
    if (!Player) return;
    distanceToPlayer = engine::Vector3::Distance(transform().position(), Player->position());
    Move();
    Face();
}

void JXO_FlyingEnemyAI::Move() {
    isAccelerating = Since(accelerateActiveTime) <= accelerateTime;
    if (isAccelerating) MoveSpeed += Acceleration * engine::Time::deltaTime();
    if (engine::RigidBody* body = rb.get()) {
        if (distanceToPlayer > StoppingDistance) {
            reachedTarget = false;
            body->SetVelocity(transform().forward() * MoveSpeed);
        } else {
            reachedTarget = true;
            // The factor compounds per frame: at 0.9, about 35% of the velocity is left after ten
            // frames.
            body->SetVelocity(body->velocity() * velocityDropRate);
        }
    }
    if (!isTargetTracking) return;
    const engine::Quaternion turned =
        engine::Quaternion::RotateTowards(transform().rotation(), guideRotation, turnSpeed * engine::Time::deltaTime());
    transform().SetRotation(engine::Quaternion::Euler(0, turned.eulerAngles().y, 0));
}

void JXO_FlyingEnemyAI::Face() {
    if (Player && isTargetTracking) transform().LookAt(Player->position());
}
