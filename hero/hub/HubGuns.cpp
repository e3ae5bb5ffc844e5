// The guns: one gun item of the body's inventory at a time. Equipping checks the gun's stored lock
// (0: open; a locked gun opens the gun offer, grant 7), adds the gun to the body's item manager with
// automatic equipping, switches the HUD from the melee to the shooting controls and, 1 s later, moves
// the camera over the shoulder; unequipping reverses it. The camera's limits follow the mode that runs.
#include <fmt/format.h>

#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/core/zkThirdPersonController.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubCamera.h"
#include "hero/hub/HubShow.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/inventory/vItem.h"
#include "kits/third_person/inventory/vItemManager.h"

namespace {

using Hub = HeroPlayerSkinsHandler;

constexpr int kGunOffer = 7;            // the grant code of the gun offer
constexpr int kGunArea = 0;             // the equip area the gun is held in
constexpr float kEquipWait = 0.1f;      // s before an open gun is equipped
constexpr float kAimCameraAfter = 1;    // s from an equip to the camera over the shoulder
// For an open gun this runs from the end of the 0.1 s wait, so the limits come about 5.1 s after
// the call and some 4 s after the camera has moved over the shoulder. A locked gun skips the wait,
// and its count starts when the offer opens.
constexpr float kLimitsAfterEquip = 5;  // s from an equip attempt to the camera's limits
constexpr float kLimitsAfterUnequip = 0.1f;
constexpr engine::Color kCrosshairGreen{0, 1, 0, 1};

// The offer's picture of each gun item that has one; another id keeps the picture shown last.
struct GunPicture {
    int gun;
    int picture;
};
constexpr GunPicture kGunPictures[] = {{10, 0}, {11, 1}, {12, 2}, {15, 3}, {16, 4}};

constexpr const char* kUnequipResets[] = {"IsAiming", "IsReloading", "IsEquipping", "IsStrafing"};

// The guns modelled on the body itself, as opposed to the inventory's gun item: they are hidden
// while an item is in hand, so the two do not show together. Without an active body nothing
// happens.
void ShowBuiltInGuns(const Hub& hub, bool shown) {
    if (const SuperHero_CharacterController* hero = hub._SuperHeroController.get())
        for (const Hub::ObjectRef& gun : hero->guns) hub::SetShown(gun, shown);
}

void SetVehicleFocus(const Hub& hub, bool focus) {
    if (SuperHero_CharacterController* hero = hub._SuperHeroController.get()) hero->VehicleFocus = focus;
}

void ShowCrosshair(const Hub& hub, bool shown) {
    if (engine::Image* crosshair = hub.crosshairImage.get()) crosshair->gameObject().SetActive(shown);
}

// The stored camera on foot: (4, 4, 4, 3, 3) for the gorilla.
void OnFootCamera(Hub& hub) {
    const engine::Vector3& offset = hub.rotationOffSet;
    if (hub.GorillaSpawnBool)
        hub.PlayerCameraValues(4, 4, 4, 3, 3, offset.x, offset.y, offset.z, hub.forward, hub.right, hub.Current_right);
    else
        hub.PlayerCameraValues(hub.Lerp_defaultDistance, hub.default_Distance, hub.distance, hub.height,
                               hub.Lerp_height, offset.x, offset.y, offset.z, hub.forward, hub.right,
                               hub.Current_right);
}

}  // namespace

namespace hub {

// Bottle shooting wins if both mode flags are set. The flags are read at the moment of the call,
// so a delayed ResetCameraRotation follows the mode running then, not the one at the equip.
const CameraLimits& LimitsOfTheMode(const HeroPlayerSkinsHandler& hub) {
    if (hub.BottleShootingBool) return kBottleLimits;
    if (hub.DuckShootingBool) return kDuckLimits;
    return kFreeLimits;
}

// One sensitivity serves both axes, and of the angle limits just the x pair is replaced.
void ApplyLimits(vThirdPersonCamera& camera, const CameraLimits& limits) {
    camera.lerpState.xMinLimit = limits.xMin;
    camera.lerpState.xMaxLimit = limits.xMax;
    camera.lerpState.xMouseSensitivity = limits.sensitivity;
    camera.lerpState.yMouseSensitivity = limits.sensitivity;
}

}  // namespace hub

