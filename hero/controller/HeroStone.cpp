// The throw-stone power: a stone made in the hero's hand, thrown at the target or ahead, or dropped; the
// pick-stone button comes back 2 s after the stone leaves the hand.
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/HeroCamera.h"
#include "hero/controller/PowerStrikes.h"
#include "hero/controller/StonePhysics.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"

namespace {

using Hub = HeroPlayerSkinsHandler;
using hub::SetShown;

constexpr int kThrowStone = 3;             // the power whose charge a stone spends
constexpr float kStoneAboveHand = 0.7f;    // m
constexpr float kStoneMass = 0.5f;         // kg
constexpr float kStoneDrag = 0.5f;
constexpr float kStoneAngularDrag = 2;
// An impulse changes speed by impulse / mass, and the stone weighs 0.5 kg: a target 10 m away
// gives 10 * 7 = 70, a change of 140 m/s. The farther the target, the faster the throw.
constexpr float kThrowAtTarget = 7;        // impulse per metre to the target
constexpr float kThrowAhead = 70;          // impulse along the camera's look
constexpr float kThrowAtPoint = 4;         // impulse per metre to the aim point
constexpr float kPickButtonBack = 2;       // s after the stone leaves the hand
constexpr const char* kPickStoneState = "PickStone";
constexpr const char* kThrowStoneState = "ThrowStone";

}  // namespace

// Works as a toggle: with a stone already in hand it drops that one and makes none. It does
// nothing during a punch or pick approach, and a carried vehicle is let go first, so the hand
// never holds both.
void SuperHero_CharacterController::PickUpStone() {
    if (PunchAttackBool || PickVehicleBool) return;
    if (isVehiclePickedUp) DropVehicleWithDrag();
    if (isStonePickedUp) {
        DropStoneWithDrag();
        return;
    }
    if (currentStone) return;
    engine::Transform* hand = handTransform.get();
    const engine::SceneObject* stone = stonePrefab.get();
    // Tested before the animation, the flags, the buttons and the charge are touched, so a failed
    // pick leaves no half-made stone state behind.
    if (!hand || !stone) {
        engine::Log::Warning("SuperHero_CharacterController: no stone template or hand point; no stone is made.");
        return;
    }
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(kPickStoneState);
    isStonePickedUp = true;
    SetRotateWithCamera(true);
    // Placed 0.7 m above the hand along the world's up, however the hand is turned, and only then
    // hung on the hand to follow it.
    engine::SceneObject& made = engine::Instantiate(*stone, hand->position() + engine::Vector3::up * kStoneAboveHand,
                                                    engine::Quaternion::identity);
    made.transform().SetParent(hand, true);
    made.SetActive(true);
    if (auto* body = made.GetComponent<engine::RigidBody>()) {
        // Held still while it hangs on the hand, so physics does not pull it away; a throw or a
        // drop must switch this off before giving it any motion.
        body->SetIsKinematic(true);
        body->SetMass(kStoneMass);
        body->SetDrag(kStoneDrag);
        body->SetAngularDrag(kStoneAngularDrag);
        body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
        // A thrown stone can cover metres in one physics step (2.8 m at 140 m/s and a 0.02 s
        // step); continuous detection keeps it from passing through what lies between.
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    }
    ApplyPhysicsMaterialToStone(made);
    currentStone = &made;
    VehicleFocus = true;
    Hub* hub = _HeroPlayerSkinsHandler.get();
    // Fly and jump come back as soon as the stone leaves the hand, the pick button only through
    // the delayed call made there.
    if (hub) {
        SetShown(hub->ThrowStoneButton, true);
        for (const Hub::ObjectRef* button :
             {&hub->PickStoneButton, &hub->CancelPunchButton, &hub->FlyButton, &hub->JumpButton})
            SetShown(*button, false);
        HideRideButtons();
        hub->AbilititesButtonState(false);
    }
    // The charge goes when the stone is made, not when it is thrown, so the early returns above do
    // not reach it and a dropped stone has cost as much as a thrown one.
    SpendVehicleOrStone(kThrowStone);
}

