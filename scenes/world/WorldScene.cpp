/*
 * Builds the whole level in one pass: blocks from the layout tables first, then the characters,
 * the hub and the systems that need them. PlaceBlock turns a table entry into an object with a box
 * collider, and BlockVehicleSpots wraps that call where the block should also keep vehicles from
 * being placed. The order of calls in BuildGameWorld matters, because later builders take what
 * earlier ones return: the hub is given the characters, the motorbike and the traffic, and one set
 * of weapon templates serves traffic, throws, cars and the turret.
 */
#include "scenes/world/WorldScene.h"

#include <array>

#include "abilities/lockon/zkTarget.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/traffic/TrafficObstacle.h"
#include "scenes/world/AirfieldBuilder.h"
#include "scenes/world/DrivableCarBuilder.h"
#include "scenes/world/DriveMissionsBuilder.h"
#include "scenes/world/DrivingBuilder.h"
#include "scenes/world/EnemyBuilder.h"
#include "scenes/world/EnemyLayout.h"
#include "scenes/world/FunFairBuilder.h"
#include "scenes/world/GrapplingBuilder.h"
#include "scenes/world/GunsBuilder.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/HubBuilder.h"
#include "scenes/world/MissionsBuilder.h"
#include "scenes/world/ModesBuilder.h"
#include "scenes/world/MotorcycleBuilder.h"
#include "scenes/world/PhoneBuilder.h"
#include "scenes/world/PowersBuilder.h"
#include "scenes/world/RidesBuilder.h"
#include "scenes/world/RampAndParkingBuilder.h"
#include "scenes/world/OffersBuilder.h"
#include "scenes/world/SpawnerBuilder.h"
#include "scenes/world/StuntRampBuilder.h"
#include "scenes/world/TargetBuilder.h"
#include "scenes/world/TeleportBuilder.h"
#include "scenes/world/BodiesBuilder.h"
#include "scenes/world/ThrowsBuilder.h"
#include "scenes/world/TrafficBuilder.h"
#include "scenes/world/TramBuilder.h"
#include "scenes/world/TraversalTally.h"
#include "scenes/world/VehicleWeaponsBuilder.h"
#include "scenes/world/WallRunLayout.h"
#include "scenes/world/WaterBuilder.h"
#include "scenes/world/WorldLayout.h"
#include "shell/analytics/Ram3LevelToggle.h"
#include "vehicles/motorcycle/zkMotorcycle.h"