// Invoke names its method by a string, so a method renamed here needs the same new name in its
// Invoke calls.
void HeroPlayerSkinsHandler::BindGunMethods(engine::MethodBinder& bind) {
    bind("Gun_AimCamera", &HeroPlayerSkinsHandler::Gun_AimCamera);
    bind("ResetCameraRotation", &HeroPlayerSkinsHandler::ResetCameraRotation);
    bind("ResetCameraAfterGun", &HeroPlayerSkinsHandler::ResetCameraAfterGun);
    bind("ResetAfterUnequip", &HeroPlayerSkinsHandler::ResetAfterUnequip);
    bind("ResetControl", &HeroPlayerSkinsHandler::ResetControl);
}

void HeroPlayerSkinsHandler::EquipGunGeneric(int num) { Equip_Gun(num); }

void HeroPlayerSkinsHandler::Equip_Gun(int num) { StartRoutine(EquipGunRoutine(num)); }

engine::Routine HeroPlayerSkinsHandler::EquipGunRoutine(int num) {
    // A bad id ends the routine before anything is changed or scheduled, the camera's limits
    // included.
    if (!hub::CheckedIndex(num, GunPrice.size(), "the gun (its \"GunPrice\" lock)")) co_return;
    // The lock is checked before the wait and before the current gun is put away, so a locked
    // choice leaves the gun in hand as it was.
    if (GunPrice[static_cast<std::size_t>(num)] != 0) {
        OpenOffer(GunRewardPannel, kGunOffer);
        // Grant 7 reads this id when the offer is accepted and passes it to UnlockGun, which
        // equips the gun through this same routine, now with a lock of 0.
        GunCounter = num;
        // Gun 15 selects picture 3; for gun 13 no row matches and GunImageCount stays what it was.
        for (const GunPicture& picture : kGunPictures)
            if (picture.gun == num) GunImageCount = picture.picture;
        hub::ShowSprite(GunRewardImage, GunRewardSprites, GunImageCount, "the gun offer's picture");
        Invoke("ResetCameraRotation", kLimitsAfterEquip);
        co_return;
    }
    co_await engine::WaitSeconds(kEquipWait);
    Invoke("ResetCameraRotation", kLimitsAfterEquip);
    // Fetched after the wait, so that the gun goes to the body that is active now.
    vItemManager* items = itemManager.get();
    if (!items) {
        engine::Log::Warning("The vItemManager component is missing on the active body; gun {} is not equipped: {}",
                             num, gameObject().name());
        co_return;
    }
    // Empties the equip area first, so the check below cannot take the former gun for the new one.
    // This also shows the fly button and the built-in guns and hides the unequip button, which is
    // why the HUD lines must come after it.
    UnequipWeapon();
    items->AddItem({num, 1, true, kGunArea});
    // The equip area tells whether the gun really arrived. If it is empty, the routine stops
    // before the shooting controls, the vehicle focus and the aim camera are switched on.
    if (!items->CurrentEquippedItem(kGunArea)) {
        engine::Log::Warning("HeroPlayerSkinsHandler: gun {} could not be equipped; the hero stays unarmed.", num);
        co_return;
    }
    CloseWheel();
    ShowCrosshair(*this, false);
    hub::SetShown(RopeImage, false);
    // The two shooting-range modes offer no button to put the gun away.
    hub::SetShown(UnequipWeapnsButton, !BottleShootingBool && !DuckShootingBool);
    ShowBuiltInGuns(*this, false);
    hub::SetShown(MotorCycleSpwanButton, false);
    SetVehicleFocus(*this, true);
    // From here on EquippedGun reports the item, and Unequip and DropHeldGun treat the hero as
    // armed.
    EquipGunBool = true;
    GunBullets = true;
    hub::SetShown(FlyButton, false);
    hub::SetShown(PlayerMeleeControls, false);
    hub::SetShown(PlayerShootingControls, true);
    hub::SetShown(PlayerShootingButtons, true);
    Invoke("Gun_AimCamera", kAimCameraAfter);
}

