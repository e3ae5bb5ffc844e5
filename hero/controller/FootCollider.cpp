/*
 * Carries out one strike at a time as the routine Punch. After the wait Punch looks at the hub's
 * flags and runs the gorilla's strike, an animal body's strike or the hero's punch. Each of them
 * looks for a body, keeps it in otherRigidbody, passes it to Launch, waits half a second and has
 * InstantiateDummyCar swap the car for an explosion. All three share that field, so strikes must
 * not overlap; BeginStrike refuses a second one.
 */
#include "hero/controller/FootCollider.h"

#include "abilities/core/zkThirdPersonController.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/forms/BuffaloController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/traffic/TrafficManager.h"
#include "modes/missions/TrafficCarSpawner.h"

namespace {

constexpr float kLaunchImpulse = 100000;  // along the line from the striker to the body
constexpr float kLaunchLift = 100;        // upward
constexpr float kExplosionAfterHit = 0.5f;  // s
constexpr float kExplosionLasts = 3;        // s the explosion effect stays
constexpr int kPunchFollow = 5;             // the power whose charge the hero's strike spends
constexpr float kHitEffectLasts = 1;        // s
constexpr int kFootStrike = 3;              // the strike by the foot; 0, 1, 2 and 4 are by the hand
constexpr int kStrikesWithEffects = 5;

}  // namespace

void FootCollider::BindMethods(engine::MethodBinder& bind) {
    bind("EnableControlsInvoke", &FootCollider::EnableControlsInvoke);
}

// Hands the controls back: it finds both components through the parents, switches them on and
// drops the hero's target. Each part is skipped when it is not there.
void FootCollider::EnableControlsInvoke() {
    if (auto* controller = gameObject().GetComponentInParent<zkThirdPersonController>()) {
        controller->SetEnabled(true);
        controller->freeSpeed.rotateWithCamera = false;
    }
    if (auto* input = gameObject().GetComponentInParent<zkThirdPersonInput>()) input->SetEnabled(true);
    if (SuperHero_CharacterController* hero = SuperHero_CharacterController::instance.get()) hero->currentTarget = {};
}

// Clears isActive even when BeginStrike then refuses the strike; ActivePunchState leaves the flag
// alone.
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
    // A kinematic body ignores forces, so this has to come before AddForce.
    body.SetIsKinematic(false);
    // Measured from the striker's root, not from this collider. The lift of 100 is a thousandth of
    // the push, so this line decides where the car goes.
    const engine::Vector3 away = (body.transform().position() - transform().root().position()).normalized();
    body.AddForce(away * kLaunchImpulse + engine::Vector3::up * kLaunchLift, engine::ForceMode::Impulse);
}

engine::Routine FootCollider::Punch(float wait) {
    engine::Log::Info("Punch");
    co_await engine::WaitSeconds(wait);
    // Looked up after the wait, so the flags count as they stand when the blow lands.
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (hub && hub->GorillaAttackBool)
        co_await GorillaStrike(*hub);
    else if (hub && hub->BuffaloSpawnBool)
        co_await BodyStrike(*hub);
    else
        co_await HeroPunch();
}

// The gorilla's attack from the hub: the car the vehicle HUD holds, or else the one the gorilla touched last
// (its blow is the one that car was marked for).
engine::Routine FootCollider::GorillaStrike(HeroPlayerSkinsHandler& hub) {
    engine::Log::Info("GorillaBool");
    HeroUIManager* hud = HeroUIManager::instance.get();
    BuffaloController* gorilla =
        hub.InstantiatedGorilla ? hub.InstantiatedGorilla->GetComponent<BuffaloController>() : nullptr;
    // The HUD's car comes first; the gorilla's SelectedPlayer is used, and cleared, just when the
    // HUD holds none.
    if (hud && hud->TraficCarPos) {
        otherRigidbody = hud->TraficCarPos->gameObject().GetComponentInParent<engine::RigidBody>();
    } else if (gorilla && gorilla->SelectedPlayer) {
        otherRigidbody = gorilla->SelectedPlayer->GetComponentInParent<engine::RigidBody>();
        gorilla->SelectedPlayer = {};
    }
    if (engine::RigidBody* body = otherRigidbody.get()) {
        engine::Log::Info("otherRigidbody");
        SuperHero_CharacterController* hero = hub._SuperHeroController.get();
        // With no hero both places are null and HitEffect shows nothing, but Launch still runs.
        HitEffect(hub.randomIndex, hub.attackParticleSystem.get(), hero ? hero->RightFoot.get() : nullptr,
                  hero ? hero->RightHand.get() : nullptr);
        Launch(*body);
    }
    co_await engine::WaitSeconds(kExplosionAfterHit);
    hub.AttackComplete();
    if (otherRigidbody) InstantiateDummyCar();
    hub.MotorbikeBool = hub.Flying;
    hub.DisableFootCollider();
    // Lets go of the car, or the next strike would pick it again.
    if (hud) hud->TraficCarPos = {};
    if (hub.GorillaSpawnBool && hub.GorillaCanvas) hub.GorillaCanvas->SetActive(true);
}

