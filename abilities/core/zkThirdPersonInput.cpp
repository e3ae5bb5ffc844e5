/*
 * Filters two of the kit's inputs through the hero's abilities before passing them on.
 */
#include "abilities/core/zkThirdPersonInput.h"

#include "abilities/wallrun/zkWallRun.h"

void zkThirdPersonInput::SetLockBasicInput(bool value) {
    // Ignores locking and unlocking alike while a rider action runs.
    if (const zkThirdPersonController* controller = cc.get(); controller && controller->IsRiderOnAction()) return;
    vThirdPersonInput<zkThirdPersonController>::SetLockBasicInput(value);
}

void zkThirdPersonInput::JumpInput() {
    zkThirdPersonController* controller = cc.get();
    if (!controller) return;
    // Wall run is asked first, and a press it accepts goes no further.
    if (jumpInput.GetButtonDown() && controller->IsWallRunAvailable() && controller->zrkWallRun->JumpInput()) return;
    // With zrkMultiJump set, the kit's own jump is not called.
    if (controller->zrkMultiJump) return;
    vThirdPersonInput<zkThirdPersonController>::JumpInput();
}
