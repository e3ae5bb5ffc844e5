// The grappling hook: readiness, the choice of target, the throw and its animation events.
#include "abilities/grappling/zkGrapplingHook.h"

#include "abilities/core/ZRKVector.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/grappling/GrapplingCounterUI.h"
#include "abilities/grappling/GrapplingSteps.h"
#include "abilities/grappling/zkHookSpringRope.h"
#include "abilities/swimming/zkSwimming.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"

using engine::Vector3;
using State = zkGrapplingHook::GrapplingHookStateType;
using Swim = zkSwimming::SwimModeAnimatorState;

namespace {

// The abilities a hook may find running when it is thrown, by its switches. The landing roll always
// refuses it, and swimming depends on the swim mode (both are tested beside the table): a swim the
// hook may start from goes on beside it.
constexpr ChainRule<zkGrapplingHook> kChainedActions[] = {
    {ChainedAbilities::VehicleRider, &zkGrapplingHook::allowFromVehicleRider},
    {ChainedAbilities::Motorcycle, &zkGrapplingHook::allowFromMotorcycle},
    {ChainedAbilities::SoftFlying, &zkGrapplingHook::allowFromSoftFlying},
    {ChainedAbilities::WallRun, &zkGrapplingHook::allowFromWallRun},
    {ChainedAbilities::FreeClimb, &zkGrapplingHook::allowFromFreeClimb},
    {ChainedAbilities::Swimming, ChainAllow::Beside},
};

}  // namespace

void zkGrapplingHook::BindMethods(engine::MethodBinder& bind) {
    // The strings are the names under which the throw clip's events reach these methods, so they
    // must change together with the events in the clip.
    bind("ThrowHook", &zkGrapplingHook::ThrowHook);
    bind("ReadyToGrapple", &zkGrapplingHook::ReadyToGrapple);
}

void zkGrapplingHook::SetGrapplingHookState(GrapplingHookStateType value) {
    // An unchanged value costs no animator write. A changed one is stored even without a live
    // animator, so the game logic does not depend on the animation.
    if (value == grapplingHookStateType) return;
    grapplingHookStateType = value;
    if (engine::Animator* animator = LiveAnimator())
        animator->SetInteger(grapplingHookStateHash, static_cast<int>(value));
}

void zkGrapplingHook::SetLookAngleH(float value) {
    lookAngleH = value;
    if (engine::Animator* animator = LiveAnimator()) animator->SetFloat(lookAngleHHash, value);
}

zkGrapplingHookUI* zkGrapplingHook::GrapplingHookUI() {
    if (!grapplingHookUI && engine::World::current)
        grapplingHookUI = engine::World::current->FindObjectOfType<zkGrapplingHookUI>();
    return grapplingHookUI.get();
}

void zkGrapplingHook::Start() { StartRoutine(StartAbility()); }

// The counter is optional: without one the hook works, and its count shows nowhere.
engine::Routine zkGrapplingHook::StartAbility() {
    co_await engine::EndOfFrame();
    tr = &transform();
    // In two's complement -257 is ~(1 << 8), every bit set except bit 8. The assignment replaces
    // any value the field was given before.
    findTargetLayerMask = -257;
    const zkHookSpringRope* rope = springRope.get();
    if (rope) audioSource = rope->gameObject().GetComponent<engine::AudioSource>();
    tpInput = gameObject().GetComponent<zkThirdPersonInput>();
    const zkThirdPersonController* motor = Motor();
    const engine::CapsuleCollider* capsule = motor ? motor->_capsuleCollider.get() : nullptr;
    // The capsule is null when the input, the controller or the collider is missing, so this one
    // test covers the whole chain. If it fails, isAvailable keeps its initial false and Update
    // returns at its first line.
    if (rope && capsule) {
        lookAtOffset = {0, capsule->height(), 0};
        if (engine::Animator* animator = motor->animator.get(); animator && animator->isHuman()) {
            leftHandTransform = animator->GetBoneTransform(engine::HumanBodyBones::LeftHand);
            rightHandTransform = animator->GetBoneTransform(engine::HumanBodyBones::RightHand);
        }
        colliderRadius = capsule->radius();
        ShowAmount();
        if (zkGrapplingHookUI* ui = GrapplingHookUI()) ui->SetActive(!useUnlimitedHook);
        SetIsAvailable(true);
    }
    // Runs in the same resumption as SetIsAvailable, with no co_await between them, so an Update
    // does not find the hook available before its target list is built.
    CreateGrapplingHookTargetList();
    const zkThirdPersonInput* input = tpInput.get();
    SetMainCamera(input ? input->cameraMain.get() : nullptr);
}

void zkGrapplingHook::SetMainCamera(engine::Camera* camera) { mainCamera = camera; }

