/*
 * Applies the target scale alone; the physics step stays as it is.
 */
#include "abilities/core/zkTimeScaleSMB.h"

#include "abilities/core/zkTime.h"

void zkTimeScaleSMB::SetTimeScale() { zkTime::SetTimeScale(targetTimeScale); }
