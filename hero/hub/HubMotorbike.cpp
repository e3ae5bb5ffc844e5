// The hub's side of the motorbike ride. The hero rides a copy of the chosen bike (hidden, carried by
// the bike, its rider model shown in its place, the bike camera on); getting off leaves a parked copy
// where the hero steps off, removed 10 s later unless a new ride removes it first.
#include "hero/hub/HeroPlayerSkinsHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "hero/controller/PowerStrikes.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HubShow.h"
#include "kits/motorbike/MotorbikeCamera.h"
#include "kits/motorbike/MotorbikeController.h"
#include "kits/motorbike/MotorbikeSettings.h"
#include "kits/outline/Outline.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "vehicles/motorcycle/zkMotorcycle.h"

namespace {

constexpr float kExitButtonAfter = 2;     // s from mounting to the exit button
constexpr float kParkedBikeStays = 10;    // s a parked bike stays after the ride
constexpr int kHeroRider = 0, kGorillaRider = 1;  // the rider models' children

// A copy of `templates[index]` at `position`, facing `rotation`, shown; null with a warning when there
// is no such template.
engine::SceneObject* PlaceCopy(const HeroPlayerSkinsHandler::Objects& templates, int index,
                               const engine::Vector3& position, const engine::Quaternion& rotation, const char* what) {
    // The range test comes before the cast to size_t, because a negative index would otherwise
    // turn into a huge one.
    if (!hub::CheckedIndex(index, templates.size(), what)) return nullptr;
    const engine::SceneObject* original = templates[static_cast<std::size_t>(index)].get();
    if (!original) {
        engine::Log::Warning("HeroPlayerSkinsHandler: {} {} is not given; there is no bike.", what, index);
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*original);
    copy.transform().SetPositionAndRotation(position, rotation);
    // Shown explicitly because a template can itself be hidden: ShowRewardVideoBikes hides the
    // whole DummyBikes list, which ExitMotorCycle copies from.
    copy.SetActive(true);
    return &copy;
}

// Smoothing `smooth` on both states of the hero's camera.
void SetSmoothing(const engine::Ref<vThirdPersonCamera>& camera, float smooth) {
    if (!camera) return;
    camera->lerpState.smooth = smooth;
    camera->currentState.smooth = smooth;
}

}  // namespace

// The strings must keep the spelling used by the timed calls in this file: WaitExitBike,
// DestroyBikeDelay and SpwanBikeButtonDelay are started by name through Invoke, so renaming one
// side alone breaks the pair.
void HeroPlayerSkinsHandler::BindMotorbikeMethods(engine::MethodBinder& bind) {
    bind("SpwanBikeButtonDelay", &HeroPlayerSkinsHandler::SpwanBikeButtonDelay);
    bind("WaitExitBike", &HeroPlayerSkinsHandler::WaitExitBike);
    bind("DestroyBikeDelay", &HeroPlayerSkinsHandler::DestroyBikeDelay);
    bind("SpawnMotorbike", &HeroPlayerSkinsHandler::SpawnMotorbike);
    bind("ExitMotorCycle", &HeroPlayerSkinsHandler::ExitMotorCycle);
    bind("CrashMotorCycle", &HeroPlayerSkinsHandler::CrashMotorCycle);
    bind("EnterMotoBike", &HeroPlayerSkinsHandler::EnterMotoBike);
    bind("BikeInputEnter", &HeroPlayerSkinsHandler::BikeInputEnter);
    bind("BikeEnterCamera", &HeroPlayerSkinsHandler::BikeEnterCamera);
    bind("BikeExitCamera", &HeroPlayerSkinsHandler::BikeExitCamera);
}

void HeroPlayerSkinsHandler::SpawnMotorbike() {
    hub::SetShown(MotorCycleExitButton, false);
    power_strikes::HideCarEntryButtons();
    for (const auto* button : {&SpwanRobotButton, &SpwanBullButton, &GorillaButton}) hub::SetShown(*button, false);
    EnterMotoBike();
}

