// The hero's other bodies. The robot, the dinosaur and the buffalo are suits: a copy of the body's
// template mounted on the current body's mount point, shown while the body's own model is hidden. The
// gorilla is a base body that takes the hero's place, with its own power controller, motor, input and
// item manager, which the hub takes in place of the hero's; a suit may be worn over it. Taking and
// leaving a body are fixed sequences of steps (the tables below), finished by delayed calls by name.
#include <fmt/format.h>

#include <iterator>
#include <string>

#include "abilities/core/zkFreeClimb.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "hero/controller/FootCollider.h"
#include "hero/controller/PowerStrikes.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/forms/RobotController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "hero/hud/DummyRobots.h"
#include "kits/car_physics/XVB_Settings.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"

namespace {

using Hub = HeroPlayerSkinsHandler;
using ObjectRef = Hub::ObjectRef;
using hub::SetShown;

constexpr float kCameraCallDelay = 0.5f;    // s after a spawn
constexpr float kParticleCallDelay = 2;     // s after a spawn or a leave

// ---- The bodies -----------------------------------------------------------------------------------

enum class Kind { Suit, Base };

// ApplyCamera passes these to PlayerCameraValues by position, and the constants below fill them by
// position too, so the field order must not change.
struct Camera {
    float L, D, d, h, Lh;  // lerp and current default distance, distance, current and lerp height
    // True sends 0 for both right offsets; false hands hub.right and hub.Current_right back
    // unchanged.
    bool rightZero;
};
// Passed by position to PlayerLocomotionSpeed through ApplySpeeds; {4, 0.2f, 3, 6, 10, 4}
// therefore means walk 6, run 10, crouch 4.
struct Speeds {
    float ms, as, rs, ws, rn, cs;  // movement and animation smoothing, rotation, walk, run, crouch
};

// One row drives the same take and leave steps for each body through pointers to the hub's
// members. The steps tell bodies apart by the row's address (&body == &kRobot), so pass rows by
// reference and never copy them.
struct BodyRow {
    const char* name;  // "Robot", "Dino", "Bull", "Gorilla": its event's
    Kind kind;
    // TakeBody writes this to RewardCount when the body is not granted yet, for example 17 for the
    // dinosaur.
    int grant;
    bool Hub::*granted;  // set by the grant dispatcher before it calls the spawn
    // Set by FlagsAndControls, cleared by DropSuit or RemoveTheBody. For the gorilla it also tells
    // the suits which body lies underneath.
    bool Hub::*active;
    ObjectRef Hub::*offer;
    ObjectRef Hub::*canvas;
    ObjectRef Hub::*pickUpButton;
    ObjectRef Hub::*marker;
    // For a suit, the copy that is destroyed when it goes. For the gorilla, the hub's own Gorilla
    // object, which is hidden and used again.
    ObjectRef Hub::*live;
    // Both particle names are looked up at run time, so they must match the strings in
    // BindBodyMethods exactly.
    const char* particleOn;
    const char* particleOff;
    const char* cameraCall;  // after 0.5 s, or null
    bool disablesPowers;     // the suit's wearer has no powers of its own
    Speeds leaveSpeeds;      // back on the base body without the gorilla
};

constexpr Speeds kHeroSpeeds{1, 0.1f, 8, 2, 4, 2};
// Differs from kHeroSpeeds in movement smoothing, 8 against 1, and rotation, 10 against 8.
constexpr Speeds kHeroAfterBuffalo{8, 0.1f, 10, 2, 4, 2};
constexpr Camera kGorillaCamera{4, 4, 4, 3, 3, true};
constexpr Speeds kGorillaSpeeds{4, 0.2f, 3, 6, 10, 4};
// Used when a suit comes off over the gorilla; walk, run and crouch are 5, 6 and 2 here, against
// 6, 10 and 4 when the gorilla is first taken.
constexpr Speeds kGorillaAfterSuit{4, 0.2f, 3, 5, 6, 2};
constexpr Camera kBuffaloCamera{5, 5, 5, 3, 3, false};
constexpr Speeds kBuffaloSpeeds{5, 0.2f, 2, 6, 12, 2};

const BodyRow kRobot{"Robot",        Kind::Suit,          2,
                     &Hub::RewardVideo_SpawnRobot, &Hub::SpwanRobotBool, &Hub::RobotRewardPannel,
                     &Hub::RobotCanvas, &Hub::SpwanRobotButton, &Hub::EnviormentRobot, &Hub::InstantiatedRobot,
                     "EnableRobotParticle", "DisableRobotParticle", "SpawnRobotCamera", true, kHeroSpeeds};
const BodyRow kDino{"Dino",         Kind::Suit,          17,
                    &Hub::RewardVideo_SpawnDino, &Hub::SpwanDinoBool, &Hub::DinoRewardPannel,
                    &Hub::DinoCanvas, &Hub::SpwanDinoButton, &Hub::EnviormentDino, &Hub::InstantiatedDino,
                    "EnableDinoParticle", "DisableDinoParticle", "SpawnDinoCamera", true, kHeroSpeeds};
// No camera call, because CameraAndSpeeds sets the buffalo's camera and speeds at once; the
// wearer's powers stay enabled.
const BodyRow kBuffalo{"Bull",         Kind::Suit,          3,
                       &Hub::RewardVideo_SpawnBull, &Hub::BuffaloSpawnBool, &Hub::BuffaloRewardPannel,
                       &Hub::BuffaloCanvas, &Hub::SpwanBullButton, &Hub::EnviormentBull, &Hub::InstantiatedBuffalo,
                       "EnableBuffaloParticle", "DisableBuffaloParticle", nullptr, false, kHeroAfterBuffalo};
const BodyRow kGorilla{"Gorilla",      Kind::Base,          4,
                       &Hub::RewardVideo_SpawnGorilla, &Hub::GorillaSpawnBool, &Hub::GorillaRewardPannel,
                       &Hub::GorillaCanvas, &Hub::GorillaButton, &Hub::EnviormentGorilla, &Hub::InstantiatedGorilla,
                       "EnableGorillaParticle", "DisableGorillaParticle", "SpawnGorillaCamera", false, kHeroSpeeds};
// The gorilla is left out on purpose: DropOtherBodies destroys the copies of the suits listed
// here, while a gorilla has to survive under a new suit.
const BodyRow* const kSuits[] = {&kRobot, &kDino, &kBuffalo};

// ---- Shared steps ---------------------------------------------------------------------------------

SuperHero_CharacterController* Powers(const Hub& hub) { return hub._SuperHeroController.get(); }

// Hiding the marker and setting PickedUp go together, so a returned marker can be offered again. A
// marker without DummyRobots is only shown or hidden.
void SetMarker(Hub& hub, const BodyRow& body, bool taken) {
    engine::SceneObject* marker = (hub.*body.marker).get();
    if (!marker) return;
    marker->SetActive(!taken);
    if (auto* offer = marker->GetComponent<DummyRobots>()) offer->PickedUp = taken;
}

// Looks the component up on each call, so it acts on the body whose power controller the hub holds
// at that moment.
void SetFreeClimb(const Hub& hub, bool on) {
    SuperHero_CharacterController* powers = Powers(hub);
    if (auto* climb = powers ? powers->gameObject().GetComponent<zkFreeClimb>() : nullptr) climb->SetEnabled(on);
}

void SetCameraLock(const Hub& hub, bool on) {
    if (vThirdPersonCamera* camera = hub._vThirdPersonCamera.get()) camera->lockCamera = camera->startSmooth = on;
}

// Only distances and heights come from the preset; the rotation offsets and forward are the hub's
// current values passed back in.
void ApplyCamera(Hub& hub, const Camera& c) {
    hub.PlayerCameraValues(c.L, c.D, c.d, c.h, c.Lh, hub.rotationOffSet.x, hub.rotationOffSet.y, hub.rotationOffSet.z,
                           hub.forward, c.rightZero ? 0 : hub.right, c.rightZero ? 0 : hub.Current_right);
}

void ApplySpeeds(Hub& hub, const Speeds& s) { hub.PlayerLocomotionSpeed(s.ms, s.as, s.rs, s.ws, s.rn, s.cs); }

// All the bodies share this one effect, despite the name of its field.
void ShowParticle(const Hub& hub, bool shown) {
    if (SuperHero_CharacterController* powers = Powers(hub)) SetShown(powers->ParticleInstantiatedRobot, shown);
}

void DesignEvent(const std::string& name) {
    if (KWZ_FirebaseHandler* analytics = KWZ_FirebaseHandler::Instance.get()) analytics->Analytics_DesignEvent(name);
}

// Which of the world's followers a body change points at the new body.
using enum HeroPlayerSkinsHandler::Follower;

// ---- Taking a body --------------------------------------------------------------------------------

// A worn suit goes: its marker back in the world, its flag, canvas and button off, its copy destroyed.
void DropSuit(Hub& hub, const BodyRow& suit) {
    // Without this test, taking one body would also reset the markers and buttons of suits that
    // are not worn.
    if (!(hub.*suit.active)) return;
    SetMarker(hub, suit, false);
    hub.*suit.active = false;
    SetShown(hub.*suit.canvas, false);
    SetShown(hub.*suit.pickUpButton, false);
    if (engine::SceneObject* copy = (hub.*suit.live).get()) engine::Destroy(*copy);
}

// The other bodies go; a gorilla under a new suit stays the body, without its controls.
void DropOtherBodies(Hub& hub, const BodyRow& body) {
    for (const BodyRow* suit : kSuits)
        if (suit != &body) DropSuit(hub, *suit);
    // GorillaSpawnBool stays true here: BackOnTheBody reads it later to bring back the gorilla's
    // camera, speeds and canvas instead of the hero's.
    if (body.kind == Kind::Suit && hub.GorillaSpawnBool) {
        SetMarker(hub, kGorilla, false);
        SetShown(hub.GorillaCanvas, false);
        SetShown(hub.GorillaButton, false);
        hub.DropHeldGun();
    }
}

// Robots and dinosaurs come in variants chosen by RobotCount and DinoCount; the buffalo has one
// template. Returns null for an index outside the list, and otherwise a pointer into the hub's own
// list, which may still hold an empty reference.
const ObjectRef* Template(const Hub& hub, const BodyRow& body) {
    const auto pick = [](const Hub::Objects& list, int index) -> const ObjectRef* {
        return hub::CheckedIndex(index, list.size(), "the body to copy") ? &list[static_cast<std::size_t>(index)]
                                                                          : nullptr;
    };
    if (&body == &kRobot) return pick(hub.Robots, hub.RobotCount);
    if (&body == &kDino) return pick(hub.Dinos, hub.DinoCount);
    return &hub.Buffalo;
}

void MountSuit(Hub& hub, const BodyRow& suit) {
    SuperHero_CharacterController* powers = Powers(hub);
    const ObjectRef* made = Template(hub, suit);
    engine::SceneObject* mount = powers ? powers->RobotPosition.get() : nullptr;
    // Three failures end here: no mount point, an index out of range, and a list entry that is
    // empty. The remaining steps still run, so the suit works without its model.
    if (!mount || !made || !*made) {
        engine::Log::Warning("HeroPlayerSkinsHandler: no mount point or no template for the {} body; it is worn "
                             "without a model.",
                             suit.name);
    } else {
        // Hidden only once a copy is certain; without a template the wearer's own model stays
        // visible.
        SetShown(powers->PlayerFbx, false);
        engine::SceneObject& copy =
            engine::Instantiate(**made, mount->transform().position(), mount->transform().rotation());
        // The copy starts at the mount's pose and becomes its child, so it moves with the body.
        copy.transform().SetParent(&mount->transform(), true);
        copy.SetActive(true);
        hub.*suit.live = &copy;
    }
    // The effect covers the change; the call by name 2 s later hides it and shows the suit's
    // canvas.
    ShowParticle(hub, true);
    hub.Invoke(suit.particleOn, kParticleCallDelay);
    // Comes after the mount point was read from the controller. ShowTheWearer enables the powers
    // again when the suit is left.
    if (suit.disablesPowers && powers) powers->SetEnabled(false);
    SetFreeClimb(hub, false);
    const auto* guns = hub.*suit.live ? (hub.*suit.live)->GetComponentInChildren<RobotController>(true) : nullptr;
    if (&suit == &kRobot) hub.Robot_Bullets = true;
    if (&suit == &kDino) hub.Dino_Bullets = true;
    // The suit's first gun becomes the hub's weapon. A suit without a RobotController, or with no
    // first gun, leaves the current weapon in place.
    if (guns && !guns->guns.empty() && guns->guns.front())
        hub._vShooterWeaponBase = guns->guns.front()->GetComponent<vShooterWeapon>();
}

// Swaps the hero for the gorilla but leaves the hub's cached components alone; FlagsAndControls
// takes the gorilla's afterwards, so Powers still returns the earlier controller throughout this
// function.
void MountGorilla(Hub& hub) {
    engine::SceneObject* gorilla = hub.Gorilla.get();
    engine::SceneObject* hero = hub.SelectedPlayer.get();
    if (!gorilla || !hero) {
        engine::Log::Warning("HeroPlayerSkinsHandler: no gorilla body or no hero; the gorilla does not come.");
        return;
    }
    hero->SetActive(false);
    // A suit worn until now had hidden this model, and DropSuit does not show it again.
    if (SuperHero_CharacterController* powers = Powers(hub)) SetShown(powers->PlayerFbx, true);
    // The pose is copied before the hero becomes the gorilla's child; the other way round, this
    // move would carry the hero along.
    gorilla->transform().SetPositionAndRotation(hero->transform().position(), hero->transform().rotation());
    // As a child the hidden hero travels with the gorilla until BackToTheHero detaches it.
    hero->transform().SetParent(&gorilla->transform(), true);
    hub.SelectedPlayer = hub.InstantiatedGorilla = gorilla;
    gorilla->SetActive(true);
    ShowParticle(hub, true);
    hub.Invoke(kGorilla.particleOn, kParticleCallDelay);
}

void FlagsAndControls(Hub& hub, const BodyRow& body) {
    // A suit brings its own canvas, shown when its particle call runs, so the ordinary controls
    // give way to it; a base body uses the ordinary ones.
    SetShown(hub.ThirdPersonControls, body.kind == Kind::Base);
    SetShown(hub.*body.pickUpButton, false);
    hub.*body.active = true;
    SetMarker(hub, body, true);
    SetShown(hub.MotorCycleSpwanButton, false);
    SetShown(hub.PlayerJoystick, true);
    // Must follow MountGorilla, which makes the gorilla the SelectedPlayer. Suits skip this, since
    // the wearer's components stay in use.
    if (body.kind == Kind::Base && hub.SelectedPlayer) hub.CacheBodyComponents(*hub.SelectedPlayer);
}

// The buffalo gets its camera and speeds at once. The other bodies get theirs from a call by name
// 0.5 s later, and here only have the camera unlocked.
void CameraAndSpeeds(Hub& hub, const BodyRow& body) {
    if (&body == &kBuffalo) {
        SetCameraLock(hub, true);
        ApplyCamera(hub, kBuffaloCamera);
        ApplySpeeds(hub, kBuffaloSpeeds);
        // The followers track the buffalo's copy rather than its wearer; without a copy they stay
        // where they were.
        if (engine::SceneObject* worn = hub.InstantiatedBuffalo.get())
            hub.PointFollowersAt(worn->transform(),
                                 kFollowSpawner | kFollowDistance | kFollowPedestrians | kFollowTraffic);
    } else {
        SetCameraLock(hub, false);
    }
    if (body.cameraCall) hub.Invoke(body.cameraCall, kCameraCallDelay);
    // The gorilla is a new SelectedPlayer, so the mini map and the hero camera have to move to it
    // as well.
    if (&body == &kGorilla && hub.SelectedPlayer)
        hub.PointFollowersAt(hub.SelectedPlayer->transform(),
                             kFollowPedestrians | kFollowDistance | kFollowSpawner | kFollowMiniMap | kFollowHeroCamera);
}

void DropGunAndMount(Hub& hub, const BodyRow& body) {
    // The gun goes first, while the hub still refers to the body that holds it.
    hub.DropHeldGun();
    if (body.kind == Kind::Base) {
        SetShown(hub.PlayerShootingButtons, false);
        MountGorilla(hub);
    } else {
        MountSuit(hub, body);
    }
}

void MusicAndEvent(Hub& hub, const BodyRow& body) {
    hub.PlayNextAudio();
    if (&body == &kDino) SetShown(hub.DinoRewardPannel, false);
    // Only robots and dinosaurs have variants; -1 marks the rest. With RobotCount 2 the event is
    // "Robot2", while the gorilla's is plain "Gorilla".
    const int variant = &body == &kRobot ? hub.RobotCount : &body == &kDino ? hub.DinoCount : -1;
    DesignEvent(variant < 0 ? std::string(body.name) : fmt::format("{}{}", body.name, variant));
}

using Step = void (*)(Hub&, const BodyRow&);

// Taking a granted body, in this order.
constexpr Step kTakeSteps[] = {DropOtherBodies, DropGunAndMount, FlagsAndControls, CameraAndSpeeds, MusicAndEvent};

// Usually runs twice for one body. The first call finds no grant, stores the row's number in
// RewardCount (2 for the robot), shows the offer and stops; once the grant flag is set, the next
// call runs the steps.
void TakeBody(Hub& hub, const BodyRow& body) {
    if (!(hub.*body.granted)) {
        hub.RewardCount = body.grant;
        SetShown(hub.*body.offer, true);
        if (&body == &kRobot && hub.BulletText) hub.BulletText->SetText("100");
        return;
    }
    // The order matters: the old suit goes before the new one is mounted, the components are
    // cached after the gorilla is in place, and the followers are moved once the new body exists.
    for (const Step step : kTakeSteps) step(hub, body);
}

// ---- Leaving a body -------------------------------------------------------------------------------

// What every leave does first.
void HideBodyCanvases(Hub& hub, const BodyRow& body) {
    for (ObjectRef Hub::*canvas : {&Hub::BuffaloCanvas, &Hub::GorillaCanvas, &Hub::RobotCanvas, &Hub::HelicopterCanvas})
        SetShown(hub.*canvas, false);
    // Done while the hub still holds the gorilla's components; BackToTheHero replaces them at the
    // end of the leave.
    if (body.kind == Kind::Base) hub.DropHeldGun();
}

// The wearer's own model and powers back, under the transformation effect.
void ShowTheWearer(Hub& hub, const BodyRow& body) {
    SuperHero_CharacterController* powers = Powers(hub);
    if (powers && body.kind == Kind::Suit) powers->SetEnabled(true);
    ShowParticle(hub, true);
    if (powers) SetShown(powers->PlayerFbx, true);
    // The bound Disable method hides the effect after 2 s and keeps the body's canvas hidden.
    hub.Invoke(body.particleOff, kParticleCallDelay);
    SetShown(hub.ThirdPersonControls, true);
    SetShown(hub.*body.pickUpButton, false);
}

// A suit's copy is made afresh each time, so it is destroyed; the gorilla is a single object, so
// it is only hidden for the next use.
void RemoveTheBody(Hub& hub, const BodyRow& body) {
    if (body.kind == Kind::Suit) {
        if (engine::SceneObject* copy = (hub.*body.live).get()) engine::Destroy(*copy);
    } else {
        SetShown(hub.Gorilla, false);
    }
    hub.*body.active = false;
    if (SuperHero_CharacterController* powers = Powers(hub)) SetShown(powers->CollsionDetection, true);
    // The buffalo is left out because BackOnTheBody turns its wearer's climbing on after resetting
    // the camera.
    if (body.kind == Kind::Suit && &body != &kBuffalo) SetFreeClimb(hub, true);
    SetMarker(hub, body, false);
}

// Back on the body under the suit: the gorilla's camera, speeds, canvas and body, or the hero's.
void BackOnTheBody(Hub& hub, const BodyRow& suit) {
    // True when the suit was worn over the gorilla, which then stays the body; RemoveTheBody
    // cleared only the suit's own flag.
    if (hub.GorillaSpawnBool) {
        ApplyCamera(hub, kGorillaCamera);
        ApplySpeeds(hub, kGorillaAfterSuit);
        SetShown(hub.GorillaCanvas, true);
        SetShown(hub.Gorilla, true);
        SetCameraLock(hub, false);
    } else {
        ApplySpeeds(hub, suit.leaveSpeeds);
        hub.GetDefaultCameraValues();
    }
    // Taking the buffalo locked the camera. It is unlocked here for both wearers, since the hero's
    // branch above does not do it.
    if (&suit == &kBuffalo) {
        if (vThirdPersonCamera* camera = hub._vThirdPersonCamera.get()) {
            camera->lockCamera = camera->startSmooth = false;
            camera->startSmoothFactor = 1;
        }
        SetFreeClimb(hub, true);
    }
    SetShown(hub.PlayerJoystick, true);
    // The grant is used up, so the next request for this suit shows the offer again.
    hub.*suit.granted = false;
    if (&suit == &kRobot) hub.Robot_Bullets = false;
    if (&suit == &kDino) hub.Dino_Bullets = false;
    power_strikes::HideCarEntryButtons();
    // Taking the buffalo pointed these same four followers at its copy, which has now been
    // destroyed, so they go back to the wearer.
    if (&suit == &kBuffalo && hub.SelectedPlayer)
        hub.PointFollowersAt(hub.SelectedPlayer->transform(),
                             kFollowSpawner | kFollowDistance | kFollowPedestrians | kFollowTraffic);
}

// The hero back where the gorilla stands, with its components, and the followers on it.
void BackToTheHero(Hub& hub) {
    // Cleared before the early returns, so the grant is spent even if the hero cannot be found.
    hub.RewardVideo_SpawnGorilla = false;
    const int chosen = hub.CharacterCounter;
    if (!hub::CheckedIndex(chosen, hub._PlayerHandler.size(), "the chosen character")) return;
    engine::SceneObject* hero = hub._PlayerHandler[static_cast<std::size_t>(chosen)].Players.get();
    if (!hero) return;
    const engine::SceneObject* gorilla = hub.Gorilla.get();
    // Detached first, because the hero has been a child of the gorilla, which RemoveTheBody has
    // just hidden.
    hero->transform().SetParent(nullptr, true);
    // The hero reappears where the gorilla ended up, not where the change began.
    if (gorilla) hero->transform().SetPositionAndRotation(gorilla->transform().position(), gorilla->transform().rotation());
    hero->SetActive(true);
    hub.SelectedPlayer = hero;
    // From here Powers returns the hero's controller again, so calls that should reach the gorilla
    // belong in earlier steps.
    hub.CacheBodyComponents(*hero);
    hub.PointFollowersAt(hero->transform(), kFollowTraffic | kFollowMiniMap | kFollowHeroCamera);
    ApplySpeeds(hub, kHeroSpeeds);
    // The default camera comes back 0.5 s later through the bound method.
    hub.Invoke("ResetGorillaCamera", kCameraCallDelay);
    power_strikes::HideCarEntryButtons();
    hub.PointFollowersAt(hero->transform(), kFollowSpawner | kFollowDistance | kFollowPedestrians);
    hub.PlayWindSound();
}

void BackToTheBody(Hub& hub, const BodyRow& body) {
    if (body.kind == Kind::Suit)
        BackOnTheBody(hub, body);
    else
        BackToTheHero(hub);
}

// Leaving a body, in this order.
constexpr Step kLeaveSteps[] = {HideBodyCanvases, ShowTheWearer, RemoveTheBody, BackToTheBody};

void LeaveBody(Hub& hub, const BodyRow& body) {
    for (const Step step : kLeaveSteps) step(hub, body);
}

// Shared end of both changes: the effect is hidden either way, and only the canvas differs, shown
// after taking a body and hidden after leaving one.
void EndParticle(Hub& hub, const BodyRow& body, bool canvasShown) {
    ShowParticle(hub, false);
    SetShown(hub.*body.canvas, canvasShown);
}

// The gorilla's attacks by index: the hit box and the hit's delay; later indexes arm none.
struct GorillaStrike {
    // A pointer to a member, resolved on the controller held when the attack runs.
    engine::Ref<engine::SceneObject> SuperHero_CharacterController::*box;
    float delay;  // s
};
// Lines up with attackAnimations by index: attack 3 is the only one that uses the right foot,
// after 0.25 s, and attack 4 uses the right hand after 0.5 s.
constexpr GorillaStrike kGorillaStrikes[] = {
    {&SuperHero_CharacterController::RightHandCollider, 0.35f},
    {&SuperHero_CharacterController::RightHandCollider, 0.35f},
    {&SuperHero_CharacterController::RightHandCollider, 0.35f},
    {&SuperHero_CharacterController::RightFootCollider, 0.25f},
    {&SuperHero_CharacterController::RightHandCollider, 0.5f},
};

// Gives null for a negative index or one past the table; index 5, for example, plays its animation
// without a hit box.
const GorillaStrike* StrikeOf(int index) {
    return index >= 0 && index < static_cast<int>(std::size(kGorillaStrikes)) ? &kGorillaStrikes[index] : nullptr;
}

void SetBox(const engine::Ref<engine::SceneObject>& object, bool enabled) {
    if (auto* box = object ? object->GetComponent<engine::BoxCollider>() : nullptr) box->SetEnabled(enabled);
}

}  // namespace

