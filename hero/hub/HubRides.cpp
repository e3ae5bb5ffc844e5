// The helicopter, water-creature and boat rides. Each ride is a scene object that is reused: taking it
// shows the chosen one with its camera and controls and hides the hero; leaving hides it again and
// brings the hero back. Taking and leaving are each one table of steps, run in order. A ride is taken
// only when granted (the helicopter also when its marker says it is free); otherwise its offer opens.
// The hero is on one ride at a time: taking a ride ends the one the hero is on first.
#include <fmt/format.h>

#include <span>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "hero/aircraft/FollowTargetCamera.h"
#include "hero/aircraft/HelicopterController.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/forms/DolphineCameraFollow.h"
#include "hero/forms/RobotController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "hero/hud/DummyRobots.h"
#include "hero/hud/HeroUIManager.h"
#include "hero/hud/XVB_CameraController.h"
#include "kits/car_physics/XVB_Settings.h"
#include "kits/minimap/MiniMap.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "modes/missions/HeroBoatModeController.h"
#include "modes/missions/HeroFishModeController.h"
#include "modes/missions/HeroHelicopterModeController.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"
#include "shell/analytics/Ram3LevelToggle.h"

using Hub = HeroPlayerSkinsHandler;
using hub::SetShown;

namespace {

// The grant codes of the rides' offers.
constexpr int kHelicopterOffer = 13;
constexpr int kCreatureOffer = 15;
constexpr int kBoatOffer = 16;

constexpr int kFullMapMemoryMB = 4000;    // the minimap shows from this much memory up
constexpr int kFirstLandingSpot = 6;      // the teleport locations from here on are landing spots
constexpr int kLandingFallback = 2;       // home, when there are too few landing spots
constexpr float kBoatAboveMarker = 1.2f;  // m

// ---- What the steps share ---------------------------------------------------------------------------

engine::SceneObject* Chosen(const Hub::Objects& rides, int index, const char* what) {
    if (!hub::CheckedIndex(index, rides.size(), what)) return nullptr;
    return rides[static_cast<std::size_t>(index)].get();
}

// The index of `ride` among `rides` (the one taken, whatever the pickers chose since), or -1.
int IndexOf(const Hub::Objects& rides, const Hub::ObjectRef& ride) {
    // An empty reference matches nothing, not even an empty slot, and gives -1. ShowAt and
    // ParkedCreature accept that value: the first does nothing, the second returns null.
    for (std::size_t i = 0; i < rides.size(); ++i)
        if (ride && rides[i] == ride.get()) return static_cast<int>(i);
    return -1;
}

// Tolerates a bad index without a message: a list of parked models shorter than its list of rides,
// or -1 from IndexOf, changes nothing.
void ShowAt(const Hub::Objects& objects, int index, bool shown) {
    if (index >= 0 && static_cast<std::size_t>(index) < objects.size()) SetShown(objects[index], shown);
}

void ShowAll(const Hub::Objects& objects, bool shown) {
    for (const Hub::ObjectRef& object : objects) SetShown(object, shown);
}

// The power controller on (on foot) or off (riding), with its contact zone.
void EnablePowers(const Hub& h, bool on) {
    // Some takings run this more than once; it sets states rather than toggling them, so a repeat
    // changes nothing further. Turning the powers off also clears VehicleFocus, and turning them
    // on does not set it again.
    SuperHero_CharacterController* hero = h._SuperHeroController.get();
    if (!hero) return;
    hero->SetEnabled(on);
    SetShown(hero->CollsionDetection, on);
    if (!on) hero->VehicleFocus = false;
}

// The ride's marker in the world: hidden and taken while the ride lasts.
void TakeMarker(const Hub::ObjectRef& marker, bool taken) {
    // `taken` drives two opposite states: with true the marker is hidden and PickedUp is set, with
    // false it is shown and PickedUp is cleared. A marker without DummyRobots is just shown or
    // hidden.
    if (!marker) return;
    marker->SetActive(!taken);
    if (DummyRobots* robots = marker->GetComponent<DummyRobots>()) robots->PickedUp = taken;
}

// Switches the parent of the map's transform, so the whole panel around the map goes with it; a
// map without a parent is left alone.
void ShowMiniMap(const Hub& h, bool shown) {
    const MiniMap* map = h._MiniMap.get();
    engine::Transform* panel = map ? map->transform().parent() : nullptr;
    if (panel) panel->gameObject().SetActive(shown);
}

// Taking a ride hides the minimap whatever the memory, but leaving brings it back from 4000 MB up:
// a device reporting 3999 keeps it hidden.
void MiniMapBack(const Hub& h) {
    if (Ram3LevelToggle::DetectedRamMB >= kFullMapMemoryMB) ShowMiniMap(h, true);
}

// What follows a ride: the pedestrians, the distance check and the reward vehicles, and for the water
// rides also the minimap and the road traffic.
void FollowRide(Hub& h, engine::Transform& ride, bool mapAndTraffic) {
    // The flags are combined as bits. The helicopter passes false, which leaves the minimap and
    // traffic flags out of the mask.
    h.PointFollowersAt(ride, Hub::kFollowPedestrians | Hub::kFollowDistance | Hub::kFollowSpawner |
                                 (mapAndTraffic ? Hub::kFollowMiniMap | Hub::kFollowTraffic : 0u));
}

void FollowHero(Hub& h) {
    if (engine::SceneObject* body = h.SelectedPlayer.get()) h.PointFollowersAt(body->transform());
}

// These two suits are used with their own canvas in place of the third-person controls, so
// RestoreSuitCanvases shows those controls only when this is false.
bool WearsHeavySuit(const Hub& h) { return h.BuffaloSpawnBool || h.SpwanRobotBool; }

// Hides the canvases of the suits being worn. The suit flags stay set, and RestoreSuitCanvases
// reads them on leaving to bring the canvases back.
void HideSuitCanvases(const Hub& h) {
    if (h.GorillaSpawnBool && !WearsHeavySuit(h)) SetShown(h.GorillaCanvas, false);
    if (h.BuffaloSpawnBool) SetShown(h.BuffaloCanvas, false);
    if (h.SpwanRobotBool) SetShown(h.RobotCanvas, false);
    if (h.SpwanDinoBool) SetShown(h.DinoCanvas, false);
}

void RestoreSuitCanvases(const Hub& h) {
    if (!WearsHeavySuit(h)) {
        SetShown(h.ThirdPersonControls, true);
        SetShown(h.PlayerJoystick, true);
        // The flag is passed as the state, so without the gorilla suit this hides its canvas.
        SetShown(h.GorillaCanvas, h.GorillaSpawnBool);
    }
    if (h.BuffaloSpawnBool) SetShown(h.BuffaloCanvas, true);
    if (h.SpwanRobotBool) SetShown(h.RobotCanvas, true);
    // Must come last, since it undoes part of the first block. With the dino suit alone that block
    // shows ThirdPersonControls and the joystick, then this one hides ThirdPersonControls again,
    // leaving the dino canvas and the joystick.
    if (h.SpwanDinoBool) {
        SetShown(h.DinoCanvas, true);
        SetShown(h.ThirdPersonControls, false);
        SetShown(h.PlayerJoystick, true);
    }
}

// Ignores the suit flags. The leave tables run it in their first step, and RestoreSuitCanvases
// later shows the canvases of the suits that are worn.
void HideAllSuitCanvases(const Hub& h) {
    for (const Hub::ObjectRef* canvas : {&h.BuffaloCanvas, &h.GorillaCanvas, &h.RobotCanvas}) SetShown(*canvas, false);
}

void HideCarEntryButtons(const Hub& h) {
    if (const HeroUIManager* hud = h._UIManager.get()) {
        SetShown(hud->TraficCarEnterButton, false);
        SetShown(hud->XVBCarEnterButton, false);
    }
}

void SendEvent(const std::string& name) {
    if (KWZ_FirebaseHandler* analytics = KWZ_FirebaseHandler::Instance.get()) analytics->Analytics_DesignEvent(name);
}

// `raise` is added to the position as it is, not turned by the spot's rotation.
void Place(engine::SceneObject& object, const engine::Transform& at, const engine::Vector3& raise = {}) {
    object.transform().SetPositionAndRotation(at.position() + raise, at.rotation());
}

// The lambdas in the tables capture nothing, which is what lets them convert to a plain function
// pointer. A step therefore hands results to a later one through the hub's fields or the objects
// it changes.
struct Step {
    const char* what;
    void (*run)(Hub&);
};

// A step has no way to stop the table: an early return ends that step alone, and the following
// ones still run. Each step must therefore test the optional references it needs itself.
void Run(Hub& h, std::span<const Step> steps) {
    for (const Step& step : steps) step.run(h);
}

// ---- The helicopter ----------------------------------------------------------------------------------

engine::SceneObject& Helicopter(const Hub& h) { return *h.Helicopter[static_cast<std::size_t>(h.HelicopterCount)]; }

// Runs from Take after ChosenRide has found the object, because the steps dereference
// Helicopter[HelicopterCount] without a check. Ending the current ride comes first: its leave
// table shows the hero, its camera and its controls, which the later steps must hide again.
const Step kTakeHelicopter[] = {
    {"end the current ride", [](Hub& h) { h.EndCurrentRide(); }},
    {"hide the hero and its controls",
     [](Hub& h) {
         SetShown(h.SelectedPlayer, false);
         SetShown(h.ThirdPersonControls, false);
         h.ShowHeroCamera(false);
         if (SuperHero_CharacterController* hero = h._SuperHeroController.get()) hero->SetEnabled(false);
         h.DropHeldGun();
     }},
    {"the marker taken, the flight controls shown",
     [](Hub& h) {
         TakeMarker(h.EnviormentHeliCopter, true);
         SetShown(h.HelicopterButton, false);
         SetShown(h.HelicopterCamera, true);
         SetShown(h.HelicopterCanvas, true);
     }},
    {"only the chosen helicopter",
     [](Hub& h) {
         for (std::size_t i = 0; i < h.Helicopter.size(); ++i)
             if (static_cast<int>(i) != h.HelicopterCount) SetShown(h.Helicopter[i], false);
         // On the picker's path the grant flag is set and PlaceBesideTheHero has already hidden
         // the parked models. A free helicopter can arrive here without the flag, so the parked
         // models are hidden now.
         if (!h.RewardVideo_SpawnHelicopter) ShowAll(h.DummyHelicopter, false);
     }},
    {"the chosen helicopter beside the hero",
     [](Hub& h) {
         engine::SceneObject& helicopter = Helicopter(h);
         // Remembers the ride itself, since HelicopterCount may change during the flight. The
         // leave table works from this reference and finds the parked model through it.
         h.InstantiatedHelicopter = &helicopter;
         const SuperHero_CharacterController* hero = h._SuperHeroController.get();
         if (const engine::Transform* spot = hero ? hero->VehicleSpwanPosition.get() : nullptr)
             Place(helicopter, *spot);
         helicopter.SetActive(true);
         ShowAt(h.DummyHelicopter, h.HelicopterCount, false);
     }},
    {"the camera on it, the ride on",
     [](Hub& h) {
         auto* camera = h.HelicopterCamera ? h.HelicopterCamera->GetComponent<FollowTargetCamera>() : nullptr;
         if (camera) camera->Target = &Helicopter(h).transform();
         h.HelicopterSpawnBool = true;
         EnablePowers(h, false);
         // Set for a free ride too, so from here until leaving the ride counts as granted.
         h.RewardVideo_SpawnHelicopter = true;
         ShowMiniMap(h, false);
     }},
    {"its first gun the fire button's",
     [](Hub& h) {
         // A helicopter without RobotController or without a first gun leaves _vShooterWeaponBase
         // unchanged.
         const auto* guns = Helicopter(h).GetComponent<RobotController>();
         if (guns && !guns->guns.empty() && guns->guns.front())
             h._vShooterWeaponBase = guns->guns.front()->GetComponent<vShooterWeapon>();
     }},
    {"the suits' controls hidden", [](Hub& h) { HideSuitCanvases(h); }},
    {"the music, the followers, the hero aboard",
     [](Hub& h) {
         h.PlayNextAudio();
         engine::Transform& helicopter = Helicopter(h).transform();
         FollowRide(h, helicopter, false);
         // The hidden hero becomes a child of the helicopter and travels with it; the leave table
         // detaches it again.
         if (engine::SceneObject* body = h.SelectedPlayer.get()) body->transform().SetParent(&helicopter);
     }},
    {"its event", [](Hub& h) { SendEvent(fmt::format("Helicopter{}", h.HelicopterCount)); }},
};

// These steps do not clear InstantiatedHelicopter, since several read it after the helicopter has
// been hidden: finding the parked model and stopping the engine both need it.
const Step kLeaveHelicopter[] = {
    {"the suits' and flight controls hidden",
     [](Hub& h) {
         HideAllSuitCanvases(h);
         SetShown(h.HelicopterCanvas, false);
     }},
    {"the hero out, where the helicopter is",
     [](Hub& h) {
         if (engine::SceneObject* body = h.SelectedPlayer.get()) {
             // The body is detached before it is placed and before the next step hides the
             // helicopter, so it is no longer a child of the object being hidden.
             body->transform().SetParent(nullptr);
             if (h.InstantiatedHelicopter)
                 body->transform().SetPosition(h.InstantiatedHelicopter->transform().position());
             body->SetActive(true);
         }
         h.ShowHeroCamera(true);
     }},
    {"the helicopter away, its parked model back, the hero on foot",
     [](Hub& h) {
         SetShown(h.HelicopterCamera, false);
         SetShown(h.HelicopterButton, false);
         SetShown(h.HelicopterExitButton, false);
         SetShown(h.InstantiatedHelicopter, false);
         ShowAt(h.DummyHelicopter, IndexOf(h.Helicopter, h.InstantiatedHelicopter), true);
         // Cleared before the mission's exit below, so a call to leave made from there would find
         // the ride off and Leave would skip the table.
         h.HelicopterSpawnBool = false;
         EnablePowers(h, true);
         TakeMarker(h.EnviormentHeliCopter, false);
         // A grant lasts for one ride: without a new one, the next SpawnHelicopter opens the offer
         // again unless the marker says the helicopter is free.
         h.RewardVideo_SpawnHelicopter = false;
     }},
    {"the followers back on the hero",
     [](Hub& h) {
         FollowHero(h);
         MiniMapBack(h);
     }},
    {"the engine off",
     [](Hub& h) {
         auto* flight =
             h.InstantiatedHelicopter ? h.InstantiatedHelicopter->GetComponent<HelicopterController>() : nullptr;
         // The helicopter object is reused, so its engine force is set to zero here rather than
         // carried into the next ride.
         if (flight) flight->SetEngineForce(0);
     }},
    {"the on-foot controls back",
     [](Hub& h) {
         RestoreSuitCanvases(h);
         HideCarEntryButtons(h);
     }},
    {"the vehicle-destroying mission ends",
     [](Hub& h) {
         HeroHelicopterModeController* mission = h._HelicopterModeController.get();
         if (mission && mission->isHelicopterModeActive)
             hub::OnPart(mission, &HeroHelicopterModeController::ExitHelicopterMode, "vehicle-destroying mission");
     }},
    {"the hero upright, the wind",
     [](Hub& h) {
         // The body was turned along with the helicopter as its child; the identity rotation
         // removes tilt and heading alike.
         if (engine::SceneObject* body = h.SelectedPlayer.get())
             body->transform().SetRotation(engine::Quaternion::identity);
         h.PlayWindSound();
     }},
};

// ---- The water creature -------------------------------------------------------------------------------

engine::SceneObject& Creature(const Hub& h) { return *h.Crocodile[static_cast<std::size_t>(h.CrocodileCount)]; }

// Uses the creature taken, not CrocodileCount, because the pickers may have moved the count during
// the ride.
int RiddenCreature(const Hub& h) { return IndexOf(h.Crocodile, h.InstantiatedCrocodile); }

// The parked model of creature `i`, or null.
const engine::SceneObject* ParkedCreature(const Hub& h, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < h.DummyCrocodile.size() ? h.DummyCrocodile[i].get() : nullptr;
}

DolphineCameraFollow* CreatureCamera(const Hub& h) {
    return h.CrocodileCamera ? h.CrocodileCamera->GetComponent<DolphineCameraFollow>() : nullptr;
}

// The follow camera's place per creature: the dolphin, the crocodile, the shark.
struct CreatureView {
    float distance, height;
    engine::Vector3 rotationOffset;
};
// Indexed by CrocodileCount, in the same order as kCreatureEvents; the fish mission test in
// kLeaveCreature counts on that order too, with 1 and 2. A reordering must cover all of these and
// the hub's creature lists.
constexpr CreatureView kCreatureViews[] = {
    {10, 5, {8.61f, 0, 0}},
    {5.5f, 2.87f, {8.61f, 0, 0}},
    {6.83f, 4.94f, {20.83f, 0, 0}},
};
// The design events of the creatures taken.
constexpr const char* kCreatureEvents[] = {"Dolphin", "Crocodile", "Shark"};

// Creature(h) indexes without a check and relies on Take having found the chosen creature. The
// grant flag is set again in a later step, because the first step clears it when the hero was
// already on a creature.
const Step kTakeCreature[] = {
    {"end the current ride", [](Hub& h) { h.EndCurrentRide(); }},
    {"the hero hidden, the creature camera shown",
     [](Hub& h) {
         h.DropHeldGun();
         SetShown(h.SelectedPlayer, false);
         SetShown(h.ThirdPersonControls, false);
         SetShown(h.CrocodileCamera, true);
     }},
    {"the camera set for the creature",
     [](Hub& h) {
         DolphineCameraFollow* camera = CreatureCamera(h);
         const int i = h.CrocodileCount;
         // A creature beyond the table keeps whatever view the camera had; index 3 returns here.
         if (!camera || i < 0 || i >= static_cast<int>(std::size(kCreatureViews))) return;
         camera->distance = kCreatureViews[i].distance;
         camera->height = kCreatureViews[i].height;
         camera->rotationOffset = kCreatureViews[i].rotationOffset;
     }},
    {"the creature's controls",
     [](Hub& h) {
         SetShown(h.CrocodileCanvas, true);
         h.ShowHeroCamera(false);
         EnablePowers(h, false);
         SetShown(h.PlayerShootingControls, false);
         SetShown(h.PlayerMeleeControls, true);
     }},
    {"the marker taken, every creature away",
     [](Hub& h) {
         TakeMarker(h.EnviormentCrocodile, true);
         SetShown(h.CrocodileButton, false);
         // Hides the chosen creature too, even when TakeGranted has just shown it. The next step
         // shows it once it has been placed.
         ShowAll(h.Crocodile, false);
     }},
    {"the chosen creature where it is parked",
     [](Hub& h) {
         engine::SceneObject& creature = Creature(h);
         h.InstantiatedCrocodile = &creature;
         if (DolphineCameraFollow* camera = CreatureCamera(h)) camera->target = &creature.transform();
         // The parked model gives the position and is then hidden, not moved, so the leave table
         // can use it as the creature's home.
         if (const engine::SceneObject* parked = ParkedCreature(h, h.CrocodileCount))
             Place(creature, parked->transform());
         creature.SetActive(true);
         ShowAt(h.DummyCrocodile, h.CrocodileCount, false);
     }},
    {"the ride on",
     [](Hub& h) {
         h.CrocodileSpawnBool = true;
         EnablePowers(h, false);
         FollowRide(h, Creature(h).transform(), true);
         h.RewardVideo_SpawnCrocodile = true;
         ShowMiniMap(h, false);
     }},
    {"the suits' controls hidden, the exit button's picture",
     [](Hub& h) {
         HideSuitCanvases(h);
         engine::Image* picture =
             h.CrocodileExitButton ? h.CrocodileExitButton->GetComponent<engine::Image>() : nullptr;
         if (picture) hub::ShowSprite(picture, h.CrocodileSprtes, h.CrocodileCount, "the creature's exit picture");
     }},
    {"the music and its event",
     [](Hub& h) {
         h.PlayNextAudio();
         const int i = h.CrocodileCount;
         if (i >= 0 && i < static_cast<int>(std::size(kCreatureEvents))) SendEvent(kCreatureEvents[i]);
     }},
};

// The hero does not get off where the ride ended, as with the helicopter, but at a landing spot.
// The creature is hidden before its parked model appears in the same place, and
// InstantiatedCrocodile stays set because RiddenCreature still needs it in the mission step.
const Step kLeaveCreature[] = {
    {"the hero back",
     [](Hub& h) {
         HideAllSuitCanvases(h);
         SetShown(h.HelicopterCanvas, false);
         SetShown(h.SelectedPlayer, true);
         h.ShowHeroCamera(true);
     }},
    {"the hero at a landing spot", [](Hub& h) { h.RandomLanding(); }},
    {"the creature back where it is parked",
     [](Hub& h) {
         SetShown(h.CrocodileCanvas, false);
         SetShown(h.CrocodileCamera, false);
         SetShown(h.CrocodileButton, false);
         SetShown(h.InstantiatedCrocodile, false);
         const engine::SceneObject* parked = ParkedCreature(h, RiddenCreature(h));
         // Without a parked model the creature is hidden but stays where the ride ended.
         if (parked && h.InstantiatedCrocodile) Place(*h.InstantiatedCrocodile, parked->transform());
     }},
    {"the ride off, the hero on foot",
     [](Hub& h) {
         h.CrocodileSpawnBool = false;
         EnablePowers(h, true);
         TakeMarker(h.EnviormentCrocodile, false);
         h.RewardVideo_SpawnCrocodile = false;
     }},
    {"the followers back, the parked model shown",
     [](Hub& h) {
         FollowHero(h);
         MiniMapBack(h);
         ShowAt(h.DummyCrocodile, RiddenCreature(h), true);
     }},
    {"the on-foot controls back",
     [](Hub& h) {
         RestoreSuitCanvases(h);
         HideCarEntryButtons(h);
     }},
    {"the fish mission ends for the crocodile and the shark",
     [](Hub& h) {
         HeroFishModeController* mission = h._FishModeController.get();
         const int ridden = RiddenCreature(h);
         // Index 0, the dolphin, leaves a running fish mission alone; 1 and 2 end it.
         if (mission && mission->isFishModeActive && (ridden == 1 || ridden == 2))
             hub::OnPart(mission, &HeroFishModeController::ExitFishMode, "fish mission");
     }},
    {"the wind", [](Hub& h) { h.PlayWindSound(); }},
};

// ---- The boat -------------------------------------------------------------------------------------------

engine::SceneObject& TheBoat(const Hub& h) { return *h.Boat[static_cast<std::size_t>(h.BoatCount)]; }

void ShowCarHud(const Hub& h, bool shown) {
    const HeroUIManager* hud = h._UIManager.get();
    if (!hud) return;
    SetShown(hud->XVB_Canvas, shown);
    hub::ShowCarCamera(hud, shown);
}

void EnableTouchPad(const Hub& h, bool on) {
    if (engine::Image* pad = h.PlayerTouchPad.get()) pad->SetEnabled(on);
}

// The boat borrows the car canvas and the car camera, so the steps hide the cars' own enter and
// exit buttons and show BoatExitButton instead. TheBoat(h) is dereferenced unchecked and relies on
// Take's test.
const Step kTakeBoat[] = {
    {"end the current ride", [](Hub& h) { h.EndCurrentRide(); }},
    {"the hero and its controls hidden",
     [](Hub& h) {
         h.DropHeldGun();
         for (const Hub::ObjectRef* hidden :
              {&h.SelectedPlayer, &h.ThirdPersonControls, &h.PlayerJoystick, &h.BoatRewardPannel})
             SetShown(*hidden, false);
     }},
    {"the car canvas without its get-in and get-out buttons",
     [](Hub& h) {
         const HeroUIManager* hud = h._UIManager.get();
         if (!hud) return;
         SetShown(hud->XVB_Canvas, true);
         SetShown(hud->XVBCarEnterButton, false);
         SetShown(hud->XVBCarExitButton, false);
     }},
    {"the hero's camera and powers off",
     [](Hub& h) {
         h.ShowHeroCamera(false);
         EnablePowers(h, false);
         SetShown(h.PlayerMeleeControls, true);
     }},
    {"the marker taken, the exit button shown, every boat away",
     [](Hub& h) {
         TakeMarker(h.EnviormentBoat, true);
         SetShown(h.BoatButton, false);
         SetShown(h.BoatExitButton, true);
         ShowAll(h.Boat, false);
     }},
    {"the chosen boat at its marker",
     [](Hub& h) {
         engine::SceneObject& boat = TheBoat(h);
         h.InstantiatedBoat = &boat;
         // The marker is already hidden, but its transform still gives the place. A marker at
         // height 0 puts the boat at 1.2; without a marker the boat starts from where it is.
         if (h.EnviormentBoat) Place(boat, h.EnviormentBoat->transform(), engine::Vector3::up * kBoatAboveMarker);
     }},
    {"the car camera on the boat",
     [](Hub& h) {
         engine::SceneObject& boat = TheBoat(h);
         // A boat may carry its own camera settings; they are applied before the camera is shown
         // and aimed at it.
         if (auto* settings = boat.GetComponent<XVB_CameraController>()) settings->ApplyCameraSettings();
         const HeroUIManager* hud = h._UIManager.get();
         hub::ShowCarCamera(hud, true);
         hub::AimCarCameraAt(hud, &boat);
     }},
    {"the boat shown, the ride on",
     [](Hub& h) {
         engine::SceneObject& boat = TheBoat(h);
         boat.SetActive(true);
         h.BoatSpawnBool = true;
         EnablePowers(h, false);
         FollowRide(h, boat.transform(), true);
         SetShown(h.RampButton, false);
         h.RewardVideo_SpawnBoat = true;
         ShowMiniMap(h, false);
     }},
    {"the suits' controls hidden", [](Hub& h) { HideSuitCanvases(h); }},
    {"the touch pad off, the music, the shark hunt's boats, the fire button",
     [](Hub& h) {
         EnableTouchPad(h, false);
         h.PlayNextAudio();
         // Called on each boat ride without testing isBoatModeActive; the last leave step makes
         // the matching DespawnBoats call.
         hub::OnPart(h._BoatModeController.get(), &HeroBoatModeController::SpawnBoats, "shark hunt");
         SetShown(h.CarShootingButton, true);
     }},
    {"its event", [](Hub& h) { SendEvent(fmt::format("Boat{}", h.BoatCount)); }},
};

const Step kLeaveBoat[] = {
    {"the car HUD away, the hero back",
     [](Hub& h) {
         HideAllSuitCanvases(h);
         SetShown(h.HelicopterCanvas, false);
         ShowCarHud(h, false);
         SetShown(h.SelectedPlayer, true);
         h.ShowHeroCamera(true);
         SetShown(h.BoatButton, false);
         SetShown(h.BoatExitButton, false);
     }},
    {"the boat back at its marker",
     [](Hub& h) {
         SetShown(h.InstantiatedBoat, false);
         // Here the boat goes to the marker without the 1.2 m lift; the next taking places it
         // again and adds the lift.
         if (!h.EnviormentBoat)
             engine::Log::Warning("HeroPlayerSkinsHandler: the boat's marker is not set; the boat stays where it is.");
         else if (h.InstantiatedBoat)
             Place(*h.InstantiatedBoat, h.EnviormentBoat->transform());
     }},
    {"the ride off, the hero on foot",
     [](Hub& h) {
         h.BoatSpawnBool = false;
         EnablePowers(h, true);
         TakeMarker(h.EnviormentBoat, false);
         h.RewardVideo_SpawnBoat = false;
     }},
    {"the followers back, the stick and the fire button",
     [](Hub& h) {
         FollowHero(h);
         MiniMapBack(h);
         SetShown(h.PlayerJoystick, true);
         SetShown(h.CarShootingButton, true);
     }},
    {"the car controls back to the touch screen", [](Hub&) { XVB_Settings::Instance().SetMobileController(0); }},
    {"the on-foot controls back",
     [](Hub& h) {
         RestoreSuitCanvases(h);
         HideCarEntryButtons(h);
         EnableTouchPad(h, true);
     }},
    {"the shark hunt ends",
     [](Hub& h) {
         HeroBoatModeController* mission = h._BoatModeController.get();
         // ExitBoatMode is called only while the mission is active, and before the last step
         // despawns the boats.
         if (mission && mission->isBoatModeActive) hub::OnPart(mission, &HeroBoatModeController::ExitBoatMode, "shark hunt");
     }},
    {"the hero at a landing spot, the wind, the hunt's boats away",
     [](Hub& h) {
         h.RandomLanding();
         h.PlayWindSound();
         hub::OnPart(h._BoatModeController.get(), &HeroBoatModeController::DespawnBoats, "shark hunt");
         // Has to stay after the step that shows this button, as the later call decides: once the
         // hero is on foot the button is hidden.
         SetShown(h.CarShootingButton, false);
     }},
};

// What the three rides share: the rides to choose from, the chosen index, the one in use, the grant
// flag, the offer panel and its code, the flag of the ride on, and its taking and leaving.
struct RideKind {
    const char* what;
    // These are pointers to members, not to objects, so one constant description serves whichever
    // hub is passed to Take, Leave and TakeGranted.
    Hub::Objects Hub::*rides;
    int Hub::*count;
    Hub::ObjectRef Hub::*instantiated;
    bool Hub::*granted;
    Hub::ObjectRef Hub::*offer;
    int code;
    bool Hub::*on;
    // The spans own nothing; they view the step tables, which have static storage.
    std::span<const Step> take, leave;
};

// The initializers follow the order of RideKind's members. `instantiated` and `offer` share one
// type, as do `granted` and `on`, so swapping a pair would still compile.
const RideKind kHelicopterRide{"the helicopter (HelicopterCount)",
                               &Hub::Helicopter,
                               &Hub::HelicopterCount,
                               &Hub::InstantiatedHelicopter,
                               &Hub::RewardVideo_SpawnHelicopter,
                               &Hub::HelicopterRewardPannel,
                               kHelicopterOffer,
                               &Hub::HelicopterSpawnBool,
                               kTakeHelicopter,
                               kLeaveHelicopter};
const RideKind kCreatureRide{"the water creature (CrocodileCount)",
                             &Hub::Crocodile,
                             &Hub::CrocodileCount,
                             &Hub::InstantiatedCrocodile,
                             &Hub::RewardVideo_SpawnCrocodile,
                             &Hub::CrocodileRewardPannel,
                             kCreatureOffer,
                             &Hub::CrocodileSpawnBool,
                             kTakeCreature,
                             kLeaveCreature};
const RideKind kBoatRide{"the boat (BoatCount)",
                         &Hub::Boat,
                         &Hub::BoatCount,
                         &Hub::InstantiatedBoat,
                         &Hub::RewardVideo_SpawnBoat,
                         &Hub::BoatRewardPannel,
                         kBoatOffer,
                         &Hub::BoatSpawnBool,
                         kTakeBoat,
                         kLeaveBoat};

engine::SceneObject* ChosenRide(const Hub& h, const RideKind& kind) {
    return Chosen(h.*kind.rides, h.*kind.count, kind.what);
}

// Takes the chosen ride when it is granted (or free); otherwise opens its offer.
void Take(Hub& h, const RideKind& kind, bool free = false) {
    // `free` lifts the grant test alone. Granted or free, the ride must still exist: with
    // HelicopterCount 3 and three helicopters, ChosenRide gives null and no step runs. The offer
    // path does not look the ride up.
    if (!(h.*kind.granted) && !free) {
        h.OpenOffer(h.*kind.offer, kind.code);
        return;
    }
    if (ChosenRide(h, kind)) Run(h, kind.take);
}

// Leaving a ride the hero is not on changes nothing (the mode starts leave the helicopter whatever
// the hero is on).
void Leave(Hub& h, const RideKind& kind) {
    if (h.*kind.on) Run(h, kind.leave);
}

// The pickers' grant: the chosen ride granted, shown and taken, the picker's panels closed; `prepare`
// readies it first.
void TakeGranted(Hub& h, const RideKind& kind, const Hub::ObjectRef& panel,
                 void (*prepare)(Hub&, engine::SceneObject&) = nullptr) {
    // The ride is looked up before anything changes, so a bad index leaves the current ride going.
    engine::SceneObject* ride = ChosenRide(h, kind);
    if (!ride) return;
    // Must come before the lines that follow. Leaving a ride of the same kind hides the object in
    // `instantiated` and clears `granted`; done later, it would act on the new ride and take away
    // the grant just given.
    h.EndCurrentRide();
    h.*kind.instantiated = ride;
    if (prepare) prepare(h, *ride);
    h.*kind.granted = true;
    ride->SetActive(true);
    SetShown(h.MobileCanvas, false);
    SetShown(panel, false);
    // Take finds the grant set and runs the whole table, which shows and places the ride again
    // where its steps say so.
    Take(h, kind);
}

// The granted helicopter stands beside the hero, and no parked one is left in the world.
void PlaceBesideTheHero(Hub& h, engine::SceneObject& helicopter) {
    ShowAll(h.DummyHelicopter, false);
    const SuperHero_CharacterController* hero = h._SuperHeroController.get();
    if (const engine::Transform* spot = hero ? hero->VehicleSpwanPosition.get() : nullptr) Place(helicopter, *spot);
}

}  // namespace

