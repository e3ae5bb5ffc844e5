/*
 * Shows and hides the objects of a character's weapons, either at once or after a countdown that
 * Update runs down. A delayed request goes through Schedule, and ShowWeapons switches the objects
 * when the timer ends. Whether weapons are drawn is read from the objects' active flags each time,
 * so no stored flag can disagree with the scene.
 */
#include "kits/third_person/combat/vDrawHideMeleeWeapons.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vMeleeWeapon.h"

void vDrawHideMeleeWeapons::Start() {
    if (!meleeManager) meleeManager = gameObject().GetComponent<vMeleeManager>();
}

void vDrawHideMeleeWeapons::Update() {
    // The countdown comes before the lock check, so a pending action completes even while the
    // button is locked. With 0.3 s and frames of 0.25 s the timer goes 0.05, then -0.2, and the
    // second frame completes it.
    if (pending_ != Pending::None) {
        pendingTimer_ -= engine::Time::deltaTime();
        if (pendingTimer_ <= 0) {
            // The objects switch before the pending state clears, so OnEquippingChanged(false)
            // finds them in their final state.
            ShowWeapons(pending_ == Pending::Draw);
            SetPending(Pending::None);
        }
    }
    if (lockDrawHideInput || !drawHideInput.GetButtonDown()) return;
    if (HasShownWeapons())
        HideWeapons(false);
    else
        DrawWeapons(false);
}

void vDrawHideMeleeWeapons::DrawWeapons(bool immediately) {
    if (isEquipping() || !HasHiddenWeapons()) return;
    if (immediately)
        ShowWeapons(true);
    else
        Schedule(Pending::Draw);
}

void vDrawHideMeleeWeapons::HideWeapons(bool immediately) {
    if (isEquipping() || !HasShownWeapons()) return;
    if (immediately)
        ShowWeapons(false);
    else
        Schedule(Pending::Hide);
}

void vDrawHideMeleeWeapons::ForceHideWeapons(bool immediately) {
    // Dropping the countdown first keeps a pending draw from showing the weapons again after this
    // hide.
    SetPending(Pending::None);
    if (immediately)
        ShowWeapons(false);
    else if (HasShownWeapons())
        Schedule(Pending::Hide);
}

int vDrawHideMeleeWeapons::WeaponObjects(WeaponList& out) const {
    const vMeleeManager* manager = meleeManager.get();
    if (!manager) return 0;
    int count = 0;
    // Entries are packed from index 0, so a lone right weapon takes slot 0 and an override can
    // append at the returned count.
    for (const engine::Ref<vMeleeWeapon>* weapon : {&manager->leftWeapon, &manager->rightWeapon})
        if (vMeleeWeapon* found = weapon->get()) out[static_cast<std::size_t>(count++)] = &found->gameObject();
    return count;
}

bool vDrawHideMeleeWeapons::HasShownWeapons() const {
    WeaponList weapons{};
    const int count = WeaponObjects(weapons);
    for (int i = 0; i < count; ++i)
        if (weapons[static_cast<std::size_t>(i)]->activeSelf()) return true;
    return false;
}

bool vDrawHideMeleeWeapons::HasHiddenWeapons() const {
    WeaponList weapons{};
    const int count = WeaponObjects(weapons);
    for (int i = 0; i < count; ++i)
        if (!weapons[static_cast<std::size_t>(i)]->activeSelf()) return true;
    return false;
}

void vDrawHideMeleeWeapons::ShowWeapons(bool show) {
    WeaponList weapons{};
    const int count = WeaponObjects(weapons);
    for (int i = 0; i < count; ++i) weapons[static_cast<std::size_t>(i)]->SetActive(show);
}

void vDrawHideMeleeWeapons::Schedule(Pending action) {
    // Without a duration nothing becomes pending, so OnEquippingChanged is not called.
    if (drawHideTime <= 0) {
        ShowWeapons(action == Pending::Draw);
        return;
    }
    pendingTimer_ = drawHideTime;
    SetPending(action);
}

void vDrawHideMeleeWeapons::SetPending(Pending action) {
    const bool was = isEquipping();
    pending_ = action;
    if (was != isEquipping()) OnEquippingChanged(isEquipping());
}