// An animal body's own attack: the car that body touched last. A buffalo's head strikes nothing here
// (its ram strikes on contact).
engine::Routine FootCollider::BodyStrike(HeroPlayerSkinsHandler& hub) {
    engine::Log::Info("HeroPlayerSkinsHandler");
    _BuffaloController = gameObject().GetComponentInParent<BuffaloController>();
    BuffaloController* body = _BuffaloController.get();
    if (!body || !body->GorillaBool) co_return;
    // No car was touched: the attack still ends through AttackComplete, one frame later and
    // without a blow.
    if (!body->SelectedPlayer) {
        co_await engine::NextFrame();
        hub.AttackComplete();
        co_return;
    }
    engine::Log::Info("GorillaBool");
    otherRigidbody = body->SelectedPlayer->GetComponentInParent<engine::RigidBody>();
    if (engine::RigidBody* struck = otherRigidbody.get()) {
        engine::Log::Info("otherRigidbody");
        HitEffect(body->randomIndex, body->attackParticleSystem.get(), body->RightFoot.get(), body->RightHand.get());
        Launch(*struck);
        body->SelectedPlayer = {};
    }
    co_await engine::WaitSeconds(kExplosionAfterHit);
    hub.AttackComplete();
    if (otherRigidbody) InstantiateDummyCar();
    hub.MotorbikeBool = hub.Flying;
    // Read from the reference again, as the pointer taken before the wait may be stale.
    if (BuffaloController* still = _BuffaloController.get()) still->DisableFootCollider();
}

void FootCollider::HitEffect(int index, const engine::SceneObject* effect, engine::Transform* foot,
                             engine::Transform* hand) {
    // Strikes 0 to 4 have an effect: 3 appears at the foot and the others at the hand; an index of
    // -1 or 5 gives none.
    if (index < 0 || index >= kStrikesWithEffects || !effect) return;
    engine::Transform* at = index == kFootStrike ? foot : hand;
    if (!at) return;
    engine::SceneObject& copy = engine::Instantiate(*effect, at->position(), engine::Quaternion::identity);
    // Switched on explicitly, so the copy shows even if the template is inactive.
    copy.SetActive(true);
    attackParticleSystem = &copy;
    engine::Destroy(copy, kHitEffectLasts);
}

// The punch of the body this collider is on (the last power controller made may be another body's).
engine::Routine FootCollider::HeroPunch() {
    SuperHero_CharacterController* hero = gameObject().GetComponentInParent<SuperHero_CharacterController>();
    if (!hero) hero = SuperHero_CharacterController::instance.get();
    if (!hero) co_return;
    // Gives a target one frame to be set before the strike counts as a miss.
    if (!hero->currentTarget) co_await engine::NextFrame();
    // This strike's body only: a strike whose target was lost throws nothing.
    otherRigidbody = hero->currentTarget ? hero->currentTarget->GetComponentInParent<engine::RigidBody>() : nullptr;
    // Noted now, because otherRigidbody is cleared before the charge is spent.
    const bool struck = static_cast<bool>(otherRigidbody);
    engine::RigidBody* own = hero->_rigidbody.get();
    if (engine::RigidBody* body = otherRigidbody.get()) {
        // Holds the hero in place until the wait is over; FreezeRotation then replaces it, and is
        // set after a miss too.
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
    // Looked up again: only a traffic car is swapped, so another body that was hit stays as it is.
    engine::SceneObject* car = body ? TrafficCarOf(body->gameObject()) : nullptr;
    if (!car) return;
    engine::SceneObject* explosion = SwapForExplosion(*car);
    // Null when the swap gave no explosion, and then there is nothing to destroy later.
    heldVehicle = explosion;
    if (explosion) engine::Destroy(*explosion, kExplosionLasts);
}
