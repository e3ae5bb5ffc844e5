#include "hero/controller/FootCollider.h"

#include "abilities/core/zkThirdPersonController.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/traffic/TrafficManager.h"
#include "modes/missions/TrafficCarSpawner.h"

namespace {

constexpr float kLaunchImpulse = 100000;  // along the line from the striker to the body
constexpr float kLaunchLift = 100;        // upward
constexpr float kExplosionAfterHit = 0.5f;  // s
constexpr float kExplosionLasts = 3;        // s the explosion effect stays
constexpr int kPunchFollow = 5;             // the power whose charge the hero's strike spends

}  // namespace

void FootCollider::BindMethods(engine::MethodBinder& bind) {
    bind("EnableControlsInvoke", &FootCollider::EnableControlsInvoke);
}

void FootCollider::EnableControlsInvoke() {
    if (auto* controller = gameObject().GetComponentInParent<zkThirdPersonController>()) {
        controller->SetEnabled(true);
        controller->freeSpeed.rotateWithCamera = false;
    }
    if (auto* input = gameObject().GetComponentInParent<zkThirdPersonInput>()) input->SetEnabled(true);
    if (SuperHero_CharacterController* hero = SuperHero_CharacterController::instance.get()) hero->currentTarget = {};
}

void FootCollider::EnableThis(float time) {
    isActive = false;
    BeginStrike(time);
}

void FootCollider::ActivePunchState(float wait) { BeginStrike(wait); }

void FootCollider::BeginStrike(float wait) {
    if (strike_.running()) {
        engine::Log::Warning("FootCollider on \"{}\": a strike still runs; this one is not made.", gameObject().name());
        return;
    }
    strike_ = StartRoutine(Punch(wait));
}

// Only a traffic car is thrown: the road traffic lets it go first.
void FootCollider::Launch(engine::RigidBody& body) {
    engine::SceneObject* car = TrafficCarOf(body.gameObject());
    if (!car) return;
    TrafficManager::StopVehicleDriving(*car);
    body.SetIsKinematic(false);
    const engine::Vector3 away = (body.transform().position() - transform().root().position()).normalized();
    body.AddForce(away * kLaunchImpulse + engine::Vector3::up * kLaunchLift, engine::ForceMode::Impulse);
}

engine::Routine FootCollider::Punch(float wait) {
    engine::Log::Info("Punch");
    co_await engine::WaitSeconds(wait);
    SuperHero_CharacterController* hero = SuperHero_CharacterController::instance.get();
    if (!hero) co_return;
    if (!hero->currentTarget) co_await engine::NextFrame();
    // This strike's body only: a strike whose target was lost throws nothing.
    otherRigidbody = hero->currentTarget ? hero->currentTarget->GetComponentInParent<engine::RigidBody>() : nullptr;
    const bool struck = static_cast<bool>(otherRigidbody);
    engine::RigidBody* own = hero->_rigidbody.get();
    if (engine::RigidBody* body = otherRigidbody.get()) {
        if (own) own->SetConstraints(engine::RigidbodyConstraints::FreezePosition);
        Launch(*body);
        hero->currentTarget = {};
    }
    co_await engine::WaitSeconds(kExplosionAfterHit);
    if (own) own->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    if (otherRigidbody) InstantiateDummyCar();
    otherRigidbody = {};
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (!hub) co_return;
    hub->MotorbikeBool = hub->Flying;
    if (struck) hub->SpendCharge(kPunchFollow);
    if (hub->GorillaSpawnBool && hub->GorillaCanvas) hub->GorillaCanvas->SetActive(true);
}

void FootCollider::InstantiateDummyCar() {
    engine::RigidBody* body = otherRigidbody.get();
    engine::SceneObject* car = body ? TrafficCarOf(body->gameObject()) : nullptr;
    if (!car) return;
    engine::SceneObject* explosion = SwapForExplosion(*car);
    heldVehicle = explosion;
    if (explosion) engine::Destroy(*explosion, kExplosionLasts);
}
