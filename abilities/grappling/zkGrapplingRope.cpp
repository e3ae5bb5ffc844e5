// The grappling rope: readiness, the aiming pose, the delayed throw and the throw's line.
#include "abilities/grappling/zkGrapplingRope.h"

#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/grappling/GrapplingCounterUI.h"
#include "abilities/grappling/GrapplingSteps.h"
#include "abilities/grappling/zkScreenCrosshair.h"
#include "abilities/grappling/zkSpringRope.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "kits/third_person/character/vHeadTrack.h"

using engine::Vector3;
using State = zkGrapplingRope::GrapplingRopeStateType;

// The delayed throw is started by the string "ThrowRopeNew" in UpdateThrowInput, so a renamed
// method needs its string changed in both places.
void zkGrapplingRope::BindMethods(engine::MethodBinder& bind) {
    bind("ThrowRopeNew", &zkGrapplingRope::ThrowRopeNew);
    bind("ThrowRope", &zkGrapplingRope::ThrowRope);
    bind("ReadyToGrappleRope", &zkGrapplingRope::ReadyToGrappleRope);
}

// Looked for once: a scene without one is not searched again every frame.
zkScreenCrosshair* zkGrapplingRope::ScreenCrosshair() {
    if (!screenCrosshair && !crosshairSearched_ && engine::World::current) {
        crosshairSearched_ = true;
        screenCrosshair = engine::World::current->FindObjectOfType<zkScreenCrosshair>();
        // The crosshair gets the controller as it stands at this one search; a later change of cc
        // is not passed on.
        if (zkScreenCrosshair* found = screenCrosshair.get()) found->Init(cc.get());
    }
    return screenCrosshair.get();
}

// With the camera at (0, 2, 0) looking along +z and a max of 20, this gives (0, 2, 20). Without a
// camera it gives the zero vector, which ThrowWithoutAim takes as no target.
Vector3 zkGrapplingRope::AimPoint() const {
    const zkThirdPersonInput* input = tpInput.get();
    const engine::Camera* camera = input ? input->cameraMain.get() : nullptr;
    if (!camera) return Vector3::zero;
    const engine::Transform& view = camera->transform();
    return view.position() + view.forward() * distanceLimit.max;
}

Vector3 zkGrapplingRope::AimDirection() const {
    const zkThirdPersonInput* input = tpInput.get();
    const engine::Camera* camera = input ? input->cameraMain.get() : nullptr;
    return camera ? camera->transform().forward() : Vector3::zero;
}

void zkGrapplingRope::SetGrapplingRopeState(GrapplingRopeStateType value) {
    if (value == grapplingRopeState) return;
    grapplingRopeState = value;
    // The enum's number goes to the animator as it is, so Throw writes 2; renumbering the enum
    // changes what the animator receives.
    if (engine::Animator* animator = LiveAnimator())
        animator->SetInteger(grapplingRopeStateHash, static_cast<int>(value));
}

zkGrapplingRopeUI* zkGrapplingRope::GrapplingRopeUI() {
    if (!grapplingRopeUI && engine::World::current)
        grapplingRopeUI = engine::World::current->FindObjectOfType<zkGrapplingRopeUI>();
    return grapplingRopeUI.get();
}

void zkGrapplingRope::Start() { StartRoutine(StartAbility()); }

