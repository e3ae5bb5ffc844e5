// The hero's hold: its own rules with a bare taker, then every ability, rider and vehicle that takes
// the hero over, each giving back exactly what it took.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "../grappling/GrapplingFixture.h"
#include "abilities/core/HeroHold.h"
#include "abilities/core/zkLadderAction.h"
#include "abilities/core/zkTriggerLadderAction.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "engine/animation/Animator.h"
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

    // Compares all members, drag by exact float equality, so a release has to put back the
    // recorded value itself and not one computed again.
    bool operator==(const Switches&) const = default;
};

// Lets a failed comparison name each switch. It has to stay in the namespace of Switches, where
// GoogleTest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const Switches& s) {
    return out << "{movement " << s.lockMovement << ", rotation " << s.lockRotation << ", move speed "
               << s.lockSetMoveSpeed << ", ground check off " << s.disableCheckGround << ", animations off "
               << s.disableAnimations << ", input " << s.lockInput << ", camera input " << s.lockCameraInput
               << ", move input " << s.lockMoveInput << ", move direction " << s.lockUpdateMoveDirection << ", gravity "
               << s.useGravity << ", kinematic " << s.isKinematic << ", drag " << s.drag << ", ignore falling "
               << s.ignoreFalling << ", capsule " << s.capsuleEnabled << ", camera state " << s.changeCameraState
               << " '" << s.cameraState << "', camera " << s.cameraActive << "}";
}

// A taker with nothing of its own: it counts the stops asked of it and releases on them. Taking the
// hero beside the others, it ends none of them.
class Taker : public Behaviour {
    ENGINE_COMPONENT(Taker)
public:
    // Set by AddTaker once the component is built; Take and the stop callback both go through it,
    // so neither may run earlier.
    Ref<zkThirdPersonController> hero;
    int stops = 0;
    // Owned by the test and shared by its takers, so that their stops form one sequence; null when
    // the order does not matter.
    std::vector<int>* stopOrder = nullptr;
    int id = 0;

    // Registers this component with a stop callback and a rule for running beside others. With
    // `besideOthers` the rule says yes to each pair, so the present holders stay; without it the
    // rule is empty, and the holders that have a stop are ended first.
    void Take(bool besideOthers = false) {
        hero->hold.Acquire(
            *this,
            [](Component& taker) {
                // The hold hands the taker back as a plain Component, so the callback captures
                // nothing. The cast holds because Take registers `*this`.
                auto& self = static_cast<Taker&>(taker);
                ++self.stops;
                if (self.stopOrder) self.stopOrder->push_back(self.id);
                self.hero->hold.Release(self);
            },
            besideOthers ? [](const Component&, const Component&, const zkThirdPersonMotor&) { return true; }
                         : HeroHold::Beside{});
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
        // The offset is along the world's axes and does not turn with `yaw`: at yaw 90 the camera
        // starts beside the hero, not behind it.
        options.cameraPosition = at + Vector3(0, 2, -3);
        Build([&](World& world) {
            // The scene is built before the hero but in the same Build, so `hero` is still empty
            // while this callback runs and the callback must not use it.
            if (scene) scene(*this, world);
            hero = scenes::world::BuildHero(world, options);
            hero.object->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
        });
        // The snapshot comes after the half second, so that what the hero's components change
        // while they start counts as its normal state and not as something a taker left behind.
        StepSeconds(0.5);
        before = Read();
    }

