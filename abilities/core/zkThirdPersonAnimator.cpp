/*
 * Lets the kit's dead animation through only when isDead is set and Drowning is false.
 */
#include "abilities/core/zkThirdPersonAnimator.h"

#include "abilities/swimming/zkSwimming.h"

void zkThirdPersonAnimator::DeadAnimation() {
    if (!isDead || Drowning()) return;
    vThirdPersonAnimator<zkThirdPersonMotor>::DeadAnimation();
}

bool zkThirdPersonAnimator::Drowning() const {
    const zkSwimming* swimming = zrkSwimming.get();
    // A missing or unavailable swimming ability counts as not drowning.
    return swimming && swimming->IsAvailable() && swimming->SwimState() == zkSwimming::SwimStateAnimatorState::Drown;
}
