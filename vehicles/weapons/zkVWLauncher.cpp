/*
 * Keeps the state the launcher kinds share and leaves collecting weapons and firing to the derived
 * classes. OnCreate builds weaponHolderList through CollectWeapons and takes the totals; after
 * that RefreshAmmo recounts from the weapons and sets isAvailable. An ordinary shot runs MayShoot,
 * GetWeaponList, the firing itself and FinishShot, in that order, with chosen_ carrying the
 * weapons between them. Update runs apart from the shots and turns the two turret parts, leaving
 * the flags that IsInTargetAngle reads.
 */
#include "vehicles/weapons/zkVWLauncher.h"

#include "abilities/lockon/zkTargetManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/combat/vShooterWeapon.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

// The holder.

zkVWLauncher::VWHolder::VWHolder(std::vector<engine::Ref<vShooterWeapon>> weapons) : weaponList(std::move(weapons)) {
    SetRemainAmmo();
    isInfinityAmmo = remainAmmo == INFINITE_AMMO;
    totalAmmo = remainAmmo;
}

// Counts of 5 and 7 give 12; one infinite weapon makes the result -1 whatever the others hold.
// Empty references are skipped.
void zkVWLauncher::VWHolder::SetRemainAmmo() {
    int sum = 0;
    for (const auto& entry : weaponList) {
        const vShooterWeapon* weapon = entry.get();
        if (!weapon) continue;
        if (weapon->isInfinityAmmo) {
            remainAmmo = INFINITE_AMMO;
            return;
        }
        sum += weapon->AmmoCount();
    }
    remainAmmo = sum;
}

vShooterWeapon* zkVWLauncher::VWHolder::GetWeapon() const {
    // A negative index turns into a huge unsigned one, so the single test covers both ends.
    const auto index = static_cast<std::size_t>(weaponIndex);
    return index < weaponList.size() ? weaponList[index].get() : nullptr;
}

// Ammunition.

bool zkVWLauncher::HasAmmo() const {
    for (const VWHolder& holder : weaponHolderList)
        for (const auto& weapon : holder.weaponList)
            if (weapon && weapon->HasAmmo()) return true;
    return false;
}

void zkVWLauncher::UpdateTotalAmmo() {
    int sum = 0;
    for (const VWHolder& holder : weaponHolderList) {
        if (holder.isInfinityAmmo) {
            totalAmmo = INFINITE_AMMO;
            return;
        }
        sum += holder.totalAmmo;
    }
    totalAmmo = sum;
}

void zkVWLauncher::UpdateTotalRemainAmmo() {
    // Relies on UpdateTotalAmmo having run: an infinite launcher is recognised by totalAmmo, not
    // by asking the weapons again.
    if (totalAmmo == INFINITE_AMMO) {
        remainAmmo = INFINITE_AMMO;
        return;
    }
    int sum = 0;
    for (const VWHolder& holder : weaponHolderList)
        for (const auto& weapon : holder.weaponList)
            if (weapon) sum += weapon->AmmoCount();
    remainAmmo = sum;
}

void zkVWLauncher::RefreshAmmo() {
    for (VWHolder& holder : weaponHolderList) holder.SetRemainAmmo();
    UpdateTotalRemainAmmo();
    // Tests for 0 rather than for above 0, as -1 stands for infinite.
    isAvailable = remainAmmo != 0;
}

// Wake-up and switching.

void zkVWLauncher::OnCreate() {
    for (VWModuleRotator* part : {&horizontalRotator, &verticalRotator}) {
        if (const engine::Transform* rotator = part->rotator.get()) {
            part->originRotation = rotator->rotation();
            part->originLocalRotation = rotator->localRotation();
        }
    }
    weaponHolderList.clear();
    for (const auto& entry : weaponHolderContainerList) {
        engine::Transform* holder = entry.get();
        // Empty entries get no holder, so holder indices count weaponHolderList and may differ
        // from positions in the container list.
        if (!holder) continue;
        std::vector<engine::Ref<vShooterWeapon>> weapons;
        CollectWeapons(*holder, weapons);
        weaponHolderList.emplace_back(std::move(weapons));
    }
    weaponHolderIndex = 0;
    UpdateTotalAmmo();
    UpdateTotalRemainAmmo();
    isAvailable = totalAmmo > 0 || totalAmmo == INFINITE_AMMO;
}

void zkVWLauncher::SetEnable(engine::Transform* owner, engine::RigidBody* ownerBody, bool enable) {
    sender = owner;
    senderRb = ownerBody;
    RefreshAmmo();
    isOnAction = enable;
}

// Targets.

engine::Transform* zkVWLauncher::CurrentTarget() const {
    const zkTargetManager* manager = zkTargetManager::Instance();
    if (!manager) return nullptr;
    if (!isPlayer) return manager->playerTransform.get();
    const zkTarget* target = manager->CurrentTarget();
    return target ? &target->transform() : nullptr;
}

Vector3 zkVWLauncher::ReferenceForward() const {
    return angleReference ? angleReference->forward() : transform().forward();
}

float zkVWLauncher::TargetAimAngle() const {
    const engine::Transform* target = CurrentTarget();
    // A real angle is 0 to 180, so -1 cannot be mistaken for one.
    if (!target || !angleReference) return -1;
    return Vector3::Angle(target->position() - transform().position(), angleReference->forward());
}

bool zkVWLauncher::IsInTargetAngle() const { return isInHorizontalTargetAngle && isInVerticalTargetAngle; }

// Shots.

void zkVWLauncher::Shoot() { Shoot(CurrentTarget()); }