void zkGrapplingHook::CreateGrapplingHookTargetList() {
    // Objects assigned beforehand win over the tag search. The component list below is rebuilt on
    // each call, and objects that are gone or carry no zkGrapplingHookTarget are left out of it.
    if (grapplingHookTargetObjects.empty() && engine::World::current) {
        std::vector<engine::SceneObject*> tagged;
        engine::World::current->FindGameObjectsWithTag(grapplingHookTargetTag, tagged);
        grapplingHookTargetObjects.assign(tagged.begin(), tagged.end());
    }
    grapplingHookTargetList.clear();
    for (const engine::Ref<engine::SceneObject>& object : grapplingHookTargetObjects)
        if (const engine::SceneObject* tagged = object.get())
            if (zkGrapplingHookTarget* target = tagged->GetComponent<zkGrapplingHookTarget>())
                grapplingHookTargetList.emplace_back(target);
}

void zkGrapplingHook::Update() {
    if (!IsAvailable()) return;
    zkThirdPersonController* motor = Motor();
    if (!motor) return;
    if (motor->isDead && isOnAction) {
        Interrupt();
        return;
    }
    // Has to come before the stamina test below, which returns early: a throw whose hero has run
    // out of stamina must still time out and give the input back.
    if (ThrowTimedOut()) {
        Interrupt();
        return;
    }
    // Reads the cached reference instead of calling GrapplingHookUI(), which would search the
    // scene again every frame while there is no counter.
    if (zkGrapplingHookUI* ui = grapplingHookUI.get()) ui->SetActive(!useUnlimitedHook);
    // With a stamina cost set, an exhausted hero gets no target search and no throw or cancel
    // input. A running pull is ended separately, by the stamina check in UpdateGrapplingMove.
    if (grapplingStamina > 0 && motor->currentStamina <= 0) return;
    // Throw and cancel default to the same button, so one frame reads just one of them: the press
    // that starts a throw is not also taken as its cancel.
    if (grapplingHookStateType == State::None) {
        UpdateGrapplingHookTarget();
        UpdateThrowInput();
    } else {
        UpdateCancelInput();
    }
    // Reads the state afresh, so a throw begun a few lines above is already slowed and turned in
    // this same frame.
    if (grapplingHookStateType != State::Throw) return;
    GrapplingSteps::HoldThrowFall(*motor, gravityMultiplier);
    MoveAndRotate();
}

// The throw clip calls ReadyToGrapple before it ends; a throw still waiting after the clip's length
// would otherwise keep the hero's input locked for good.
bool zkGrapplingHook::ThrowTimedOut() {
    return GrapplingSteps::ThrowTimedOut(grapplingHookStateType == State::Throw, throwTimer_, maxThrowTime);
}

void zkGrapplingHook::UpdateGrapplingHookTarget() {
    // Update calls this only while the hook is idle, which keeps the target chosen at the button
    // press in place for the throw events and the whole pull.
    currentTarget = FindGrapplingHookTarget();
    if (currentTarget != prevTarget) prevTarget = currentTarget;
}

zkGrapplingHookTarget* zkGrapplingHook::FindGrapplingHookTarget() {
    const engine::Transform* self = tr.get();
    if (!self) return nullptr;
    zkGrapplingHookTarget* nearest = NearestTarget(grapplingHookTargetList, self->position());
    if (!nearest) return nullptr;
    nearest->SetIsPlayerEnter(true);
    // Only the nearest target is ever considered. With one behind a wall at 4 m and a visible one
    // at 6 m the result is none, not the farther target.
    if (!nearest->IsHookTargetOnScreen()) return nullptr;
    nearest->SetIsHookTargetEnabled(
        ZRKVector::IsInSight(self, lookAtOffset, nearest->hookTargetTransform.get(), findTargetLayerMask));
    return nearest->IsHookTargetEnabled() ? nearest : nullptr;
}

zkGrapplingHookTarget* zkGrapplingHook::NearestTarget(std::span<const engine::Ref<zkGrapplingHookTarget>> targets,
                                                      const Vector3& from) {
    zkGrapplingHookTarget* nearest = nullptr;
    float nearestSqr = 0;
    for (const engine::Ref<zkGrapplingHookTarget>& ref : targets) {
        zkGrapplingHookTarget* target = ref.get();
        if (!target) continue;
        // Squared distances sort like the distances themselves (3 m and 4 m compare as 9 and 16)
        // and need no square root. The strict comparison below keeps the earlier of two equals.
        const float sqr = (target->transform().position() - from).sqrMagnitude();
        if (!nearest || sqr < nearestSqr) {
            nearest = target;
            nearestSqr = sqr;
        }
    }
    return nearest;
}

bool zkGrapplingHook::GrapplingHookThrowCondition() {
    if (!currentTarget || isThrowing) return false;
    const zkThirdPersonController* motor = Motor();
    if (!motor || motor->IsLandingRollOnAction() || !MayStartFrom(*this, *motor, kChainedActions)) return false;
    // The table lets a swim go on beside the hook, so the swim mode has to be decided here. Any
    // mode other than the two named refuses the throw.
    if (!motor->IsSwimOnAction()) return true;
    const Swim mode = motor->zrkSwimming->SwimMode();
    return (mode == Swim::AboveWater && allowFromAboveWater) || (mode == Swim::UnderWater && allowFromUnderWater);
}

