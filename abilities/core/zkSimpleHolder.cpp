/*
 * Lets the kit's start run first, then equips if equipOnStart is set.
 */
#include "abilities/core/zkSimpleHolder.h"

void zkSimpleHolder::Start() {
    vSimpleHolder::Start();
    if (equipOnStart) EquipWeapon();
}
