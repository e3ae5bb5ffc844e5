#include "scenes/world/HeroBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "abilities/core/zkFreeClimb.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/core/zkThirdPersonController.h"
#include "kits/third_person/character/vRagdoll.h"
#include "scenes/world/HeroAnimator.h"
#include "scenes/world/WorldLayout.h"

namespace scenes::world {

namespace {

engine::SceneObject& BuildBody(engine::World& world) {
    auto& hero = world.CreateObject("Hero");
    hero.SetTag("Player");
    hero.SetLayer(kPlayerLayer);
    hero.transform().SetPosition(kHeroSpawn);
    hero.AddComponent<engine::RigidBody>().SetMass(70);
    auto& capsule = hero.AddComponent<engine::CapsuleCollider>();
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    hero.AddComponent<engine::Animator>().SetController(MakeHeroAnimator());
    hero.AddComponent<zkThirdPersonController>();
    hero.AddComponent<zkShooterMeleeInput>();
    hero.AddComponent<vRagdoll>();
    // Every ability goes on the hero in this same build: the motor looks them up once, when it starts.
    hero.AddComponent<zkFreeClimb>();
    return hero;
}

void BuildCamera(engine::World& world, engine::Transform& target) {
    auto& camera = world.CreateObject("ThirdPersonCamera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition(kCameraSpawn);
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<vThirdPersonCamera>().SetMainTarget(&target);
}

}  // namespace

void BuildHero(engine::World& world) {
    engine::SceneObject& hero = BuildBody(world);
    BuildCamera(world, hero.transform());
}

}  // namespace scenes::world