void SuperHero_CharacterController::ApplyPhysicsMaterialToStone(engine::SceneObject& stone) {
    auto* collider = stone.GetComponent<engine::Collider>();
    if (collider && stonePhysicsMaterial) collider->SetSharedMaterial(stonePhysicsMaterial);
}

// The order matters: off the hand, free to move, then the impulse. With no stone in hand it
// returns without touching buttons or animation.
void SuperHero_CharacterController::ThrowStone() {
    engine::SceneObject* stone = currentStone.get();
    if (!stone) return;
    stone->transform().SetParent(nullptr, true);
    auto* body = stone->GetComponent<engine::RigidBody>();
    if (body) body->SetIsKinematic(false);
    const engine::Vector3 hand = handTransform ? handTransform->position() : transform().position();
    engine::Vector3 impulse;
    // A current target wins over the aim point. A zero hitPosition counts as no aim point and
    // sends the stone along the camera's look; otherwise a point 10 m from the hand gives an
    // impulse of 40.
    if (currentTarget)
        impulse = (currentTarget->transform().position() - hand) * kThrowAtTarget;
    else if (hitPosition == engine::Vector3::zero)
        impulse = hero_camera::LookDirection() * kThrowAhead;
    else
        impulse = (hitPosition - hand) * kThrowAtPoint;
    if (body) body->AddForce(impulse, engine::ForceMode::Impulse);
    if (auto* impact = stone->GetComponent<StonePhysics>()) impact->hasHitObject = false;
    StoneLeavesTheHand();
}

void SuperHero_CharacterController::DropStoneWithDrag() {
    engine::SceneObject* stone = currentStone.get();
    if (!stone) return;
    stone->transform().SetParent(nullptr, true);
    if (auto* body = stone->GetComponent<engine::RigidBody>()) {
        body->SetIsKinematic(false);
        const engine::Transform* hand = handTransform ? handTransform.get() : &transform();
        // Sets the speed outright, so unlike the throw the stone's mass plays no part. Forward and
        // sideways follow the hand, or the hero when there is no hand point; the lift follows the
        // world's up.
        body->SetVelocity(hand->forward() * StoneForwardForce + engine::Vector3::up * StoneupwardForce +
                          hand->right() * dragSpeed);
    }
    if (auto* impact = stone->GetComponent<StonePhysics>()) {
        impact->hasHitCar = false;
        impact->DestroyStone();
    }
    StoneLeavesTheHand();
}

// What a throw and a drop share once the stone is out of the hand.
void SuperHero_CharacterController::StoneLeavesTheHand() {
    // Callers must be finished with the stone by now: after this the controller no longer refers
    // to it, and PickUpStone can make another.
    currentStone = {};
    isStonePickedUp = false;
    SetRotateWithCamera(false);
    // Called by name, so the string must match the method, here and in StopDelayStonePick.
    Invoke("PickStoneButtonEnable", kPickButtonBack);
    if (Hub* hub = _HeroPlayerSkinsHandler.get()) {
        SetShown(hub->ThrowStoneButton, false);
        SetShown(hub->FlyButton, true);
        SetShown(hub->JumpButton, true);
        hub->MotorbikeBool = hub->Flying;
        hub->AbilititesButtonState(true);
    }
    // A drop plays the throw clip as well, since both end here.
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(kThrowStoneState);
    VehicleFocus = false;
}

engine::Routine SuperHero_CharacterController::DelayedThrowStone() {
    co_await engine::WaitSeconds(throwDelay);
    // The stone may have been thrown or dropped during the wait, so it is looked at again
    // afterwards.
    if (currentStone) ThrowStone();
}

void SuperHero_CharacterController::PickStoneButtonEnable() {
    // If a new stone is taken 1 s after the last one left, the call at 2 s finds it in hand and
    // leaves the button hidden; that stone's own release brings it back.
    if (isStonePickedUp) return;
    if (Hub* hub = _HeroPlayerSkinsHandler.get()) SetShown(hub->PickStoneButton, true);
}

void SuperHero_CharacterController::StopDelayStonePick() { CancelInvoke("PickStoneButtonEnable"); }