engine::Routine zkGrapplingRope::StartAbility() {
    co_await engine::EndOfFrame();
    tr = &transform();
    zkSpringRope* rope = springRope.get();
    if (rope) audioSource = rope->gameObject().GetComponent<engine::AudioSource>();
    tpInput = gameObject().GetComponent<zkThirdPersonInput>();
    cc = gameObject().GetComponent<zkThirdPersonController>();
    headTrack = gameObject().GetComponent<vHeadTrack>();
    const zkThirdPersonController* motor = cc.get();
    const engine::CapsuleCollider* capsule = motor ? motor->_capsuleCollider.get() : nullptr;
    // Leaving here keeps isAvailable false, so Update and LateUpdate return at once and the rope
    // stays idle.
    if (!rope || !tpInput || !capsule || !headTrack) co_return;
    lookAtOffset = Vector3::up * capsule->height();
    // Hand bones are looked up only on a humanoid rig; otherwise the hand references keep what
    // they had.
    if (engine::Animator* animator = motor->animator.get(); animator && animator->isHuman()) {
        rightHandTransform = animator->GetBoneTransform(engine::HumanBodyBones::RightHand);
        leftHandTransform = animator->GetBoneTransform(engine::HumanBodyBones::LeftHand);
    }
    rope->SetThrowTransform(rightHandTransform.get());
    colliderRadius = capsule->radius();
    ShowAmount();
    if (zkGrapplingRopeUI* ui = GrapplingRopeUI()) ui->SetActive(!useUnlimitedRope);
    // Comes last, since Update relies on the references gathered above, and MoveAndRotate uses
    // tpInput without a check.
    SetIsAvailable(true);
}

void zkGrapplingRope::Update() {
    if (!IsAvailable()) return;
    zkThirdPersonController* motor = Motor();
    // A custom action blocks the rope for the frame, except free climbing, from which a rope may
    // start.
    if (!motor || (motor->customAction && !IsFreeClimbing())) return;
    if (motor->isDead) {
        if (IsRunning()) {
            SetAimingMode(false, true);
            ReleaseHook(true);
        }
        return;
    }
    // Tested before any input is read, so a throw that is given up does nothing more in this
    // frame.
    if (ThrowTimedOut()) {
        Interrupt();
        return;
    }
    if (!useUnlimitedRope)
        if (zkGrapplingRopeUI* ui = grapplingRopeUI.get()) ui->SetActive(true);
    // Stamina counts only when the pull costs some: with grapplingStamina at 0 or less, an
    // exhausted hero may still aim.
    if (grapplingStamina > 0 && motor->currentStamina <= 0) return;
    // Runs before UpdateAimPosition, so the aim button is judged by the THrowRopeBool left by an
    // earlier frame's aim check.
    UpdateThrowInput();
    UpdateCancelInput();
    if (grapplingRopeState == State::Throw) GrapplingSteps::HoldThrowFall(*motor, gravityMultiplier);
    MoveAndRotate();
    UpdateAimPosition();
}

// The throw clip calls ReadyToGrappleRope before it ends; a throw still waiting after the clip's
// length would otherwise leave the hero stuck in it.
bool zkGrapplingRope::ThrowTimedOut() {
    // Called outside a throw too, with the state as its first argument; throwTimer_ carries the
    // time from one frame to the next.
    return GrapplingSteps::ThrowTimedOut(grapplingRopeState == State::Throw, throwTimer_, maxThrowTime);
}

void zkGrapplingRope::LateUpdate() {
    if (!IsAvailable() || !isOnAction || !allowFromFreeClimb || !IsFreeClimbing()) return;
    if (vHeadTrack* head = headTrack.get()) head->UpdateHeadTrack();
}

// Cancel and Interrupt drop the pending call; an aim that ended some other way (death) is caught here.
void zkGrapplingRope::ThrowRopeNew() {
    if (!isAiming) return;
    isAiming = false;
    // MoveAndRotate works while either flag is set, so the hero goes on facing the aim after the
    // pose ends.
    isThrowing = true;
    // Not a cancel: the aiming locks are lifted, but isOnAction stays set and the state goes from
    // Aiming to Throw without passing through None or raising OnCancelAction.
    SetAimingMode(false, false);
    if (zkThirdPersonController* motor = Motor()) motor->hold.ResetCameraState(*this);
    SetGrapplingRopeState(State::Throw);
}

void zkGrapplingRope::UpdateCancelInput() {
    // isOnAction is set from the start of the aim, so the button also works during the delay
    // before the throw.
    if (cancelInput.useInput && cancelInput.GetButtonDown() && isOnAction) Interrupt();
}

