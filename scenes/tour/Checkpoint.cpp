#include "scenes/tour/Checkpoint.h"

#include <algorithm>
#include <iterator>

#include "abilities/core/ChainedActions.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/lockon/zkTargetManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Engine.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/combat/vDrawHideMeleeWeapons.h"
#include "kits/third_person/health/vHealthController.h"
#include "kits/traffic/TrafficManager.h"
#include "hero/hud/CheckDistance.h"
#include "modes/missions/HeroBoatModeController.h"
#include "modes/missions/HeroFishModeController.h"
#include "modes/missions/HeroHelicopterModeController.h"
#include "modes/rides/JhulaRide.h"
#include "modes/rides/JhulaRideManager.h"
#include "scenes/tour/TourLayout.h"
#include "scenes/world/AirplaneSeat.h"
#include "scenes/world/EnemyBuilder.h"
#include "scenes/world/HeroBuilder.h"

namespace scenes {

namespace {

using tour::CheckpointLayout;

const CheckpointLayout* FindCheckpoint(std::string_view name) {
    const auto found = std::find_if(std::begin(tour::kCheckpoints), std::end(tour::kCheckpoints),
                                    [&](const CheckpointLayout& checkpoint) { return name == checkpoint.segment; });
    return found == std::end(tour::kCheckpoints) ? nullptr : &*found;
}

// Whatever holds the hero, ended by its own stop, then any ride or ability the motor knows that still
// runs without holding it (a climb); no target locked and the weapons put away.
void EndWhatTheHeroDoes(engine::SceneObject& hero, zkThirdPersonController& motor) {
    motor.hold.EndHolders();
    for (const ChainedAbility* ability :
         {&ChainedAbilities::VehicleRider, &ChainedAbilities::Motorcycle, &ChainedAbilities::GrapplingHook,
          &ChainedAbilities::GrapplingRope, &ChainedAbilities::SoftFlying, &ChainedAbilities::Swimming,
          &ChainedAbilities::WallRun, &ChainedAbilities::FreeClimb})
        if (ability->running(motor)) ability->stop(motor);
    if (zkTargetManager* targets = zkTargetManager::Instance()) targets->ClearAllTargetList();
    if (auto* weapons = hero.GetComponent<vDrawHideMeleeWeapons>()) weapons->ForceHideWeapons(true);
}

// The hub's offers at rest: no phone panel or offer up, no gun in hand and the on-foot controls, the
// offer markers near the hero shown, and the offer timer a full period away, so that a segment shorter
// than the period sees no tick.
void RestTheOffers() {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (!hub) return;
    for (const HeroPlayerSkinsHandler::ObjectRef* panel :
         {&hub->MobileCanvas, &hub->MobileCarsPannel, &hub->MobileBikesPannel, &hub->MobileRidesPannel,
          &hub->MobileGunsPannel, &hub->MobileAbilitesPannel, &hub->MobileHelicoptersPannel, &hub->MegaRampPannel,
          &hub->CarParkingPannel, &hub->GunRewardPannel, &hub->weaponWheel})
        if (*panel) (*panel)->SetActive(false);
    hub->CloseZoneOffers();
    hub->DropHeldGun();
    if (CheckDistance* markers = hub->_CheckDistance.get()) markers->CheckDistanceAgain();
    hub->CancelInvoke("DisableMegaRampLevel");
    hub->CancelInvoke("DisableCarParkingLevel");
    hub->StopScrolling();
    hub->ScrollBool = false;
    hub->PannelSwitchBool = false;
    hub->MobilePanelOpenCounter = 0;
    hub->RampandParkingCount = 0;
    hub->AdWaiting();
}

// The hub's rides that hide the hero (the helicopter, a water creature, the boat) end first, so that
// the hero is there to be placed.
void EndTheHubRides() {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (!hub) return;
    hub->DisableSpwanHelicopter();
    hub->DisableSpwanCrocodile();
    hub->DisableSpwanBoat();
}

void StopBody(engine::SceneObject& object) {
    if (auto* body = object.GetComponent<engine::RigidBody>()) {
        body->SetVelocity(engine::Vector3::zero);
        body->SetAngularVelocity(engine::Vector3::zero);
    }
}

void Park(engine::World& world, const tour::ParkedVehicle& parked) {
    engine::SceneObject* vehicle = world.Find(parked.object);
    if (!vehicle) {
        engine::Log::Warning("Checkpoint: no vehicle \"{}\" to park; the segment goes on without it.", parked.object);
        return;
    }
    vehicle->transform().SetPositionAndRotation(parked.position, engine::Quaternion::Euler(0, parked.heading, 0));
    StopBody(*vehicle);
}

void RestoreTheHero(engine::SceneObject& hero, zkThirdPersonMotor& motor) {
    if (auto* health = hero.GetComponent<vHealthController>()) health->ResetHealth();
    motor.currentStamina = motor.maxStamina;
    motor.jumpHeight = world::kHeroJumpHeight;
}

void PlaceTheHero(engine::SceneObject& hero, zkThirdPersonMotor& motor, const CheckpointLayout& checkpoint) {
    hero.transform().SetPositionAndRotation(checkpoint.hero, engine::Quaternion::Euler(0, checkpoint.heading, 0));
    StopBody(hero);
    motor.verticalVelocity = 0;
    motor.heightReached = checkpoint.hero.y;  // no fall counts from where the hero was
}

void TurnTheCamera(engine::SceneObject& hero, const CheckpointLayout& checkpoint) {
    auto* input = hero.GetComponent<zkThirdPersonInput>();
    vThirdPersonCamera* camera = input ? input->tpCamera.get() : nullptr;
    if (!camera) return;
    input->ResetCameraState();
    camera->SetMainTarget(&hero.transform());  // placed at once behind the hero in its next step
    camera->mouseX = checkpoint.viewYaw;
    camera->mouseY = checkpoint.viewPitch;
}

// The three target missions ask for `target` hits, now and in the store.
void SetMissionTargets(int target) {
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (!hub) return;
    const auto set = [target](auto& mission, int& live, const char* key) {
        live = target;
        engine::Preferences::SetInt(key, target);
        mission.UpdateUI();
    };
    if (auto* fish = hub->_FishModeController.get()) set(*fish, fish->targetFishes, "TargetFishes");
    if (auto* vehicles = hub->_HelicopterModeController.get())
        set(*vehicles, vehicles->targetVehicles, "TargetVehicles");
    if (auto* sharks = hub->_BoatModeController.get()) set(*sharks, sharks->targetBoats, "Target Shark");
    engine::Preferences::Save();
}

void RestartTheTraffic(engine::World& world) {
    if (auto* traffic = world.FindObjectOfType<TrafficManager>()) traffic->Restart();
}

// A fun-fair ride or the airplane that took the hero's place gives it back, so that there is a hero to place.
void LeaveTheRides() {
    if (const JhulaRideManager* rides = JhulaRideManager::Instance.get())
        if (JhulaRide* ride = rides->activeJhula.get()) ride->ExitJhula();
    if (world::AirplaneSeat* seat = world::AirplaneSeat::Instance.get()) seat->ExitAirplane();
}

}  // namespace

bool HasCheckpoint(std::string_view name) { return FindCheckpoint(name) != nullptr; }

bool ApplyCheckpoint(engine::World& world, std::string_view name) {
    const CheckpointLayout* checkpoint = FindCheckpoint(name);
    if (!checkpoint) {
        engine::Log::Warning("Checkpoint \"{}\": there is no such checkpoint; nothing is moved.", name);
        return false;
    }
    LeaveTheRides();
    EndTheHubRides();
    engine::SceneObject* hero = world.FindWithTag("Player");
    auto* motor = hero ? hero->GetComponent<zkThirdPersonController>() : nullptr;
    if (!motor) {
        engine::Log::Warning("Checkpoint \"{}\": no hero in this scene; nothing is moved.", name);
        return false;
    }
    EndWhatTheHeroDoes(*hero, *motor);
    for (const tour::ParkedVehicle& vehicle : checkpoint->vehicles) Park(world, vehicle);
    for (const char* enemy : checkpoint->enemies)
        if (!world::RestoreBeatenEnemy(world, enemy))
            engine::Log::Warning("Checkpoint \"{}\": the yard has no enemy \"{}\"; the segment goes on without it.",
                                 name, enemy);
    RestoreTheHero(*hero, *motor);
    PlaceTheHero(*hero, *motor, *checkpoint);
    TurnTheCamera(*hero, *checkpoint);
    if (checkpoint->trafficAfresh) RestartTheTraffic(world);
    if (checkpoint->missionTargets > 0) SetMissionTargets(checkpoint->missionTargets);
    RestTheOffers();
    // The game's random sequence starts again from the run's seed, so that what a segment draws (a car's
    // stunt spin, a spawn's choice) does not hang on the segments played before it.
    engine::Random::InitState(engine::Engine::Current().seed());
    engine::Log::Info("Checkpoint \"{}\": the hero at ({:.1f}, {:.1f}, {:.1f}).", name, checkpoint->hero.x,
                      checkpoint->hero.y, checkpoint->hero.z);
    return true;
}

}  // namespace scenes
