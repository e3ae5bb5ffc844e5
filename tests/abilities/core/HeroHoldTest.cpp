// The hero's hold: its own rules with a bare taker, then every ability, rider and vehicle that takes
// the hero over, each giving back exactly what it took.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../grappling/GrapplingFixture.h"
#include "abilities/core/HeroHold.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/health/vDamage.h"
#include "scenes/world/DrivableCarBuilder.h"
#include "scenes/world/MotorcycleBuilder.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"
#include "vehicles/riding/zkCarAssistantXVB.h"
#include "vehicles/riding/zkVehicleRider.h"

namespace holdtest {
namespace {

using namespace engine;
using Mode = zkSwimming::SwimModeAnimatorState;
using SwimState = zkSwimming::SwimStateAnimatorState;

// What a taker may change on the hero, read from the hero itself.
struct Switches {
    bool lockMovement, lockRotation, lockSetMoveSpeed, disableCheckGround, disableAnimations;
    bool lockInput, lockCameraInput, lockMoveInput, lockUpdateMoveDirection;
    bool useGravity, isKinematic;
    float drag;
    bool ignoreFalling, capsuleEnabled;
    bool changeCameraState;
    std::string cameraState;
    bool cameraActive;

    bool operator==(const Switches&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Switches& s) {
    return out << "{movement " << s.lockMovement << ", rotation " << s.lockRotation << ", move speed "
               << s.lockSetMoveSpeed << ", ground check off " << s.disableCheckGround << ", animations off "
               << s.disableAnimations << ", input " << s.lockInput << ", camera input " << s.lockCameraInput
               << ", move input " << s.lockMoveInput << ", move direction " << s.lockUpdateMoveDirection << ", gravity "
               << s.useGravity << ", kinematic " << s.isKinematic << ", drag " << s.drag << ", ignore falling "
               << s.ignoreFalling << ", capsule " << s.capsuleEnabled << ", camera state " << s.changeCameraState
               << " '" << s.cameraState << "', camera " << s.cameraActive << "}";
}

// A taker with nothing of its own: it counts the stops asked of it and releases on them.
class Taker : public Behaviour {
    ENGINE_COMPONENT(Taker)
public:
    Ref<zkThirdPersonController> hero;
    int stops = 0;
    std::vector<int>* stopOrder = nullptr;
    int id = 0;

    void Take() {
        hero->hold.Acquire(*this, [](Component& taker) {
            auto& self = static_cast<Taker&>(taker);
            ++self.stops;
            if (self.stopOrder) self.stopOrder->push_back(self.id);
            self.hero->hold.Release(self);
        });
    }
};

// Public: the rows of the takers' table drive it from outside.
class HoldTest : public grappletest::GrapplingTest {
public:
    // The recipe's hero at `at` turned by `yaw`, with `scene` built beside it, settled and ready.
    void BuildScene(const Vector3& at = {0, 0.05f, 0}, float yaw = 0,
                    const std::function<void(HoldTest&, World&)>& scene = {}) {
        scenes::world::HeroOptions options;
        options.position = at;
        options.cameraPosition = at + Vector3(0, 2, -3);
        Build([&](World& world) {
            if (scene) scene(*this, world);
            hero = scenes::world::BuildHero(world, options);
            hero.object->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
        });
        StepSeconds(0.5);
        before = Read();
    }

    Switches Read() const {
        const zkThirdPersonController& c = *hero.controller;
        const zkThirdPersonInput& in = *hero.input;
        return {c.lockMovement,
                c.lockRotation,
                c.lockSetMoveSpeed,
                c.disableCheckGround,
                c.disableAnimations,
                in.lockInput,
                in.lockCameraInput,
                in.lockMoveInput,
                in.lockUpdateMoveDirection,
                hero.body->useGravity(),
                hero.body->isKinematic(),
                hero.body->drag(),
                c.ignoreFalling,
                hero.capsule->enabled(),
                in.changeCameraState,
                in.customCameraState,
                hero.camera->gameObject().activeSelf()};
    }

    Taker& AddTaker(int id = 0, std::vector<int>* stopOrder = nullptr) {
        Taker* made = nullptr;
        Build([&](World& world) { made = &world.CreateObject("Taker").AddComponent<Taker>(); });
        made->hero = hero.controller;
        made->id = id;
        made->stopOrder = stopOrder;
        return *made;
    }

