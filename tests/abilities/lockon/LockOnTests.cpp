// The hero's lock-on driving the target manager: how often it searches, the melee and shooter forms'
// camera lock while attacking, and the hero's death.
#include <gtest/gtest.h>

#include <vector>

#include "LockOnFixture.h"
#include "abilities/core/zkMeleeCombatInput.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/lockon/zkLockOnVariants.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "scenes/world/HeroBuilder.h"

namespace lockontest {
namespace {

using scenes::world::HeroAbility;

// Notes the frame of every search.
class CountingTargetManager : public zkTargetManager {
    ENGINE_COMPONENT(CountingTargetManager)
public:
    // Frame numbers in call order, so the difference of two neighbours is the number of frames
    // between searches.
    std::vector<std::int64_t> searches;
    // Notes the frame, then runs the real search, so the hero still gets its targets as usual.
    void FindTarget() override {
        searches.push_back(Time::frameCount());
        zkTargetManager::FindTarget();
    }
};

// Adds a hero to the target range. Tests that need several worlds run their own TestEngine instead
// of the fixture's.
class LockOnTest : public TargetRangeTest {
protected:
    static constexpr scenes::world::HeroAbilities kAbilities = {
        HeroAbility::Ladder,      HeroAbility::GrapplingHook, HeroAbility::GrapplingRope, HeroAbility::WallRun,
        HeroAbility::LandingRoll, HeroAbility::MultiJump,     HeroAbility::Swimming,      HeroAbility::MotorcycleRider,
        HeroAbility::LockOn,      HeroAbility::VehicleRider,
    };

