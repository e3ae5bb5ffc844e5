/*
 * Turns stick, key and trigger events into an animal body's animation, sounds and timed hits. Each
 * frame reads the stick, starts a pending attack, then checks the V key, so a key press attacks on
 * the next frame. isAttacking is the shared request: the key, StartAttack and the trigger callback
 * raise it, and AttackStep spends it. Hit boxes are built switched off when the component starts;
 * an attack switches one on and passes a delay to its FootCollider, and separate calls switch it
 * off again. A ram runs straight from the trigger callback and leaves a routine behind to finish
 * the wreck.
 */
#include "hero/forms/BuffaloController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/FootCollider.h"
#include "hero/controller/PowerStrikes.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hud/PalomirJoystick.h"
#include "modes/missions/TrafficCarSpawner.h"

namespace {

constexpr int kHeadLayer = 8;
constexpr engine::Vector3 kHeadBox{1, 1, 1};
constexpr engine::Vector3 kHandBox{0.7f, 0.5f, 0.7f};
constexpr float kHeadHitDelay = 1;  // s
constexpr float kRunning = 0.5f;     // stick deflection above which the body runs
constexpr float kRamImpulse = 15000, kRamLift = 1000;
constexpr float kRamWreckDelay = 1;  // s
constexpr const char* kYell = "Yell";

// The gorilla's attacks by index: the hit box and the hit's delay; later indexes arm none.
struct GorillaStrike {
    bool foot;
    float delay;  // s
};
// Row order must match attackAnimations, since one random index picks both the clip and the row:
// index 3 arms the foot with a 0.5 s delay, index 4 the hand with 1 s.
constexpr GorillaStrike kGorillaStrikes[] = {{false, 0.7f}, {false, 0.7f}, {false, 0.7f}, {true, 0.5f}, {false, 1.0f}};
// Must equal the number of rows above, because StrikeOf checks the index against this and not
// against the table itself.
constexpr int kArmedStrikes = 5;

// Null means the attack has no hit box; both callers test for it, so clips from index 5 on still
// play but arm nothing.
const GorillaStrike* StrikeOf(int index) { return index >= 0 && index < kArmedStrikes ? &kGorillaStrikes[index] : nullptr; }

// Does nothing for an empty reference or an object without a box, so callers may pass a hit box
// that was never built.
void SetBoxEnabled(const engine::Ref<engine::SceneObject>& object, bool enabled) {
    if (auto* box = object ? object->GetComponent<engine::BoxCollider>() : nullptr) box->SetEnabled(enabled);
}

// The box goes on at once; the delay is left to the FootCollider on the same object.
void StartHit(const engine::Ref<engine::SceneObject>& object, float delay) {
    SetBoxEnabled(object, true);
    if (auto* hit = object ? object->GetComponent<FootCollider>() : nullptr) {
        hit->isActive = false;
        hit->ActivePunchState(delay);
    }
}

bool InState(const engine::Animator* animator, const char* state) {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

}  // namespace

void BuffaloController::OnCreate() { Instance = this; }

void BuffaloController::Start() {
    // The flags, model, animator and head bone must be set before this runs, since the hit boxes
    // are built here and an attack does not build them later.
    InitializeComponents();
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
}

void BuffaloController::InitializeComponents() {
    joystick = PalomirJoystick::Instance;
    if (Buffalo && BuffaloAnimator) {
        engine::Animator& animator = *BuffaloAnimator;
        RightHand = animator.GetBoneTransform(engine::HumanBodyBones::RightHand);
        LeftHand = animator.GetBoneTransform(engine::HumanBodyBones::LeftHand);
        RightFoot = animator.GetBoneTransform(engine::HumanBodyBones::RightFoot);
        LeftFoot = animator.GetBoneTransform(engine::HumanBodyBones::LeftFoot);
        // The buffalo flag is tested first, so a body with both flags set gets only the head box.
        if (BuffaloBool) {
            BuildHeadCollider();
        } else if (GorillaBool) {
            RightHandCollider = BuildHitBox(RightHand.get(), "RightHandCollider");
            RightFootCollider = BuildHitBox(RightFoot.get(), "RightFootCollider");
        }
    }
    if (attackParticleSystem) attackParticleSystem->SetActive(false);
}

void BuffaloController::BuildHeadCollider() {
    engine::Transform* head = headTransform.get();
    if (!head) {
        engine::Log::Error("Head Transform could not be found.");
        return;
    }
    head->gameObject().AddComponent<FootCollider>();
    engine::SceneObject& box = gameObject().world().CreateObject("HeadCollider", head);
    box.transform().SetLocalPosition(engine::Vector3::zero);
    box.SetLayer(kHeadLayer);
    auto& collider = box.AddComponent<engine::BoxCollider>();
    collider.SetSize(kHeadBox);
    collider.SetIsTrigger(true);
    // Built switched off, so that touching something between attacks is no hit; StartHit turns it
    // on.
    collider.SetEnabled(false);
    box.AddComponent<FootCollider>();
    HeadCollider = &box;
}

// The gorilla's boxes keep the default layer.
BuffaloController::ObjectRef BuffaloController::BuildHitBox(engine::Transform* bone, const char* name) {
    // A missing bone gives an empty reference: the attack still animates and sounds, but arms no
    // box.
    if (!bone) return {};
    engine::SceneObject& box = gameObject().world().CreateObject(name, bone);
    box.transform().SetLocalPosition(engine::Vector3::zero);
    auto& collider = box.AddComponent<engine::BoxCollider>();
    collider.SetSize(kHandBox);
    collider.SetIsTrigger(true);
    collider.SetEnabled(false);
    box.AddComponent<FootCollider>();
    return &box;
}

void BuffaloController::Update() {
    HandleMovement();
    AttackStep();
    if (engine::Input::GetKeyDown(engine::KeyCode::V)) {
        isAttacking = true;
        ActivateAttack();
    }
}

// Standing (or creeping at half the stick or less) for the threshold yells, and again that long after
// each yell has finished.
void BuffaloController::HandleMovement() {
    const float h = engine::VirtualInput::GetAxis("Horizontal");
    const float v = engine::VirtualInput::GetAxis("Vertical");
    // Any deflection walks, while running needs the stick's length: (0.4, 0.4) gives about 0.57
    // and runs, (0.3, 0.3) gives about 0.42 and only walks, which still counts as idle below.
    isMoving = h != 0 || v != 0;
    engine::Animator* animator = BuffaloAnimator.get();
    if (animator) animator->SetBool("isWalking", isMoving);
    isRunning = std::sqrt(h * h + v * v) > kRunning;
    // Holding the timer at zero during the yell makes the next wait begin when the clip ends, not
    // when it started.
    if (isRunning || InState(animator, kYell)) {
        isIdle = false;
        idleTimer = 0;
    } else if (!isIdle) {
        // The first idle frame only marks the state and counting starts on the next. With the 2.5
        // s threshold and 0.5 s frames, the yell comes on the sixth idle frame.
        isIdle = true;
        idleTimer = 0;
    } else {
        idleTimer += engine::Time::deltaTime();
        if (idleTimer >= idleTimeThreshold) {
            if (animator) animator->Play(kYell);
            PlayOnce(yellClip);
            idleTimer = 0;
        }
    }
}

// Starts at most one attack per request for each kind of body. Clearing isIdle makes the next
// HandleMovement restart the wait for a yell.
void BuffaloController::AttackStep() {
    if (!isAttacking) return;
    if (BuffaloBool) {
        BuffaloAttack();
        isIdle = false;
    }
    if (GorillaBool) {
        GorillaAttack();
        isIdle = false;
    }
    // Cleared in the same step, so the clip is started once and not again every frame; the flag
    // does not tell whether an attack is still playing.
    isAttacking = false;
}

void BuffaloController::BuffaloAttack() {
    // Uses the isRunning that HandleMovement stored last, which is why Update moves the body
    // before it attacks.
    if (engine::Animator* animator = BuffaloAnimator.get()) animator->Play(isRunning ? "RunAttack" : "IdleAttack");
    PlayOnce(HitClip);
    if (HeadCollider) StartHit(HeadCollider, kHeadHitDelay);
}

// An empty list of attacks attacks with nothing.
void BuffaloController::GorillaAttack() {
    if (attackAnimations.empty()) return;
    // The index is kept in the member because DisableFootCollider later uses it to find the box to
    // turn off. It goes unchecked into attackAnimations, so it must stay below the list's size.
    randomIndex = random.Range(0, static_cast<int>(attackAnimations.size()));
    if (const GorillaStrike* strike = StrikeOf(randomIndex))
        StartHit(strike->foot ? RightFootCollider : RightHandCollider, strike->delay);
    if (engine::Animator* animator = BuffaloAnimator.get())
        animator->Play(attackAnimations[static_cast<std::size_t>(randomIndex)]);
    PlayOnce(yellClip);
}

void BuffaloController::StartAttack() {
    isAttacking = true;
    ActivateAttack();
}

void BuffaloController::ActivateAttack() {
    if (attackParticleSystem) attackParticleSystem->SetActive(true);
}

// Ends the effect, the head hit and any request not yet spent. The gorilla's boxes are not touched
// here; DisableFootCollider handles them.
void BuffaloController::DeactivateAttack() {
    if (attackParticleSystem) attackParticleSystem->SetActive(false);
    SetBoxEnabled(HeadCollider, false);
    isAttacking = false;
}

void BuffaloController::CheckAnimationState() {
    const engine::Animator* animator = BuffaloAnimator.get();
    if (!animator) return;
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    // A normalizedTime of 1 means the clip has played through once; a call that comes earlier, or
    // in another state, changes nothing.
    if ((state.IsName("RunAttack") || state.IsName("IdleAttack")) && state.normalizedTime >= 1) DeactivateAttack();
}

// Works from the last random index, so it must run before the next attack picks a new one.
void BuffaloController::DisableFootCollider() {
    if (const GorillaStrike* strike = StrikeOf(randomIndex))
        SetBoxEnabled(strike->foot ? RightFootCollider : RightHandCollider, false);
}

void BuffaloController::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& touched = other.gameObject();
    const engine::Transform* parentTransform = other.transform().parent();
    engine::SceneObject* parent = parentTransform ? &parentTransform->gameObject() : nullptr;
    if (BuffaloBool && touched.CompareTag(power_strikes::kEnemyTag)) {
        // The attack is played only if DamageEnemy reports true; either way an enemy is never
        // tested as a car.
        if (power_strikes::DamageEnemy(touched, power_strikes::kEnemyDamage)) {
            isAttacking = true;
            ActivateAttack();
            // Called here directly so that the attack starts with the contact instead of waiting
            // for the next Update.
            AttackStep();
        }
        return;
    }
    // The buffalo looks for the car tag on the touched collider's parent, the gorilla on the
    // collider's own object; both then need the parent to pass TrafficCarOf.
    if (BuffaloBool && parent && parent->CompareTag(power_strikes::kTrafficCarTag) && TrafficCarOf(*parent)) {
        Ram(*parent, other);
        return;
    }
    if (GorillaBool && touched.CompareTag(power_strikes::kTrafficCarTag) && parent && TrafficCarOf(*parent)) {
        engine::Log::Info("{}", parent->name());
        SelectedPlayer = parent;
    }
}

