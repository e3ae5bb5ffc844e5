// The punch-follow power: the hero flies to its target, and on contact strikes it with the next move of
// a four-move combo; the hand collider's FootCollider times the hit. The combo clip's end gives the
// hero its controls and buttons back; the cancel button or the inactivity stop end an approach.
#include <cmath>
#include <iterator>

#include "abilities/core/zkThirdPersonController.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/FootCollider.h"
#include "hero/controller/HeroPowersAnimator.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"

namespace {

using Hub = HeroPlayerSkinsHandler;

constexpr float kApproachSpeed = 25;       // m/s
constexpr float kCloseToTarget = 4;        // m: the approach no longer counts as an attack
constexpr float kFlyingMagnitude = 1.5f;   // the animator's input magnitude while flying to the target
constexpr const char* kInputMagnitude = "InputMagnitude";

// The combo, in its order: each move's state and the base of its hit time.
struct Move {
    const vAnimatorStateName& state;
    float baseTime;  // s
};
constexpr Move kCombo[] = {
    {HeroPowersAnimator::PushBackPunch, 0.86f},
    {HeroPowersAnimator::PushUpPunch, 0.96f},
    {HeroPowersAnimator::PushBackKick, 0.495f},
    {HeroPowersAnimator::PushupKick, 0.75f},
};
constexpr int kComboMoves = static_cast<int>(std::size(kCombo));
constexpr float kRollPunchBaseTime = 0.9f;  // s

using hub::SetInteractable;
constexpr auto Show = hub::SetShown;

void SetColliderEnabled(const Hub::ObjectRef& object, bool enabled) {
    if (auto* box = object ? object->GetComponent<engine::BoxCollider>() : nullptr) box->SetEnabled(enabled);
}

}  // namespace

void SuperHero_CharacterController::SetTargetKinematic(bool kinematic) {
    if (auto* body = currentTarget ? currentTarget->GetComponentInParent<engine::RigidBody>() : nullptr)
        body->SetIsKinematic(kinematic);
}

void SuperHero_CharacterController::SetInputMagnitude(float value) {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetFloat(kInputMagnitude, value);
}

void SuperHero_CharacterController::SetHeroControls(bool on) {
    if (zkThirdPersonController* controller = _vThirdPersonController.get()) controller->SetEnabled(on);
    if (zkThirdPersonInput* input = cc.get()) input->SetEnabled(on);
}

// The contact zone meets things only while an approach or a sprint needs it.
void SuperHero_CharacterController::SetContactZone(bool on) {
    if (auto* zone = CollsionDetection ? CollsionDetection->GetComponent<engine::Collider>() : nullptr)
        zone->SetEnabled(on);
}

void SuperHero_CharacterController::PunchBoolFollow() {
    if (!currentTarget) return;
    attackbool = true;
    SetTargetKinematic(true);
    if (PunchAttackBool || PickVehicleBool) return;
    PunchAttackBool = true;
    SetContactZone(true);
    if (Hub* hub = _HeroPlayerSkinsHandler.get()) {
        hub->AbilititesButtonState(false);
        Show(hub->MotorCycleSpwanButton, false);
        Show(hub->PickVehicleButton, false);
        Show(hub->PunchFollowButton, false);
        Show(hub->CancelPunchButton, true);
        if (hub->GorillaSpawnBool) Show(hub->GorillaCanvas, false);
    }
    VehicleFocus = true;
}

void SuperHero_CharacterController::ForwardToPunch() {
    const engine::SceneObject* target = currentTarget.get();
    if (!target) return;
    const engine::Vector3 to = target->transform().position() - transform().position();
    if (to.magnitude() < kCloseToTarget) attackbool = false;
    FlyToward(to);
}

// One frame of an approach: the target held still, the hero flown along `to` and turned toward it, the
// player's own movement off.
void SuperHero_CharacterController::FlyToward(const engine::Vector3& to) {
    SetTargetKinematic(true);
    SetRotateWithCamera(true);
    direction = to.normalized();
    if (engine::RigidBody* body = _rigidbody.get()) body->SetVelocity(direction * kApproachSpeed);
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), engine::Quaternion::LookRotation(direction),
                                                      rotationSpeed * engine::Time::deltaTime()));
    SetInputMagnitude(kFlyingMagnitude);
    SetHeroControls(false);
}