    // Reads the live motor, input, body, capsule and camera and never asks the hold, so a switch
    // that the hold failed to restore shows up as a difference.
    Switches Read() const {
        const zkThirdPersonController& c = *hero.controller;
        const zkThirdPersonInput& in = *hero.input;
        // The struct is filled by position, so this list must follow the order of its members. Two
        // bools exchanged here would still compile and would be reported under each other's names.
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

    // Each taker gets an object of its own, apart from the hero, so a test can destroy one without
    // touching the hero. Its fields are filled after Build returns.
    Taker& AddTaker(int id = 0, std::vector<int>* stopOrder = nullptr) {
        Taker* made = nullptr;
        Build([&](World& world) { made = &world.CreateObject("Taker").AddComponent<Taker>(); });
        made->hero = hero.controller;
        made->id = id;
        made->stopOrder = stopOrder;
        return *made;
    }

    // Valid only after BuildScene, which fills `hero`.
    HeroHold& hold() { return hero.controller->hold; }

    scenes::world::Hero hero;
    // The switches of the settled hero while nobody holds it, taken at the end of BuildScene; the
    // tests measure each restoration against it.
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
    // Guards the test itself: had the writes above changed nothing, the comparison after the
    // release would prove nothing.
    EXPECT_NE(Read(), before);

    hold().Release(taker);
    // The baseline plus the one foreign change. A release that wrote back the whole snapshot would
    // clear lockRotation and fail here.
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
    // Movement is already locked at this second Take. A fresh record would remember that and put
    // the lock back on release, instead of the value from before the first Take.
    taker.Take();
    // Writing the same switch twice more must not refresh its record either: the release still has
    // to return to the first value.
    hold().Set(taker, HeroSwitch::LockMovement, false);
    hold().Set(taker, HeroSwitch::LockMovement, true);

    // A component that does not hold writes through and gives back nothing.
    hold().Set(other, HeroSwitch::UseGravity, false);
    // Releasing without holding must not end the hold of `taker`, whose lock still stands in the
    // checks below.
    hold().Release(other);
    EXPECT_TRUE(hold().Holds(taker));
    EXPECT_TRUE(hero.controller->lockMovement);
    EXPECT_FALSE(hero.body->useGravity());

    hold().Release(taker);
    Switches expected = before;
    // Gravity stays off because `other` held nothing when it wrote, so no old value was kept for
    // it.
    expected.useGravity = false;
    EXPECT_EQ(Read(), expected);
}

// Two takers beside each other on the same switches, released in either order: each release leaves
// what the other still holds, and the last one leaves the hero as before the first took it.
struct StackCase {
    // Becomes part of the test's name, so GoogleTest requires it to be unique and made of letters
    // and digits.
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
    // Taken beside the older one, which therefore goes on holding. Both now want the same lock,
    // but with different drags, 3 and 7.
    newer.Take(true);
    hold().Set(newer, HeroSwitch::LockMovement, true);
    hold().SetDrag(newer, 7);
    hold().Set(newer, HeroSwitch::LockRotation, true);