// The lock must be 0 in memory before Equip_Gun, because the routine checks it again. The melee
// controls shown here are hidden by the routine once the gun is in hand, so they remain if
// equipping fails. The stored key for gun 12 is "GunPrice12", which keeps it open in later
// sessions.
void HeroPlayerSkinsHandler::UnlockGun(int id) {
    if (!hub::CheckedIndex(id, GunPrice.size(), "the gun to open (its \"GunPrice\" lock)")) return;
    GunPrice[static_cast<std::size_t>(id)] = 0;
    hub::SetShown(GunRewardPannel, false);
    Equip_Gun(id);
    hub::SetShown(PlayerMeleeControls, true);
    engine::Preferences::SetInt(fmt::format("GunPrice{}", id), 0);
}

// The wider radius lasts beyond this call; ResetCameraAfterGun sets it back to 1 when the hero is
// not flying.
void HeroPlayerSkinsHandler::Gun_AimCamera() {
    vThirdPersonCamera* camera = _vThirdPersonCamera.get();
    if (!camera) return;
    camera->checkHeightRadius = 2;
    const float h = GorillaSpawnBool ? 3.0f : 2.0f;
    // The arguments run as in OnFootCamera: three distances, two heights, the offset, forward, and
    // the two right values. The gun view thus fixes the x offset at 5 and the right shift at 0.3,
    // and keeps the stored y, z and forward.
    PlayerCameraValues(4, 4, 4, h, h, 5, rotationOffSet.y, rotationOffSet.z, forward, 0.3f, 0.3f);
}

// The inventory half of putting a gun away, also used when one gun replaces another. It leaves
// EquipGunBool and the melee and shooting controls alone: Unequip needs the flag to know that a
// gun was held, and a swap sets them itself.
void HeroPlayerSkinsHandler::UnequipWeapon() {
    if (vItemManager* items = itemManager.get()) items->UnequipCurrentEquipedItem(kGunArea, true);
    if (zkThirdPersonController* controller = _vThirdPersonController.get()) controller->isStrafing = false;
    CloseWheel();
    const SuperHero_CharacterController* hero = _SuperHeroController.get();
    const HeroUIManager* hud = _UIManager.get();
    // While the hero flies, rides, drives or is busy with a vehicle, stone or punch, the button is
    // hidden. Otherwise it keeps its present state; it is not shown from here.
    if (Flying || MotorbikeBool || (hud && hud->EnterCarBool) ||
        (hero && (hero->PickVehicleBool || hero->isStonePickedUp || hero->PunchAttackBool)))
        hub::SetShown(MotorCycleSpwanButton, false);
    // Restores picture and colour but not visibility, which the equip routine and Unequip decide.
    if (engine::Image* crosshair = crosshairImage.get()) {
        crosshair->SetSprite(crosshairSprite);
        crosshair->SetColor(kCrosshairGreen);
    }
    hub::SetShown(FlyButton, true);
    hub::SetShown(UnequipWeapnsButton, false);
    hub::SetShown(PlayerShootingButtons, true);
    ShowBuiltInGuns(*this, true);
}

// The control half: HUD, camera and body state, without touching the inventory. It can run with no
// gun held; the HUD and the controller flags are then still reset, but the camera values and body
// flags stay.
void HeroPlayerSkinsHandler::Unequip() {
    // The body's state flags are only put right when a gun was in hand.
    const bool armed = EquipGunBool;
    ShowCrosshair(*this, true);
    // CloseWheel, called by UnequipWeapon, sets this to true, so with both halves run in the usual
    // order it ends up false.
    crosshairBool = false;
    hub::SetShown(UnequipWeapnsButton, false);
    SetVehicleFocus(*this, false);
    hub::SetShown(PlayerMeleeControls, true);
    hub::SetShown(PlayerShootingControls, false);
    Invoke("ResetCameraRotation", kLimitsAfterUnequip);
    // On foot the body flags are cleared before the camera is chosen. GorillaSpawnBool is not
    // among them, so the gorilla still gets its own view.
    if (armed && !Flying) {
        EquipGunBool = false;
        SpwanRobotBool = false;
        BuffaloSpawnBool = false;
        OnFootCamera(*this);
    } else if (armed) {
        // In flight the body flags are kept and the camera takes fixed values: distance 5 and
        // height 2 for the gorilla, 4 and 1 for the others.
        if (GorillaSpawnBool)
            PlayerCameraValues(5, 5, 5, 2, Lerp_height, 5, rotationOffSet.y, rotationOffSet.z, forward, 0.1f,
                               Current_right);
        else
            PlayerCameraValues(4, 4, 4, 1, Lerp_height, 5, rotationOffSet.y, rotationOffSet.z, forward, 0.1f,
                               Current_right);
        EquipGunBool = false;
        engine::VirtualInput::SetButtonUp("X");
    }
    GunBullets = false;
    if (zkThirdPersonController* controller = _vThirdPersonController.get()) {
        controller->isSprinting = true;
        controller->isStrafing = false;
    }
    const SuperHero_CharacterController* hero = _SuperHeroController.get();
    if (auto* input = hero ? hero->gameObject().GetComponent<zkShooterMeleeInput>() : nullptr)
        input->ResetShooterAnimations();
}