    // The scene's hero at the origin facing +z with the given input and its lock-on, on open ground,
    // its camera behind it; ready after its first frame.
    scenes::world::Hero MakeHero(scenes::world::HeroInput input, int findTargetRate = 2) {
        scenes::world::HeroOptions options;
        options.position = {0, 0.05f, 0};
        options.input = input;
        options.weapons = input == scenes::world::HeroInput::ShooterMelee;
        options.abilities = kAbilities;
        // Captures findTargetRate by reference, which holds because Build runs the builder before
        // MakeHero returns.
        options.overrides = [&](scenes::world::Hero& hero) { hero.lockOn->findTargetRate = findTargetRate; };
        scenes::world::Hero hero;
        Build([&](World& world) { hero = scenes::world::BuildHero(world, options); });
        Step(2);
        return hero;
    }
};

TEST_F(LockOnTest, TheSearchRunsOnFramesThatAreMultiplesOfTheRate) {
    struct Case {
        int rate;
        int every;  // frames between searches
    };
    // A rate of 0 or below searches on every frame, just as a rate of 1 does.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{0, 1}, Case{-3, 1}}) {
        SCOPED_TRACE(c.rate);
        // A new engine for each rate, so no manager or hero of the previous case is left to
        // search.
        engine::testing::TestEngine run;
        CountingTargetManager* manager = nullptr;
        scenes::world::HeroOptions options;
        options.camera = false;
        options.abilities = kAbilities;
        options.overrides = [&](scenes::world::Hero& hero) { hero.lockOn->findTargetRate = c.rate; };
        run.Build([&](World& world) {
            manager = &world.CreateObject("zkTargetManager").AddComponent<CountingTargetManager>();
            scenes::world::BuildHero(world, options);
        });
        run.Step(2);
        // Drops the searches of the first two frames, so the count covers exactly the next 8.
        // Since 8 is divisible by both 1 and 2, the count comes out the same whichever frame the
        // run starts on: 8 searches, or 4 at rate 2.
        manager->searches.clear();
        run.Step(8);
        ASSERT_EQ(manager->searches.size(), static_cast<std::size_t>(8 / c.every));
        for (std::size_t i = 0; i < manager->searches.size(); ++i) {
            // With one search per frame this holds for any frame number; there the spacing below
            // is the real check.
            EXPECT_EQ(manager->searches[i] % c.every, 0);
            if (i > 0) {
                EXPECT_EQ(manager->searches[i] - manager->searches[i - 1], c.every);
            }
        }
    }
}

TEST_F(LockOnTest, WhileAttackingTheMeleeFormLocksTheCameraAndTurnsTheHeroTheShooterFormOnlyTurns) {
    using scenes::world::HeroInput;
    for (const HeroInput input : {HeroInput::MeleeCombat, HeroInput::ShooterMelee}) {
        SCOPED_TRACE(static_cast<int>(input));
        engine::testing::TestEngine run;  // a world of its own for each form
        scenes::world::Hero hero;
        zkTarget* target = nullptr;
        run.Build([&](World& world) {
            run.Block("Ground", {0, -0.5f, 0}, {100, 1, 100});
            const scenes::world::TargetRange range = scenes::world::BuildTargetRange(world);
            // At (-3, 0, 8) the dummy stands about 21 degrees to the left of the hero's +z.
            // Without a turn the dot product below would be 8 / 8.54, about 0.94, and miss the
            // 0.99 limit.
            target = &scenes::world::BuildTargetDummy(world, {"Dummy", "Dummy", true, {-3, 0, 8}, 100, false}, range);
            scenes::world::HeroOptions options;
            options.position = {0, 0.05f, 0};
            options.input = input;
            options.abilities = kAbilities;
            hero = scenes::world::BuildHero(world, options);
        });
        run.Step(10);
        ASSERT_TRUE(hero.lockOn->HasTarget());
        vThirdPersonCamera& camera = *hero.camera;
        // Reads the live state on each call. The cast holds for both forms, as the shooter input
        // is a zkMeleeCombatInput too.
        const auto attacking = [&] { return dynamic_cast<zkMeleeCombatInput*>(hero.input)->isAttacking(); };

        run.KeyDown("Mouse0");
        run.Step();
        run.KeyUp("Mouse0");
        // The attack may start some frames after the click; the wait ends after 10 frames at most.
        for (int i = 0; i < 10 && !attacking(); ++i) run.Step();
        ASSERT_TRUE(attacking());
        // One more frame, so that an update sees the attack and can lock the camera.
        run.Step();
        // The camera locks on the dummy's root, the parent of the aim point that carries the
        // zkTarget.
        const Transform* dummy = target->tr->parent();
        const bool melee = input == HeroInput::MeleeCombat;
        EXPECT_EQ(camera.LockTarget(), melee ? dummy : nullptr);
        const Vector3 toDummy = (dummy->position() - hero.object->transform().position()).normalized();
        // Height is taken out and the vector normalized again, so the product measures the turn on
        // the ground alone; 0.99 allows about 8 degrees.
        EXPECT_GT(Vector3::Dot(hero.object->transform().forward(), Vector3(toDummy.x, 0, toDummy.z).normalized()),
                  0.99f);

        // The attack state ends in a frame's animation phase; the next frame's update, the first to see
        // no attack, lets the camera go.
        int frames = 0;
        // The limit of 120 frames keeps an attack that does not end from hanging the test; the
        // assertion after the loop then reports it.
        while (attacking() && frames++ < 120) {
            EXPECT_EQ(camera.LockTarget(), melee ? dummy : nullptr);
            run.Step();
        }
        ASSERT_FALSE(attacking());
        run.Step();
        EXPECT_EQ(camera.LockTarget(), nullptr);
    }
}

TEST_F(LockOnTest, TheLockButtonLocksAndCyclesUnlessTheManagerLocksOnItsOwn) {
    // No player is registered here, so the one found below can come from the hero's lock-on alone.
    BuildRange(false);
    Dummy("A", 0, 6);
    Dummy("B", 10, 12);
    const scenes::world::Hero hero = MakeHero(scenes::world::HeroInput::ThirdPerson);
    EXPECT_EQ(manager().playerTransform.get(), &hero.object->transform());
    EXPECT_NEAR(manager().playerOffset.y, 1.65f, 1e-4f);  // the head
    Step(2);
    ASSERT_EQ(Current(), "A");
    // The first press locks the selected A without moving on, the second goes to B, and the third
    // wraps round to A.
    for (const char* expected : {"A", "B", "A"}) {
        Tap("LockOn");
        Step();
        EXPECT_EQ(Current(), expected);
        EXPECT_TRUE(hero.lockOn->HasLockOnTarget());
    }
    manager().ClearAllTargetList();
    // Clearing the lists leaves currentTarget set, so A can still be unlocked through it before
    // the automatic lock starts afresh.
    manager().currentTarget->isLocked = false;
    manager().SetAutoLockOn(true);
    // With A locked, a press that still cycled would move on to B.
    Tap("LockOn");
    Step();
    EXPECT_EQ(Current(), "A");
}

TEST_F(LockOnTest, TheDeadHeroLeavesTheManagerWithoutAPlayerAndTheLockOnGoes) {
    BuildRange(false);
    Dummy("A", 0, 6);
    const scenes::world::Hero hero = MakeHero(scenes::world::HeroInput::ThirdPerson);
    Step(2);
    ASSERT_EQ(Current(), "A");
    // Checked while the hero lives, so that the false after its death means a change.
    ASSERT_TRUE(hero.controller->IsLockOnAvailable());
    hero.controller->ChangeHealth(0);
    Step();
    EXPECT_EQ(hero.object->GetComponent<zkLockOn>(), nullptr);
    EXPECT_FALSE(hero.controller->IsLockOnAvailable());
    EXPECT_FALSE(manager().playerTransform);
    // The lists are emptied, but the current target stays set, which the last steps rely on.
    EXPECT_TRUE(manager().targetList.empty());
    EXPECT_FALSE(manager().UseIndicator());
    EXPECT_FALSE(manager().indicatorContainer->gameObject().activeSelf());
    // Without a player the search does nothing: the dummy going behind the camera changes nothing.
    Place(*manager().CurrentTarget(), 180, 6);
    manager().FindTarget();
    EXPECT_EQ(Current(), "A");
}

}  // namespace
}  // namespace lockontest
