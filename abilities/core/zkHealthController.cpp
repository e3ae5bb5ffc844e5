/*
 * Lets the base class apply the new maximum first, so the event carries the applied value rather
 * than the requested one.
 */
#include "abilities/core/zkHealthController.h"

void zkHealthController::ChangeMaxHealth(int value) {
    vHealthController::ChangeMaxHealth(value);
    onChangeMaxHealth.Invoke(MaxHealth());
}
