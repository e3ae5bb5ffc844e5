/*
 * Assembles the car's weapons, the rocket turret, the flare and the target car from plain objects
 * and components, and reports the ammunition of the player's launchers. BuildWeaponTemplates has
 * to run first, because the builders that take its result keep pointers to its bullet, rockets and
 * fire instead of making their own. What a shot can hit is set by a layer mask written both into
 * the weapon and into its projectile template, one mask for the player's side and one for the
 * enemy's. Weapons hang under a launcher, and SetTurning ties a launcher to the objects it turns.
 */
#include "scenes/world/VehicleWeaponsBuilder.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "abilities/core/zkHealthController.h"
#include "abilities/lockon/zkTarget.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kits/third_person/combat/vProjectileControl.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "scenes/world/DrivableCarBuilder.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/TargetBuilder.h"
#include "vehicles/riding/zkCarAssistantXVB.h"
#include "vehicles/weapons/zkVWAITower.h"
#include "vehicles/weapons/zkVWDeadExplosion.h"
#include "vehicles/weapons/zkVWGunLauncher.h"
#include "vehicles/weapons/zkVWLauncher.h"
#include "vehicles/weapons/zkVWRocketLauncher.h"
#include "vehicles/weapons/zkVWRocketProjectile.h"
#include "vehicles/weapons/zkVWRocketWeapon.h"
#include "vehicles/weapons/zkXVBAmmo2DHUD.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::Vector3;

// What the enemies' shots hit: every layer rays see, the hero's too.
constexpr int kEnemyShots = engine::Physics::DefaultRaycastLayers;
// Rockets fly on the layer rays pass by: a query of the hero or a rider never meets one.
constexpr int kRocketLayer = 2;

// The player's and the enemy's rockets differ only in name, `hits` and homing speed, so a change
// in here alters the car's and the turret's rockets alike.
SceneObject& BuildRocket(SceneObject& templates, const char* name, int hits, float homingSpeed) {
    SceneObject& rocket = Child(templates, name);
    rocket.SetLayer(kRocketLayer);
    auto& body = rocket.AddComponent<engine::RigidBody>();
    body.SetMass(5);
    body.SetUseGravity(false);
    // Small and a trigger: it meets decoys, and its hits come from its look along each step.
    auto& sphere = rocket.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.15f);
    sphere.SetIsTrigger(true);
    auto& homing = rocket.AddComponent<zkVWHomingRocketProjectile>();
    homing.hitLayer = hits;
    homing.homingSpeed = homingSpeed;
    homing.lifeTime = 6;
    homing.damage = vDamage(0, true);
    homing.damage.damageType = "Explosion";
    return rocket;
}

// A gun that turns toward the target: a mount (yaw) with a cradle (pitch) holding the gun.
zkVWGunLauncher& AddTurnedGun(SceneObject& owner, const char* name, const Vector3& at, engine::SceneObject& bullet) {
    SceneObject& mount = Child(owner, "GunMount", at);
    SceneObject& cradle = Child(mount, "GunCradle");
    auto& gun = Child(cradle, "Gun").AddComponent<vShooterWeapon>();
    // The muzzle is a child of the gun, so it swings with both mount and cradle. At rest it lies
    // 0.6 ahead of the mount: the car's mount stands at z 0.6, which puts the muzzle at z 1.2 on
    // the car.
    gun.muzzle = &Child(gun.gameObject(), "Muzzle", {0, 0, 0.6f}).transform();
    gun.projectile = &bullet;
    gun.hitLayer = kPlayerShots;
    gun.ammo = gun.clipSize = 200;
    gun.minDamage = 6;
    gun.maxDamage = 12;
    gun.minDamageDistance = 20;
    gun.maxDamageDistance = 60;
    gun.velocity = 150;
    auto& launcher = mount.AddComponent<zkVWGunLauncher>();
    launcher.weaponName = name;
    launcher.shootFrequency = 0.15f;
    // The list holds the cradle, with the weapon on a child of it; the rocket launchers list the
    // racks, which carry their weapon themselves.
    launcher.weaponHolderContainerList = {&cradle.transform()};
    // Yaw is limited against the owner's front, since the mount is the very object that turns.
    SetTurning(launcher, owner, mount, 60, cradle, 20, 8);
    return launcher;
}