// Has three uses: enable starts the aim, disable alone hands over to the throw, and disable with
// isCancelled also resets the state and raises OnCancelAction. Strafing follows enable in all of
// them.
void zkGrapplingRope::SetAimingMode(bool enable, bool isCancelled) {
    isAiming = enable;
    zkThirdPersonInput* input = tpInput.get();
    zkThirdPersonController* motor = Motor();
    if (input) input->SetStrafeLocomotion(enable);
    if (enable) {
        if (!canMoveOnAiming && motor) LockAimingMove(motor->hold, true);
        SetIsOnAction(true);
        SetGrapplingRopeState(State::Aiming);
        OnStartAction.Invoke();
        return;
    }
    // On the motorcycle the rider's locks stand.
    if (motor && !motor->IsRiderOnAction()) LockAimingMove(motor->hold, false);
    if (!isCancelled) return;
    SetIsOnAction(false);
    SetGrapplingRopeState(State::None);
    OnCancelAction.Invoke();
}

void zkGrapplingRope::MoveAndRotate() {
    zkThirdPersonController* motor = Motor();
    if ((!isAiming && !isThrowing) || !motor || motor->IsRiderOnAction()) return;
    // On a wall the hero is neither moved nor turned from here.
    if (IsFreeClimbing()) return;
    if (canMoveOnAiming) tpInput->MoveInput();
    motor->RotateToDirection(AimDirection(), true);
}

// A throw at no aim point (nothing to catch) is given up rather than sent toward the world's origin.
bool zkGrapplingRope::ThrowWithoutAim() {
    // The limit is on the squared length, so it equals 0.00001 m. An aim point of (0, 0, 20) gives
    // 400 and the throw goes on; the zero vector gives 0 and interrupts it.
    if (aimPosition.sqrMagnitude() >= 1e-10f) return false;
    Interrupt();
    return true;
}

// A late event of a throw that has already ended throws nothing.
void zkGrapplingRope::ThrowRope() {
    // The state is tested first, so a late event never reaches the Interrupt inside
    // ThrowWithoutAim. Both tests come before the count, so a throw given up here costs no use.
    if (grapplingRopeState != State::Throw || ThrowWithoutAim()) return;
    if (!useUnlimitedRope) {
        // 3 becomes 2 and 1 becomes 0; a count already at 0 or below ends at 0.
        ropeAmount = ropeAmount > 1 ? ropeAmount - 1 : 0;
        ShowAmount();
    }
    isThrowing = true;
    PlayOnce(acThrowRope);
    if (zkSpringRope* rope = springRope.get()) rope->Throw(aimPosition);
}

void zkGrapplingRope::SetAmount(int value) {
    // With 9 uses and a ropeMaxAmount of 10, adding 3 gives 12. The counter is refreshed before
    // the event, whose handlers receive the 3 and not the total.
    ropeAmount += value;
    ShowAmount();
    OnRopeCollected.Invoke(value);
}

engine::Animator* zkGrapplingRope::LiveAnimator() const {
    const zkThirdPersonController* motor = Motor();
    engine::Animator* animator = motor ? motor->animator.get() : nullptr;
    // An animator that is not yet initialized is treated as missing, so callers need only a null
    // check.
    return animator && animator->isInitialized() ? animator : nullptr;
}

bool zkGrapplingRope::IsRunning() const {
    // Wider than the state alone: a flag still set counts as running even when the state reads
    // None.
    return grapplingRopeState != State::None || isOnAction || isOnMoveAction || isAiming;
}

bool zkGrapplingRope::IsFreeClimbing() const {
    const zkThirdPersonController* motor = Motor();
    return motor && motor->IsVFreeClimbOnAction();
}

void zkGrapplingRope::PlayOnce(const engine::AudioClip& clip) {
    GrapplingSteps::PlayOnce(audioSource.get(), clip, pitchRange);
}

void zkGrapplingRope::ShowAmount() {
    if (zkGrapplingRopeUI* ui = GrapplingRopeUI()) ui->UpdateAmount(ropeAmount, ropeMaxAmount);
}
