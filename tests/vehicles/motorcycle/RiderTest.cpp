// The hero's motorcycle rider on the gameplay hub's motorbike: which entry point it takes, when it
// may get on, and how it leaves when something forces it off.
#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "abilities/core/zkThirdPersonController.h"
#include "abilities/swimming/zkSwimming.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/character/vRagdoll.h"
#include "kits/third_person/health/vDamage.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/MotorcycleBuilder.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleInput.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"
#include "vehicles/motorcycle/zkVehicleGetOnOff.h"
#include "vehicles/riding/zkVehicleRider.h"

namespace motorcycletest {
namespace {

using engine::Vector3;
using Riding = zkMotorcycleRider::MotorcycleRidingState;
using scenes::world::HeroAbility;

class RiderTest : public engine::testing::EngineTest {
protected:
    // A bike at the origin facing +Z (getting on and off at once unless `animated`), the hub holding
    // it, and the hero at `heroAt` with its rider; `extra` adds components to the hero.
    void BuildScene(bool animated, const Vector3& heroAt = {-1.5f, 0.05f, -0.15f},
                    const std::function<void(engine::SceneObject&)>& extra = {},
                    const std::function<void(scenes::world::Hero&)>& overrides = {}) {
        Build([&](engine::World& world) {
            const auto grounds = scenes::world::BuildGroundKinds(world);
            Block("Ground", {0, -5, 0}, {200, 10, 200}).SetSharedMaterial(grounds.asphalt);
            bike = &scenes::world::BuildMotorcycle(world, "Motorbike", {0, 0, 0}, engine::Quaternion::identity, grounds,
                                                   {.animatedEntries = animated, .effects = false});
            scenes::world::HeroOptions options;
            options.position = heroAt;
            options.weapons = options.camera = false;
            options.abilities = {HeroAbility::Ladder,   HeroAbility::GrapplingHook,   HeroAbility::GrapplingRope,
                                 HeroAbility::WallRun,  HeroAbility::LandingRoll,     HeroAbility::MultiJump,
                                 HeroAbility::Swimming, HeroAbility::MotorcycleRider, HeroAbility::LockOn};
            options.addComponents = extra;
            options.overrides = overrides;
            hero = scenes::world::BuildHero(world, options);
            hub = &world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
            hub->MotorbikePrefab = &bike->gameObject();
        });
        rider = hero.motorcycleRider;
        holder = bike->gameObject().GetComponent<zkVehicleGetOnOff>();
        Step(2);  // the rider is ready once its start routine has run
        ASSERT_TRUE(rider->IsAvailable());
    }
    void Ride() {
        Tap("EnterBike");
        Step();
        ASSERT_EQ(rider->RiderState(), Riding::Riding);
        StepSeconds(1);  // the engine has started
    }
    // The keyboard's "E", down for one frame.
    void PressE() {
        KeyDown("E");
        Step();
        KeyUp("E");
        Step();
    }
    EntryPoint& Point(int i) { return holder->entryPoints[static_cast<std::size_t>(i)]; }
    engine::Transform& HeroTransform() { return hero.object->transform(); }

