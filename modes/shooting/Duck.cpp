/*
 * Moves a duck between two points each frame until DestroyDuck ends its life. Update picks the
 * points, speed and direction flag for the kind and hands them to MoveAlong, then keeps the kind's
 * animation playing. DestroyDuck reports to the manager, clears both direction flags so that
 * Update stands aside, starts the death animation and schedules the removal.
 */
#include "modes/shooting/Duck.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "modes/shooting/HeroDuckShootingGameManager.h"

namespace {

constexpr float kTurnAround = 0.1f;  // m from the end at which a duck turns back
// A falling duck.
constexpr float kFallMass = 5, kFallAngularDrag = 0.5f, kFallImpulse = 15, kFallSpin = 5;
// s after the death clip before the duck goes.
constexpr float kGoneAfterDeath = 2, kGoneAfterFall = 4;

}  // namespace

void Duck::BindMethods(engine::MethodBinder& bind) { bind("DestroyDuck", &Duck::DestroyDuck); }

void Duck::OnCreate() {
    gameManager = HeroDuckShootingGameManager::Instance;
    if (engine::Animator* playing = animator.get()) playing->Play(StateOfKind());
    if (duckType == DuckType::Flying && (!startPoint || !endPoint))
        engine::Log::Error("Flying ducks require both startPoint and endPoint to be assigned.");
    if (duckType == DuckType::Walking && (!walkStartPoint || !walkEndPoint))
        engine::Log::Error("Walking ducks require both walkStartPoint and walkEndPoint to be assigned.");
}

// Idle leaves the switch for the last return, which also serves a value outside the enum.
const std::string& Duck::StateOfKind() const {
    switch (duckType) {
    case DuckType::Floating: return floatingAnimationName;
    case DuckType::Flying: return flyingAnimationName;
    case DuckType::Walking: return walkingAnimationName;
    case DuckType::Idle: break;
    }
    return idleAnimationName;
}

void Duck::Update() {
    // Each moving kind flips only its own flag, and the other one, true by default, keeps this
    // test passing on the way back. Both false is how StopMovement halts the duck.
    if (!movingForward && !walkingForward) return;
    switch (duckType) {
    case DuckType::Floating: MoveAlong(startPoint.get(), endPoint.get(), floatingSpeed, movingForward); break;
    case DuckType::Flying: MoveAlong(startPoint.get(), endPoint.get(), flyingSpeed, movingForward); break;
    case DuckType::Walking: MoveAlong(walkStartPoint.get(), walkEndPoint.get(), walkSpeed, walkingForward); break;
    case DuckType::Idle: break;
    }
    // Not reached once both flags are false; otherwise it would replace the death animation on the
    // next frame.
    if (engine::Animator* playing = animator.get()) playing->Play(StateOfKind());
}

void Duck::MoveAlong(const engine::Transform* from, const engine::Transform* to, float speed, bool& forward) {
    // With either end missing the duck stays where it is.
    if (!from || !to) return;
    engine::Transform& self = transform();
    const engine::Vector3 target = forward ? to->position() : from->position();
    const float step = engine::Time::deltaTime();
    self.SetPosition(engine::Vector3::MoveTowards(self.position(), target, speed * step));
    const engine::Vector3 heading = (target - self.position()).normalized();
    self.SetRotation(
        engine::Quaternion::Slerp(self.rotation(), engine::Quaternion::LookRotation(heading), step * flyingSpeed));
    // MoveTowards does not overshoot, so even a long frame lands on the target and is caught here.
    // Flipping the flag makes the other point the target from the next frame.
    if ((target - self.position()).magnitude() < kTurnAround) {
        forward = !forward;
        engine::Vector3 scale = self.localScale();
        // The sign changes at each end, so an x scale of 1 becomes -1 and, after the way back, 1
        // again.
        scale.x = -scale.x;
        self.SetLocalScale(scale);
    }
}

void Duck::StopMovement() {
    movingForward = false;
    walkingForward = false;
}

void Duck::DestroyDuck() {
    // A duck already dying has been counted.
    if (dead_) return;
    // Set before the manager is called, so a call that comes back into DestroyDuck from there
    // stops at the check above.
    dead_ = true;
    if (HeroDuckShootingGameManager* manager = gameManager.get()) {
        manager->PlayKillEffects(transform());
        manager->OnDuckDestroyed(&gameObject());
    }
    StopMovement();
    if (duckType == DuckType::Flying) Fall();
    // Idle and walking ducks share the plain death animation.
    const std::string& death = duckType == DuckType::Floating ? swimDeathAnimationName
                               : duckType == DuckType::Flying ? flyDeathAnimationName
                                                              : deathAnimationName;
    if (engine::Animator* playing = animator.get()) playing->Play(death);
    // Each death waits for its own clip.
    const float after = duckType == DuckType::Flying ? kGoneAfterFall : kGoneAfterDeath;
    // A flying duck with a 1.5 s death clip goes after 1.5 + 4 = 5.5 s, any other kind with such a
    // clip after 3.5 s. If the clip is not found, only the 4 or 2 s remain.
    gameObject().world().DestroyAfter(gameObject(), ClipLength(death) + after);
}

void Duck::Fall() {
    // A body already set or a collider already assigned is kept; a missing body is added, since
    // the fall needs one.
    if (!rb) rb = &gameObject().AddComponent<engine::RigidBody>();
    if (!boxCollider) boxCollider = gameObject().GetComponent<engine::BoxCollider>();
    engine::RigidBody& body = *rb;
    body.SetMass(kFallMass);
    body.SetAngularDrag(kFallAngularDrag);
    // A kinematic body ignores forces, so this must come before the impulses. With a mass of 5,
    // the impulse of 15 adds 15 / 5 = 3 m/s downwards.
    body.SetIsKinematic(false);
    body.SetUseGravity(true);
    body.AddForce(engine::Vector3::down * kFallImpulse, engine::ForceMode::Impulse);
    body.AddTorque(engine::Vector3::up * kFallSpin, engine::ForceMode::Impulse);
    // As a trigger, the box no longer collides, so the duck falls through whatever is below it.
    if (engine::BoxCollider* box = boxCollider.get()) box->SetIsTrigger(true);
}

// The names compared are those of clips, while Play is given the same string as a state name, so
// the two must match for the length to be found.
float Duck::ClipLength(const std::string& clip) const {
    const engine::Animator* playing = animator.get();
    const engine::AnimatorController* controller = playing ? playing->runtimeAnimatorController() : nullptr;
    if (!controller) return 0;
    for (const engine::AnimationClip& candidate : controller->animationClips())
        if (candidate.name == clip) return candidate.length;
    return 0;
}
