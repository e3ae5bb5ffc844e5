/*
 * Adds shooter weapons to the inherited draw-and-hide work and draws a holstered gun at once when
 * a held aim or shot button calls for it. WeaponObjects extends the list that the base methods
 * loop over, so their showing, hiding and state checks cover both kinds of weapon.
 */
#pragma once
// Member definitions of vDrawHideShooterWeapons; include only where it is instantiated.
#include "engine/core/SceneObject.h"
#include "kits/third_person/combat/vDrawHideShooterWeapons.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"

template <class Input>
void vDrawHideShooterWeapons<Input>::Start() {
    vDrawHideMeleeWeapons::Start();
    if (!shooterInput) shooterInput = gameObject().template GetComponent<Input>();
    if (!shooterManager) shooterManager = gameObject().template GetComponent<vShooterManager>();
}

template <class Input>
void vDrawHideShooterWeapons<Input>::Update() {
    vDrawHideMeleeWeapons::Update();
    // The base step runs first, so a delayed draw started by the button in this frame already
    // counts as equipping and holds back the immediate one.
    if (DrawShooterWeaponImmediateConditions()) DrawWeapons(true);
}

template <class Input>
bool vDrawHideShooterWeapons<Input>::DrawShooterWeaponImmediateConditions() {
    const Input* input = shooterInput.get();
    return input && !input->lockInput && DrawImmediateConditionsBesidesInputLock();
}

template <class Input>
bool vDrawHideShooterWeapons<Input>::DrawImmediateConditionsBesidesInputLock() const {
    const Input* input = shooterInput.get();
    const vShooterManager* manager = shooterManager.get();
    if (!input || !manager || lockDrawHideInput || isEquipping()) return false;
    const auto* controller = input->cc.get();
    if (!controller || controller->customAction || !manager->CurrentWeapon() || manager->WeaponInHand()) return false;
    const bool shot = input->shotInput.GetButton();
    // With the default flags, a held shot button alone draws only if the manager has hipfireShot
    // set.
    return (drawOnAim && input->aimInput.GetButton()) || (drawOnHipFire && shot && manager->hipfireShot) ||
           (drawOnShot && shot);
}

template <class Input>
int vDrawHideShooterWeapons<Input>::WeaponObjects(WeaponList& out) const {
    // Melee entries come first. With two of them the guns take slots 2 and 3, which fills the
    // array; the kMaxWeapons test guards its end.
    int count = vDrawHideMeleeWeapons::WeaponObjects(out);
    const vShooterManager* manager = shooterManager.get();
    if (!manager) return count;
    for (const engine::Ref<vShooterWeapon>* weapon : {&manager->rWeapon, &manager->lWeapon})
        if (vShooterWeapon* found = weapon->get(); found && count < kMaxWeapons)
            out[static_cast<std::size_t>(count++)] = &found->gameObject();
    return count;
}

template <class Input>
void vDrawHideShooterWeapons<Input>::OnEquippingChanged(bool equipping) {
    if (Input* input = shooterInput.get()) input->isEquipping = equipping;
}