// Mounts the active body on a fresh copy of MobileBikes[BikeCounter]. Both early returns come
// before any state changes here, so without a body or a template the hero stays on foot with the
// flags, canvases and camera as they were.
void HeroPlayerSkinsHandler::EnterMotoBike() {
    engine::SceneObject* body = SelectedPlayer.get();
    if (!body) {
        engine::Log::Warning("HeroPlayerSkinsHandler: there is no active body to ride the bike.");
        return;
    }
    // Place and facing are read before the body is moved. With the body at (0, 0, 0), forward (0,
    // 0, 1) and a distance of 3, the bike appears at (0, 0, 3), and the body is later put on the
    // same point.
    const engine::Vector3 spawnAt = body->transform().position() + body->transform().forward() * MotorCycle_SpawnDistance;
    const engine::Quaternion facing = body->transform().rotation();
    engine::SceneObject* bike = PlaceCopy(MobileBikes, BikeCounter, spawnAt, facing, "the bike (BikeCounter)");
    if (!bike) return;
    // While MotorbikeBool is set, the offer timer counts the hero as busy and does not open a
    // phone panel over the ride.
    MotorbikeBool = crosshairBool = true;
    hub::SetShown(PlayerCanvas, false);
    ShowHeroCamera(false);
    // The body is hidden, not destroyed: SelectedPlayer keeps pointing at it, and ExitMotorCycle
    // shows the same object again.
    body->SetActive(false);
    hub::SetShown(DummyMotorbikePrefab, false);
    body->transform().SetPosition(spawnAt);
    // Must be set before DeactivateAllAndActivateSpecific, which finds the ridden bike through
    // this field.
    MotorbikePrefab = bike;
    if (auto* rides = bike->GetComponent<MotorbikeController>()) rides->SetEnabled(true);  // the kit rides it for the player
    // This can be the bike parked by the last ride or the copy made by a pick on the phone, since
    // both are kept in DummyMotorbikePrefab.
    if (engine::SceneObject* parked = DummyMotorbikePrefab.get()) engine::Destroy(*parked);
    hub::SetShown(MotorCycleCanvas, true);
    hub::SetShown(MotorCycleCamera, true);
    // Must run before the camera is set up below: it replaces the bike's riderModel, at first the
    // parent of the rider models, with the one model shown, and the camera then takes that value.
    DeactivateAllAndActivateSpecific();
    if (auto* camera = MotorCycleCamera ? MotorCycleCamera->GetComponent<MotorbikeCamera>() : nullptr) {
        camera->target = &bike->transform();
        const MotorbikeSettings* settings = bike->GetComponent<MotorbikeSettings>();
        camera->riderModel = settings ? settings->riderModel : ObjectRef{};
    }
    // Swaps the wind for the next music clip, and also turns the sound back on if the player had
    // muted it.
    PlayNextAudio();
    body->transform().SetParent(&bike->transform());
    for (const auto* button : {&MotorCycleExitButton, &MotorCycleSpwanButton}) hub::SetShown(*button, false);
    power_strikes::HideCarEntryButtons();
    if (GorillaSpawnBool) hub::SetShown(GorillaCanvas, false);
    if (EquipGunBool) UnequipWeapon();
    // The exit button was hidden just above; WaitExitBike brings it back after 2 s, so the hero
    // cannot use it to get off in the first moments of the ride.
    Invoke("WaitExitBike", kExitButtonAfter);
    if (SuperHero_CharacterController* powers = _SuperHeroController.get()) {
        const engine::SceneObject* target = powers->currentTarget.get();
        // currentTarget itself stays set; the ride just switches off its outline.
        if (auto* outline = target ? target->GetComponent<Outline>() : nullptr) outline->SetEnabled(false);
        powers->StopSprint();
    }
}