    if (GetParam().olderFirst) {
        hold().Release(older);
        EXPECT_FALSE(hero.controller->lockMovement);  // the older one writes its switches back
        EXPECT_FLOAT_EQ(hero.body->drag(), before.drag);
        EXPECT_TRUE(hero.controller->lockRotation);  // the newer one's own stands
        // When the newer one took the lock and the drag, they stood at locked and 3, the older
        // one's values. Its release must not bring those back now that the older one is gone; the
        // final comparison checks this.
        hold().Release(newer);
    } else {
        // Newest first unwinds like a stack: the drag goes from 7 to 3 here, and from 3 to the
        // original when the older one releases.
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

TEST_F(HoldTest, ATakerEndsTheHoldersItDoesNotRunBesideAndLeavesOneWithoutAStop) {
    BuildScene();
    std::vector<int> order;
    Taker& first = AddTaker(1, &order);
    Taker& second = AddTaker(2, &order);
    Taker& camera = AddTaker();  // as a vehicle holds the hero's camera
    Taker& third = AddTaker(3, &order);
    first.Take();
    hold().Set(first, HeroSwitch::LockMovement, true);
    second.Take(true);
    hold().Set(second, HeroSwitch::UseGravity, false);
    // Acquired without a stop. Such a taker ends nobody when it takes, as the two checks below
    // show, and is not ended when another takes.
    hold().Acquire(camera, nullptr);
    hold().Set(camera, HeroSwitch::CameraActive, false);
    EXPECT_TRUE(hold().Holds(first));
    EXPECT_TRUE(hold().Holds(second));

    // Taken without the beside rule, so both holders that have a stop are ended, the newest first:
    // 2, then 1.
    third.Take();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_FALSE(hold().Holds(first));
    EXPECT_FALSE(hold().Holds(second));
    EXPECT_TRUE(hold().Holds(camera));
    // What the two ended takers had changed is back already, while the camera stays off because
    // its holder was left in place.
    Switches expected = before;
    expected.cameraActive = false;
    EXPECT_EQ(Read(), expected);

    hold().Set(third, HeroSwitch::LockRotation, true);
    hold().Release(third);
    hold().Release(camera);
    EXPECT_EQ(Read(), before);
}

TEST_F(HoldTest, EndingTheHoldersStopsTheNewestFirstAndReleasesWhatAStopLeaves) {
    BuildScene();
    std::vector<int> order;
    Taker& first = AddTaker(1, &order);
    Taker& second = AddTaker(2, &order);
    Taker& silent = AddTaker();
    first.Take();
    hold().Set(first, HeroSwitch::LockMovement, true);
    second.Take(true);
    hold().Set(second, HeroSwitch::LockBasicInput, true);
    // The order checked below holds only 2 and 1, because this taker has no callback to run. Its
    // gravity change must come back all the same, unlike when another taker arrives, which leaves
    // such a holder alone.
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
    // Taker has no cleanup of its own, so nothing calls Release here; the hold has to notice the
    // lost holder by itself, and one step must be enough.
    Destroy(taker.gameObject());
    Step();
    EXPECT_FALSE(hold().IsHeld());
    EXPECT_EQ(Read(), before);

    // An ability on the hero itself, destroyed in the middle of its flight.
    ASSERT_TRUE(hero.softFlying->IsAvailable());
    hero.softFlying->EnterActionState(true);
    ASSERT_TRUE(hold().Holds(*hero.softFlying));
    // Destroys only the flight component. The hero and its controller live on, so the switches can
    // still be restored and read.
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
    // Chooses what BuildPlace sets up first. The take function relies on it: the hook needs a
    // target, the rides their bike or car.
    Place place;
    // Takes the hero over (asserting that it did), and the component that then holds it.
    Component* (*take)(HoldTakerTest&);
    // Must end the hold completely, waiting if the ending takes time: right after it the test
    // expects nobody holding and the switches as before.
    void (*giveBack)(HoldTakerTest&);
    friend void PrintTo(const TakerCase& c, std::ostream* out) { *out << c.name; }
};

class HoldTakerTest : public HoldTest, public ::testing::WithParamInterface<TakerCase> {
public:
    // Builds the hero together with what the case needs and leaves `bike` or `car` filled for it.
    // Each branch ends in BuildScene, so the hero is settled and `before` is taken on return.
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
                    // animatedEntries is off, which lets this table get on and off within short
                    // waits; InterruptedTakeTest builds its bike without that setting.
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
    // The qualified name matters: an unqualified call would call this method again without end. It
    // is public here for the free functions of the table.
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
    // Holding is not enough: the taker must also have changed a switch, or the restoration below
    // would pass without testing anything.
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
// Goes into the landing before anything steps. The flight component must still be the holder in
// that state, and the same ExitActionState must release it.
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

// Returns while the hook is still in its throw, so the interrupted case ends it before the pull
// begins.
Component* ThrowHook(HoldTakerTest& t) {
    t.PressKey("Y");
    EXPECT_EQ(t.hero.grapplingHook->GrapplingHookState(), grappletest::HookState::Throw);
    return t.hero.grapplingHook;
}
// Goes on from the throw until the pull moves the hero, waiting at most one second.
Component* PullByHook(HoldTakerTest& t) {
    ThrowHook(t);
    EXPECT_TRUE(t.StepUntil([&] { return t.hero.grapplingHook->isOnMoveAction; }, 1));
    return t.hero.grapplingHook;
}
// Calls no stop: the pull has to end by itself within three seconds, and that arrival has to
// release the hero.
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
// Ends the ride by a call from outside, where GetOffBike goes through the player's control; both
// must give back the same switches.
void ThrowOffBike(HoldTakerTest& t) { t.hero.motorcycleRider->ExitByForce(false); }

// The state is checked once, after the wait, so 2.5 seconds must cover the whole boarding.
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
    // The rider that BoardCar returns is dropped on purpose: once the car is wrecked, the
    // component expected to hold the hero is the car's assistant, and that one is returned.
    BoardCar(t);
    zkCarAssistantXVB& wreck = *t.car.assistant;
    wreck.destroySelf = true;
    // None keeps the rider in its seat when the car is destroyed, so the hero stays taken until
    // the wreck itself goes.
    wreck.riderBehaviourOnVehicleDestroy = zkRiderBehaviourOnVehicleDestroy::None;
    wreck.TakeDamage(vDamage(1000));
    EXPECT_TRUE(t.hero.vehicleRider->lockInput);
    return &wreck;
}
void WreckGoes(HoldTakerTest& t) { t.StepSeconds(t.car.assistant->destroyDelay + 0.1); }

// Some takers appear twice because they can end in two ways: the hook by arriving or by an
// interrupt, the bike by the player's exit or by force. A new taker needs a row with a place, a
// take that returns the holder, and a giveBack that waits for the end.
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

// ---- a way in or out interrupted: each ride's getting on and off, taking and leaving the ladder and the
// wall, the wall run, the flight's take-off and landing, the hook's throw and the rope's aim, with
// another action pressed a moment after it starts. Whichever wins, the hero ends on foot, its switches
// as before, its animator back in free locomotion, and able to walk.

enum class Ground { Motorbike, Car, Ladder, Wall, Street, Open };

class InterruptedTakeTest;

struct Way {
    const char* name;
    Ground ground;
    void (*before)(InterruptedTakeTest&);  // what the hero is doing when the way starts, or null
    // Only begins the action and must not wait for it to finish: the test counts the delay before
    // the interrupting press from here.
    void (*start)(InterruptedTakeTest&);
    friend void PrintTo(const Way& w, std::ostream* out) { *out << w.name; }
};

struct Interrupter {
    const char* name;
    // Nothing checks whether the press had an effect. It may be refused or may win; the test
    // judges only the state the hero ends in.
    void (*press)(InterruptedTakeTest&);
    friend void PrintTo(const Interrupter& i, std::ostream* out) { *out << i.name; }
};

using InterruptCase = std::tuple<Way, Interrupter, float>;

class InterruptedTakeTest : public HoldTest, public ::testing::WithParamInterface<InterruptCase> {
public:
    static constexpr float kTargetAhead = 10;  // the hook's target, ahead of the hero and above it

    // Each ground goes through BuildWith, so a hook target stands ahead whatever the ground, and
    // the Hook interrupter has something to aim at in all of them.
    void BuildGround(Ground ground) {
        switch (ground) {
            case Ground::Motorbike:
                return BuildWith({-1.5f, 0.05f, -0.15f}, 0, [this](World& world) {
                    bike = &scenes::world::BuildMotorcycle(world, "Motorbike", {0, 0, 0}, Quaternion::identity,
                                                           scenes::world::BuildGroundKinds(world), {.effects = false});
                    world.CreateObject("HeroPlayerSkinsHandler")
                        .AddComponent<HeroPlayerSkinsHandler>()
                        .MotorbikePrefab = &bike->gameObject();
                });
            case Ground::Car:  // beside the driver's door of the car at the origin facing +z, facing it
                return BuildWith({-1.9f, 0.05f, 0.2f}, 90, [this](World& world) {
                    car = scenes::world::BuildDrivableCar(world);
                    scenes::world::BuildVehicleCamera(world);
                });
            case Ground::Ladder:  // at the foot of a ladder ahead
                return BuildWith({0, 0.05f, -0.4f}, 0, [](World& world) {
                    SceneObject& ladderObject = world.CreateObject("Ladder");
                    auto& box = ladderObject.AddComponent<BoxCollider>();
                    box.SetSize({1.5f, 4, 1.5f});
                    // Half the height of 4, so the trigger reaches from the ground to y 4. In
                    // depth it spans -0.75 to 0.75, so the hero at z -0.4 starts inside it.
                    box.SetCenter({0, 2, 0});
                    box.SetIsTrigger(true);
                    auto& ladder = ladderObject.AddComponent<zkTriggerLadderAction>();
                    ladder.ladderHeight = 6;
                    SceneObject& enter = world.CreateObject("LadderEnter", &ladderObject.transform());
                    enter.transform().SetLocalPosition({0, 0, -0.5f});
                    ladder.enterMatchTarget = &enter.transform();
                });
            case Ground::Wall:  // facing a wall to climb, low enough to see the hook's target over it
                return BuildWith({0, 0.05f, 0}, 0, [](World& world) {
                    SceneObject& wall = world.CreateObject("ClimbWall");
                    // With the size below, the wall runs from the ground to y 1.5 and its near
                    // face is at z 0.75. The hook's target, 6 above the hero, stays visible over
                    // it.
                    wall.transform().SetPosition({0, 0.75f, 1});
                    wall.AddComponent<BoxCollider>().SetSize({4, 1.5f, 0.5f});
                });
            case Ground::Street:  // just out of reach of a wall to run along, with one ahead for the run's probe
                return BuildWith({0.3f, 0.05f, 0}, 0, [](World& world) {
                    // The run wall's near face is at x -1.2 + 0.5 = -0.7, one metre to the left of
                    // the hero at x 0.3. The end wall's near face is at z 8.
                    for (const auto& [name, centre, size] :
                         {std::tuple{"RunWall", Vector3(-1.2f, 4, 4), Vector3(1, 8, 20)},
                          std::tuple{"EndWall", Vector3(0, 4, 8.5f), Vector3(20, 8, 1)}}) {
                        SceneObject& wall = world.CreateObject(name);
                        wall.SetTag("WallRun");
                        wall.transform().SetPosition(centre);
                        wall.AddComponent<BoxCollider>().SetSize(size);
                    }
                });
            case Ground::Open:
                return BuildWith({0, 0.05f, 0}, 0, {});
        }
    }

    // On foot again whatever ran: off the bike and out of the car, landed, off the ladder, by the
    // player's own controls.
    void WindDown() {
        // Each pass uses at most one control and then waits half a second, so 40 passes allow
        // about 20 seconds. Running out is not reported here; the checks after WindDown catch it.
        for (int i = 0; i < 40 && (hold().IsHeld() || !hero.controller->isGrounded); ++i) {
            const zkSoftFlying& flying = *hero.softFlying;
            if (hero.motorcycleRider->RiderState() == zkMotorcycleRider::MotorcycleRidingState::Riding)
                Tap("ExitBike");
            else if (hero.vehicleRider->VehicleRiderState() == VehicleRidingState::Riding)
                PressKey("Q");
            else if (flying.IsOnAction() && (flying.FlyingState() == zkSoftFlying::FlyingAnimatorState::Flying ||
                                             flying.FlyingState() == zkSoftFlying::FlyingAnimatorState::AirBrake))
                Tap("Fly");
            else if (ladder()->isUsingLadder)
                Tap("X");
            else if (hero.controller->IsVFreeClimbOnAction())
                Tap("Jump");
            // Also the whole pass when no branch applies, which gives a way in or out that is
            // still playing time to finish.
            StepSeconds(0.5);
        }
    }

    // Looked up at each call and used by the callers without a null check, so the hero must carry
    // the component.
    zkLadderAction* ladder() { return hero.object->GetComponent<zkLadderAction>(); }
    void PressKey(const char* key) { grappletest::GrapplingTest::PressKey(key); }

private:
    // The hero at `at` turned by `yaw`, with a hook target ahead of it.
    void BuildWith(const Vector3& at, float yaw, const std::function<void(World&)>& scene) {
        BuildScene(at, yaw, [&](HoldTest&, World& world) {
            if (scene) scene(world);
            // The target turns with the hero. For the car's ground, at (-1.9, 0.05, 0.2) with yaw
            // 90, ahead is +x and the target stands at (8.1, 6.05, 0.2).
            const Vector3 ahead = Quaternion::Euler(0, yaw, 0) * Vector3::forward * kTargetAhead;
            AddTarget(world, "Target", at + ahead + Vector3(0, 6, 0), at + ahead + Vector3(0, -0.9f, 0));
        });
    }
};

// Waits three seconds, longer than RideBike, because this bike is not built with its animated
// entries switched off. A failed ASSERT leaves only this function, so the test has to ask for it
// afterwards.
void RideTheBike(InterruptedTakeTest& t) {
    t.Tap("EnterBike");
    t.StepSeconds(3);
    ASSERT_TRUE(t.hero.motorcycleRider->isOnAction);
}
void SitInTheCar(InterruptedTakeTest& t) {
    t.PressKey("E");
    t.StepSeconds(2.5);
    ASSERT_EQ(t.hero.vehicleRider->VehicleRiderState(), VehicleRidingState::Riding);
}
// The two seconds must outlast the take-off: the Land case taps Fly again and means to start a
// landing from full flight.
void FlyUp(InterruptedTakeTest& t) {
    t.Tap("Fly");
    t.StepSeconds(2);
    ASSERT_EQ(t.hero.softFlying->FlyingState(), zkSoftFlying::FlyingAnimatorState::Flying);
}
// Once started, a run goes on until its wall ends, its time is up or the stamina runs out.
void LimitTheRun(InterruptedTakeTest& t) { t.hero.wallRun->wallRunTime = 1; }
void ClimbTheLadder(InterruptedTakeTest& t) {
    t.PressKey("E");
    t.StepSeconds(2);
    ASSERT_TRUE(t.ladder()->isUsingLadder);
}
void HoldTheWall(InterruptedTakeTest& t) {
    t.Tap("Climb");
    t.StepSeconds(1);
    ASSERT_TRUE(t.hero.controller->IsVFreeClimbOnAction());
}

// A way out names in its third column the function that first brings the hero in; a way in has
// null there. The wall run is the exception: its entry only shortens the run, so that it ends
// within the test's waits.
const Way kWays[] = {
    {"GetOnTheBike", Ground::Motorbike, nullptr, [](InterruptedTakeTest& t) { t.Tap("EnterBike"); }},
    {"GetOffTheBike", Ground::Motorbike, RideTheBike, [](InterruptedTakeTest& t) { t.Tap("ExitBike"); }},
    {"GetIntoTheCar", Ground::Car, nullptr, [](InterruptedTakeTest& t) { t.PressKey("E"); }},
    {"GetOutOfTheCar", Ground::Car, SitInTheCar,
     [](InterruptedTakeTest& t) { t.PressKey("Q"); }},
    {"TakeTheLadder", Ground::Ladder, nullptr, [](InterruptedTakeTest& t) { t.PressKey("E"); }},
    {"LeaveTheLadder", Ground::Ladder, ClimbTheLadder, [](InterruptedTakeTest& t) { t.Tap("X"); }},
    {"HoldTheWall", Ground::Wall, nullptr, [](InterruptedTakeTest& t) { t.Tap("Climb"); }},
    {"LetGoOfTheWall", Ground::Wall, HoldTheWall, [](InterruptedTakeTest& t) { t.Tap("Jump"); }},
    {"TakeOff", Ground::Open, nullptr, [](InterruptedTakeTest& t) { t.Tap("Fly"); }},
    {"Land", Ground::Open, FlyUp, [](InterruptedTakeTest& t) { t.Tap("Fly"); }},
    {"RunAlongTheWall", Ground::Street, LimitTheRun,
     [](InterruptedTakeTest& t) {
         // Pushes forward and to the left, toward the run wall at negative x. The axes stay pushed
         // through the interruption until the test sets them to zero.
         t.SetAxis("Horizontal", -0.7f);
         t.SetAxis("Vertical", 0.7f);
     }},
    {"ThrowTheHook", Ground::Open, nullptr, [](InterruptedTakeTest& t) { t.Tap("GrapplingHook"); }},
    {"AimTheRope", Ground::Open, nullptr, [](InterruptedTakeTest& t) { t.Tap("ThrowRope"); }},
};

// Each is pressed on each ground, also where there is nothing to ride or climb, and some repeat
// the control that started the way, such as Fly during TakeOff. In those cases too the hero must
// end as before.
const Interrupter kInterrupters[] = {
    {"Jump", [](InterruptedTakeTest& t) { t.Tap("Jump"); }},
    {"Fly", [](InterruptedTakeTest& t) { t.Tap("Fly"); }},
    {"Hook", [](InterruptedTakeTest& t) { t.Tap("GrapplingHook"); }},
    {"Bike", [](InterruptedTakeTest& t) { t.Tap("EnterBike"); }},
    {"Car", [](InterruptedTakeTest& t) { t.Tap("EnterCar"); }},
    {"Rope", [](InterruptedTakeTest& t) { t.Tap("ThrowRope"); }},
    {"Climb", [](InterruptedTakeTest& t) { t.Tap("Climb"); }},
    {"KeyE", [](InterruptedTakeTest& t) { t.PressKey("E"); }},  // the keyboard's way into each ride, ladder and wall
};

TEST_P(InterruptedTakeTest, EndsOnFootWithTheHeroAsBefore) {
    const auto& [way, interrupter, after] = GetParam();
    BuildGround(way.ground);
    if (way.before) way.before(*this);
    // An ASSERT that failed inside `before` does not stop this body. Without this line the test
    // would go on interrupting a state the hero never reached.
    if (HasFatalFailure()) return;
    way.start(*this);
    StepSeconds(after);
    interrupter.press(*this);
    // Gives both actions time to play out against each other before the player's controls are used
    // to end whatever is left.
    StepSeconds(3);
    // The wall run leaves the axes pushed. They must be released before WindDown, or the hero
    // would keep moving while it is brought back on foot.
    SetAxis("Horizontal", 0);
    SetAxis("Vertical", 0);
    WindDown();

    EXPECT_FALSE(hold().IsHeld());
    EXPECT_EQ(Read(), before);
    // The parent, the riders' states and the ladder's flag are not part of Switches, so equal
    // switches alone would not show a hero still attached to a ride.
    EXPECT_EQ(hero.object->transform().parent(), nullptr);
    EXPECT_EQ(hero.motorcycleRider->RiderState(), zkMotorcycleRider::MotorcycleRidingState::None);
    EXPECT_EQ(hero.vehicleRider->VehicleRiderState(), VehicleRidingState::None);
    EXPECT_FALSE(ladder()->enterLadderStarted);
    // The hold may have ended just now, so the animator gets half a second to return to its
    // locomotion state before it is asked.
    StepSeconds(0.5);
    EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("Free Locomotion"));
    const Vector3 from = hero.object->transform().position();
    SetAxis("Vertical", -1);  // toward the camera, away from what stood ahead
    StepSeconds(0.6);
    SetAxis("Vertical", 0);
    // Catches a hero whose switches all read as before but which still cannot move: 0.6 seconds of
    // input must carry it more than half a metre.
    EXPECT_GT(Vector3::Distance(hero.object->transform().position(), from), 0.5f) << "the hero walks";
}

// Joins the three parts into names such as GetOnTheBike_Jump_5cs. The delay is written in whole
// hundredths of a second because a point is not allowed in a test name, so two delays must differ
// by at least a hundredth to keep the names unique.
std::string CaseName(const ::testing::TestParamInfo<InterruptCase>& info) {
    const Way& way = std::get<0>(info.param);
    const Interrupter& interrupter = std::get<1>(info.param);
    return std::string(way.name) + "_" + interrupter.name + "_" +
           std::to_string(static_cast<int>(std::get<2>(info.param) * 100)) + "cs";
}

// Runs the full product of 13 ways, 8 interrupters and 3 delays, 312 tests, so one more way adds
// 24 of them.
INSTANTIATE_TEST_SUITE_P(Ways, InterruptedTakeTest,
                         ::testing::Combine(::testing::ValuesIn(kWays), ::testing::ValuesIn(kInterrupters),
                                            ::testing::Values(0.05f, 0.2f, 0.6f)),
                         CaseName);

}  // namespace
}  // namespace holdtest
