#include "scenes/world/HeroBuilder.h"

#include <tuple>
#include <utility>

#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkFreeClimb.h"
#include "abilities/core/zkLadderAction.h"
#include "abilities/core/zkLandingRoll.h"
#include "abilities/core/zkMultiJump.h"
#include "abilities/core/zkParticleEmitter.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/core/zkShooterWeapon.h"
#include "abilities/core/zkThirdPersonCamera.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/flying/zkSoftFlyingVariants.h"
#include "abilities/flying/zkSoftFlyingWindFxManager.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/grappling/zkHookSpringRope.h"
#include "abilities/grappling/zkSpringRope.h"
#include "abilities/lockon/zkLockOnVariants.h"
#include "abilities/swimming/OndrelWater.h"
#include "abilities/swimming/zkRagdollWaterResistance.h"
#include "abilities/swimming/zkSwimmingVariants.h"
#include "abilities/wallrun/zkWallRun.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hud/colliiondetection.h"
#include "kits/third_person/actions/vGenericAnimation.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/character/vHeadTrack.h"
#include "kits/third_person/character/vRagdoll.h"
#include "kits/third_person/combat/vControlAimCanvas.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vThrowManager.h"
#include "scenes/world/HeroAnimator.h"
#include "scenes/world/HeroStateEffects.h"
#include "scenes/world/WaterLayout.h"
#include "scenes/world/WallRunDriver.h"
#include "scenes/world/WorldFloor.h"
#include "vehicles/motorcycle/zkMotorcycleRiderShooter.h"
#include "vehicles/riding/zkVehicleRiderShooter.h"