// Works once per bike copy, because riderModel goes in as the parent of the models and comes out
// as the chosen child. A second call on the same copy would search among that child's own
// children. Each mount makes a new copy, which keeps this rule.
void HeroPlayerSkinsHandler::DeactivateAllAndActivateSpecific() {
    MotorbikeSettings* settings = MotorbikePrefab ? MotorbikePrefab->GetComponent<MotorbikeSettings>() : nullptr;
    const engine::SceneObject* models = settings ? settings->riderModel.get() : nullptr;
    if (!models) {
        engine::Log::Warning("HeroPlayerSkinsHandler: the bike has no rider models; none is shown.");
        return;
    }
    const engine::Transform& parent = models->transform();
    for (std::size_t i = 0; i < parent.childCount(); ++i) parent.GetChild(i)->gameObject().SetActive(false);
    const int shown = GorillaSpawnBool ? kGorillaRider : kHeroRider;
    // Checked after the hiding loop, so a parent with too few children shows no rider and
    // riderModel stays the parent. For example, a gorilla ride needs child 1; with a single child
    // the method stops here.
    if (!hub::CheckedIndex(shown, parent.childCount(), "the rider model")) return;
    engine::SceneObject& rider = parent.GetChild(static_cast<std::size_t>(shown))->gameObject();
    rider.SetActive(true);
    settings->riderModel = &rider;
}

void HeroPlayerSkinsHandler::WaitExitBike() { hub::SetShown(MotorCycleExitButton, true); }

// Ends the ride in the normal way: the body comes back beside the bike, a parked copy takes the
// place of the ridden one, and the flags, canvases and buttons return to their on-foot state. It
// needs both the ridden bike and the body, and changes nothing if either is gone.
void HeroPlayerSkinsHandler::ExitMotorCycle() {
    engine::SceneObject* bike = MotorbikePrefab.get();
    engine::SceneObject* body = SelectedPlayer.get();
    if (!bike || !body) {
        engine::Log::Warning("HeroPlayerSkinsHandler: no bike is ridden; there is nothing to get off.");
        return;
    }
    bike->SetActive(false);
    // Detached before the bike is destroyed below, so that the body is not a child of an object
    // that is going away.
    body->transform().SetParent(nullptr);
    // The spot lies to the bike's right. From (10, 0, 5) with right (1, 0, 0) and a distance of 2
    // it is (12, 0, 5), used for the body and the parked bike alike.
    const engine::Vector3 stepOff = bike->transform().position() + bike->transform().right() * MotorCycle_SpawnDistance;
    body->transform().SetPosition(stepOff);
    // DummyBikes is read with the same BikeCounter as MobileBikes was at mounting, so the two
    // lists must hold matching bikes in the same order. If the entry is missing the field becomes
    // null and the timed removal below is skipped.
    DummyMotorbikePrefab = PlaceCopy(DummyBikes, BikeCounter, stepOff, bike->transform().rotation(),
                                     "the parked bike (BikeCounter)");
    engine::Destroy(*bike);
    body->SetActive(true);
    ShowHeroCamera(true);
    hub::SetShown(PlayerCanvas, true);
    hub::SetShown(MotorCycleCanvas, false);
    hub::SetShown(MotorCycleCamera, false);
    MotorbikeBool = crosshairBool = false;
    for (const auto* button : {&MotorCycleEnterButton, &MotorCycleExitButton}) hub::SetShown(*button, false);
    SpwanRobotBool = BuffaloSpawnBool = false;
    if (SuperHero_CharacterController* powers = _SuperHeroController.get()) hub::SetShown(powers->CollsionDetection, true);
    if (GorillaSpawnBool) hub::SetShown(GorillaCanvas, true);
    // The parked bike of this ride goes 10 s later; a newer one parked meanwhile has its own time.
    if (engine::SceneObject* parked = DummyMotorbikePrefab.get()) engine::Destroy(*parked, kParkedBikeStays);
    // Timed like the parked bike's removal, so MotorCycleSpwanButton goes when the bike does.
    Invoke("DestroyBikeDelay", kParkedBikeStays);
    PlayWindSound();
}

// Hides the button and destroys nothing; the parked bike is removed by the delayed Destroy in
// ExitMotorCycle.
void HeroPlayerSkinsHandler::DestroyBikeDelay() { hub::SetShown(MotorCycleSpwanButton, false); }

