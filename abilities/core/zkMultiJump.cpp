/*
 * Turns presses of the jump button into counted jumps on the hero's controller. Once StartAbility
 * has found the input, its onUpdate event drives OnUpdate, which resets the count on the ground
 * and then reads the button. A press passes through MultiJumpConditions, then CheckChainedAction
 * sets the motor's jump timer and leaves the water if needed, and only then does the motor jump.
 * The count in maxJumpCount.current ties these steps together, telling a first jump from a later
 * one.
 */
#include "abilities/core/zkMultiJump.h"

#include "abilities/core/ChainedActions.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

void zkMultiJump::Start() { StartRoutine(StartAbility()); }

engine::Routine zkMultiJump::StartAbility() {
    co_await engine::EndOfFrame();
    zkThirdPersonInput* input = gameObject().GetComponent<zkThirdPersonInput>();
    if (!input || !input->cc) co_return;
    tpInput = input;
    // Removing the listener first keeps it registered once even if this routine runs again; twice
    // would handle one press two times.
    input->onUpdate.RemoveListener(this, &zkMultiJump::OnUpdate);
    input->onUpdate.AddListener(this, &zkMultiJump::OnUpdate);
    const zkThirdPersonMotor& motor = *input->cc;
    // The pause outlasts the motor's standing delay: a delay of 0.25 s gives 0.35 s.
    jumpInputDealy = motor.jumpStandingDelay + 0.1f;
    // Remembered here because a jump out of the water overwrites the motor's timer, and later
    // jumps on land restore it from this copy.
    oldJumpTimer = motor.jumpTimer;
    SetIsAvailable(maxJumpCount.origin > 0);
}

void zkMultiJump::OnUpdate() {
    // Read again on each update, so setting the limit to 0 during play turns the ability off and
    // raising it turns it back on.
    SetIsAvailable(maxJumpCount.origin > 0);
    const zkThirdPersonMotor* motor = Motor();
    if (!IsAvailable() || !motor) return;
    // Only after a first jump: before any, the button works from the start of the run.
    if (maxJumpCount.current > 0 && engine::Time::time() - jumpInputDealyTimestamp < jumpInputDealy) return;
    // The early return above also holds this reset back, so the count cannot fall to 0 within the
    // pause after a first jump.
    if (!motor->isJumping && maxJumpCount.current >= 1 && motor->isGrounded) maxJumpCount.current = 0;
    MultiJumpInput();
}

void zkMultiJump::MultiJumpInput() {
    if (jumpInput.useInput && jumpInput.GetButtonDown()) Jump(false);
}

void zkMultiJump::Jump(bool /*consumeStamina*/) {
    if (!MultiJumpConditions()) return;
    CheckChainedAction();
    // Only the first jump starts the pause; later jumps in the air do not renew it.
    if (maxJumpCount.current == 0) jumpInputDealyTimestamp = engine::Time::time();
    // Raised before the count goes up, so with a limit of 3 the listeners get 0, 1 and 2.
    OnMultiJump.Invoke(maxJumpCount.current);
    ++maxJumpCount.current;
    Motor()->Jump(true);
}

bool zkMultiJump::MultiJumpConditions() {
    DebugMultiJumpCondition();
    // Cleared first, so a missing motor does not leave the result of an earlier check behind.
    canStartAction = false;
    const zkThirdPersonMotor* motor = Motor();
    if (!motor) return false;
    // In the water only the surface and its switch matter; the count, stamina, slope and other
    // conditions below are not checked.
    if (IsSwimming()) {
        canStartAction = SwimsAtTheSurface() && allowFromAboveWater;
        return canStartAction;
    }
    const bool firstJump = maxJumpCount.current == 0;
    // The availability test comes first because it guards the use of zrkWallRun. When a wall run
    // could start, the jump gives way to it.
    const bool wallRunWouldStart = motor->IsWallRunAvailable() && motor->zrkWallRun->WallRunStartCondition();
    // The first jump needs the ground and later ones need count left: with a limit of 3, counts 1
    // and 2 allow a jump in the air and 3 refuses it.
    canStartAction = !motor->customAction &&
                     (firstJump ? motor->isGrounded : maxJumpCount.current < maxJumpCount.origin) &&
                     (allowFromCrouch || !motor->isCrouching) && motor->GroundAngle() < motor->slopeLimit &&
                     motor->currentStamina >= motor->jumpStamina && !motor->isRolling &&
                     !motor->IsVehicleRiderOnAction() && !ChainedAbilities::Motorcycle.running(*motor) &&
                     !motor->IsSoftFlyingOnAction() &&
                     !wallRunWouldStart && !motor->IsWallRunOnAction();
    return canStartAction;
}

void zkMultiJump::CheckChainedAction() {
    zkThirdPersonMotor& motor = *Motor();
    if (!IsSwimming()) {
        motor.jumpTimer = oldJumpTimer;
    } else if (SwimsAtTheSurface() && allowFromAboveWater) {
        // Must be set before Jump calls the motor, which comes after this method.
        motor.jumpTimer = jumpTimerInWater;
        motor.zrkSwimming->ExitWater();
    }
}

void zkMultiJump::DebugMultiJumpCondition() {
    const zkThirdPersonMotor* motor = Motor();
    if (!debugMode || !motor) return;
    const bool firstJump = maxJumpCount.current == 0;
    const char* reason = nullptr;
    if (motor->customAction)
        reason = "[ZRK-MultiJump] Not allowed during CustomAction";
    else if (firstJump && !motor->isGrounded)
        reason = "[ZRK-MultiJump] MultiJump must be started on the ground";
    // Every jump allowed is made: the count has reached its limit (it never passes it).
    else if (!firstJump && maxJumpCount.current >= maxJumpCount.origin)
        reason = "[ZRK-MultiJump] MultiJump count exceeded";
    else if (!allowFromCrouch && motor->isCrouching)
        reason = "[ZRK-MultiJump] Not allowed during Crouching";
    else if (motor->GroundAngle() >= motor->slopeLimit)
        reason = "[ZRK-MultiJump] Ground angle exceeds the Slope Limit";
    else if (motor->currentStamina < motor->jumpStamina)
        reason = "[ZRK-MultiJump] Stamina is not enough";
    else if (motor->isRolling)
        reason = "[ZRK-MultiJump] Not allowed during Rolling";
    else if (ChainedAbilities::Motorcycle.running(*motor))
        reason = "[ZRK-MultiJump] Not allowed during ZRK-Motorcycle";
    else if (IsSwimming() && !SwimsAtTheSurface())
        reason = "[ZRK-Swimming] Not allowed during ZRK-Swimming";
    // Logged on each refused press, since MultiJumpConditions runs this check before its own.
    if (reason) engine::Log::Warning(reason);
}

zkThirdPersonController* zkMultiJump::Motor() const {
    const zkThirdPersonInput* input = tpInput.get();
    return input ? input->cc.get() : nullptr;
}

bool zkMultiJump::IsSwimming() const {
    const zkThirdPersonMotor* motor = Motor();
    return motor && motor->IsSwimOnAction();
}

bool zkMultiJump::SwimsAtTheSurface() const {
    const zkThirdPersonMotor* motor = Motor();
    return motor && motor->IsSwimOn() &&
           motor->zrkSwimming->SwimMode() == zkSwimming::SwimModeAnimatorState::AboveWater;
}