    HeroHold& hold() { return hero.controller->hold; }

    scenes::world::Hero hero;
    Switches before{};
    // Filled by the scenes that need them.
    zkMotorcycle* bike = nullptr;
    scenes::world::DrivableCar car;
};

// ---- the hold's own rules

TEST_F(HoldTest, AReleaseWritesBackWhatTheTakerSetAndNothingElse) {
    BuildScene();
    Taker& taker = AddTaker();
    taker.Take();
    hold().Set(taker, HeroSwitch::LockMovement, true);
    hold().SetDrag(taker, 9);
    hold().ChangeCameraState(taker, "Aiming", true);
    hold().Set(taker, HeroSwitch::CameraActive, false);
    hero.controller->lockRotation = true;  // someone else's change, not the taker's
    EXPECT_NE(Read(), before);

    hold().Release(taker);
    Switches expected = before;
    expected.lockRotation = true;
    EXPECT_EQ(Read(), expected);
    EXPECT_FALSE(hold().IsHeld());
}

TEST_F(HoldTest, TakingAgainKeepsTheFirstRecordAndOnlyTheHolderReleases) {
    BuildScene();
    Taker& taker = AddTaker();
    Taker& other = AddTaker();
    taker.Take();
    hold().Set(taker, HeroSwitch::LockMovement, true);
    taker.Take();
    hold().Set(taker, HeroSwitch::LockMovement, false);
    hold().Set(taker, HeroSwitch::LockMovement, true);

    // A component that does not hold writes through and gives back nothing.
    hold().Set(other, HeroSwitch::UseGravity, false);
    hold().Release(other);
    EXPECT_TRUE(hold().Holds(taker));
    EXPECT_TRUE(hero.controller->lockMovement);
    EXPECT_FALSE(hero.body->useGravity());

    hold().Release(taker);
    Switches expected = before;
    expected.useGravity = false;
    EXPECT_EQ(Read(), expected);
}

// Two takers on the same switches, released in either order: each release leaves what the other
// still holds, and the last one leaves the hero as before the first took it.
struct StackCase {
    const char* name;
    bool olderFirst;
    friend void PrintTo(const StackCase& c, std::ostream* out) { *out << c.name; }
};

class HoldStackTest : public HoldTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(HoldStackTest, TheLastReleaseLeavesTheHeroAsBeforeTheFirstTake) {
    BuildScene();
    Taker& older = AddTaker();
    Taker& newer = AddTaker();
    older.Take();
    hold().Set(older, HeroSwitch::LockMovement, true);
    hold().SetDrag(older, 3);
    newer.Take();
    hold().Set(newer, HeroSwitch::LockMovement, true);
    hold().SetDrag(newer, 7);
    hold().Set(newer, HeroSwitch::LockRotation, true);