// Delayed calls find these methods by string. Renaming one means changing the name here and
// wherever it is used, such as the cameraCall and particle names in the body rows.
void HeroPlayerSkinsHandler::BindBodyMethods(engine::MethodBinder& bind) {
    bind("SpawnRobotCamera", &Hub::SpawnRobotCamera);
    bind("SpawnDinoCamera", &Hub::SpawnDinoCamera);
    bind("SpawnGorillaCamera", &Hub::SpawnGorillaCamera);
    bind("ResetGorillaCamera", &Hub::ResetGorillaCamera);
    bind("EnableRobotParticle", &Hub::EnableRobotParticle);
    bind("EnableDinoParticle", &Hub::EnableDinoParticle);
    bind("EnableBuffaloParticle", &Hub::EnableBuffaloParticle);
    bind("EnableGorillaParticle", &Hub::EnableGorillaParticle);
    bind("DisableRobotParticle", &Hub::DisableRobotParticle);
    bind("DisableDinoParticle", &Hub::DisableDinoParticle);
    bind("DisableBuffaloParticle", &Hub::DisableBuffaloParticle);
    bind("DisableGorillaParticle", &Hub::DisableGorillaParticle);
    // Called by name by the other bodies and rides, and by the modes that start.
    bind("DisableSpwanRobot", &Hub::DisableSpwanRobot);
    bind("DisableSpwanDino", &Hub::DisableSpwanDino);
    bind("DisableSpwanBull", &Hub::DisableSpwanBull);
    bind("DisableSpwanGorilla", &Hub::DisableSpwanGorilla);
    bind("PlayAttackAnimation_Gorilla", &Hub::PlayAttackAnimation_Gorilla);
    bind("AttackComplete", &Hub::AttackComplete);
}

