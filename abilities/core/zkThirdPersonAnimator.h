#pragma once
// The pack's animator layer: the kit's, whose dead animation runs only while the character is dead
// and does not drown (swimming plays its own drowning then).
// (The kit's layer already registers its state-info listener again when re-enabled and resets the
// input parameters the way the riders expect.)
#include "abilities/core/zkThirdPersonMotor.h"
#include "kits/third_person/character/vThirdPersonAnimator.h"

extern template class vThirdPersonAnimator<zkThirdPersonMotor>;

class zkThirdPersonAnimator : public vThirdPersonAnimator<zkThirdPersonMotor> {
public:
    // Nothing while alive, so that a caller cannot play the "Dead" state on a living hero.
    void DeadAnimation() override;

private:
    bool Drowning() const;
};
