// The area powers: area rage leaps and slams the ground, pushing cars and enemies out; thunder clap
// pushes what stands in a cone ahead; atomic rush hurls everything around straight up. Each button plays
// its clip, whose event runs the blast: enemies take a blow, traffic cars become wrecks that explode
// later, and the charge is spent.
#include <cmath>

#include "abilities/core/zkThirdPersonController.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/HeroCamera.h"
#include "hero/controller/PowerStrikes.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "kits/third_person/actions/vGenericAnimation.h"
#include "modes/missions/TrafficCarSpawner.h"

namespace {

using hub::SetShown;

constexpr int kThunderClap = 0, kAtomicRush = 1, kAreaRage = 2;  // the powers, by their charges
constexpr float kRushImpulse = 4000;      // straight up
constexpr float kRushCapsuleHeight = 1;   // m, the hero crouched for the ground hit
constexpr float kEffectsEnd = 2;          // s after a blast
constexpr float kJumpCamera = 5, kGorillaJumpCamera = 8, kLandedCamera = 4;  // m behind the body
constexpr float kGroundHitParticleDelay = 0.5f;  // s
constexpr const char* kAreaRageState = "AreaRage";
constexpr const char* kGroundHitState = "GroundHit";
constexpr const char* kClapClip = "Clap";

}  // namespace

enum class BlastKind { Rage, Clap, Rush };

struct SuperHero_CharacterController::Blast {
    BlastKind kind;
    float radius;       // m around the hero
    float wreckDelay;   // s until the wrecks it makes explode
    std::vector<engine::Ref<engine::Collider>>& hits;  // where the selection is kept
};

void SuperHero_CharacterController::SetAbilityButtons(bool on) {
    if (HeroPlayerSkinsHandler* hub = _HeroPlayerSkinsHandler.get()) hub->AbilititesButtonState(on);
}

bool SuperHero_CharacterController::IsGrounded() const {
    const zkThirdPersonController* motor = _vThirdPersonController.get();
    return motor && motor->isGrounded;
}

// ---- Area rage ---------------------------------------------------------------------------------

void SuperHero_CharacterController::ApplyForForceToNearbyVehiclesButton() {
    if (PunchAttackBool || PickVehicleBool) return;
    if (IsGrounded()) {
        SetAbilityButtons(false);
        VehicleFocus = true;
    }
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(kAreaRageState);
    if (AreaDamageParticle) AreaDamageParticle->SetActive(true);
}

void SuperHero_CharacterController::ApplyForceToNearbyVehicles() {
    if (!IsGrounded()) {
        // Landed nowhere: nothing is struck and nothing spent, but the buttons and the ring come back.
        EndBlast(true);
        return;
    }
    SetAbilityButtons(false);
    SetRotateWithCamera(true);
    StrikeArea({BlastKind::Rage, radius, 1, colliders});
    StartRoutine(CameraRotateEnd(this));
    StartRoutine(RingEnd());
    EndBlast(false);
    SpendVehicleOrStone(kAreaRage);
}

void SuperHero_CharacterController::StartJumpEvent() {
    if (StartJumpParticle) StartJumpParticle->SetActive(true);
    const HeroPlayerSkinsHandler* hub = _HeroPlayerSkinsHandler.get();
    hero_camera::SetDistance(_vThirdPersonCamera.get(), hub && hub->GorillaSpawnBool ? kGorillaJumpCamera : kJumpCamera);
}

void SuperHero_CharacterController::StopJumpEvent() {
    if (StartJumpParticle) StartJumpParticle->SetActive(false);
    if (GroundHitJumpParticle) GroundHitJumpParticle->SetActive(true);
    ApplyForceToNearbyVehicles();
}

void SuperHero_CharacterController::StartGroundHitParticle() { Invoke("DelayParticle", kGroundHitParticleDelay); }

void SuperHero_CharacterController::DelayParticle() {
    if (GroundHitJumpParticle) GroundHitJumpParticle->SetActive(false);
    hero_camera::SetDistance(_vThirdPersonCamera.get(), kLandedCamera);
}

// ---- Thunder clap ------------------------------------------------------------------------------

void SuperHero_CharacterController::ApplyForwardForceToNearbyVehiclesButton() {
    if (PunchAttackBool || PickVehicleBool) return;
    SetRotateWithCamera(true);
    if (vGenericAnimation* clap = _vGenericAnimation.get()) {
        clap->animationClip = kClapClip;
        clap->animationEnd = 1;
        clap->PlayAnimation();
    }
    SetAbilityButtons(false);
    VehicleFocus = true;
}

// There is no ground test: the clap strikes, and spends, in the air too.
void SuperHero_CharacterController::ApplyForwardForceToObjectsInArea() {
    if (ClapParticle) ClapParticle->SetActive(true);
    StrikeArea({BlastKind::Clap, triangleDistance, 1, hitColliders});
    HeroPlayerSkinsHandler* hub = _HeroPlayerSkinsHandler.get();
    if (hub) SetShown(hub->ThunderClapButton, true);
    EndBlast(false);
    // The clap's end is the hub's to run: it comes even when this body is switched off meanwhile.
    engine::Behaviour& runner = hub ? static_cast<engine::Behaviour&>(*hub) : *this;
    runner.StartRoutine(CameraRotateEnd(this));
    SpendVehicleOrStone(kThunderClap);
}