// One rack: a rocket weapon with its muzzle ahead and the dummy rocket it shows while loaded.
zkVWRocketWeapon& AddRack(SceneObject& launcher, const char* name, const Vector3& at, SceneObject& rocket, int hits,
                          int damage) {
    SceneObject& rack = Child(launcher, name, at);
    auto& weapon = rack.AddComponent<zkVWRocketWeapon>();
    weapon.muzzle = &Child(rack, "Muzzle", {0, 0, 0.8f}).transform();
    weapon.dummyRocket = &Child(rack, "DummyRocket", {0, 0, 0.3f});
    weapon.projectile = &rocket;
    weapon.hitLayer = hits;
    // The rack starts with a full clip. Equal damage bounds, with damage by distance off, make
    // every hit worth `damage`; BuildRocketTurret replaces the 8 rockets after the call.
    weapon.ammo = weapon.clipSize = 8;
    weapon.minDamage = weapon.maxDamage = damage;
    weapon.damageByDistance = false;
    weapon.velocity = 30;
    return weapon;
}

engine::Text& AddText(SceneObject& parent, const char* name, const engine::Vector2& at) {
    SceneObject& object = Child(parent, name);
    engine::RectTransform::Of(object).SetAnchoredPosition(at);
    return object.AddComponent<engine::Text>();
}

void AddAmmoPanel(SceneObject& car) {
    SceneObject& canvas = Child(car, "CarAmmoCanvas");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform& panel = engine::RectTransform::Of(Child(canvas, "ammoPanel"));
    panel.SetAnchoredPosition({-160, -60});
    panel.gameObject().SetActive(false);  // shown while the car is driven
    // The row hangs under the canvas beside the panel, not inside it, and the display below keeps
    // pointers to both, so both have to stay alive as long as it does.
    SceneObject& row = Child(canvas, "weaponItemPrefab");
    engine::RectTransform::Of(row);
    auto& item = row.AddComponent<zkVehicleAmmoItem>();
    item.nameText = &AddText(row, "nameText", {-40, 0});
    item.amountText = &AddText(row, "amountText", {60, 0});
    row.SetActive(false);  // the template
    auto& hud = canvas.AddComponent<zkXVBAmmo2DHUD>();
    hud.ammoPanel = &panel.transform();
    hud.weaponItemPrefab = &row;
}

// As a child, the aim point moves with its owner, and it is named after it, as in
// RocketTurret_AimPoint. A null indicator in `range` leaves the target's own setting alone.
zkTarget& AddAimPoint(engine::World& world, SceneObject& owner, const char* targetName, float height,
                      const TargetRange& range) {
    SceneObject& aim = world.CreateObject(std::string(owner.name()) + "_AimPoint", &owner.transform());
    aim.transform().SetLocalPosition({0, height, 0});
    auto& target = aim.AddComponent<zkTarget>();
    target.targetName = targetName;
    if (range.indicatorPrefab) target.indicatorPrefab = range.indicatorPrefab;
    return target;
}

}  // namespace

// The object is made in the parent's own world, and `at` is local, so it follows the parent's
// position, heading and scale.
SceneObject& Child(SceneObject& parent, const char* name, const Vector3& at) {
    SceneObject& child = parent.world().CreateObject(name, &parent.transform());
    child.transform().SetLocalPosition(at);
    return child;
}