namespace scenes::world {

// The pitch turns the block about its own centre, so a sloped entry gives the height of its
// middle, not of its foot. The collider is returned so that the caller can set a ground material
// on it or hand it to BlockVehicleSpots.
engine::BoxCollider& PlaceBlock(engine::World& world, const Block& block, engine::Transform& parent, float pitch) {
    auto& object = world.CreateObject(block.name, &parent);
    object.SetTag(block.tag);
    object.SetLayer(block.layer);
    object.transform().SetPositionAndRotation(block.centre, engine::Quaternion::Euler(pitch, 0, 0));
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetSize(block.size);
    return collider;
}

engine::BoxCollider& BlockVehicleSpots(engine::World& world, engine::BoxCollider& block) {
    constexpr float kInset = 0.01f;  // m inside each face: a ray or sweep from outside meets the block first
    // As a child of the block, the marker takes on its pose and needs no rotation of its own.
    auto& marker = world.CreateObject("VehicleSpotBlocker", &block.transform());
    marker.SetLayer(kVehicleSpotBlockerLayer);
    auto& box = marker.AddComponent<engine::BoxCollider>();
    box.SetCenter(block.center());
    // The inset counts twice, once for each of two opposite faces: kTargetWall, 4 by 4 by 0.5 m,
    // gets a marker of 3.98 by 3.98 by 0.48 m. A block 2 cm thick or less would leave nothing.
    box.SetSize(block.size() - engine::Vector3::one * (2 * kInset));
    box.SetIsTrigger(true);
    return block;
}

namespace {

void IsolateVehicleSpotBlockers() {
    // The loop covers all 32 layers, the blockers' own included, so the marker boxes take no part
    // in collisions between layers.
    for (int layer = 0; layer < 32; ++layer) engine::Physics::IgnoreLayerCollision(kVehicleSpotBlockerLayer, layer);
}

// The ground kinds on the ground, the patches and the ramp, and the parked motorbike.
engine::SceneObject& BuildMotorbikeTrack(engine::World& world, engine::Transform& level, engine::BoxCollider& ground) {
    // One set of materials is shared by the ground, the patches, the ramp and the motorbike, so it
    // has to exist before them.
    const GroundKinds kinds = BuildGroundKinds(world);
    ground.SetSharedMaterial(kinds.asphalt);
    // A patch's top is at -0.49 + 0.5 = 0.01 m, just above the ground, so a wheel meets the
    // patch's material before the asphalt. A surface other than Grass is given sand, so a new kind
    // needs its own case here.
    for (const GroundPatch& patch : kGroundPatches)
        PlaceBlock(world, patch.block, level)
            .SetSharedMaterial(patch.surface == Surface::Grass ? kinds.grass : kinds.sand);
    // At 12 degrees the top face starts level with the ground and ends about 1.04 m up: 0.227 +
    // 2.5 sin 12 + 0.3 cos 12.
    PlaceBlock(world, kBikeRamp.block, level, kBikeRamp.pitch).SetSharedMaterial(kinds.asphalt);
    return BuildMotorcycle(world, "Motorbike", kMotorbikeParking, engine::Quaternion::identity, kinds).gameObject();
}

// A playable character: the hero recipe's body with the world's tallies, the traffic's care, the gun
// items and the contact zone, switched off until the hub chooses it.
Hero BuildCharacter(engine::World& world, const char* name, bool camera, const engine::SceneObject& guns) {
    HeroOptions options;
    options.name = name;
    options.camera = camera;
    options.overrides = CountGrapplingUses;
    const Hero hero = BuildHero(world, options);
    hero.object->AddComponent<TraversalTally>();
    hero.object->AddComponent<TrafficObstacle>();  // cars stop short of the hero on the road
    AddGunInventory(world, hero, guns);
    // Done last, once the tally, the obstacle and the guns have been added.
    hero.object->SetActive(false);
    return hero;
}

}  // namespace

void BuildGameWorld(engine::World& world) {
    world.CreateObject("Ram3LevelToggle").AddComponent<Ram3LevelToggle>();
    auto& level = world.CreateObject("Level");
    // The collider is kept because its asphalt is set later, in BuildMotorbikeTrack.
    engine::BoxCollider& ground = PlaceBlock(world, kGround, level.transform());
    IsolateVehicleSpotBlockers();
    for (const Block& block : kBoundaries) {
        engine::BoxCollider& boundary = PlaceBlock(world, block, level.transform());
        // The wall centres are at y 190 and the ceiling's is at y 410, so comparing with
        // kWorldCeiling (400) tells them apart.
        if (block.centre.y < kWorldCeiling) BlockVehicleSpots(world, boundary);  // the walls, not the ceiling
    }
    for (const Block& block : kBuildings) BlockVehicleSpots(world, PlaceBlock(world, block, level.transform()));
    // Ramps get no vehicle blocker, unlike the buildings above and the crash wall below.
    for (const SlopedBlock& ramp : kRamps) PlaceBlock(world, ramp.block, level.transform(), ramp.pitch);
    BlockVehicleSpots(world, PlaceBlock(world, kCrashWall, level.transform()));
    BuildEnemyYard(world, level.transform());
    for (const Block& wall : kWallRunStreet) BlockVehicleSpots(world, PlaceBlock(world, wall, level.transform()));
    PlaceBlock(world, kRollDeck, level.transform());
    engine::SceneObject& motorbike = BuildMotorbikeTrack(world, level.transform(), ground);
    BlockVehicleSpots(world, PlaceBlock(world, kTargetWall, level.transform()));
    const TargetRange targets = BuildTargetRange(world);
    for (const TargetDummy& dummy : kTargetDummies)
        AddMarker(world, BuildTargetDummy(world, dummy, targets).transform(), kMarkerHeight);
    BuildGrapplingYard(world, level.transform());
    BuildPool(world, level.transform());
    // The playable characters in the menu's order, switched off: the hub switches the chosen one on.
    const engine::SceneObject& guns = BuildGunItems(world);
    // The braces build the characters from left to right, Male first; he alone is built with a
    // camera. Index 0 below therefore means the one with the camera.
    const std::array characters{BuildCharacter(world, "Male", true, guns), BuildCharacter(world, "Female", false, guns)};
    AddWaterAmbient(world, characters[0]);  // under the camera the two share
    const WeaponTemplates weapons = BuildWeaponTemplates(world);
    // Traffic is tied to the first character's transform, whichever character the hub later
    // switches on.
    engine::SceneObject& traffic = BuildTraffic(world, characters[0].object->transform(), &weapons);
    // Nothing in the world takes the crosshair from the rope yet: rope aiming is offered from the start.
    HeroPlayerSkinsHandler& hub = BuildGameplayHub(world, characters, motorbike, traffic);
    hub.RopeBool = true;
    BuildPowers(world, hub, characters);
    BuildTeleport(world, hub, level.transform());
    BuildGunControls(world, hub);
    BuildOffers(world, hub);
    BuildDriving(world, hub);
    BuildDriveMissions(world, hub);
    BuildThrows(world, hub, characters, weapons);
    BuildBodies(world, hub, characters);
    DrivableCarOptions car;
    car.position = kParkedCar;
    car.heading = kParkedCarHeading;
    // Not const, since AddCarWeapons takes the car and adds to it.
    DrivableCar playerCar = BuildDrivableCar(world, car);
    AddCarWeapons(playerCar, weapons);
    AddDeadExplosion(*playerCar.object, weapons);
    BuildVehicleCamera(world);
    // The target car and the turret use the same TargetRange as the dummies, so BuildTargetRange
    // must have run by now.
    BuildTargetCar(world, "TargetCar", kTargetCar, kTargetCarHeading, weapons, targets);
    BuildRocketTurret(world, kRocketTurret, kRocketTurretHeading, weapons, targets);
    BuildFlare(world, kFlareDecoy);
    BuildSpawnerDistrict(world, level.transform());
    BuildFunFair(world, level.transform(), characters);
    BuildAirfield(world, level.transform(), characters[0]);
    BuildAirAndSea(world, hub, characters, level.transform());
    BuildPhone(world, hub);
    BuildMissions(world, hub);
    BuildRampAndParking(world, hub);
    BuildModes(world, hub);
    BuildTramRide(world, hub);
    BuildStuntRamp(world, hub);
}

}  // namespace scenes::world