void HeroPlayerSkinsHandler::SpawnRobot() { TakeBody(*this, kRobot); }
void HeroPlayerSkinsHandler::SpawnDino() { TakeBody(*this, kDino); }
void HeroPlayerSkinsHandler::SpawnBull() { TakeBody(*this, kBuffalo); }
void HeroPlayerSkinsHandler::SpawnGorilla() { TakeBody(*this, kGorilla); }
void HeroPlayerSkinsHandler::DisableSpwanRobot() { LeaveBody(*this, kRobot); }
void HeroPlayerSkinsHandler::DisableSpwanDino() { LeaveBody(*this, kDino); }
void HeroPlayerSkinsHandler::DisableSpwanBull() { LeaveBody(*this, kBuffalo); }
void HeroPlayerSkinsHandler::DisableSpwanGorilla() { LeaveBody(*this, kGorilla); }

void HeroPlayerSkinsHandler::SpawnRobotCamera() {
    // Same as kHeroSpeeds except for the run, 6 instead of 4.
    ApplySpeeds(*this, {1, 0.1f, 8, 2, 6, 2});
    ApplyCamera(*this, {3, 3, 3, 2.3f, 2.3f, false});
}

void HeroPlayerSkinsHandler::SpawnDinoCamera() {
    ApplySpeeds(*this, {1, 0.1f, 8, 5, 10, 4});
    ApplyCamera(*this, {5, 5, 5, 3, 3, false});
}