void zkGrapplingHook::CheckChainedAction() {
    if (zkThirdPersonController* motor = Motor()) EndChained(*this, *motor, kChainedActions);
}

void zkGrapplingHook::UpdateThrowInput() {
    if (!throwInput.GetButtonDown() || !GrapplingHookThrowCondition()) return;
    // Tested after the throw condition, so OnHookEmpty is raised only when a throw would otherwise
    // have been possible, not on a press without a target.
    if (!useUnlimitedHook && hookAmount <= 0) {
        OnHookEmpty.Invoke();
        return;
    }
    isThrowing = true;
    // The condition above has already found a motor, which proves that both tpInput and its cc are
    // there; hence no null test.
    HeroHold& hold = tpInput->cc->hold;
    // Gives the hold a callback that ends this hook. It receives its owner as a plain Component,
    // and the cast back is valid because the owner passed here is this hook.
    hold.Acquire(
        *this, [](engine::Component& hook) { static_cast<zkGrapplingHook&>(hook).Interrupt(); },
        RunsBeside<zkGrapplingHook, kChainedActions>);
    hold.LockAllInput(*this, true);
    hold.ResetCameraState(*this);
    if (zkHookSpringRope* rope = springRope.get())
        rope->throwTransform = lookAngleH < 0 ? rightHandTransform : leftHandTransform;
    SetGrapplingHookState(State::Throw);
}

void zkGrapplingHook::UpdateCancelInput() {
    // From ThrowHook until the pull starts isOnAction is already true, but FinishGrapplingMove
    // then just sets remainDistance and returns, so the throw goes on.
    if (cancelInput.GetButtonDown() && isOnAction) FinishGrapplingMove(true);
}

void zkGrapplingHook::MoveAndRotate() {
    zkThirdPersonController* motor = Motor();
    const engine::Camera* camera = mainCamera.get();
    if (!isThrowing || !motor || !camera || motor->IsRiderOnAction() || motor->IsVFreeClimbOnAction()) return;
    motor->RotateToDirection(camera->transform().forward(), true);
}

// A late event of a throw that has already ended (interrupted, given up) throws nothing.
void zkGrapplingHook::ThrowHook() {
    if (grapplingHookStateType != State::Throw) return;
    if (!useUnlimitedHook) {
        // The hook is spent at this event and not at the button press, so a throw interrupted
        // earlier costs nothing. A count of 3 becomes 2, 1 becomes 0, and 0 or less ends at 0.
        hookAmount = hookAmount > 1 ? hookAmount - 1 : 0;
        ShowAmount();
    }
    isOnAction = true;
    isThrowing = true;
    PlayOnce(acThrowHook);
    const zkGrapplingHookTarget* target = currentTarget.get();
    if (zkHookSpringRope* rope = springRope.get()) rope->Throw(target ? target->hookTargetTransform.get() : nullptr);
    OnStartAction.Invoke();
}

void zkGrapplingHook::SetAmount(int value) {
    hookAmount += value;
    ShowAmount();
    OnHookCollected.Invoke(value);
}

zkThirdPersonController* zkGrapplingHook::Motor() const {
    const zkThirdPersonInput* input = tpInput.get();
    return input ? input->cc.get() : nullptr;
}

engine::Animator* zkGrapplingHook::LiveAnimator() const {
    const zkThirdPersonController* motor = Motor();
    engine::Animator* animator = motor ? motor->animator.get() : nullptr;
    // An animator that is not initialised counts as none, so callers have a single pointer to test
    // before writing.
    return animator && animator->isInitialized() ? animator : nullptr;
}

bool zkGrapplingHook::IsRunning() const {
    // Any one of the three is enough, since they cover different phases: the state is set at the
    // button press, isOnAction at ThrowHook and isOnMoveAction at ReadyToGrapple. Interrupt clears
    // all of them.
    return grapplingHookStateType != State::None || isOnAction || isOnMoveAction;
}

void zkGrapplingHook::PlayOnce(const engine::AudioClip& clip) {
    GrapplingSteps::PlayOnce(audioSource.get(), clip, pitchRange);
}

void zkGrapplingHook::ShowAmount() {
    if (zkGrapplingHookUI* ui = GrapplingHookUI()) ui->UpdateAmount(hookAmount, hookMaxAmount);
}

void zkGrapplingHook::SetAnimatorBool(int id, bool value) const {
    if (engine::Animator* animator = LiveAnimator()) animator->SetBool(id, value);
}

void zkGrapplingHook::GiveHeroBack() {
    // The locks and switches were taken in this hook's name, so one release covers them. Both ways
    // of ending, FinishGrapplingMove and Interrupt, have to come through here or the hero stays
    // locked.
    if (zkThirdPersonController* motor = Motor()) motor->hold.Release(*this);
}
