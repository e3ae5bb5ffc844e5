// Swimming's melee and shooter forms: wading slows the walk by the depth and ends on leaving the
// water; the shooter's hand-IK adjustment by swim pose, and its shooting lock, which "Always" keeps
// for the whole swim.
#include <gtest/gtest.h>

#include <string>

#include "SwimmingFixture.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/swimming/zkSwimmingVariants.h"

namespace swimtest {
namespace {

// A gun in hand, whatever the weapons do.
class ArmedSwimmingShooter : public zkSwimmingShooter {
    ENGINE_COMPONENT(ArmedSwimmingShooter)
public:
    bool HasWeapon() override { return true; }
};

TEST_F(SwimmingTest, WadingSlowsTheWalkByTheDepthUntilTheHeroLeavesTheWater) {
    Water("Shallows", 0, 0, 20, 0.8f);
    // The water spans x from -10 to 10, so the hero starts on dry ground at x = 30 and the walk
    // speed read below is the unslowed one.
    const Hero hero = MakeHero({30, 0.05f, 0}, [](HeroOptions& o) { o.input = HeroInput::MeleeCombat; });
    // A cast to a reference throws when the hero carries another kind of swimming, so the test
    // can't go on with the wrong one.
    auto& melee = dynamic_cast<zkSwimmingMelee&>(*hero.swimming);
    const float walk = hero.controller->freeSpeed.walkSpeed;
    MoveTo(hero, {0, 0.05f, 0});
    StepPhysics(5);
    EXPECT_TRUE(melee.isWaterMove);
    EXPECT_FALSE(melee.isOnAction);  // wading, not swimming
    EXPECT_GT(melee.waterWalkDepthRatio, 0.4f);
    EXPECT_LT(hero.controller->freeSpeed.walkSpeed, walk * 0.8f);
    MoveTo(hero, {30, 0.05f, 0});
    StepPhysics(3);
    EXPECT_FALSE(melee.isWaterMove);
    // Compared with the speed read before wading, so a slowdown only partly undone fails here.
    EXPECT_FLOAT_EQ(hero.controller->freeSpeed.walkSpeed, walk);
}

class ShooterSwimmingTest : public SwimmingTest {
protected:
    // Builds the hero through MakeHero but returns only its swimming, which the hero's object
    // owns: the reference is dead once that object is destroyed.
    ArmedSwimmingShooter& MakeShooter(const Vector3& feet) {
        ArmedSwimmingShooter* shooter = nullptr;
        MakeHero(feet, [&](HeroOptions& o) {
            o.input = HeroInput::ShooterMelee;
            o.weapons = true;
            // Assigned rather than added with |=, which drops the Swimming that MakeHero puts in
            // by default; the armed one below takes its place.
            o.abilities = HeroAbility::Ladder;
            o.addComponents = [&](SceneObject& hero) {
                shooter = &hero.AddComponent<ArmedSwimmingShooter>();
                // With the point 1.4 m above the feet, a hero placed at kSurface - 1.4f has it
                // level with the surface.
                shooter->waterSurfaceTarget = &Create("Waterline", &hero.transform()).transform();
                shooter->waterSurfaceTarget->SetLocalPosition({0, 1.4f, 0});
            };
        });
        return *shooter;
    }
};

TEST_F(ShooterSwimmingTest, TheHandAdjustmentFollowsTheSwimPose) {
    ArmedSwimmingShooter& shooter = MakeShooter({60, 0.05f, 0});
    struct Case {
        bool swimming;
        Mode mode;
        State state;
        std::string adjust;
    };
    // Up and down go before the mode: SwimDown gives "SwimDownIdle" even with AboveWater, while
    // None and Swim are told apart by mode.
    const Case cases[] = {
        {false, Mode::None, State::None, ""},
        {true, Mode::AboveWater, State::None, "AboveWaterIdle"},
        {true, Mode::AboveWater, State::Swim, "AboveWaterSwim"},
        {true, Mode::UnderWater, State::None, "UnderWaterIdle"},
        {true, Mode::UnderWater, State::Swim, "UnderWaterSwim"},
        {true, Mode::UnderWater, State::SwimUp, "SwimUpIdle"},
        {true, Mode::AboveWater, State::SwimDown, "SwimDownIdle"},
    };
    // No frame is stepped between setting the fields and reading the results, so the swimming's
    // own update can't overwrite the pose.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adjust);
        shooter.isOnAction = c.swimming;
        shooter.swimMode = c.mode;
        shooter.swimState = c.state;
        EXPECT_EQ(shooter.TargetIKAdjust(), c.adjust);
        EXPECT_EQ(shooter.TargetIgnoreIK(), c.swimming);  // not aiming
    }
    shooter.isOnAction = false;
}

TEST_F(ShooterSwimmingTest, AlwaysKeepsShootingLockedForTheWholeSwim) {
    DeepWater();
    using Lock = zkSwimmingMelee::LockWeaponMode;
    for (const Lock lock : {Lock::None, Lock::Always}) {
        SCOPED_TRACE(static_cast<int>(lock));
        ArmedSwimmingShooter& shooter = MakeShooter({0, kSurface - 1.4f, 0});
        shooter.lockWeaponMode = lock;
        // The lock mode is set after MakeHero's own three steps, so these steps let it take
        // effect.
        StepPhysics(10);
        ASSERT_TRUE(shooter.isOnAction);
        // Idle afloat, the two modes differ: None leaves shooting free, Always locks it.
        ASSERT_EQ(shooter.SwimState(), State::None);
        auto* input = shooter.gameObject().GetComponent<zkShooterMeleeInput>();
        EXPECT_EQ(input->lockShooterInput, lock == Lock::Always);
        // MakeShooter hands back no Hero, so one is put together with just the object and the body
        // that MoveTo uses.
        MoveTo(Hero{&shooter.gameObject(), shooter.gameObject().GetComponent<RigidBody>()}, {60, 0.05f, 0});
        StepPhysics(3);
        EXPECT_FALSE(input->lockShooterInput);
        engine::Destroy(shooter.gameObject());
        // Remove would need the Hero's camera, so it is found by name; left in place, it would
        // still be there for the next pass.
        engine::Destroy(*world().Find("ThirdPersonCamera"));
        Step();
    }
}

}  // namespace
}  // namespace swimtest