    if (GetParam().olderFirst) {
        hold().Release(older);
        EXPECT_FALSE(hero.controller->lockMovement);  // the older one writes its switches back
        EXPECT_FLOAT_EQ(hero.body->drag(), before.drag);
        EXPECT_TRUE(hero.controller->lockRotation);  // the newer one's own stands
        hold().Release(newer);
    } else {
        hold().Release(newer);
        EXPECT_TRUE(hero.controller->lockMovement);  // back to what the older one set
        EXPECT_FLOAT_EQ(hero.body->drag(), 3);
        EXPECT_FALSE(hero.controller->lockRotation);
        hold().Release(older);
    }
    EXPECT_EQ(Read(), before);
}

INSTANTIATE_TEST_SUITE_P(Orders, HoldStackTest,
                         ::testing::Values(StackCase{"OlderFirst", true}, StackCase{"NewerFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoldTest, EndingTheHoldersStopsTheNewestFirstAndReleasesWhatAStopLeaves) {
    BuildScene();
    std::vector<int> order;
    Taker& first = AddTaker(1, &order);
    Taker& second = AddTaker(2, &order);
    Taker& silent = AddTaker();
    first.Take();
    hold().Set(first, HeroSwitch::LockMovement, true);
    second.Take();
    hold().Set(second, HeroSwitch::LockBasicInput, true);
    hold().Acquire(silent, nullptr);  // nothing to end: restoring is all
    hold().Set(silent, HeroSwitch::UseGravity, false);

    hold().EndHolders();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_FALSE(hold().IsHeld());
    EXPECT_EQ(Read(), before);
}

TEST_F(HoldTest, ATakerDestroyedWhileHoldingIsReleasedAtTheNextStep) {
    BuildScene();
    Taker& taker = AddTaker();
    taker.Take();
    hold().Set(taker, HeroSwitch::LockMovement, true);
    hold().Set(taker, HeroSwitch::IsKinematic, true);
    Destroy(taker.gameObject());
    Step();
    EXPECT_FALSE(hold().IsHeld());
    EXPECT_EQ(Read(), before);

    // An ability on the hero itself, destroyed in the middle of its flight.
    ASSERT_TRUE(hero.softFlying->IsAvailable());
    hero.softFlying->EnterActionState(true);
    ASSERT_TRUE(hold().Holds(*hero.softFlying));
    Destroy(*hero.softFlying);
    Step();
    EXPECT_FALSE(hold().IsHeld());
    EXPECT_EQ(Read(), before);
}

// ---- every taker of the hero

class HoldTakerTest;

// Where the hero stands and what stands beside it.
enum class Place { Open, HookTarget, Motorbike, Car };

struct TakerCase {
    const char* name;
    Place place;
    // Takes the hero over (asserting that it did), and the component that then holds it.
    Component* (*take)(HoldTakerTest&);
    void (*giveBack)(HoldTakerTest&);
    friend void PrintTo(const TakerCase& c, std::ostream* out) { *out << c.name; }
};

class HoldTakerTest : public HoldTest, public ::testing::WithParamInterface<TakerCase> {
public:
    void BuildPlace(Place place) {
        switch (place) {
            case Place::Open:
                return BuildScene();
            case Place::HookTarget:
                return BuildScene({0, 0.05f, 0}, 0, [this](HoldTest&, World& world) {
                    AddTarget(world, "Target", {0, 6, 10}, {0, 0.05f - 0.9f, 10}).target->releaseHookTime = 1;
                });
            case Place::Motorbike:
                return BuildScene({-1.5f, 0.05f, -0.15f}, 0, [this](HoldTest&, World& world) {
                    bike = &scenes::world::BuildMotorcycle(world, "Motorbike", {0, 0, 0}, Quaternion::identity,
                                                           scenes::world::BuildGroundKinds(world),
                                                           {.animatedEntries = false, .effects = false});
                    world.CreateObject("HeroPlayerSkinsHandler")
                        .AddComponent<HeroPlayerSkinsHandler>()
                        .MotorbikePrefab = &bike->gameObject();
                });
            case Place::Car:  // beside the driver's door of the car at the origin facing +z, facing it
                return BuildScene({-1.9f, 0.05f, 0.2f}, 90, [this](HoldTest&, World& world) {
                    car = scenes::world::BuildDrivableCar(world);
                    scenes::world::BuildVehicleCamera(world);
                });
        }
    }
    void PressKey(const char* key) { grappletest::GrapplingTest::PressKey(key); }
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        return grappletest::GrapplingTest::StepUntil(done, seconds);
    }
};

TEST_P(HoldTakerTest, TakesTheHeroThroughTheHoldAndGivesBackWhatItTook) {
    const TakerCase& c = GetParam();
    BuildPlace(c.place);
    Component* taker = c.take(*this);
    ASSERT_NE(taker, nullptr);
    EXPECT_TRUE(hold().Holds(*taker));
    EXPECT_NE(Read(), before);

    c.giveBack(*this);
    EXPECT_FALSE(hold().IsHeld());
    EXPECT_EQ(Read(), before);
}

Component* Fly(HoldTakerTest& t) {
    t.hero.softFlying->EnterActionState(true);
    EXPECT_TRUE(t.hero.softFlying->IsOnAction());
    return t.hero.softFlying;
}
Component* FlyAndLand(HoldTakerTest& t) {
    t.hero.softFlying->EnterActionState(false);
    t.hero.softFlying->EnterLandingState(false);
    return t.hero.softFlying;
}
void EndFlight(HoldTakerTest& t) { t.hero.softFlying->ExitActionState(); }

Component* Swim(HoldTakerTest& t) {
    t.hero.swimming->EnterActionState(Mode::UnderWater, SwimState::None);
    EXPECT_TRUE(t.hero.swimming->isOnAction);
    return t.hero.swimming;
}
void LeaveWater(HoldTakerTest& t) { t.hero.swimming->ExitWater(); }

Component* RunOnWall(HoldTakerTest& t) {
    t.hero.wallRun->EnterActionState(true);
    EXPECT_TRUE(t.hero.wallRun->isOnAction);
    return t.hero.wallRun;
}
void LeaveWall(HoldTakerTest& t) { t.hero.wallRun->ExitActionState(false); }

Component* ThrowHook(HoldTakerTest& t) {
    t.PressKey("Y");
    EXPECT_EQ(t.hero.grapplingHook->GrapplingHookState(), grappletest::HookState::Throw);
    return t.hero.grapplingHook;
}
Component* PullByHook(HoldTakerTest& t) {
    ThrowHook(t);
    EXPECT_TRUE(t.StepUntil([&] { return t.hero.grapplingHook->isOnMoveAction; }, 1));
    return t.hero.grapplingHook;
}
void ArriveByHook(HoldTakerTest& t) {
    EXPECT_TRUE(t.StepUntil([&] { return !t.hero.grapplingHook->isOnMoveAction; }, 3));
}
void InterruptHook(HoldTakerTest& t) { t.hero.grapplingHook->Interrupt(); }

Component* AimRope(HoldTakerTest& t) {
    t.hero.grapplingRope->canMoveOnAiming = false;
    t.hero.grapplingRope->THrowRopeBool = true;
    t.PressKey("T");
    EXPECT_TRUE(t.hero.grapplingRope->isAiming);
    return t.hero.grapplingRope;
}
void InterruptRope(HoldTakerTest& t) { t.hero.grapplingRope->Interrupt(); }

Component* RideBike(HoldTakerTest& t) {
    t.Tap("EnterBike");
    t.StepSeconds(1);
    EXPECT_TRUE(t.hero.motorcycleRider->isOnAction);
    return t.hero.motorcycleRider;
}
void GetOffBike(HoldTakerTest& t) {
    t.Tap("ExitBike");
    t.Step(3);
}
void ThrowOffBike(HoldTakerTest& t) { t.hero.motorcycleRider->ExitByForce(false); }

Component* BoardCar(HoldTakerTest& t) {
    t.PressKey("E");
    t.StepSeconds(2.5);
    EXPECT_EQ(t.hero.vehicleRider->VehicleRiderState(), VehicleRidingState::Riding);
    return t.hero.vehicleRider;
}
void LeaveCar(HoldTakerTest& t) {
    t.PressKey("Q");
    t.StepSeconds(2.5);
}
// A wreck that keeps its rider in until it goes.
Component* WreckWithRider(HoldTakerTest& t) {
    BoardCar(t);
    zkCarAssistantXVB& wreck = *t.car.assistant;
    wreck.destroySelf = true;
    wreck.riderBehaviourOnVehicleDestroy = zkRiderBehaviourOnVehicleDestroy::None;
    wreck.TakeDamage(vDamage(1000));
    EXPECT_TRUE(t.hero.vehicleRider->lockInput);
    return &wreck;
}
void WreckGoes(HoldTakerTest& t) { t.StepSeconds(t.car.assistant->destroyDelay + 0.1); }

const TakerCase kTakers[] = {
    {"SoftFlying", Place::Open, Fly, EndFlight},
    {"SoftFlyingLanding", Place::Open, FlyAndLand, EndFlight},
    {"Swimming", Place::Open, Swim, LeaveWater},
    {"WallRun", Place::Open, RunOnWall, LeaveWall},
    {"GrapplingHookPull", Place::HookTarget, PullByHook, ArriveByHook},
    {"GrapplingHookInterrupted", Place::HookTarget, ThrowHook, InterruptHook},
    {"GrapplingRopeAim", Place::Open, AimRope, InterruptRope},
    {"MotorcycleRider", Place::Motorbike, RideBike, GetOffBike},
    {"MotorcycleRiderEndedByAnother", Place::Motorbike, RideBike, ThrowOffBike},
    {"VehicleRiderAndTheCarsCamera", Place::Car, BoardCar, LeaveCar},
    {"WreckThatKeepsItsRiderIn", Place::Car, WreckWithRider, WreckGoes},
};

INSTANTIATE_TEST_SUITE_P(Takers, HoldTakerTest, ::testing::ValuesIn(kTakers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace holdtest