// The names keep the methods' exact spelling, such as DisableSpwanBoat; a call by name has to use
// the same text.
void HeroPlayerSkinsHandler::BindRideMethods(engine::MethodBinder& bind) {
    bind("SpawnHelicopter", &Hub::SpawnHelicopter);
    bind("DisableSpwanHelicopter", &Hub::DisableSpwanHelicopter);
    bind("SpawnCrocodile", &Hub::SpawnCrocodile);
    bind("DisableSpwanCrocodile", &Hub::DisableSpwanCrocodile);
    bind("SpawnBoat", &Hub::SpawnBoat);
    bind("DisableSpwanBoat", &Hub::DisableSpwanBoat);
    bind("ShowRewardVideoHelicopter", &Hub::ShowRewardVideoHelicopter);
    bind("ShowRewardVideoCrocodile", &Hub::ShowRewardVideoCrocodile);
    bind("ShowRewardVideoBoat", &Hub::ShowRewardVideoBoat);
}

void HeroPlayerSkinsHandler::SpawnHelicopter() {
    // A missing marker, or one without DummyRobots, counts as not free, so the helicopter then
    // needs a grant.
    const DummyRobots* marker = EnviormentHeliCopter ? EnviormentHeliCopter->GetComponent<DummyRobots>() : nullptr;
    Take(*this, kHelicopterRide, marker && marker->FreeHeliCopter);
}
void HeroPlayerSkinsHandler::SpawnCrocodile() { Take(*this, kCreatureRide); }
void HeroPlayerSkinsHandler::SpawnBoat() { Take(*this, kBoatRide); }

