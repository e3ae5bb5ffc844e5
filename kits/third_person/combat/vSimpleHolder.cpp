/*
 * Switches a weapon between its equipped and unequipped state, either at once or after a delay.
 * EquipWeapon and UnequipWeapon record a pending switch through Begin, Update counts it down and
 * calls the matching immediate method, and both objects are toggled there.
 */
#include "kits/third_person/combat/vSimpleHolder.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void vSimpleHolder::Update() {
    if (pending_ == Pending::None) return;
    timer_ -= engine::Time::deltaTime();
    if (timer_ > 0) return;
    const Pending done = pending_;
    // Cleared before the switch, so listeners raised by it read isEquipping() as false.
    pending_ = Pending::None;
    if (done == Pending::Equip)
        EquipWeaponImmediatly();
    else
        UnequipWeaponImmediatly();
}

void vSimpleHolder::Begin(Pending switchTo, const std::string& trigger) {
    pending_ = switchTo;
    timer_ = equipDelayTime;
    engine::Animator* animator = gameObject().GetComponentInParent<engine::Animator>();
    // The trigger is optional: without an animator or the parameter, the timer still completes the
    // switch.
    if (animator && animator->isInitialized() && animator->HasParameter(trigger)) animator->SetTrigger(trigger);
}

void vSimpleHolder::EquipWeapon() {
    if (isEquipping() || isEquiped) return;
    Begin(Pending::Equip, equipTrigger);
}

void vSimpleHolder::UnequipWeapon() {
    if (isEquipping() || !isEquiped) return;
    Begin(Pending::Unequip, unequipTrigger);
}

void vSimpleHolder::EquipWeaponImmediatly() {
    SetActiveHolder(true);
    SetActiveWeapon(false);
    // Set after the events, so their listeners still read the old value.
    isEquiped = true;
}

void vSimpleHolder::UnequipWeaponImmediatly() {
    SetActiveHolder(false);
    SetActiveWeapon(true);
    isEquiped = false;
}

void vSimpleHolder::SetActiveHolder(bool active) {
    if (engine::SceneObject* holder = holderObject.get()) holder->SetActive(active);
    (active ? onEnableHolder : onDisableHolder).Invoke();
}

void vSimpleHolder::SetActiveWeapon(bool active) {
    if (engine::SceneObject* weapon = weaponObject.get()) weapon->SetActive(active);
    (active ? onEnableWeapon : onDisableWeapon).Invoke();
}
