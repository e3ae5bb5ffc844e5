// What the hero's contact zone meets while an approach or a sprint runs, and the wrecks: a traffic car
// the hero knocks, blasts or picks becomes its wreck, and the wreck timer blows up a wreck that is still
// waiting.
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/PowerStrikes.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "modes/missions/TrafficCarSpawner.h"

namespace {

constexpr float kKnockLift = 1000;     // upward part of a knocked car's push
constexpr float kKnockWreckDelay = 1;  // s until a knocked car's wreck explodes
constexpr int kAncestorsOfATarget = 3;  // a target's part sits up to three levels below it

// Whether `target` is the parent, grandparent or great-grandparent of `object`.
bool IsPartOf(const engine::SceneObject& object, const engine::SceneObject* target) {
    const engine::Transform* above = object.transform().parent();
    for (int level = 0; above && level < kAncestorsOfATarget; ++level, above = above->parent())
        if (&above->gameObject() == target) return true;
    return false;
}

}  // namespace

void SuperHero_CharacterController::k_OnCollisionEnter(engine::Collider& other) {
    if (PunchAttackBool || PickVehicleBool) {
        PunchContact(other);
        PickContact(other);
        WallContact(other);
    }
    if (attackbool) KnockOnContact(other);
}

void SuperHero_CharacterController::PickContact(engine::Collider& other) {
    if (!PickVehicleBool || !currentTarget || !IsPartOf(other.gameObject(), currentTarget.get())) return;
    attackbool = PickVehicleBool = false;
    SetInputMagnitude(0);
    if (engine::RigidBody* body = _rigidbody.get()) {
        body->SetVelocity(engine::Vector3::zero);
        body->SetAngularVelocity(engine::Vector3::zero);
    }
    SetContactZone(false);
    if (HeroPlayerSkinsHandler* hub = _HeroPlayerSkinsHandler.get(); hub && hub->CancelVehicleButton)
        hub->CancelVehicleButton->SetActive(false);
    PickNearestVehicle();
}

void SuperHero_CharacterController::WallContact(engine::Collider& other) {
    if (!other.gameObject().CompareTag("WallRun")) return;
    attackbool = PunchAttackBool = PickVehicleBool = false;
    SetInputMagnitude(0);
    SetHeroControls(true);
    SetRotateWithCamera(false);
    SetTargetKinematic(false);
    SetContactZone(false);
    currentTarget = {};
}

// A traffic car met during an approach or a sprint is knocked away as its wreck, which explodes 1 s later.
void SuperHero_CharacterController::KnockOnContact(engine::Collider& other) {
    engine::Log::Info("{}", other.gameObject().name());
    const engine::Transform* parent = other.transform().parent();
    if (!parent || !parent->gameObject().CompareTag(TrafficCarTag)) return;
    engine::RigidBody* carBody = parent->gameObject().GetComponentInParent<engine::RigidBody>();
    engine::SceneObject* car = carBody ? TrafficCarOf(carBody->gameObject()) : nullptr;
    engine::SceneObject* wreck = car ? WreckTrafficCar(*car) : nullptr;
    if (!wreck) return;
    heldVehicles.emplace_back(wreck);
    if (auto* body = wreck->GetComponent<engine::RigidBody>()) {
        const engine::Vector3 away = (other.transform().position() - transform().position()).normalized();
        body->AddForce(away * CollisonAttackForce + engine::Vector3::up * kKnockLift, engine::ForceMode::Impulse);
    }
    StartRoutine(DestroyHeldVehicleAfterSeconds(heldVehicle, kKnockWreckDelay));
}

engine::SceneObject* SuperHero_CharacterController::WreckTrafficCar(engine::SceneObject& car) {
    engine::SceneObject* wreck = SwapForWreck(car);
    if (wreck) heldVehicle = wreck;
    return wreck;
}

engine::Routine SuperHero_CharacterController::DestroyHeldVehicleAfterSeconds(ObjectRef wreck, float seconds) {
    co_await engine::WaitSeconds(seconds);
    power_strikes::ExplodeIfWaiting(heldVehicles, wreck);
}