    zkMotorcycle* bike = nullptr;
    scenes::world::Hero hero;
    zkMotorcycleRiderBasic* rider = nullptr;
    HeroPlayerSkinsHandler* hub = nullptr;
    zkVehicleGetOnOff* holder = nullptr;
};

// The left point stands at x -0.9 and the right at 0.9 (both at z -0.15): the hero stands to the left
// at the squared distance given, or on the middle line between them.
TEST_F(RiderTest, TheNearestFreePointIsChosenNearUpToTheNearDistanceWithTheFarHeightBeyondTheFarOne) {
    BuildScene(false);
    struct Case {
        float squared;  // m^2 from the left point; below 0: on the middle line
        int chosen;
        bool near;
        float proportion;
    };
    for (const Case& c : {Case{0, 0, true, 0}, Case{4, 0, true, 0}, Case{9, 0, false, 0}, Case{20, 0, false, 0.5f},
                          Case{998, 0, false, 0.98998f}, Case{999, -1, false, 0}, Case{-1, 0, true, 0}}) {
        SCOPED_TRACE(c.squared);
        const Vector3 left = Point(0).point->position();
        HeroTransform().SetPosition(c.squared < 0 ? Vector3{0, 0, left.z} : left - Vector3{std::sqrt(c.squared), 0, 0});
        rider->entryPointIndex = -1;
        Point(0).isNearGetOn = !c.near;
        const EntryPoint* found = rider->FindEntryPoint();
        EXPECT_EQ(found != nullptr, c.chosen >= 0);
        EXPECT_EQ(rider->entryPointIndex, c.chosen);
        if (!found) continue;
        EXPECT_EQ(found->entryState, EntryState::GetOn);
        EXPECT_EQ(found->isNearGetOn, c.near);
        EXPECT_NEAR(rider->enterDistanceProportion, c.proportion, 1e-4f);
    }
    Point(0).hasTaken = true;  // a taken point is skipped
    HeroTransform().SetPosition(Point(0).point->position());
    EXPECT_EQ(rider->FindEntryPoint(), &Point(1));
}

TEST_F(RiderTest, ANearDistanceOfZeroOrLessBecomesThree) {
    BuildScene(false, {-1.5f, 0.05f, 0}, {},
               [](scenes::world::Hero& h) { h.motorcycleRider->maxEnterDistance.min = 0; });
    EXPECT_FLOAT_EQ(rider->maxEnterDistance.min, 3);
}

TEST_F(RiderTest, SwimmingKeepsTheHeroOffAfterTheSearchAndABoardingVehicleRiderBeforeIt) {
    zkSwimming* swimming = nullptr;
    zkVehicleRider* vehicleRider = nullptr;
    BuildScene(false, {-1.5f, 0.05f, -0.15f}, [&](engine::SceneObject& object) {
        swimming = &object.AddComponent<zkSwimming>();
        vehicleRider = &object.AddComponent<zkVehicleRider>();
    });
    swimming->isAvailable = swimming->isOnAction = true;
    Tap("EnterBike");
    Step();
    EXPECT_EQ(rider->RiderState(), Riding::None);
    EXPECT_EQ(Point(0).entryState, EntryState::GetOn);  // the search has marked its point

    swimming->isOnAction = false;
    Point(0).entryState = EntryState::None;
    ASSERT_TRUE(vehicleRider->IsAvailable());
    vehicleRider->SetVehicleRiderState(VehicleRidingState::Enter);
    Tap("EnterBike");
    Step();
    EXPECT_EQ(rider->RiderState(), Riding::None);
    EXPECT_EQ(Point(0).entryState, EntryState::None);  // no search at all

    vehicleRider->SetVehicleRiderState(VehicleRidingState::None);
    Tap("EnterBike");
    Step();
    EXPECT_EQ(rider->RiderState(), Riding::Riding);
    EXPECT_TRUE(rider->isOnAction);
    EXPECT_EQ(bike->rider.get(), rider);
    EXPECT_TRUE(hero.body->isKinematic());
    EXPECT_FLOAT_EQ(hero.capsule->height(), rider->riderHeight);
}

TEST_F(RiderTest, TurningOverThrowsTheRiderOffOnceWithRagdoll) {
    BuildScene(false);
    Ride();
    int dismounts = 0;
    bike->OnFinishAction.AddListener([&](engine::SceneObject*) { ++dismounts; });
    bike->rb->SetVelocity({0, 0, 3});
    bike->transform().SetRotation(engine::Quaternion::Euler(0, 0, 180));
    StepPhysics(1);
    EXPECT_TRUE(bike->isOverturned);
    EXPECT_EQ(rider->RiderState(), Riding::None);
    EXPECT_FALSE(rider->isOnAction);
    EXPECT_TRUE(hero.ragdoll->isActive());
    EXPECT_EQ(HeroTransform().parent(), nullptr);
    EXPECT_FALSE(bike->isEngineOn);  // the hub's report of the dismount
    StepPhysics(20);
    EXPECT_EQ(dismounts, 1);
    PressE();
    EXPECT_EQ(rider->RiderState(), Riding::None);  // an overturned bike takes nobody
}

// Another ability taking over (no ragdoll) or a hit that throws the hero (ragdoll), on an entry point
// with and without animation.
TEST_F(RiderTest, AForcedExitFreesTheHeroAtOnceAndWithRagdollKeepsTheBikeInMind) {
    for (const bool ragdoll : {false, true}) {
        for (const bool animated : {false, true}) {
            SCOPED_TRACE(testing::Message() << "ragdoll " << ragdoll << ", animated " << animated);
            BuildScene(animated);
            if (animated) {
                rider->SetIsPlayingAnimation(false);
                rider->EnterEntry(*rider->FindEntryPoint());
                rider->FinishEnterExitAction();  // as at the end of the get-on animation
            } else {
                Ride();
            }
            ASSERT_TRUE(rider->isOnAction);
            bike->rb->SetVelocity({0, 0, 4});
            int exitStates = 0;
            rider->OnStartGetOff.AddListener([&] { exitStates += rider->RiderState() == Riding::Exit; });
            rider->ExitByForce(ragdoll);
            EXPECT_EQ(rider->RiderState(), Riding::None);
            EXPECT_EQ(hero.animator->GetInteger("RiderState"), 0);
            EXPECT_EQ(exitStates, !ragdoll && animated ? 1 : 0);  // "RiderState" 4 within the call
            EXPECT_FALSE(rider->isOnAction);
            EXPECT_EQ(HeroTransform().parent(), nullptr);
            EXPECT_NEAR(HeroTransform().up().y, 1, 1e-4f);
            EXPECT_FALSE(hero.body->isKinematic());
            EXPECT_TRUE(hero.body->useGravity());
            EXPECT_FLOAT_EQ(hero.body->velocity().z, 4);  // the bike's speed goes with the hero
            EXPECT_FALSE(Point(0).hasTaken);
            EXPECT_EQ(rider->vcInput.get() != nullptr, ragdoll);
            EXPECT_EQ(rider->entryPointIndex, ragdoll ? 0 : -1);
            EXPECT_EQ(hero.ragdoll->isActive(), ragdoll);
            EXPECT_EQ(bike->rider.get(), nullptr);
            world().Destroy(*hero.object);
            world().Destroy(bike->gameObject());
            world().Destroy(hub->gameObject());
            Step();
        }
    }
}

TEST_F(RiderTest, AHitWithRagdollOrTheBikesDeathThrowsTheRiderOff) {
    for (const bool bikeDies : {false, true}) {
        SCOPED_TRACE(bikeDies);
        BuildScene(false);
        Ride();
        if (bikeDies) {
            bike->TakeDamage(vDamage(1000));
        } else {
            vDamage hit(5);
            hit.activeRagdoll = true;
            hero.controller->TakeDamage(hit);
        }
        EXPECT_EQ(rider->RiderState(), Riding::None);
        EXPECT_TRUE(hero.ragdoll->isActive());
        world().Destroy(*hero.object);
        world().Destroy(bike->gameObject());
        world().Destroy(hub->gameObject());
        Step();
    }
}

// Getting on and off carries the hero without physics: its standing body never enters a solid on the
// way (the bike and its own colliders aside) and its feet never sink into the ground, whatever stands
// in the way or however the bike turns meanwhile.
class CarryTest;

struct CarryCase {
    const char* name;
    Vector3 heroAt;
    bool seated;                // rides before the way starts
    void (*scene)(CarryTest&);  // what changes in the world before the way starts
    void (*duringTheWay)(CarryTest&, int frame);
    friend void PrintTo(const CarryCase& c, std::ostream* out) { *out << c.name; }
};

class CarryTest : public RiderTest, public ::testing::WithParamInterface<CarryCase> {
public:
    using RiderTest::bike;

