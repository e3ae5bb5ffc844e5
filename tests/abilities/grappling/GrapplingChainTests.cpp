// Which running abilities refuse the hook's throw and the rope's aim, by the motor's flags and the
// two abilities' switches, and which the start of a pull ends.
#include <gtest/gtest.h>

#include <vector>

#include "GrapplingFixture.h"
#include "abilities/core/zkFreeClimb.h"
#include "abilities/core/zkLandingRoll.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "tests/abilities/core/HeroFixture.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"
#include "vehicles/riding/zkVehicleRider.h"

namespace grappletest {
namespace {

using spinetest::Posed;

// Puts the hero's other abilities into a running state by setting their flags, then asks the
// hook's throw condition and the rope's aim condition whether they still agree. Each row of kCases
// names a flag, the switch that governs it on the hook and on the rope, and the expected outcome;
// ExpectAllowed turns that switch on and off around the condition. The rows share the hero built
// by ChainTest, so a row has to clear its flag and leave its switches on before the next one runs.
// For the rides and the wall run, CheckChainedAction is called as well and has to clear the flag.
class SwimmingIn : public Posed<zkSwimming> {
    ENGINE_COMPONENT(SwimmingIn)
public:
    // The swimming rows use 1 for above water, 2 for under water and 3 for diving; the other rows
    // set it to 0.
    int mode = 0;
    SwimModeAnimatorState SwimMode() const override { return static_cast<SwimModeAnimatorState>(mode); }
};

// The other abilities on the hero, ready, each run by hand.
struct Others {
    Posed<zkVehicleRider>* vehicle = nullptr;
    Posed<zkMotorcycleRiderBasic>* motorcycle = nullptr;
    Posed<zkSoftFlying>* flying = nullptr;
    Posed<zkWallRun>* wallRun = nullptr;
    Posed<zkFreeClimb>* climb = nullptr;
    Posed<zkLandingRoll>* roll = nullptr;
    SwimmingIn* swimming = nullptr;

    // Called while the hero is being built, so the components are there for its first frame. The
    // pointers don't own anything.
    void Add(SceneObject& hero) {
        vehicle = &hero.AddComponent<Posed<zkVehicleRider>>();
        motorcycle = &hero.AddComponent<Posed<zkMotorcycleRiderBasic>>();
        flying = &hero.AddComponent<Posed<zkSoftFlying>>();
        wallRun = &hero.AddComponent<Posed<zkWallRun>>();
        climb = &hero.AddComponent<Posed<zkFreeClimb>>();
        roll = &hero.AddComponent<Posed<zkLandingRoll>>();
        swimming = &hero.AddComponent<SwimmingIn>();
        vehicle->isAvailable = motorcycle->isAvailable = flying->isAvailable = wallRun->isAvailable = true;
        roll->isAvailable = swimming->isAvailable = true;
        vehicle->tr = &hero.transform();  // what the rider takes when it starts, as its stop needs it
    }
};

// BySwitch means allowed with the switch on and refused with it off. The other two go with a null
// switch in the table: the answer is fixed and is checked once.
enum class Outcome { BySwitch, AlwaysRefused, NeverRefused };

struct Case {
    const char* name;
    // Returns the flag's address and not its value, because the loop raises it, lets
    // CheckChainedAction clear it, and reads it again. Free climb is the row whose flag is
    // dragInfo.inDrag instead of isOnAction.
    bool* (*running)(Others&);  // the flag that makes it run
    int swimMode = 0;           // with swimming
    // A pointer to member, so one row can name the switch without having a hook at hand. Null
    // means that the row has no switch to turn.
    bool zkGrapplingHook::*hookSwitch = nullptr;
    Outcome hook = Outcome::BySwitch;
    bool zkGrapplingRope::*ropeSwitch = nullptr;
    Outcome rope = Outcome::BySwitch;
    bool endedBySwitch = false;  // a pull that starts from it ends it when its switch is on
};

// Rows that leave out the last value get endedBySwitch false, so the loop skips the pull check for
// them; free climb is one of these although it has both switches.
const Case kCases[] = {
    {"vehicle ride", [](Others& o) { return &o.vehicle->isOnAction; }, 0, &zkGrapplingHook::allowFromVehicleRider,
     Outcome::BySwitch, &zkGrapplingRope::allowFromVehicleRider, Outcome::BySwitch, true},
    {"motorcycle ride", [](Others& o) { return &o.motorcycle->isOnAction; }, 0, &zkGrapplingHook::allowFromMotorcycle,
     Outcome::BySwitch, &zkGrapplingRope::allowFromMotorcycle, Outcome::BySwitch, true},
    {"wall run", [](Others& o) { return &o.wallRun->isOnAction; }, 0, &zkGrapplingHook::allowFromWallRun,
     Outcome::BySwitch, &zkGrapplingRope::allowFromWallRun, Outcome::BySwitch, true},
    {"free climb", [](Others& o) { return &o.climb->dragInfo.inDrag; }, 0, &zkGrapplingHook::allowFromFreeClimb,
     Outcome::BySwitch, &zkGrapplingRope::allowFromFreeClimb, Outcome::BySwitch},
    {"soft flying", [](Others& o) { return &o.flying->isOnAction; }, 0, &zkGrapplingHook::allowFromSoftFlying,
     Outcome::BySwitch, nullptr, Outcome::NeverRefused},
    {"swimming above water", [](Others& o) { return &o.swimming->isOnAction; }, 1,
     &zkGrapplingHook::allowFromAboveWater, Outcome::BySwitch, nullptr, Outcome::NeverRefused},
    {"swimming under water", [](Others& o) { return &o.swimming->isOnAction; }, 2,
     &zkGrapplingHook::allowFromUnderWater, Outcome::BySwitch, nullptr, Outcome::NeverRefused},
    {"diving", [](Others& o) { return &o.swimming->isOnAction; }, 3, nullptr, Outcome::AlwaysRefused, nullptr,
     Outcome::NeverRefused},
    {"landing roll", [](Others& o) { return &o.roll->isOnAction; }, 0, nullptr, Outcome::AlwaysRefused, nullptr,
     Outcome::NeverRefused},
};

// For a BySwitch row the condition must be true, then false. For soft flying with the rope, allow
// is null and the outcome is NeverRefused, so the condition must be true once and the function
// returns.
template <class Ability>
void ExpectAllowed(Ability& ability, bool Ability::*allow, Outcome outcome, const std::function<bool()>& condition) {
    if (allow) ability.*allow = true;
    EXPECT_EQ(condition(), outcome != Outcome::AlwaysRefused) << "switch on";
    if (!allow) return;
    ability.*allow = false;
    EXPECT_FALSE(condition()) << "switch off";
    // Left on for the caller: the CheckChainedAction calls that follow expect the running ability
    // to be ended with its switch on.
    ability.*allow = true;
}

class ChainTest : public GrapplingTest {
protected:
    ChainTest() {
        // Runs in the constructor's body, after the members' initialisers, so the pointers that
        // Add stores in others_ are not reset to null afterwards.
        hero_ = MakeHero(
            {0, 0.05f, 0},
            [&](World& world) {
                target_ = AddTarget(world, "Target", {0, 8, 24}, {0, 0, 24});
            },
            scenes::world::HeroInput::ThirdPerson, [&](SceneObject& hero) { others_.Add(hero); });
        // Gives the hook a frame to pick the target, which the tests need before they ask about a
        // throw.
        Step();
    }

