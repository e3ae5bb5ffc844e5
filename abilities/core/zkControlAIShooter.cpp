/*
 * Swaps the four shooting times for new ones and puts the old ones back on request. One set is
 * kept, so changes do not nest.
 */
#include "abilities/core/zkControlAIShooter.h"

void zkControlAIShooter::ChangeShootingFrequency(float newMinTimeShooting, float newMaxTimeShooting,
                                                 float newMinShotWaiting, float newMaxShotWaiting) {
    // Saved before being overwritten. With a minimum of 2, changing to 1 and then to 0.5 keeps 1,
    // and a restore brings back 1, not 2.
    oldMinTimeShooting = minTimeShooting;
    oldMaxTimeShooting = maxTimeShooting;
    oldMinShotWaiting = minShotWaiting;
    oldMaxShotWaiting = maxShotWaiting;
    minTimeShooting = newMinTimeShooting;
    maxTimeShooting = newMaxTimeShooting;
    minShotWaiting = newMinShotWaiting;
    maxShotWaiting = newMaxShotWaiting;
}

// Meant to follow a change: the kept times start at 0 and would be copied as they are.
void zkControlAIShooter::RestoreShootingFrequency() {
    minTimeShooting = oldMinTimeShooting;
    maxTimeShooting = oldMaxTimeShooting;
    minShotWaiting = oldMinShotWaiting;
    maxShotWaiting = oldMaxShotWaiting;
}