    // The hero's standing body where it is now: what solid it is in, or null.
    const engine::Collider* SolidAround() {
        const engine::CapsuleCollider& capsule = *hero.capsule;
        const float radius = capsule.radius();
        const Vector3 feet = HeroTransform().position();
        const float height = hero.controller->colliderHeightDefault;
        const int count = engine::Physics::OverlapCapsuleNonAlloc(
            feet + Vector3::up * (radius + 0.05f), feet + Vector3::up * (height - radius), radius, overlaps_,
            engine::Physics::AllLayers, engine::QueryTriggerInteraction::Ignore);
        for (int i = 0; i < count; ++i) {
            const engine::Collider* met = overlaps_[static_cast<std::size_t>(i)];
            if (!met->transform().IsChildOf(HeroTransform()) && !met->transform().IsChildOf(bike->transform()))
                return met;
        }
        return nullptr;
    }

private:
    std::array<engine::Collider*, 16> overlaps_{};
};

TEST_P(CarryTest, TheHeroStaysOutOfSolidsAndAboveTheGround) {
    const CarryCase& c = GetParam();
    BuildScene(true, c.heroAt);
    if (c.seated) {
        Tap("EnterBike");
        StepSeconds(3);
        ASSERT_EQ(rider->RiderState(), Riding::Riding);
    }
    if (c.scene) c.scene(*this);
    Tap(c.seated ? "ExitBike" : "EnterBike");
    for (int frame = 0; frame < 180; ++frame) {
        if (c.duringTheWay) c.duringTheWay(*this, frame);
        Step();
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        ASSERT_GT(HeroTransform().position().y, -0.05f);
        const engine::Collider* solid = SolidAround();
        ASSERT_EQ(solid, nullptr) << "in " << solid->gameObject().name();
    }
}

const CarryCase kCarries[] = {
    {"FarGetOnPastAWall", {-1.5f, 0.05f, -12}, false,
     [](CarryTest& t) { t.Block("Wall", {-1.5f, 1, -6}, {6, 2, 0.5f}); }, nullptr},
    {"FarGetOnThroughABlock", {-1.5f, 0.05f, -12}, false,
     [](CarryTest& t) { t.Block("Block", {-1.5f, 1, -6}, {6, 2, 3}); }, nullptr},
    {"FarGetOnWhileTheBikeTilts", {-1.5f, 0.05f, -15}, false, nullptr,
     [](CarryTest& t, int frame) {
         if (frame == 20) t.bike->transform().SetRotation(engine::Quaternion::Euler(-20, 0, 0));
     }},
    {"GetOffIntoAWall", {-1.5f, 0.05f, -0.15f}, true,
     [](CarryTest& t) { t.Block("Wall", {-1.0f, 1, -0.15f}, {0.6f, 2, 3}); }, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Carries, CarryTest, ::testing::ValuesIn(kCarries),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace motorcycletest
