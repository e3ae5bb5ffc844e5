#include "abilities/core/zkThirdPersonAnimator.h"

void zkThirdPersonAnimator::DeadAnimation() {
    if (!isDead) return;
    vThirdPersonAnimator<zkThirdPersonMotor>::DeadAnimation();
}
