// The throw-vehicle and throw-stone powers: what the hero lifts for each kind of target, carrying it,
// throwing and dropping it, and the stone's round trip with the pick-stone button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PowersFixture.h"
#include "abilities/core/zkThirdPersonController.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "hero/controller/HeroCamera.h"
#include "hero/controller/StonePhysics.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using powers_testing::PowersRun;

constexpr int kVehicleCharges = 5;

void ArmVehicles(PowersRun& run) {
    run.hub->ThrowVehicleCounter = kVehicleCharges;
    run.Build([&](engine::World& world) { run.hub->DummyVehicle = {&run.WreckTemplate(world)}; });
}

// Whatever the target, the hero ends with a wreck over its head, seen through, and one charge less; the
// throw sends it off and it explodes 1 s later. A targeted pedestrian is no vehicle: a wreck is summoned.
TEST(PickAndThrow, EachKindOfTargetEndsWithAWreckOverheadThatTheThrowSendsOffToExplode) {
    enum class Target { TrafficCar, NearCar, Nothing, Pedestrian };
    struct Row {
        const char* what;
        Target target;
        bool carGoes;  // a traffic car leaves the road for the wreck
    };
    const Row rows[] = {{"targeted traffic car", Target::TrafficCar, true},
                        {"a traffic car within 10 m", Target::NearCar, true},
                        {"nothing near: a wreck out of the air", Target::Nothing, false},
                        {"a targeted pedestrian", Target::Pedestrian, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PowersRun run;
        run.StartPowers();
        ArmVehicles(run);
        SuperHero_CharacterController& powers = *run.powers;
        engine::Ref<SceneObject> car;
        if (row.target == Target::TrafficCar) car = &run.TrafficCar("Car", {0, 0, 12});
        if (row.target == Target::NearCar) car = &run.TrafficCar("Car", {6, 0, 0});
        if (row.target == Target::TrafficCar) powers.currentTarget = car;
        if (row.target == Target::Pedestrian) powers.currentTarget = &run.Enemy("Walker", {0, 0, 12}).gameObject();
        powers.PicVehicleFollow();
        ASSERT_TRUE(run.StepUntilTrue([&] { return powers.isVehiclePickedUp; }, 4));
        SceneObject* wreck = powers.heldVehicle.get();
        ASSERT_NE(wreck, nullptr);
        EXPECT_EQ(wreck->name().rfind("Wreck", 0), 0u) << wreck->name();
        EXPECT_EQ(wreck->transform().parent(), powers.handTransform.get());
        EXPECT_EQ(wreck->layer(), 2);
        if (row.carGoes) {
            EXPECT_FALSE(car) << "the traffic car left for its wreck";
        }
        EXPECT_EQ(run.hub->ThrowVehicleCounter, kVehicleCharges - 1);
        EXPECT_TRUE(run.hero.controller->enabled()) << "the hero walks with it";
        const engine::Ref<SceneObject> thrown = wreck;
        powers.currentTarget = {};
        powers.ThrowVehcileButton();
        EXPECT_FALSE(powers.heldVehicle);
        EXPECT_FALSE(powers.isVehiclePickedUp || powers.PickVehicleBool);
        EXPECT_EQ(thrown->transform().parent(), nullptr);
        EXPECT_EQ(thrown->layer(), 0);
        EXPECT_FALSE(run.hero.animator->GetBool("Pick"));
        run.StepSeconds(0.5);
        ASSERT_TRUE(thrown);
        EXPECT_GT(Vector3::Dot(thrown->GetComponent<engine::RigidBody>()->velocity(), hero_camera::LookDirection()), 1)
            << "along the camera's look";
        run.StepSeconds(0.7);
        EXPECT_FALSE(thrown) << "exploded 1 s after the throw";
        EXPECT_EQ(run.Explosions(), 1);
    }
}

// A second press while carrying drops what is carried and takes nothing new; each vehicle shows its own
// materials again once out of the hand.
TEST(PickAndThrow, PickingWhileCarryingDropsAndEachVehicleGetsItsOwnMaterialsBack) {
    PowersRun run;
    run.StartPowers();
    ArmVehicles(run);
    SuperHero_CharacterController& powers = *run.powers;
    powers.TranparentMaterial = engine::Material::Create("Glass");
    for (const char* paint : {"Red", "Blue"}) {
        SCOPED_TRACE(paint);
        SceneObject& vehicle = run.Create(std::string(paint) + "Car");
        vehicle.transform().SetPosition({0, 0, 3});
        vehicle.AddComponent<engine::RigidBody>();
        auto& renderer = vehicle.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterials({engine::Material::Create(paint), engine::Material::Create(paint)});
        powers.heldVehicle = &vehicle;
        powers.PickUpNearestVehicle();
        ASSERT_TRUE(powers.isVehiclePickedUp);
        EXPECT_EQ(renderer.sharedMaterials()[1], powers.TranparentMaterial);
        const int charges = run.hub->ThrowVehicleCounter;
        powers.PicVehicleFollow();
        EXPECT_FALSE(powers.isVehiclePickedUp) << "the second press drops";
        EXPECT_FALSE(powers.heldVehicle);
        EXPECT_EQ(run.hub->ThrowVehicleCounter, charges) << "and takes nothing";
        ASSERT_EQ(renderer.sharedMaterials().size(), 2u);
        EXPECT_EQ(renderer.sharedMaterials()[0]->name(), paint);
        EXPECT_EQ(renderer.sharedMaterials()[1]->name(), paint);
        run.StepSeconds(2.2);
    }
}

// The stone: made in the hand for a charge, thrown along the look or dropped; the pick-stone button is back
// 2 s after it leaves the hand, and a dropped stone is gone 3 s after the drop.
TEST(PickAndThrow, AStoneIsThrownOrDroppedAndThePickButtonComesBackTwoSecondsLater) {
    for (const bool thrown : {true, false}) {
        SCOPED_TRACE(thrown ? "thrown" : "dropped");
        PowersRun run;
        run.StartPowers();
        SuperHero_CharacterController& powers = *run.powers;
        run.hub->ThrowStoneCounter = 3;
        run.Build([&](engine::World& world) {
            SceneObject& stone = world.CreateObject("Stone");
            stone.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
            stone.AddComponent<engine::RigidBody>();
            stone.AddComponent<StonePhysics>();
            stone.SetActive(false);
            powers.stonePrefab = &stone;
            run.hub->PickStoneButton = &world.CreateObject("PickStoneButton");
        });
        powers.PickUpStone();
        ASSERT_TRUE(powers.currentStone);
        const engine::Ref<SceneObject> stone = powers.currentStone;
        EXPECT_TRUE(powers.isStonePickedUp);
        EXPECT_EQ(stone->transform().parent(), powers.handTransform.get());
        EXPECT_EQ(run.hub->ThrowStoneCounter, 2);
        EXPECT_FALSE(run.hub->PickStoneButton->activeSelf());
        thrown ? powers.ThrowStone() : powers.DropStoneWithDrag();
        EXPECT_FALSE(powers.isStonePickedUp || powers.currentStone);
        run.StepPhysics(1);
        if (thrown) {
            EXPECT_GT(Vector3::Dot(stone->GetComponent<engine::RigidBody>()->velocity(), hero_camera::LookDirection()),
                      10);
        }
        run.StepSeconds(1.8);
        EXPECT_FALSE(run.hub->PickStoneButton->activeSelf());
        run.StepSeconds(0.3);
        EXPECT_TRUE(run.hub->PickStoneButton->activeSelf());
        run.StepSeconds(1.0);
        EXPECT_EQ(static_cast<bool>(stone), thrown) << "a dropped stone is gone 3 s after the drop";
    }
}

// A sprint's contact zone knocks a traffic car the hero runs into: the car leaves for its wreck, which is
// knocked up and explodes a second later. Walking into one knocks nothing.
TEST(PickAndThrow, ASprintKnocksATrafficCarItRunsIntoAndWalkingDoesNot) {
    for (const bool sprinting : {true, false}) {
        SCOPED_TRACE(sprinting ? "sprinting" : "walking");
        PowersRun run;
        run.StartPowers();
        SuperHero_CharacterController& powers = *run.powers;
        if (sprinting) powers.StartSprint();
        const engine::Ref<SceneObject> car = &run.TrafficCar("Car", {1.6f, 0, 0});  // its side in the zone
        run.StepPhysics(3);
        EXPECT_EQ(!car, sprinting);
        EXPECT_EQ(powers.heldVehicles.size(), sprinting ? 1u : 0u);
        if (sprinting) {
            ASSERT_TRUE(powers.heldVehicle);
            EXPECT_GT(powers.heldVehicle->GetComponent<engine::RigidBody>()->velocity().y, 0) << "knocked up";
            powers.StopSprint();
        }
        run.StepSeconds(1.2);
        EXPECT_EQ(run.Explosions(), sprinting ? 1 : 0);
        EXPECT_TRUE(powers.heldVehicles.empty());
    }
}

}  // namespace