void HeroPlayerSkinsHandler::DisableSpwanHelicopter() { Leave(*this, kHelicopterRide); }
void HeroPlayerSkinsHandler::DisableSpwanCrocodile() { Leave(*this, kCreatureRide); }
void HeroPlayerSkinsHandler::DisableSpwanBoat() { Leave(*this, kBoatRide); }

void HeroPlayerSkinsHandler::ShowRewardVideoHelicopter() {
    TakeGranted(*this, kHelicopterRide, MobileHelicoptersPannel, PlaceBesideTheHero);
}
void HeroPlayerSkinsHandler::ShowRewardVideoCrocodile() { TakeGranted(*this, kCreatureRide, CrocodileRewardPannel); }
void HeroPlayerSkinsHandler::ShowRewardVideoBoat() { TakeGranted(*this, kBoatRide, BoatRewardPannel); }

// Tests each flag in turn rather than stopping at the first, and goes through the leave methods,
// so the helicopter, creature and boat run their full leave tables. With no flag set and no car
// entered it does nothing, which lets TakeGranted and the take tables both call it.
void HeroPlayerSkinsHandler::EndCurrentRide() {
    if (HelicopterSpawnBool) DisableSpwanHelicopter();
    if (CrocodileSpawnBool) DisableSpwanCrocodile();
    if (BoatSpawnBool) DisableSpwanBoat();
    if (MotorbikeBool) ExitMotorCycle();
    HeroUIManager* hud = _UIManager.get();
    if (hud && hud->EnterCarBool) hud->ExitCurrentVehicle();
}

void HeroPlayerSkinsHandler::RandomLanding() {
    const int count = static_cast<int>(teleportLocations.size());
    const int last = count - 1;  // never drawn
    // Ten locations give last = 9 and a draw of 6, 7 or 8. Eight give 7, so 6 is the one choice.
    // Seven give 6, which is not above kFirstLandingSpot, so the hero goes to location 2.
    Teleport(last > kFirstLandingSpot ? engine::Random::Range(kFirstLandingSpot, last) : kLandingFallback);
}