    scenes::world::Hero hero_;
    HookTarget target_;
    Others others_;
};

TEST_F(ChainTest, EachRunningAbilityRefusesTheHookAndTheRopeByTheirSwitches) {
    zkGrapplingHook& hook = *hero_.grapplingHook;
    zkGrapplingRope& rope = *hero_.grapplingRope;
    // With no target or a condition that is already false, a refusal further down would say
    // nothing about the running ability, so the idle hero must pass all three checks first.
    ASSERT_EQ(hook.currentTarget.get(), target_.target);
    EXPECT_TRUE(hook.GrapplingHookThrowCondition());
    EXPECT_TRUE(rope.GrapplingRopeAimingCondition());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Set before the flag is raised, so the conditions see the right kind of swim from their
        // first call.
        others_.swimming->mode = c.swimMode;
        bool* running = c.running(others_);
        *running = true;
        ExpectAllowed(hook, c.hookSwitch, c.hook, [&] { return hook.GrapplingHookThrowCondition(); });
        ExpectAllowed(rope, c.ropeSwitch, c.rope, [&] { return rope.GrapplingRopeAimingCondition(); });
        if (c.endedBySwitch) {
            hook.CheckChainedAction();
            EXPECT_FALSE(*running) << "ended by the hook's pull";
            *running = true;
            // The hook's check has just cleared the flag, so it is raised again above; otherwise
            // the rope's check would pass without doing anything.
            rope.CheckChainedAction();
            EXPECT_FALSE(*running) << "ended by the rope's pull";
        }
        *running = false;
    }
}

TEST_F(ChainTest, APullThatStartsWhileSwimmingLeavesTheSwimAlone) {
    zkGrapplingHook& hook = *hero_.grapplingHook;
    others_.swimming->mode = 1;
    others_.swimming->isOnAction = true;
    // Swimming above water with the switch at its default must allow the throw, so that the next
    // call stands for a pull that could really start from the swim.
    ASSERT_TRUE(hook.GrapplingHookThrowCondition());
    hook.CheckChainedAction();
    EXPECT_TRUE(others_.swimming->isOnAction);
}

}  // namespace
}  // namespace grappletest