// The car becomes its wreck, thrown away from the buffalo, that explodes 1 s later.
void BuffaloController::Ram(engine::SceneObject& car, const engine::Collider& contact) {
    isAttacking = true;
    ActivateAttack();
    AttackStep();
    if (SuperHero_CharacterController* hero = SuperHero_CharacterController::instance.get()) hero->currentTarget = &car;
    engine::RigidBody* carBody = car.GetComponentInParent<engine::RigidBody>();
    engine::SceneObject* vehicle = carBody ? TrafficCarOf(carBody->gameObject()) : nullptr;
    // Without a rigid body at or above the car, or a traffic car on that body's object, the attack
    // has played but nothing is wrecked.
    if (!vehicle) return;
    engine::SceneObject* wreck = SwapForWreck(*vehicle);
    if (!wreck) return;
    heldVehicle = wreck;
    // The list holds every wreck still waiting, as a second ram may come within the delay and
    // replace heldVehicle.
    heldVehicles.emplace_back(wreck);
    if (auto* body = wreck->GetComponent<engine::RigidBody>()) {
        const engine::Vector3 away = (contact.transform().position() - body->transform().position()).normalized();
        body->AddForce(away * kRamImpulse + engine::Vector3::up * kRamLift, engine::ForceMode::Impulse);
    }
    StartRoutine(ExplodeWreckAfter(heldVehicle, kRamWreckDelay));
    // The car is gone: it is nobody's target any more.
    if (SuperHero_CharacterController* hero = SuperHero_CharacterController::instance.get()) hero->currentTarget = {};
}

// The wreck is taken by value so that the coroutine keeps its own reference across the wait; a
// reference to heldVehicle would follow the newest ram instead.
engine::Routine BuffaloController::ExplodeWreckAfter(ObjectRef wreck, float seconds) {
    co_await engine::WaitSeconds(seconds);
    power_strikes::ExplodeIfWaiting(heldVehicles, wreck);
}

void BuffaloController::PlayOnce(const engine::AudioClip& clip) {
    if (clip && audioSource) audioSource->PlayOneShot(clip);
}