// ---- Atomic rush -------------------------------------------------------------------------------

void SuperHero_CharacterController::ForceAppliedUpwardDirectionButton() {
    if (PunchAttackBool || PickVehicleBool) return;
    SetRotateWithCamera(true);
    if (auto* capsule = gameObject().GetComponent<engine::CapsuleCollider>()) {
        if (heroCapsuleHeight_ <= 0) heroCapsuleHeight_ = capsule->height();
        capsule->SetHeight(kRushCapsuleHeight);
    }
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(kGroundHitState);
    SetAbilityButtons(false);
    VehicleFocus = true;
}

void SuperHero_CharacterController::ForceAppliedUpwardDirection() {
    // The hero stands up again for good, whether the blast strikes or not.
    if (auto* capsule = gameObject().GetComponent<engine::CapsuleCollider>(); capsule && heroCapsuleHeight_ > 0)
        capsule->SetHeight(heroCapsuleHeight_);
    heroCapsuleHeight_ = 0;
    if (!IsGrounded()) {
        EndBlast(false);
        return;
    }
    if (UpwardParticle) UpwardParticle->SetActive(true);
    StrikeArea({BlastKind::Rush, UpwardRadius, 2, colliders});
    StartRoutine(CameraRotateEnd(this));
    EndBlast(false);
    SpendVehicleOrStone(kAtomicRush);
}

// ---- Shared steps ------------------------------------------------------------------------------

void SuperHero_CharacterController::DisbaleRotateCamera() { SetRotateWithCamera(false); }

void SuperHero_CharacterController::EndBlast(bool ring) {
    SetAbilityButtons(true);
    VehicleFocus = false;
    if (ring && AreaDamageParticle) AreaDamageParticle->SetActive(false);
}

// A body gone by the end of the wait is skipped.
engine::Routine SuperHero_CharacterController::CameraRotateEnd(engine::Ref<SuperHero_CharacterController> powers) {
    co_await engine::WaitSeconds(kEffectsEnd);
    SuperHero_CharacterController* body = powers.get();
    if (!body) co_return;
    body->SetRotateWithCamera(false);
    if (body->UpwardParticle) body->UpwardParticle->SetActive(false);
    if (body->ClapParticle) body->ClapParticle->SetActive(false);
}

engine::Routine SuperHero_CharacterController::RingEnd() {
    co_await engine::WaitSeconds(kEffectsEnd);
    if (AreaDamageParticle) AreaDamageParticle->SetActive(false);
}

// Every traffic car and enemy within the blast's radius: enemies take a blow, cars become wrecks, and
// each body gets the power's push. Each wreck explodes after the blast's delay.
void SuperHero_CharacterController::StrikeArea(const Blast& blast) {
    const engine::Vector3 hero = transform().position();
    blast.hits.clear();
    for (engine::Collider* near : engine::Physics::OverlapSphere(hero, blast.radius)) {
        const engine::SceneObject& object = near->gameObject();
        if (object.CompareTag(TrafficCarTag) || object.CompareTag(power_strikes::kEnemyTag))
            blast.hits.emplace_back(near);
    }
    for (const engine::Ref<engine::Collider>& hit : blast.hits) {
        engine::Collider* collider = hit.get();
        if (!collider) continue;
        engine::SceneObject& object = collider->gameObject();
        if (power_strikes::DamageEnemy(object, power_strikes::kEnemyDamage) && blast.kind == BlastKind::Rush)
            engine::Log::Info("Cllllaaaaap2222222222222222222aaaaaaaaaa{}", object.name());
        engine::RigidBody* body = power_strikes::StruckBody(*collider);
        if (!body) continue;
        ObjectRef wreck;
        if (engine::SceneObject* car = TrafficCarOf(body->gameObject()); car == &body->gameObject()) {
            wreck = WreckTrafficCar(*car);
            if (!wreck) continue;
            heldVehicles.push_back(wreck);
            body = wreck->GetComponent<engine::RigidBody>();
        }
        if (body) {
            switch (blast.kind) {
                case BlastKind::Rage: {
                    const engine::Vector3 offset = body->transform().position() - hero;
                    body->AddForce(offset.normalized() * (BlastForce * attackForceMultipier / (offset.magnitude() + 1)) +
                                       engine::Vector3::up * upwardForce,
                                   engine::ForceMode::Impulse);
                    break;
                }
                case BlastKind::Clap: {
                    const engine::Vector3 offset = collider->transform().position() - hero;
                    const engine::Vector3 flat = engine::Vector3::ProjectOnPlane(offset, engine::Vector3::up);
                    const float angle = engine::Vector3::Angle(flat, transform().forward());
                    // The height bound is loose enough to hold for every offset: the cone has no top.
                    const float height = std::fabs(engine::Vector3::Dot(offset.normalized(), transform().up()));
                    if (angle <= triangleAngle && height <= triangleHeight)
                        body->AddForce(offset.normalized() * forceMagnitude, engine::ForceMode::Impulse);
                    break;
                }
                case BlastKind::Rush:
                    body->AddForce(engine::Vector3::up * kRushImpulse, engine::ForceMode::Impulse);
                    break;
            }
        }
        if (wreck) StartRoutine(DestroyHeldVehicleAfterSeconds(wreck, blast.wreckDelay));
    }
}