// The approach ends on the target: a collider of it (or of one of its parts) entered the contact zone.
void SuperHero_CharacterController::PunchContact(engine::Collider& other) {
    if (!PunchAttackBool || !currentTarget) return;
    const engine::SceneObject& entered = other.gameObject();
    const engine::Transform* parent = entered.transform().parent();
    if (&entered != currentTarget.get() && (!parent || &parent->gameObject() != currentTarget.get())) return;
    attackbool = false;
    SetInputMagnitude(0);
    if (engine::RigidBody* body = _rigidbody.get()) {
        body->SetVelocity(engine::Vector3::zero);
        body->SetAngularVelocity(engine::Vector3::zero);
    }
    if (Hub* hub = _HeroPlayerSkinsHandler.get()) Show(hub->CancelPunchButton, false);
    ChooseAttak();
}

void SuperHero_CharacterController::ChooseAttak() {
    const Move& move = kCombo[index];
    Strike(move.state, move.baseTime);
    index = (index + 1) % kComboMoves;
}

void SuperHero_CharacterController::Strike(const vAnimatorStateName& move, float baseTime) {
    const float time = std::fabs(baseTime - reduceTime);
    engine::Log::Info("{}: Time: {:g}", move.name, time);
    if (auto* hit = RightHandCollider ? RightHandCollider->GetComponent<FootCollider>() : nullptr) hit->EnableThis(time);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(move.id);
}

void SuperHero_CharacterController::PushBackPunch() { Strike(kCombo[0].state, kCombo[0].baseTime); }
void SuperHero_CharacterController::PushUpPunch() { Strike(kCombo[1].state, kCombo[1].baseTime); }
void SuperHero_CharacterController::PushBackKick() { Strike(kCombo[2].state, kCombo[2].baseTime); }
void SuperHero_CharacterController::PushupKick() { Strike(kCombo[3].state, kCombo[3].baseTime); }
void SuperHero_CharacterController::PushRollPunch() { Strike(HeroPowersAnimator::PushRollPunch, kRollPunchBaseTime); }

void SuperHero_CharacterController::DisableHandAndFootCollider() {
    Hub* hub = _HeroPlayerSkinsHandler.get();
    if (hub) {
        Show(hub->CancelPunchButton, false);
        Show(hub->PunchFollowButton, true);
        if (!hub->Flying) {
            for (const Hub::ObjectRef* button :
                 {&hub->PickStoneButton, &hub->ThunderClapButton, &hub->AtomicRushButton, &hub->AreaDamage,
                  &hub->PickVehicleButton, &hub->PunchFollowButton, &hub->PlayerAbilititesButton,
                  &hub->PlayerGunsButton})
                SetInteractable(*button, true);
            hub->EnableAbilityAnimator();
        }
        SetInteractable(hub->PickVehicleButton, true);
        SetInteractable(hub->PunchFollowButton, true);
    }
    SetHeroControls(true);
    SetRotateWithCamera(false);
    SetColliderEnabled(RightFootCollider, false);
    SetColliderEnabled(RightHandCollider, false);
    PunchAttackBool = false;
    SetContactZone(false);
    VehicleFocus = false;
}

// What calling off an approach (a punch's or a pick's) starts with: no approach, the target let go, the
// player's controls back.
void SuperHero_CharacterController::EndApproach() {
    attackbool = PickVehicleBool = PunchAttackBool = false;
    SetContactZone(false);
    SetTargetKinematic(false);
    SetRotateWithCamera(false);
    SetInputMagnitude(0);
    SetHeroControls(true);
    currentTarget = {};
}

void SuperHero_CharacterController::CancelPunchVehicle() {
    EndApproach();
    Hub* hub = _HeroPlayerSkinsHandler.get();
    if (hub) {
        Show(hub->ThrowVehicleButton, false);
        Show(hub->PunchFollowButton, true);
        Show(hub->CancelPunchButton, false);
        Show(hub->CancelVehicleButton, false);
        Show(hub->FlyButton, true);
        Show(hub->JumpButton, true);
        if (!hub->Flying) {
            hub->MotorbikeBool = true;
            hub->EnableAbilityAnimator();
            hub->SetDefaultCamera_Values();
            const engine::Vector3 euler = transform().eulerAngles();
            transform().SetEulerAngles({0, euler.y, euler.z});
        }
        hub->AbilititesButtonState(true);
    }
    VehicleFocus = false;
    CancelInvoke("CheckPlayerMovement");
    isMovementStopped = true;
    if (hub) hub->MotorbikeBool = hub->Flying;
}
