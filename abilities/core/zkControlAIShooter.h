#pragma once
// The pack's shooter AI: the kit's, on the pack's combat AI, whose shooting rhythm a scene event can
// change for a while and then restore. The aim test and the animator's aim, ids and arms-only layer
// are the kit's.
#include "abilities/core/zkControlAICombat.h"
#include "kits/third_person/ai/vControlAIShooter.h"

extern template class vControlAIShooter<zkControlAICombat>;

class zkControlAIShooter final : public vControlAIShooter<zkControlAICombat> {
    ENGINE_COMPONENT(zkControlAIShooter)
public:
    // The rhythm in use before the last ChangeShootingFrequency, seconds.
    float oldMinTimeShooting = 0;
    float oldMaxTimeShooting = 0;
    float oldMinShotWaiting = 0;
    float oldMaxShotWaiting = 0;

    // Keeps the current rhythm and takes the new one (from the next burst or pause on).
    virtual void ChangeShootingFrequency(float minTimeShooting, float maxTimeShooting, float minShotWaiting,
                                         float maxShotWaiting);
    // Back to the rhythm kept by the last change.
    virtual void RestoreShootingFrequency();
};
