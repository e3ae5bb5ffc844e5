#include "scenes/world/HeroBuilder.h"

#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkFreeClimb.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/core/zkShooterWeapon.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/flying/zkSoftFlying.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/character/vRagdoll.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "scenes/world/HeroAnimator.h"
#include "scenes/world/WorldFloor.h"
#include "scenes/world/WorldLayout.h"

namespace scenes::world {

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

void SetUpHeroBody(engine::RigidBody& body) {
    body.SetMass(70);
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
}

namespace {

// The hero's gun, holstered (its object hidden) until it is drawn.
void BuildWeapons(engine::World& world, engine::SceneObject& hero) {
    auto& gun = world.CreateObject("HeroGun", &hero.transform());
    gun.transform().SetLocalPosition({0.3f, 1.2f, 0.2f});
    auto& weapon = gun.AddComponent<zkShooterWeapon>();
    gun.SetActive(false);
    hero.AddComponent<vShooterManager>().rWeapon = engine::Ref<vShooterWeapon>(weapon);
    hero.AddComponent<vMeleeManager>();
    hero.AddComponent<zkDrawHideShooterWeapons>();
}

engine::SceneObject& BuildBody(engine::World& world) {
    auto& hero = world.CreateObject("Hero");
    hero.SetTag("Player");
    hero.SetLayer(kPlayerLayer);
    hero.transform().SetPosition(kHeroSpawn);
    SetUpHeroBody(hero.AddComponent<engine::RigidBody>());
    auto& floor = hero.AddComponent<WorldFloor>();
    floor.floorHeight = kWorldFloor;
    floor.spawnPoint = kHeroSpawn;
    auto& capsule = hero.AddComponent<engine::CapsuleCollider>();
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    hero.AddComponent<engine::Animator>().SetController(MakeHeroAnimator());
    hero.AddComponent<zkThirdPersonController>();
    hero.AddComponent<zkShooterMeleeInput>();
    hero.AddComponent<vRagdoll>();
    BuildWeapons(world, hero);
    // Every ability goes on the hero in this same build: the motor looks them up once, when it starts.
    hero.AddComponent<zkFreeClimb>();
    SetUpSoftFlying(hero.AddComponent<zkSoftFlying>());
    return hero;
}

void BuildCamera(engine::World& world, engine::Transform& target) {
    auto& camera = world.CreateObject("ThirdPersonCamera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition(kCameraSpawn);
    camera.AddComponent<engine::Camera>();
    auto& follow = camera.AddComponent<vThirdPersonCamera>();
    follow.SetMainTarget(&target);
    // Farther back and lower while the hero flies.
    vThirdPersonCameraState& flying = follow.CameraStateList.tpCameraStates.emplace_back("SoftFlying");
    flying.defaultDistance = 4.0f;
    flying.maxDistance = 5.0f;
    flying.height = 1.0f;
    flying.right = 0.0f;
}

}  // namespace

void BuildHero(engine::World& world) {
    engine::SceneObject& hero = BuildBody(world);
    BuildCamera(world, hero.transform());
}

}  // namespace scenes::world