// The order matters: Unequip has the last word on the crosshair flag and on the camera.
void HeroPlayerSkinsHandler::UnquipWeapons_Reference() {
    UnequipWeapon();
    Unequip();
}

void HeroPlayerSkinsHandler::CloseWheel() {
    hub::SetShown(weaponWheel, false);
    crosshairBool = true;
}

// Does nothing for an unarmed hero, so callers need not check first. Beyond the two halves of
// unequipping, it switches the hero's controller component back on.
void HeroPlayerSkinsHandler::DropHeldGun() {
    if (!EquipGunBool) return;
    UnequipWeapon();
    Unequip();
    hub::SetShown(UnequipWeapnsButton, false);
    if (SuperHero_CharacterController* hero = _SuperHeroController.get()) {
        hero->SetEnabled(true);
        hero->VehicleFocus = false;
    }
    EquipGunBool = false;
    GunBullets = false;
    hub::SetShown(PlayerShootingControls, false);
    hub::SetShown(PlayerMeleeControls, true);
}

void HeroPlayerSkinsHandler::ResetCameraRotation() {
    vThirdPersonCamera* camera = _vThirdPersonCamera.get();
    if (!camera) return;
    // The state is switched first, so that the mode's limits are the last values written to the
    // camera here.
    if (BottleShootingBool) camera->ChangeState("Aiming", true);
    hub::ApplyLimits(*camera, hub::LimitsOfTheMode(*this));
}

// On foot the default view returns, and a missing camera skips just the radius. In flight the view
// is much closer than the one Unequip sets: distance 1 instead of 5 for the gorilla, 0.5 instead
// of 4 for the others.
void HeroPlayerSkinsHandler::ResetCameraAfterGun() {
    vThirdPersonCamera* camera = _vThirdPersonCamera.get();
    if (!Flying) {
        if (camera) camera->checkHeightRadius = 1;
        GetDefaultCameraValues();
    } else if (GorillaSpawnBool) {
        PlayerCameraValues(1, 1, 1, 2, 1.5f, 5, rotationOffSet.y, rotationOffSet.z, forward, 0.1f, Current_right);
    } else {
        PlayerCameraValues(0.5f, 0.5f, 0.5f, 1, 0.65f, 5, rotationOffSet.y, rotationOffSet.z, forward, 0.1f,
                           Current_right);
    }
}

void HeroPlayerSkinsHandler::ResetAfterUnequip() {
    if (engine::Animator* animator = SelectedPlayer ? SelectedPlayer->GetComponent<engine::Animator>() : nullptr)
        for (const char* parameter : kUnequipResets)
            if (animator->HasParameter(parameter)) animator->SetBool(parameter, false);
    if (zkThirdPersonController* controller = _vThirdPersonController.get()) {
        controller->lockMovement = false;
        controller->ResetInputAnimatorParameters();
    }
}

// Strafing ends and both the movement and its animation take the free speed, so that the steps
// match the pace.
void HeroPlayerSkinsHandler::ResetControl() {
    zkThirdPersonController* controller = _vThirdPersonController.get();
    if (!controller) return;
    controller->isStrafing = false;
    controller->SetControllerMoveSpeed(controller->freeSpeed);
    controller->SetAnimatorMoveSpeed(controller->freeSpeed);
}

// Gives -1 when the armed flag is off, the body has no item manager or the equip area is empty.
// Test for -1 and not for 0, since 0 passes the equip check as a gun id.
int HeroPlayerSkinsHandler::EquippedGun() const {
    const vItemManager* items = itemManager.get();
    const vItem* gun = EquipGunBool && items ? items->CurrentEquippedItem(kGunArea) : nullptr;
    return gun ? gun->id : -1;
}