void HeroPlayerSkinsHandler::SpawnGorillaCamera() {
    ApplyCamera(*this, kGorillaCamera);
    ApplySpeeds(*this, kGorillaSpeeds);
}

// Gives the default camera a name of its own, so that BackToTheHero can ask for it with a delay.
void HeroPlayerSkinsHandler::ResetGorillaCamera() { GetDefaultCameraValues(); }

// In these eight names Enable and Disable refer to the canvas; the particle effect is hidden by
// each of them.
void HeroPlayerSkinsHandler::EnableRobotParticle() { EndParticle(*this, kRobot, true); }
void HeroPlayerSkinsHandler::EnableDinoParticle() { EndParticle(*this, kDino, true); }
void HeroPlayerSkinsHandler::EnableBuffaloParticle() { EndParticle(*this, kBuffalo, true); }
void HeroPlayerSkinsHandler::EnableGorillaParticle() { EndParticle(*this, kGorilla, true); }
void HeroPlayerSkinsHandler::DisableRobotParticle() { EndParticle(*this, kRobot, false); }
void HeroPlayerSkinsHandler::DisableDinoParticle() { EndParticle(*this, kDino, false); }
void HeroPlayerSkinsHandler::DisableBuffaloParticle() { EndParticle(*this, kBuffalo, false); }
void HeroPlayerSkinsHandler::DisableGorillaParticle() { EndParticle(*this, kGorilla, false); }