bool zkVWLauncher::MayShoot(const engine::Transform* target) {
    RefreshAmmo();
    if (!isAvailable || !isOnAction || (needTarget && !target)) return false;
    // With a shootFrequency of 0.1, a shot at 5.0 s bars the next until 5.1 s.
    return engine::Time::time() - shootTimestamp >= shootFrequency;
}

// Each holder remembers its next weapon and the launcher its next holder. From the start, with two
// holders of two loaded weapons, OneByOne fires holder 0 weapon 0, then 1/0, 0/1 and 1/1 on
// successive shots; Pair fires 0/0 and 1/0 in one shot, and All fires the four together.
bool zkVWLauncher::GetWeaponList(std::vector<ChosenWeapon>& chosen) {
    chosen.clear();
    const int holders = static_cast<int>(weaponHolderList.size());
    if (holders == 0) return false;
    bool done = false;
    for (int h = weaponHolderIndex; h < holders && !done; ++h) {
        VWHolder& holder = weaponHolderList[static_cast<std::size_t>(h)];
        if (holder.remainAmmo == 0) continue;
        weaponHolderIndex = h + 1 < holders ? h + 1 : 0;
        const int weapons = static_cast<int>(holder.weaponList.size());
        for (int w = holder.weaponIndex; w < weapons; ++w) {
            vShooterWeapon* weapon = holder.weaponList[static_cast<std::size_t>(w)].get();
            if (!weapon || !weapon->HasAmmo()) continue;
            holder.weaponIndex = w + 1 < weapons ? w + 1 : 0;
            chosen.push_back({weapon, h, w});
            // OneByOne ends both loops, Pair just the inner one, so that the next holder adds its
            // weapon; All ends neither.
            if (launchMethod == LaunchMethod::OneByOne) done = true;
            if (launchMethod != LaunchMethod::All) break;
        }
    }
    return !chosen.empty();
}

void zkVWLauncher::FinishShot() {
    // Just the launcher's total is recounted here; the holders' counts wait for the next
    // RefreshAmmo.
    UpdateTotalRemainAmmo();
    shootTimestamp = engine::Time::time();
}

// The turret parts.

void zkVWLauncher::Update() {
    // Cleared each frame and set again by the aim methods, so a part that is missing or out of
    // range leaves its flag false.
    isInHorizontalTargetAngle = isInVerticalTargetAngle = false;
    if (isOnAction) RefreshAmmo();
    if (!isAvailable || !isOnAction) return;
    const engine::Transform* target = CurrentTarget();
    if (!target || remainAmmo == 0) {
        ResetHorizontalRotator();
        ResetVerticalRotator();
        return;
    }
    AimHorizontal(target->position());
    AimVertical(target->position());
}

void zkVWLauncher::AimHorizontal(const Vector3& target) {
    const engine::Transform* rotator = horizontalRotator.rotator.get();
    if (!rotator) return;
    Vector3 flat = target - rotator->position();
    // Height is dropped so that a target above or below does not affect the turn about the
    // vertical.
    flat.y = 0;
    const float angle = Vector3::SignedAngle(ReferenceForward(), flat, Vector3::up);
    // Recorded before the range test, so current also shows an angle that was refused. With a
    // range of -60 to 60, an angle of 75 sends the part back toward rest.
    horizontalRotator.rotationAngle.current = angle;
    if (!horizontalRotator.rotationAngle.IsInRange(angle)) {
        ResetHorizontalRotator();
        return;
    }
    isInHorizontalTargetAngle = true;
    Turn(horizontalRotator, angle);
}

void zkVWLauncher::AimVertical(const Vector3& target) {
    const engine::Transform* rotator = verticalRotator.rotator.get();
    if (!rotator) return;
    const Quaternion look = Quaternion::LookRotation(target - rotator->position(), Vector3::up);
    // Euler angles read 0..360; the rotator's range is -180..180.
    const float pitch = (verticalRotator.originLocalRotation * look).eulerAngles().x;
    // A pitch of 350 becomes -10, one of 20 stays 20.
    const float angle = Mathf::DeltaAngle(0.0f, pitch);
    verticalRotator.rotationAngle.current = angle;
    if (!verticalRotator.rotationAngle.IsInRange(angle)) {
        ResetVerticalRotator();
        return;
    }
    isInVerticalTargetAngle = true;
    Turn(verticalRotator, angle);
}

// Sets the local rotation from the angle alone: axis (0, 1, 0) and 30 give Euler (0, 30, 0). With
// Lerp, a speed of 3 and a 0.02 s frame cover 6 percent of what is left. The part's rotator must
// be present; both aim methods test it first.
void zkVWLauncher::Turn(VWModuleRotator& part, float angle) {
    engine::Transform& rotator = *part.rotator;
    const Quaternion goal = Quaternion::Euler(part.axis * angle);
    if (rotationMode == RotationMode::Instant)
        rotator.SetLocalRotation(goal);
    else
        rotator.SetLocalRotation(
            Quaternion::Slerp(rotator.localRotation(), goal, rotationSpeed * engine::Time::deltaTime()));
}

void zkVWLauncher::ReturnToRest(VWModuleRotator& part) {
    if (engine::Transform* rotator = part.rotator.get())
        rotator->SetLocalRotation(Quaternion::Slerp(rotator->localRotation(), part.originLocalRotation,
                                                    resetSpeed * engine::Time::deltaTime()));
}

void zkVWLauncher::ResetHorizontalRotator() { ReturnToRest(horizontalRotator); }

void zkVWLauncher::ResetVerticalRotator() { ReturnToRest(verticalRotator); }
