// The HUD's side of the rope and of flight. The flight itself is the soft-flying ability's (the fly
// control also feeds it "Fly"); here the ride, car, phone, gun and power buttons go away while the
// hero flies, the fly button hides for 2 s after each toggle and the camera changes 1.5 s later.
// Flight leaves the ride and body flags as they are: what must stay shut while the hero flies reads
// `Flying`.
#include "engine/core/SceneObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"

namespace {

using Hub = HeroPlayerSkinsHandler;

constexpr float kFlyButtonBackAfter = 2;  // s
constexpr float kFlightCameraAfter = 1.5f;  // s

// What take-off hides beyond the rope's own: landing, or a rope thrown in flight, shows them again.
constexpr Hub::ObjectRef Hub::*kHiddenInFlight[] = {&Hub::JumpButton, &Hub::IngameBikeButton, &Hub::IngameCarButton,
                                                    &Hub::GorillaAttackButton, &Hub::PlayerShootingButtons};
// The buttons landing makes interactive again.
constexpr Hub::ObjectRef Hub::*kInteractiveOnLanding[] = {
    &Hub::PickStoneButton, &Hub::ThrowStoneButton, &Hub::ThrowVehicleButton, &Hub::ThunderClapButton,
    &Hub::AtomicRushButton, &Hub::AreaDamage, &Hub::PickVehicleButton, &Hub::PunchFollowButton,
    &Hub::PlayerAbilititesButton, &Hub::PlayerGunsButton};

void SetBuiltInGunsShown(const Hub& hub, bool shown) {
    if (const SuperHero_CharacterController* powers = hub._SuperHeroController.get())
        for (const auto& gun : powers->guns) hub::SetShown(gun, shown);
}

void SetCrosshairShown(const Hub& hub, bool shown) {
    if (engine::RectTransform* crosshair = hub.crosshair.get()) crosshair->gameObject().SetActive(shown);
}

// The flight's extra hidden buttons, the crosshair and the built-in guns back; the crosshair free.
void ShowFlightHidden(Hub& hub) {
    for (auto button : kHiddenInFlight) hub::SetShown(hub.*button, true);
    hub.crosshairBool = false;
    hub.RopeBool = false;
    SetCrosshairShown(hub, true);
    SetBuiltInGunsShown(hub, true);
}

}  // namespace

void HeroPlayerSkinsHandler::BindFlightMethods(engine::MethodBinder& bind) {
    bind("ThrowRope", &HeroPlayerSkinsHandler::ThrowRope);
    bind("EnableFlying", &HeroPlayerSkinsHandler::EnableFlying);
    bind("EnableFlyingButton", &HeroPlayerSkinsHandler::EnableFlyingButton);
    bind("FlyingOne", &HeroPlayerSkinsHandler::FlyingOne);
    bind("FlyingTwo", &HeroPlayerSkinsHandler::FlyingTwo);
    bind("FlyingThree", &HeroPlayerSkinsHandler::FlyingThree);
}

void HeroPlayerSkinsHandler::ThrowRope() {
    for (const auto* hidden : {&MotorCycleSpwanButton, &PlayerAbilititesButton, &PlayerGunsButton, &MobileButton,
                               &GorillaCanvas})
        hub::SetShown(*hidden, false);
    PlayerCameraValues(3, 3, 3, 1, Lerp_height, 5, rotationOffSet.y, rotationOffSet.z, forward, 0.1f, 0.1f);
    DisableAbilityIntraction();
    if (Flying) {
        // A rope thrown in flight ends the flight's HUD: what only the landing would show comes back.
        CancelInvoke("FlyingOne");
        CancelInvoke("FlyingTwo");
        ShowFlightHidden(*this);
    }
    Flying = false;
}

void HeroPlayerSkinsHandler::EnableFlying() {
    if (Flying)
        Land();
    else
        TakeOff();
}

void HeroPlayerSkinsHandler::TakeOff() {
    hub::SetShown(MotorCycleSpwanButton, false);
    Flying = true;
    for (const auto* hidden : {&PlayerAbilititesButton, &PlayerGunsButton, &JumpButton, &MobileButton})
        hub::SetShown(*hidden, false);
    FlyingButtonDelay();
    engine::VirtualInput::SetButtonUp("X");
    DisableAbilityIntraction();
    for (auto button : kHiddenInFlight) hub::SetShown(this->*button, false);
    SetBuiltInGunsShown(*this, false);
    crosshairBool = true;
    RopeBool = true;
    SetCrosshairShown(*this, false);
    if (GorillaSpawnBool) hub::SetShown(GorillaCanvas, false);
    Invoke(EquipGunBool ? "FlyingOne" : "FlyingTwo", kFlightCameraAfter);
}

void HeroPlayerSkinsHandler::Land() {
    Flying = false;
    for (const auto* shown : {&PlayerAbilititesButton, &PlayerGunsButton, &JumpButton, &MobileButton})
        hub::SetShown(*shown, true);
    FlyingButtonDelay();
    Invoke("FlyingThree", kFlightCameraAfter);
    for (auto object : kInteractiveOnLanding)
        if (auto* button = (this->*object) ? (this->*object)->GetComponent<engine::Button>() : nullptr)
            button->SetInteractable(true);
    EnableAbilityAnimator();
    EnableAbilityIntracton();
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.get()) {
        camera->autoBehindTarget = false;
        camera->lockCamera = false;
    }
    if (GorillaSpawnBool) hub::SetShown(GorillaCanvas, true);
    ShowFlightHidden(*this);
}

void HeroPlayerSkinsHandler::FlyingButtonDelay() {
    hub::SetShown(FlyButton, false);
    Invoke("EnableFlyingButton", kFlyButtonBackAfter);
}

void HeroPlayerSkinsHandler::EnableFlyingButton() { hub::SetShown(FlyButton, true); }

void HeroPlayerSkinsHandler::FlyingOne() {
    if (GorillaSpawnBool)
        PlayerCameraValues(2, 2, 2, 4.04f, 4.04f, rotationOffSet.x, rotationOffSet.y, rotationOffSet.z, forward, 1.0f,
                           Current_right);
    else
        PlayerCameraValues(1, 1, 1, 2.04f, 2.04f, rotationOffSet.x, rotationOffSet.y, rotationOffSet.z, forward, 0.57f,
                           Current_right);
}

void HeroPlayerSkinsHandler::FlyingTwo() {
    if (GorillaSpawnBool)
        PlayerCameraValues(2, 5, 5, 1.5f, 1.5f, 5, rotationOffSet.y, rotationOffSet.z, forward, 0.1f, Current_right);
    else
        PlayerCameraValues(0.5f, 5, 5, 1, 0.65f, 5, rotationOffSet.y, rotationOffSet.z, forward, 0.1f, Current_right);
}

void HeroPlayerSkinsHandler::FlyingThree() { GetDefaultCameraValues(); }