void HeroPlayerSkinsHandler::BikeInputEnter() {
    // Down and up in the same call make one complete press, so the virtual button is not left
    // held.
    engine::VirtualInput::SetButtonDown("EnterBike");
    engine::VirtualInput::SetButtonUp("EnterBike");
    engine::Log::Debug("Bike input Working");
}

// Sets the riding view. The arguments of PlayerCameraValues follow the order seen in
// BikeExitCamera: three distances, two heights, the rotation offset's x, y and z, then forward,
// right and Current_right. Riding replaces the x offset with -10 and right with 0; the gorilla
// gets larger distances and heights than the hero.
void HeroPlayerSkinsHandler::BikeEnterCamera() {
    vThirdPersonCamera* camera = _vThirdPersonCamera.get();
    if (!camera) return;
    camera->startSmoothFactor = 2;
    if (GorillaSpawnBool) {
        camera->offsetMouse.y = 10;
        SetSmoothing(_vThirdPersonCamera, 2);
        PlayerCameraValues(3.5f, 0.5f, 0.5f, 1.2f, 1.2f, -10, rotationOffSet.y, rotationOffSet.z, forward, 0, Current_right);
    } else {
        camera->offsetMouse.y = 25;
        SetSmoothing(_vThirdPersonCamera, 0);
        PlayerCameraValues(0.5f, 0.5f, 0.5f, 0.65f, 0.65f, -10, rotationOffSet.y, rotationOffSet.z, forward, 0,
                           Current_right);
    }
}

// Returns to the walking view: the stored rotationOffSet.x and right replace the riding values -10
// and 0. The hero's distances and heights come from the fields, the gorilla's are fixed at 4 and
// 3.
void HeroPlayerSkinsHandler::BikeExitCamera() {
    SetSmoothing(_vThirdPersonCamera, 2);
    if (GorillaSpawnBool)
        PlayerCameraValues(4, 4, 4, 3, 3, rotationOffSet.x, rotationOffSet.y, rotationOffSet.z, forward, right,
                           Current_right);
    else
        PlayerCameraValues(Lerp_defaultDistance, default_Distance, distance, height, Lerp_height, rotationOffSet.x,
                           rotationOffSet.y, rotationOffSet.z, forward, right, Current_right);
}

// Ends the ride after a crash by pressing the virtual ExitBike button and resetting the screen,
// camera and flags. Unlike ExitMotorCycle, it neither moves the body nor destroys the bike or
// parks a copy: the ridden bike stays in the world with its engine off.
void HeroPlayerSkinsHandler::CrashMotorCycle() {
    engine::VirtualInput::SetButtonDown("ExitBike");
    engine::VirtualInput::SetButtonUp("ExitBike");
    hub::SetShown(PlayerCanvas, true);
    hub::SetShown(MotorCycleCanvas, false);
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.get()) {
        camera->autoBehindTarget = false;
        camera->startSmooth = false;
        camera->startSmoothFactor = 1;
        camera->offsetMouse.y = 0;
    }
    MotorbikeBool = false;
    crosshairBool = false;
    for (const auto* button : {&MotorCycleEnterButton, &MotorCycleExitButton, &SpwanBullButton, &SpwanRobotButton,
                               &GorillaButton, &HelicopterButton})
        hub::SetShown(*button, false);
    if (zkMotorcycle* bike = MotorbikePrefab ? MotorbikePrefab->GetComponent<zkMotorcycle>() : nullptr) {
        bike->EngineOff();
        bike->isGrounded = true;
    }
    // The spawn button comes back 3 s after the crash.
    Invoke("SpwanBikeButtonDelay", 3);
    SpwanRobotBool = false;
    BuffaloSpawnBool = false;
    if (SuperHero_CharacterController* hero = _SuperHeroController.get()) hub::SetShown(hero->CollsionDetection, true);
}

void HeroPlayerSkinsHandler::SpwanBikeButtonDelay() { hub::SetShown(MotorCycleSpwanButton, true); }