void HeroPlayerSkinsHandler::GorillaAttack() {
    // Stays true until AttackComplete clears it.
    GorillaAttackBool = true;
    if (SuperHero_CharacterController* powers = Powers(*this)) powers->StopSprint();
    PlayAttackAnimation_Gorilla();
}

// An empty list of attacks attacks with nothing.
void HeroPlayerSkinsHandler::PlayAttackAnimation_Gorilla() {
    if (attackAnimations.empty()) {
        // With no animation to play, the attack is finished at once, so the flag does not stay
        // set.
        AttackComplete();
        return;
    }
    // Kept in a member because DisableFootCollider later needs to know which box this attack
    // switched on.
    randomIndex = random.Range(0, static_cast<int>(attackAnimations.size()));
    SuperHero_CharacterController* powers = Powers(*this);
    if (!powers) return;
    if (const GorillaStrike* strike = StrikeOf(randomIndex)) {
        const engine::Ref<engine::SceneObject>& box = powers->*strike->box;
        SetBox(box, true);
        // Hands the hit its delay from the table, for example 0.35 s for attack 0.
        if (auto* hit = box ? box->GetComponent<FootCollider>() : nullptr) hit->EnableThis(strike->delay);
    }
    if (auto* animator = powers->gameObject().GetComponent<engine::Animator>())
        animator->Play(attackAnimations[static_cast<std::size_t>(randomIndex)]);
}

// Bound by name, and also called directly when the attack list is empty.
void HeroPlayerSkinsHandler::AttackComplete() {
    SetShown(PlayerJoystick, true);
    GorillaAttackBool = false;
}

void HeroPlayerSkinsHandler::DisableFootCollider() {
    SuperHero_CharacterController* powers = Powers(*this);
    // Reads the last randomIndex to switch off the box that attack switched on; an index beyond
    // the table had none, so nothing happens.
    if (const GorillaStrike* strike = StrikeOf(randomIndex); strike && powers) SetBox(powers->*strike->box, false);
}

void HeroPlayerSkinsHandler::SetMobileController(int index) { XVB_Settings::Instance().SetMobileController(index); }
