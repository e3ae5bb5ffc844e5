#include "scenes/world/HeroBuilder.h"

#include <utility>

#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkFreeClimb.h"
#include "abilities/core/zkLadderAction.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/core/zkShooterWeapon.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/lockon/zkLockOnVariants.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/character/vRagdoll.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "scenes/world/HeroAnimator.h"
#include "scenes/world/HeroStateEffects.h"
#include "scenes/world/WorldFloor.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"

namespace scenes::world {

namespace {

// The hero's rigid body: its mass, and continuous collision, so that a fast flight or fall stops at
// the ground and the walls instead of passing through them in one step.
void SetUpBody(engine::RigidBody& body) {
    body.SetMass(70);
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
}

void SetUpCapsule(engine::CapsuleCollider& capsule) {
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
}

zkThirdPersonInput& AddInput(engine::SceneObject& hero, HeroInput input) {
    switch (input) {
        case HeroInput::ThirdPerson:
            return hero.AddComponent<zkThirdPersonInput>();
        case HeroInput::MeleeCombat:
            return hero.AddComponent<zkMeleeCombatInput>();
        case HeroInput::ShooterMelee:
            break;
    }
    return hero.AddComponent<zkShooterMeleeInput>();
}

// The hero's gun, holstered (its object hidden) until it is drawn.
void AddWeapons(engine::World& world, engine::SceneObject& hero) {
    auto& gun = world.CreateObject("HeroGun", &hero.transform());
    gun.transform().SetLocalPosition({0.3f, 1.2f, 0.2f});
    auto& weapon = gun.AddComponent<zkShooterWeapon>();
    gun.SetActive(false);
    hero.AddComponent<vShooterManager>().rWeapon = engine::Ref<vShooterWeapon>(weapon);
    hero.AddComponent<vMeleeManager>();
    hero.AddComponent<zkDrawHideShooterWeapons>();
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

// The lock-on's form follows the input: the melee and shooter forms turn the camera and the hero
// toward the target while attacking or aiming.
zkLockOn& AddLockOnForm(engine::SceneObject& hero, HeroInput input) {
    switch (input) {
        case HeroInput::ThirdPerson:
            return hero.AddComponent<zkLockOnBasic>();
        case HeroInput::MeleeCombat:
            return hero.AddComponent<zkLockOnMelee>();
        case HeroInput::ShooterMelee:
            break;
    }
    return hero.AddComponent<zkLockOnShooter>();
}

// The on-screen lock control presses "LockOn".
zkLockOn& AddLockOn(engine::SceneObject& hero, HeroInput input) {
    zkLockOn& lockOn = AddLockOnForm(hero, input);
    lockOn.lockOnInput = GenericInput("Mouse2", "", "LockOn");
    return lockOn;
}

void BuildBody(engine::World& world, const HeroOptions& options, Hero& hero) {
    engine::SceneObject& object = world.CreateObject("Hero");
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
    hero.controller = &object.AddComponent<zkThirdPersonController>();
    hero.input = &AddInput(object, options.input);
    hero.ragdoll = &object.AddComponent<vRagdoll>();
    if (options.weapons) AddWeapons(world, object);
    // The super powers, with the contact zone the gameplay hub switches on.
    hero.powers = &object.AddComponent<SuperHero_CharacterController>();
    hero.powers->CollsionDetection = &world.CreateObject("CollsionDetection", &object.transform());
}

// The gameplay hub's motorbike controls press the virtual buttons "EnterBike" and "ExitBike"; on a
// keyboard "E" gets on and off.
void SetUpMotorcycleRider(zkMotorcycleRiderBasic& rider) {
    rider.enterInput = GenericInput("E", "", "EnterBike");
    rider.exitInput = GenericInput("E", "", "ExitBike");
}

// Every ability goes on the hero in this same build: the motor looks them up once, when it starts.
void AddAbilities(const HeroOptions& options, Hero& hero) {
    engine::SceneObject& object = *hero.object;
    if (options.addComponents) options.addComponents(object);
    // Before the free climb: both take the enter button, and the ladder's entry, which locks the
    // input that the climb's entry checks, wins it in front of a ladder.
    if (options.ladder) object.AddComponent<zkLadderAction>();
    if (options.freeClimb) hero.freeClimb = &object.AddComponent<zkFreeClimb>();
    if (options.softFlying) {
        hero.softFlying = &object.AddComponent<zkSoftFlying>();
        SetUpSoftFlying(*hero.softFlying);
    }
    if (options.motorcycleRider) {
        hero.motorcycleRider = &object.AddComponent<zkMotorcycleRiderBasic>();
        SetUpMotorcycleRider(*hero.motorcycleRider);
    }
    if (options.lockOn) hero.lockOn = &AddLockOn(object, options.input);
}

void BuildCamera(engine::World& world, const HeroOptions& options, Hero& hero) {
    auto& camera = world.CreateObject("ThirdPersonCamera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition(options.cameraPosition);
    camera.AddComponent<engine::Camera>();
    hero.camera = &camera.AddComponent<vThirdPersonCamera>();
    hero.camera->SetMainTarget(&hero.object->transform());
    // Farther back and lower while the hero flies.
    vThirdPersonCameraState& flying = hero.camera->CameraStateList.tpCameraStates.emplace_back("SoftFlying");
    flying.defaultDistance = 4.0f;
    flying.maxDistance = 5.0f;
    flying.height = 1.0f;
    flying.right = 0.0f;
    // Farther back and higher while the hero rides the motorcycle (the bike's entries name it).
    vThirdPersonCameraState& riding = hero.camera->CameraStateList.tpCameraStates.emplace_back("Motorcycle");
    riding.defaultDistance = 3.5f;
    riding.maxDistance = 4.5f;
    riding.height = 1.6f;
    riding.right = 0.0f;
}

}  // namespace

Hero BuildHero(engine::World& world, const HeroOptions& options) {
    Hero hero;
    BuildBody(world, options, hero);
    AddAbilities(options, hero);
    if (options.camera) BuildCamera(world, options, hero);
    if (options.overrides) options.overrides(hero);
    return hero;
}

}  // namespace scenes::world
