/*
 * Gives a player's vehicle its stunt and combat behaviour. Each frame it scrolls the tank treads
 * and reads the shoot button; collisions push and hurt enemies or blow up traffic cars, and
 * triggers end a level in success or failure. The hub singleton supplies the running mode and
 * keeps the level counters, so most outcomes depend on its flags, and a missing hub or HUD is
 * tolerated throughout.
 */
#include "modes/stunts/CarHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/third_person/health/vDamage.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/weapons/WeaponController.h"
#include "modes/missions/FishBehavior.h"
#include "modes/missions/HeroBoatModeController.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "modes/stunts/FinishPointHandler.h"
#include "vehicles/weapons/zkVWDeadExplosion.h"

namespace {

constexpr float kRamImpulse = 3000;  // along the direction from the car to the rammed enemy
constexpr int kRamDamage = 200;
constexpr int kMegaRampLevels = 5;    // when the hub gives no ramps
constexpr int kCarParkingLevels = 6;  // when the hub gives no parking lots

// The next level of `count` levels (those the hub holds, or `fallback` when it holds none).
int NextLevel(int level, std::size_t held, int fallback) {
    // The fallback keeps the divisor above zero when the hub holds no levels. The result wraps:
    // with 5 levels, 3 gives 4 and 4 gives 0.
    const int count = held > 0 ? static_cast<int>(held) : fallback;
    return (level + 1) % count;
}

}  // namespace

void CarHandler::Start() { carController = gameObject().GetComponent<XVB_CarController>(); }

void CarHandler::Update() {
    ScrollTreads();
    Fire();
}

void CarHandler::ScrollTreads() {
    const XVB_CarController* controller = carController.get();
    if (!Tanktyrebool || !controller || controller->speed() <= 1) return;
    // Scaled by frame time so that the treads keep pace at any frame rate: speed 20, offsetSpeed
    // 0.1 and a frame of 0.02 s add 0.04.
    currentOffset.y += controller->speed() * offsetSpeed * engine::Time::deltaTime();
    if (engine::Renderer* treads = TankTyreMaterial.get())
        if (const auto& material = treads->material()) material->SetTextureOffset("_MainTex", currentOffset);
}

// On the motorbike EnableWeapon is not asked; in a car it is required.
bool CarHandler::GunsMayFire() const {
    if (guns.empty()) return false;
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    const HeroUIManager* hud = HeroUIManager::instance.get();
    return (hub && hub->MotorbikeBool) || (hud && hud->EnterCarBool && EnableWeapon);
}

// Only the first two slots are used, and an empty one among them is not replaced by a later gun.
void CarHandler::FireGuns() {
    for (std::size_t i = 0; i < guns.size() && i < 2; ++i)
        if (vShooterWeapon* gun = guns[i] ? guns[i]->GetComponent<vShooterWeapon>() : nullptr) gun->Shoot(&transform());
}

// A press launches the weapon (or fires the guns once); every frame it is held the guns fire.
void CarHandler::Fire() {
    if (engine::VirtualInput::GetButtonDown("Shoot")) {
        if (WeaponController* launcher = weapon.get())
            launcher->Launch();
        else if (GunsMayFire())
            FireGuns();
    }
    // Held fire does not look at the launcher, so a vehicle with both launches once per press and
    // keeps firing its guns while the button is down.
    if (engine::VirtualInput::GetButton("Shoot") && GunsMayFire()) FireGuns();
}

void CarHandler::OnCollisionEnter(const engine::Collision& collision) {
    engine::Collider* hit = collision.collider.get();
    if (!hit) return;
    // The enemy tag is read from the collision's object and the traffic tag from the collider's
    // own object. The two tests are independent, so one hit can pass both.
    if (engine::SceneObject* other = collision.gameObject.get(); other && other->CompareTag("Enemy"))
        RamEnemy(*other, *hit);
    if (EnableCollision && hit->gameObject().CompareTag("TrafficCar")) RamTrafficCar(*hit);
}