WeaponTemplates BuildWeaponTemplates(engine::World& world) {
    WeaponTemplates made;
    SceneObject& templates = world.CreateObject("WeaponTemplates");
    made.explosionFx = &Child(templates, "ExplosionFx");
    auto& fire = made.explosionFx->AddComponent<engine::ParticleSystem>();
    fire.main().loop = false;
    fire.main().startLifetime = 2;
    // No steady emission, no loop and a single burst of 40 at time 0: the fire flares up once, and
    // its particles are gone after 2 seconds.
    fire.emission().rateOverTime = 0;
    fire.emission().bursts.push_back({0, 40.0f});
    made.bullet = &Child(templates, "Bullet");
    auto& bullet = made.bullet->AddComponent<vProjectileControl>();
    bullet.hitLayer = kPlayerShots;
    // At the car gun's velocity of 150, 1.5 seconds of life give about 225 of flight, well past
    // the 60 where the gun's damage range ends.
    bullet.lifeTime = 1.5f;
    made.playerRocket = &BuildRocket(templates, "PlayerRocket", kPlayerShots, 2);
    made.enemyRocket = &BuildRocket(templates, "EnemyRocket", kEnemyShots, 1.2f);
    // One switch on the parent takes all four templates out of play, while their own active flags
    // stay as they were.
    templates.SetActive(false);
    return made;
}

// Limits are symmetric: a yawLimit of 60 becomes the range -60 to 60. `pitch` should hang under
// `yaw`, as it does for the gun and the turret, so that the pitched part also follows the yaw. The
// launcher keeps pointers to the three transforms, so their objects have to outlive its use of
// them.
void SetTurning(zkVWLauncher& launcher, SceneObject& reference, SceneObject& yaw, float yawLimit, SceneObject& pitch,
                float pitchLimit, float speed) {
    launcher.angleReference = &reference.transform();
    launcher.horizontalRotator.rotator = &yaw.transform();
    launcher.horizontalRotator.rotationAngle = {-yawLimit, yawLimit, 0};
    launcher.verticalRotator.rotator = &pitch.transform();
    launcher.verticalRotator.rotationAngle = {-pitchLimit, pitchLimit, 0};
    launcher.rotationMode = zkVWLauncher::RotationMode::Lerp;
    launcher.rotationSpeed = speed;
}

// The car's object and assistant, and the bullet and player rocket templates, are dereferenced
// without a test, so all four must be set before the call.
void AddCarWeapons(DrivableCar& car, const WeaponTemplates& templates) {
    SceneObject& root = *car.object;
    zkCarAssistantXVB& assistant = *car.assistant;
    assistant.gunLauncher = &AddTurnedGun(root, "Car Gun", {0, 1.05f, 0.6f}, *templates.bullet);
    SceneObject& racks = Child(root, "RocketLauncher", {0, 1.05f, 0});
    auto& launcher = racks.AddComponent<zkVWRocketLauncher>();
    launcher.weaponName = "Car Rockets";
    launcher.shootFrequency = 1;
    // The racks get an angle reference but no rotators, unlike the gun: they keep pointing along
    // the car's front, and it is the rockets that home.
    launcher.angleReference = &root.transform();
    launcher.weaponHolderContainerList = {
        &AddRack(racks, "LeftRack", {-0.65f, 0, 0}, *templates.playerRocket, kPlayerShots, 120).transform(),
        &AddRack(racks, "RightRack", {0.65f, 0, 0}, *templates.playerRocket, kPlayerShots, 120).transform()};
    assistant.rocketLauncher = &launcher;
    AddAmmoPanel(root);
}

// In this file the component that holds the health is added before this call, for the turret as
// for the target car; keep that order when adding another vehicle.
void AddDeadExplosion(SceneObject& vehicle, const WeaponTemplates& templates) {
    vehicle.AddComponent<zkVWDeadExplosion>().explosionFx = templates.explosionFx;
}

