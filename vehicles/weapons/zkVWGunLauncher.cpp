/*
 * Fills in the two steps the base leaves open, collecting weapons and shooting, for two kinds of
 * gun. The course of a shot is shared: the grouping launcher replaces just CollectWeapons and
 * Fire, which have to agree on the weapon kind.
 */
#include "vehicles/weapons/zkVWGunLauncher.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "vehicles/weapons/zkVWGroupingGunWeapon.h"

namespace {

// The weapons of kind T under the holder (the holder's own included), each firing at the launcher's
// rate.
template <class T>
void Collect(engine::Transform& holder, float shootFrequency, std::vector<engine::Ref<vShooterWeapon>>& weapons) {
    std::vector<T*> found;
    holder.gameObject().GetComponentsInChildren<T>(found);
    for (T* weapon : found) {
        weapon->shootFrequency = shootFrequency;
        weapons.emplace_back(weapon);
    }
}

}  // namespace

void zkVWGunLauncher::CollectWeapons(engine::Transform& holder, std::vector<engine::Ref<vShooterWeapon>>& weapons) {
    Collect<vShooterWeapon>(holder, shootFrequency, weapons);
}

void zkVWGunLauncher::Fire(vShooterWeapon& weapon) { weapon.Shoot(sender.get()); }

void zkVWGunLauncher::Shoot(engine::Transform* target) {
    // MayShoot comes first: it refreshes the counts GetWeaponList reads, and a refused shot then
    // leaves the holder and weapon indices where they were.
    if (!MayShoot(target) || !GetWeaponList(chosen_)) return;
    for (const ChosenWeapon& chosen : chosen_) {
        Fire(*chosen.weapon);
        if (debugMode) engine::Log::Info("Weapon Holder[{}], Weapon[{}]", chosen.holder, chosen.index);
    }
    FinishShot();
}

void zkVWGroupingGunLauncher::CollectWeapons(engine::Transform& holder,
                                             std::vector<engine::Ref<vShooterWeapon>>& weapons) {
    Collect<zkVWGroupingGunWeapon>(holder, shootFrequency, weapons);
}

void zkVWGroupingGunLauncher::Fire(vShooterWeapon& weapon) {
    // The cast holds because this class's CollectWeapons gathers zkVWGroupingGunWeapon objects
    // alone.
    static_cast<zkVWGroupingGunWeapon&>(weapon).Shoot(sender.get());
}