// Pushed away from the car (by the direction alone, however far its collider's centre is) and hurt.
void CarHandler::RamEnemy(engine::SceneObject& enemy, engine::Collider& hit) {
    // An enemy without a rigid body is not pushed but still takes the damage below.
    if (auto* body = enemy.GetComponent<engine::RigidBody>()) {
        vehicleRigidbody = body;
        // For an offset of (3, 0, 4), length 5, the direction is (0.6, 0, 0.8) and the impulse
        // (1800, 0, 2400).
        const engine::Vector3 away = (hit.transform().position() - transform().position()).normalized();
        body->AddForce(away * kRamImpulse, engine::ForceMode::Impulse);
    }
    vDamage damage(kRamDamage);
    damage.sender = &transform();
    ApplyDamage(enemy, damage);
}

void CarHandler::RamTrafficCar(engine::Collider& hit) {
    engine::SceneObject& object = hit.gameObject();
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    const zkVWDeadExplosion* explosion = object.GetComponent<zkVWDeadExplosion>();
    // In a tank mission the car's own effect takes its place. If any of these conditions is
    // missing, the car goes through SwapForExplosion() below instead.
    if (explosion && explosion->explosionFx && hub && hub->TankMissionBool) {
        engine::SceneObject& fx = engine::Instantiate(*explosion->explosionFx);
        fx.transform().SetPositionAndRotation(hit.transform().position(), hit.transform().rotation());
        fx.SetActive(true);
        heldVehicle = &fx;
        // A managed car is taken off the traffic manager before it is destroyed, so that the
        // manager is not left holding a dead object.
        if (TrafficCarOf(object)) TrafficManager::RemoveVehicle(object);
        engine::Destroy(object);
        return;
    }
    engine::SceneObject* car = TrafficCarOf(object);
    if (!car) return;
    engine::Log::Debug("CarHandler rammed {}", car->name());
    heldVehicle = SwapForExplosion(*car);
}

void CarHandler::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& zone = other.gameObject();
    if (zone.CompareTag("FinishPoint"))
        ReachFinish(zone);
    else if (zone.CompareTag("Fail"))
        ReachFail();
    // Tested apart from the tags, so a shark reports the boat whatever its object is tagged.
    if (const FishBehavior* shark = zone.GetComponent<FishBehavior>())
        if (HeroBoatModeController* hunt = shark->boatModeController.get()) hunt->OnBoatTriggered(&zone);
}

// The car stops; the level of the ramp or the parking that runs moves on once in this run and the
// zone stages the finish.
void CarHandler::ReachFinish(engine::SceneObject& zone) {
    // Done before the finished_ test, so the car is braked at every finish it enters, even after
    // the level has been counted.
    if (XVB_CarController* controller = carController.get()) {
        controller->throttleInput = 0;
        controller->brakeInput = 1;
        controller->steerInput = 1;
    }
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (!hub || finished_) return;
    FinishPointHandler* finish = zone.GetComponent<FinishPointHandler>();
    if (hub->MegaRampBool) {
        finished_ = true;
        // The counter moves on before the finish is staged, so FinishPoint() already sees the next
        // level; it also moves on when the zone has no handler.
        hub->MegaRampCount = NextLevel(hub->MegaRampCount, hub->MegaRamps.size(), kMegaRampLevels);
        if (finish) finish->FinishPoint();
        engine::Log::Debug("FinishPoint");
    }
    if (hub->CarParkingBool) {
        finished_ = true;
        hub->CarParkingCount = NextLevel(hub->CarParkingCount, hub->CarParking.size(), kCarParkingLevels);
        if (finish) finish->FinishPointCarParking();
        engine::Log::Debug("FinishPoint CarParkingBool");
    }
}

// Unlike the finish, this has no once-only guard and leaves the level counters alone, so the same
// level can be tried again. The driving canvas is hidden even when neither mode runs.
void CarHandler::ReachFail() {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (hub && hub->MegaRampBool) {
        if (hub->MegaRampFailPannel) hub->MegaRampFailPannel->SetActive(true);
        hub->ShowAdd();
    }
    if (hub && hub->CarParkingBool) {
        if (hub->CarParkingFailPannel) hub->CarParkingFailPannel->SetActive(true);
        hub->ShowAdd();
    }
    if (HeroUIManager* hud = HeroUIManager::instance.get(); hud && hud->XVB_Canvas) hud->XVB_Canvas->SetActive(false);
}