zkVWAITower& BuildRocketTurret(engine::World& world, const Vector3& position, float heading,
                               const WeaponTemplates& templates, const TargetRange& range) {
    SceneObject& turret = world.CreateObject("RocketTurret");
    turret.SetTag("Enemy");
    turret.transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0, heading, 0));
    // The body reaches over the aim point, so that shots at the aim point hit it; the turret's own
    // sight starts there, inside the body, which a ray from inside does not meet.
    auto& base = turret.AddComponent<engine::BoxCollider>();
    // The box spans heights 0 to 3, so the aim point at 2.6 lies inside it, 0.4 below the top.
    base.SetSize({1.6f, 3, 1.6f});
    base.SetCenter({0, 1.5f, 0});
    auto& tower = turret.AddComponent<zkVWAITower>();
    tower.maxHealth = 200;
    tower.targetDistance = {4, 25, 0};
    tower.targetAngle = zkFloatOrigin(80, 0);
    AddAimPoint(world, turret, "Rocket Turret", 2.6f, range);
    AddDeadExplosion(turret, templates);

    SceneObject& head = Child(turret, "TurretHead", {0, 2.6f, 0});
    // The rack's muzzle sits 0.5 + 0.8 = 1.3 from the head's axis. The body's corners are about
    // 1.13 from that axis, so rockets start outside it at any yaw; pitched by the full 30 degrees
    // the muzzle is still about 1.19 out.
    SceneObject& barrel = Child(head, "TurretBarrel", {0, 0, 0.5f});
    auto& launcher = head.AddComponent<zkVWRocketLauncher>();
    launcher.isPlayer = false;
    launcher.weaponName = "Turret Rockets";
    launcher.shootFrequency = 2.5f;
    launcher.maxTargetAimAngle = 30;
    // The head's yaw limit of 80 equals the angle given to the tower above; change the two
    // together, or the tower's angle and the head's reach no longer agree.
    SetTurning(launcher, turret, head, 80, barrel, 30, 4);
    zkVWRocketWeapon& rack = AddRack(barrel, "TurretRack", Vector3::zero, *templates.enemyRocket, kEnemyShots, 12);
    // This has to follow AddRack, which fills the rack with 8.
    rack.ammo = rack.clipSize = 40;
    launcher.weaponHolderContainerList = {&rack.transform()};
    tower.rocketLauncher = &launcher;
    return tower;
}

// The flare shares the rockets' layer, so the rays that pass rockets by pass it too. It has no
// rigid body; the rocket brings one to the meeting.
SceneObject& BuildFlare(engine::World& world, const Vector3& position) {
    SceneObject& flare = world.CreateObject("FlareDecoy");
    flare.SetTag("Flare");
    flare.SetLayer(kRocketLayer);
    flare.transform().SetPosition(position);
    auto& sphere = flare.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(1.5f);
    sphere.SetIsTrigger(true);
    return flare;
}

zkTarget& BuildTargetCar(engine::World& world, const char* name, const Vector3& position, float heading,
                         const WeaponTemplates& templates, const TargetRange& range) {
    SceneObject& car = world.CreateObject(name);
    car.SetTag("Vehicle");
    car.transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0, heading, 0));
    auto& shell = car.AddComponent<engine::BoxCollider>();
    shell.SetSize({1.8f, 1.3f, 4.3f});
    // The shell reaches from height 0.15 to 1.45, so the aim point at 1.0 lies within it and a
    // shot at the mark strikes the car.
    shell.SetCenter({0, 0.8f, 0});
    auto& body = car.AddComponent<engine::RigidBody>();
    body.SetMass(1200);
    body.SetIsKinematic(true);  // parked until it flies
    // Taken at face value, one car rocket of 120 exceeds this health, while the car gun's 6 to 12
    // a hit needs between 9 and 17 hits.
    car.AddComponent<zkHealthController>().maxHealth = 100;
    AddDeadExplosion(car, templates);
    return AddAimPoint(world, car, "Target Car", 1.0f, range);
}

// Without a current world the summary is left untouched, and without a player's launcher the key
// is not written at all, rather than written empty.
void DescribeVehicleWeapons(nlohmann::json& summary) {
    const engine::World* world = engine::World::current;
    if (!world) return;
    std::vector<zkVWLauncher*> launchers;
    world->FindObjectsOfType(launchers, true);
    nlohmann::json ammo = nlohmann::json::object();
    // Entries are keyed by weapon name, so player launchers sharing a name leave one entry, from
    // the last one visited. The turret's launcher is skipped because its builder clears isPlayer.
    for (const zkVWLauncher* launcher : launchers)
        if (launcher->isPlayer) ammo[launcher->weaponName] = launcher->remainAmmo;
    if (!ammo.empty()) summary["vehicleWeapons"] = std::move(ammo);
}

}  // namespace scenes::world