namespace scenes::world {

void SetUpCapsule(engine::CapsuleCollider& capsule) {
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
}

namespace {

// The hero's rigid body: its mass, and continuous collision, so that a fast flight or fall stops at
// the ground and the walls instead of passing through them in one step.
void SetUpBody(engine::RigidBody& body) {
    body.SetMass(70);
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
}

// The hero's input, and each ability that comes in the input's kind: plain, melee or shooter.
template <class Ability, class Plain, class Melee, class Shooter>
Ability& AddOfInput(engine::SceneObject& hero, HeroInput input) {
    switch (input) {
        case HeroInput::ThirdPerson:
            return hero.AddComponent<Plain>();
        case HeroInput::MeleeCombat:
            return hero.AddComponent<Melee>();
        case HeroInput::ShooterMelee:
            break;
    }
    return hero.AddComponent<Shooter>();
}

zkThirdPersonInput& AddInput(engine::SceneObject& hero, HeroInput input) {
    return AddOfInput<zkThirdPersonInput, zkThirdPersonInput, zkMeleeCombatInput, zkShooterMeleeInput>(hero, input);
}

// The hero's gun, holstered (its object hidden) until it is drawn, and the throwing kit and the aim
// canvas under the hero. Its shots and blows reach the fish too.
void AddWeapons(engine::World& world, engine::SceneObject& hero) {
    auto& gun = world.CreateObject("HeroGun", &hero.transform());
    gun.transform().SetLocalPosition({0.3f, 1.2f, 0.2f});
    auto& weapon = gun.AddComponent<zkShooterWeapon>();
    weapon.hitLayer |= (1 << kEnemyLayer) | (1 << kFishLayer);
    gun.SetActive(false);
    hero.AddComponent<vShooterManager>().rWeapon = engine::Ref<vShooterWeapon>(weapon);
    hero.AddComponent<vMeleeManager>().hitProperties.hitDamageLayer |= (1 << kEnemyLayer) | (1 << kFishLayer);
    hero.AddComponent<zkDrawHideShooterWeapons>();
    world.CreateObject("throwManager", &hero.transform()).AddComponent<vThrowManager>();
    world.CreateObject("controlAimCanvas", &hero.transform()).AddComponent<vControlAimCanvas>();
}

// The on-screen fly control presses the virtual button "Fly", which is both the toggle and its
// sub-input, so that one press starts or ends a flight; on a keyboard it is shift and space. Flying
// into something head-on ends the flight (a crash at speed).
void SetUpSoftFlying(zkSoftFlying& flying) {
    flying.flyingToggleInput = GenericInput("Space", "", "Fly");
    flying.flyingToggleSubInput = GenericInput("LeftShift", "", "Fly");
    flying.surfaceCaster = zkZRKSphereCast({0, 0, 0}, 0.25f, 30, 0.5f);  // from the feet, starting half a metre up
    flying.collisionCaster = zkZRKSphereCast({0, 0, 0}, 0.3f, 1);        // placed in front of the body each step
    flying.fasterFlyingCaster = zkZRKBoxCast({0, 0, 0.5f}, {0.5f, 0.5f, 0.1f}, 8);
    flying.collisionBehaviour = zkSoftFlying::CollisionBehaviour::CancelFlying;
}

// The hands the grappling lines leave from and the right foot: the humanoid rig's bones.
void AddHands(engine::World& world, engine::SceneObject& hero) {
    world.CreateObject("LeftHand", &hero.transform()).transform().SetLocalPosition({-0.35f, 1.3f, 0.15f});
    world.CreateObject("RightHand", &hero.transform()).transform().SetLocalPosition({0.35f, 1.3f, 0.15f});
    world.CreateObject("RightFoot", &hero.transform()).transform().SetLocalPosition({0.15f, 0.1f, 0.05f});
}

// The super powers: the crosshair's target layers, the eyes the laser leaves from, the two built-in
// guns (hidden; the hub shows and hides them) and the contact zone the gameplay hub switches on, a
// sphere round the hero's upper body a little wider than it, which the power controller switches on
// while it flies the hero to a target.
void AddPowers(engine::World& world, engine::SceneObject& hero, Hero& built) {
    auto& powers = hero.AddComponent<SuperHero_CharacterController>();
    powers.targetLayer = 1 << kVehicleLayer;
    powers.PedistianLayer = 1 << kEnemyLayer;
    powers.fireEffectLayerMask = 1 << 0;
    engine::SceneObject& eyes = world.CreateObject("EyePosition", &hero.transform());
    eyes.transform().SetLocalPosition({0, 1.65f, 0.15f});
    powers.eyePosition = &eyes.transform();
    for (std::size_t i = 0; i < powers.guns.size(); ++i) {
        engine::SceneObject& gun = world.CreateObject(i == 0 ? "BuiltInGun_0" : "BuiltInGun_1", &hero.transform());
        gun.transform().SetLocalPosition({i == 0 ? -0.3f : 0.3f, 1.2f, 0.3f});
        gun.AddComponent<zkShooterWeapon>().hitLayer |= 1 << kEnemyLayer;
        gun.SetActive(false);
        powers.guns[i] = &gun;
    }
    hero.AddComponent<vGenericAnimation>();  // plays the clap
    engine::SceneObject& zone = world.CreateObject("CollsionDetection", &hero.transform());
    zone.SetLayer(kContactZoneLayer);
    auto& sphere = zone.AddComponent<engine::SphereCollider>();
    sphere.SetCenter({0, 1.1f, 0});
    sphere.SetRadius(0.9f);
    sphere.SetIsTrigger(true);
    sphere.SetEnabled(false);
    zone.AddComponent<colliiondetection>();
    powers.CollsionDetection = &zone;
    built.powers = &powers;
}

// A grappling line under the hero: its line renderer, the audio source of its sounds, and the line.
template <class Line>
Line& AddLine(engine::World& world, engine::SceneObject& hero, const char* name) {
    engine::SceneObject& object = world.CreateObject(name, &hero.transform());
    object.AddComponent<engine::LineRenderer>();
    object.AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
    return object.AddComponent<Line>();
}

// The throw button is the on-screen "GrapplingHook" (and "Y" on a keyboard), which also cancels a pull.
void SetUpGrapplingHook(engine::World& world, Hero& hero, HeroInput input) {
    auto& hook =
        AddOfInput<zkGrapplingHook, zkGrapplingHook, zkGrapplingHookMelee, zkGrapplingHookShooter>(*hero.object, input);
    hook.springRope = &AddLine<zkHookSpringRope>(world, *hero.object, "HookSpringRope");
    hook.throwInput = GenericInput("Y", "", "GrapplingHook");
    hook.cancelInput = GenericInput("Y", "", "GrapplingHook");
    hero.grapplingHook = &hook;
}

// The hub's throw-rope button presses "ThrowRope" (and "T" on a keyboard) to aim; cancel is "Y".
void SetUpGrapplingRope(engine::World& world, Hero& hero, HeroInput input) {
    hero.object->AddComponent<vHeadTrack>();
    auto& rope = AddOfInput<zkGrapplingRope, zkGrapplingRopeBasic, zkGrapplingRopeMelee, zkGrapplingRopeShooter>(
        *hero.object, input);
    rope.springRope = &AddLine<zkSpringRope>(world, *hero.object, "SpringRope");
    rope.aimInput = GenericInput("T", "", "ThrowRope");
    rope.cancelInput = GenericInput("Y", "", "CancelRope");
    hero.grapplingRope = &rope;
}
// Wind streaks around the hero that thicken and speed up as it flies faster.
void AddWindEffect(engine::World& world, engine::SceneObject& hero) {
    engine::SceneObject& wind = world.CreateObject("WindFx", &hero.transform());
    wind.transform().SetLocalPosition({0, 1, 0});
    auto& streaks = wind.AddComponent<engine::ParticleSystem>();
    streaks.main().startLifetime = 0.5f;
    wind.AddComponent<zkParticleEmitter>();
    wind.AddComponent<zkSoftFlyingWindFxManager>();
}

// The on-screen jump and sprint controls ("Jump", "Sprint") also jump off a wall and sprint along
// it. The run keeps going straight ahead once started (its basic input is locked); the scene's driver
// carries the body.
void SetUpWallRun(engine::SceneObject& hero, Hero& built) {
    zkWallRun& run = hero.AddComponent<zkWallRun>();
    run.wallJumpInput = GenericInput("Space", "X", "Jump");
    run.sprintInput = GenericInput("LeftShift", "LeftStickClick", "Sprint");
    run.OnStartAction.AddListener(&run, &zkWallRun::StartRun);
    hero.AddComponent<WallRunDriver>().wallRun = &run;
    built.wallRun = &run;
}

// The multi jump takes the on-screen jump control too.
void SetUpMultiJump(zkMultiJump& jump) { jump.jumpInput = GenericInput("Space", "X", "Jump"); }

// Its form follows the input: the melee and shooter forms wade, and lock or put away the weapons
// while the hero swims. The waterline point floats at the surface, at the hero's chest; the on-screen
// jump and sprint controls swim up and sprint, "SwimDown" and "SwimDash" dive and dash.
void SetUpSwimming(engine::World& world, Hero& hero, HeroInput input) {
    zkSwimming& swimming = AddOfInput<zkSwimming, zkSwimming, zkSwimmingMelee, zkSwimmingShooter>(*hero.object, input);
    engine::SceneObject& waterline = world.CreateObject("WaterSurfaceTarget", &hero.object->transform());
    waterline.transform().SetLocalPosition({0, kWaterlineHeight, 0});
    swimming.waterSurfaceTarget = &waterline.transform();
    swimming.upInput = GenericInput("Space", "X", "Jump");
    swimming.sprintInput = GenericInput("LeftShift", "LeftStickClick", "Sprint");
    swimming.downInput = GenericInput("LeftControl", "B", "SwimDown");
    swimming.dashInput = GenericInput("Q", "Y", "SwimDash");
    swimming.divingAboveWaterInput = GenericInput("Q", "Y", "SwimDash");
    // Breath for about half a minute under water.
    swimming.oxygen.origin = swimming.oxygen.current = kHeroOxygen;
    engine::SceneObject& breath = world.CreateObject("SwimmingAudio", &hero.object->transform());
    breath.transform().SetLocalPosition({0, 1.6f, 0});
    swimming.audioSource = &breath.AddComponent<engine::AudioSource>();
    swimming.audioSource->SetPlayOnAwake(false);
    hero.object->AddComponent<zkRagdollWaterResistance>();
    hero.object->AddComponent<zkOndrelObjectBuoyancy>();
    hero.swimming = &swimming;
}

// The lock-on's form follows the input: the melee and shooter forms turn the camera and the hero
// toward the target while attacking or aiming. The on-screen lock control presses "LockOn".
zkLockOn& AddLockOn(engine::SceneObject& hero, HeroInput input) {
    zkLockOn& lockOn = AddOfInput<zkLockOn, zkLockOnBasic, zkLockOnMelee, zkLockOnShooter>(hero, input);
    lockOn.lockOnInput = GenericInput("Mouse2", "", "LockOn");
    return lockOn;
}

// The vehicle rider's form follows the input, as the lock-on's does: the melee and shooter forms put
// the weapons away while the hero rides. The car HUD's enter and exit controls press "EnterCar" and
// "ExitCar" (the keyboard's E also asks the motorcycle rider, so near the motorbike E may take the
// hero onto the bike instead). The door check looks a little over a metre ahead at the height of
// the hero's hips and chest.
zkVehicleRider& AddVehicleRider(engine::SceneObject& hero, HeroInput input) {
    zkVehicleRider& rider =
        AddOfInput<zkVehicleRider, zkVehicleRider, zkVehicleRiderMelee, zkVehicleRiderShooter>(hero, input);
    rider.enterInput = GenericInput("E", "", "EnterCar");
    rider.exitInput = GenericInput("Q", "", "ExitCar");
    rider.doorCheckCaster = zkZRKCapsuleCast({0, 0.6f, 0}, {0, 1.4f, 0}, 0.25f, 1.2f);
    return rider;
}

void BuildBody(engine::World& world, const HeroOptions& options, Hero& hero) {
    engine::SceneObject& object = world.CreateObject(options.name);
    hero.object = &object;
    object.SetTag("Player");
    object.SetLayer(kPlayerLayer);
    object.transform().SetPosition(options.position);
    hero.body = &object.AddComponent<engine::RigidBody>();
    SetUpBody(*hero.body);
    auto& floor = object.AddComponent<WorldFloor>();
    floor.floorHeight = kWorldFloor;
    floor.spawnPoint = options.position;
    hero.capsule = &object.AddComponent<engine::CapsuleCollider>();
    SetUpCapsule(*hero.capsule);
    // The head, where the lock-on sees targets from.
    world.CreateObject("Head", &object.transform()).transform().SetLocalPosition({0, 1.65f, 0});
    hero.animator = &object.AddComponent<engine::Animator>();
    auto animatorController = MakeHeroAnimator();
    AddHeroStateEffects(world, *animatorController);
    hero.animator->SetController(std::move(animatorController));
    hero.animator->SetHuman(true);
    AddHands(world, object);
    hero.controller = &object.AddComponent<zkThirdPersonController>();
    hero.controller->jumpHeight = kHeroJumpHeight;
    hero.input = &AddInput(object, options.input);
    hero.ragdoll = &object.AddComponent<vRagdoll>();
    if (options.weapons) AddWeapons(world, object);
    AddPowers(world, object, hero);
    hero.powers->handTransform = hero.animator->GetBoneTransform(engine::HumanBodyBones::RightHand);
}

// The rider's form follows the input: the melee and shooter forms ride with the hero's weapons, and
// the shooter form fires the bike's launchers in its vehicle-weapon mode.
zkMotorcycleRiderBasic& AddMotorcycleRiderForm(engine::SceneObject& hero, HeroInput input) {
    switch (input) {
        case HeroInput::ThirdPerson:
            return hero.AddComponent<zkMotorcycleRiderBasic>();
        case HeroInput::MeleeCombat:
            return hero.AddComponent<zkMotorcycleRiderMelee>();
        case HeroInput::ShooterMelee:
            break;
    }
    auto& shooter = hero.AddComponent<zkMotorcycleRiderShooter>();
    // The on-screen vehicle-weapon switch and fire buttons press "BikeWeapons", "BikeGun" and "BikeRocket".
    shooter.toggleWeaponInput = GenericInput("CapsLock", "", "BikeWeapons");
    shooter.gunInput = GenericInput("Mouse0", "", "BikeGun");
    shooter.rocketInput = GenericInput("Mouse1", "", "BikeRocket");
    return shooter;
}

// The gameplay hub's motorbike controls press the virtual buttons "EnterBike" and "ExitBike"; on a
// keyboard "E" gets on and off.
zkMotorcycleRiderBasic& AddMotorcycleRider(engine::SceneObject& hero, HeroInput input) {
    zkMotorcycleRiderBasic& rider = AddMotorcycleRiderForm(hero, input);
    rider.enterInput = GenericInput("E", "", "EnterBike");
    rider.exitInput = GenericInput("E", "", "ExitBike");
    return rider;
}

// Every ability goes on the hero in this same build: the motor looks them up once, when it starts.
void AddAbilities(engine::World& world, const HeroOptions& options, Hero& hero) {
    engine::SceneObject& object = *hero.object;
    const HeroAbilities abilities = options.abilities;
    if (options.addComponents) options.addComponents(object);
    // Before the free climb: both take the enter button, and the ladder's entry, which locks the
    // input that the climb's entry checks, wins it in front of a ladder.
    if (abilities.Has(HeroAbility::Ladder)) object.AddComponent<zkLadderAction>();
    if (abilities.Has(HeroAbility::FreeClimb)) hero.freeClimb = &object.AddComponent<zkFreeClimb>();
    if (abilities.Has(HeroAbility::SoftFlying)) {
        // Its form follows the input: the melee and shooter forms put the weapons away and lock the
        // combat input while the hero flies.
        hero.softFlying =
            &AddOfInput<zkSoftFlying, zkSoftFlying, zkSoftFlyingMelee, zkSoftFlyingShooter>(object, options.input);
        SetUpSoftFlying(*hero.softFlying);
        AddWindEffect(world, object);
    }
    if (abilities.Has(HeroAbility::WallRun)) SetUpWallRun(object, hero);
    if (abilities.Has(HeroAbility::LandingRoll)) hero.landingRoll = &object.AddComponent<zkLandingRoll>();
    if (abilities.Has(HeroAbility::MultiJump)) {
        hero.multiJump = &object.AddComponent<zkMultiJump>();
        SetUpMultiJump(*hero.multiJump);
    }
    if (abilities.Has(HeroAbility::Swimming)) SetUpSwimming(world, hero, options.input);
    if (abilities.Has(HeroAbility::GrapplingHook)) SetUpGrapplingHook(world, hero, options.input);
    if (abilities.Has(HeroAbility::GrapplingRope)) SetUpGrapplingRope(world, hero, options.input);
    if (abilities.Has(HeroAbility::MotorcycleRider)) hero.motorcycleRider = &AddMotorcycleRider(object, options.input);
    if (abilities.Has(HeroAbility::LockOn)) hero.lockOn = &AddLockOn(object, options.input);
    if (abilities.Has(HeroAbility::VehicleRider)) hero.vehicleRider = &AddVehicleRider(object, options.input);
}

void BuildCamera(engine::World& world, const HeroOptions& options, Hero& hero) {
    auto& camera = world.CreateObject("ThirdPersonCamera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition(options.cameraPosition);
    camera.AddComponent<engine::Camera>();
    hero.camera = &camera.AddComponent<zkThirdPersonCamera>();
    hero.camera->SetMainTarget(&hero.object->transform());
    if (hero.powers) hero.powers->_vThirdPersonCamera = hero.camera;
    // Farther back and lower while the hero flies.
    vThirdPersonCameraState& flying = hero.camera->CameraStateList.tpCameraStates.emplace_back("SoftFlying");
    flying.defaultDistance = 4.0f;
    flying.maxDistance = 5.0f;
    flying.height = 1.0f;
    flying.right = 0.0f;
    // Behind the hero, a little farther back, while the hook or the rope pulls it; over the shoulder
    // while the rope aims.
    for (const char* pull : {"GrapplingHookMove", "GrapplingRope"}) {
        vThirdPersonCameraState& state = hero.camera->CameraStateList.tpCameraStates.emplace_back(pull);
        state.defaultDistance = 3.5f;
        state.maxDistance = 4.5f;
        state.right = 0.0f;
    }
    vThirdPersonCameraState& aiming = hero.camera->CameraStateList.tpCameraStates.emplace_back("Aiming");
    aiming.defaultDistance = 1.5f;
    aiming.right = 0.5f;
    // Beside the hero, off the wall, while it runs along a wall on its left or its right.
    for (const auto& [name, side] : {std::pair{"WallRunL", 1.0f}, std::pair{"WallRunR", -1.0f}}) {
        vThirdPersonCameraState& wall = hero.camera->CameraStateList.tpCameraStates.emplace_back(name);
        wall.defaultDistance = 3.0f;
        wall.maxDistance = 4.0f;
        wall.right = side;
    }
    // Farther back and higher while the hero rides the motorcycle (the bike's entries name it).
    vThirdPersonCameraState& riding = hero.camera->CameraStateList.tpCameraStates.emplace_back("Motorcycle");
    riding.defaultDistance = 3.5f;
    riding.maxDistance = 4.5f;
    riding.height = 1.6f;
    riding.right = 0.0f;
    // Low behind the hero while it floats or swims at the surface, a little farther back under water.
    for (const auto& [name, distance, height] :
         {std::tuple{"SwimIdle", 3.0f, 1.2f}, std::tuple{"SwimAboveWater", 3.5f, 1.0f},
          std::tuple{"SwimUnderWater", 4.0f, 1.0f}}) {
        vThirdPersonCameraState& swim = hero.camera->CameraStateList.tpCameraStates.emplace_back(name);
        swim.defaultDistance = distance;
        swim.maxDistance = distance + 1.0f;
        swim.height = height;
        swim.right = 0.0f;
    }
    // Closer while the hero gets into or out of a car.
    vThirdPersonCameraState& boarding = hero.camera->CameraStateList.tpCameraStates.emplace_back("CarRider_Boarding");
    boarding.defaultDistance = 3.0f;
    boarding.maxDistance = 3.5f;
    boarding.height = 1.4f;
}

}  // namespace

Hero BuildHero(engine::World& world, const HeroOptions& options) {
    Hero hero;
    BuildBody(world, options, hero);
    AddAbilities(world, options, hero);
    if (options.camera) BuildCamera(world, options, hero);
    if (options.overrides) options.overrides(hero);
    return hero;
}

}  // namespace scenes::world
