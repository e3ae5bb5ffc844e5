// The actions: crouching under a low ceiling, rolling when its conditions hold, dying, the custom
// action of a tagged animator state, and the damage rules while rolling.
#include <gtest/gtest.h>

#include <vector>

#include "ThirdPersonFixture.h"

namespace tptest {
namespace {

// Googletest builds a new fixture for each test, so every test starts in a newly built world.
// Heroes are made in the tests themselves, because the cases need different starting places and
// settings.
class ActionTest : public ThirdPersonTest {
protected:
    ActionTest() { BuildWorld(); }
};

// The hero crouches in the open, backs under the slab, is refused twice when it tries to rise,
// then walks out and stands. The capsule height is checked at both ends, so the collider has to
// follow the crouch flag.
TEST_F(ActionTest, CrouchesAndCannotStandUnderALowCeiling) {
    Hero hero = MakeHero({0, 0.05f, kLowCeilingZ + 4});
    StepPhysics(5);
    Tap("Crouch");
    StepPhysics(3);
    ASSERT_TRUE(hero.controller->isCrouching);
    EXPECT_NEAR(hero.capsule->height(), 1.8f * hero.controller->crouchHeightFactor, 0.001f);
    EXPECT_TRUE(hero.animator->GetBool("IsCrouching"));

    SetAxis("Vertical", -1);  // under the slab, at crouching speed
    StepPhysicsSeconds(2.0f);
    SetAxis("Vertical", 0);
    StepPhysics(3);
    // The position is checked before the refusals: short of the slab or past it there would be
    // head room, and staying crouched would prove nothing.
    EXPECT_NEAR(hero.position().z, kLowCeilingZ, 0.5f);
    EXPECT_NEAR(hero.position().y, 0.0f, 0.05f);
    Tap("Crouch");
    StepPhysics(3);
    EXPECT_TRUE(hero.controller->isCrouching);  // no head room
    Tap("LeftStickClick");
    StepPhysics(3);
    EXPECT_TRUE(hero.controller->isCrouching);  // a sprint cannot stand it up either
    EXPECT_FALSE(hero.controller->isSprinting);

    // The same two seconds in the other direction undo the walk in, so this press of the same
    // button finds open space above.
    SetAxis("Vertical", 1);
    StepPhysicsSeconds(2.0f);
    SetAxis("Vertical", 0);
    Tap("Crouch");
    StepPhysics(3);
    EXPECT_FALSE(hero.controller->isCrouching);
    EXPECT_NEAR(hero.capsule->height(), 1.8f, 0.001f);
}

struct RollCase {
    const char* name;
    float vertical;  // input while pressing roll
    float stamina;   // stamina left before the press (the roll costs 25)
    bool airborne;
    bool rolls;
};

// Each row but the first breaks a single condition. The third fixes the boundary: with exactly 25
// stamina the roll is refused, so the character must have more than the cost, not just as much.
TEST_F(ActionTest, RollsOnlyWhenItsConditionsHold) {
    const RollCase cases[] = {
        {"moving with stamina", 1, 200, false, true},
        {"no movement input", 0, 200, false, false},
        {"stamina equal to the cost", 1, 25, false, false},
        {"in the air", 1, 200, true, false},
    };
    for (const RollCase& roll : cases) {
        SCOPED_TRACE(roll.name);
        Hero hero = MakeHero({0, roll.airborne ? 3.0f : 0.05f, 0});
        // Without recovery the stamina can be compared exactly: 200 becomes 175 after a roll and
        // stays at 200 after a refused one.
        hero.controller->staminaRecovery = 0;
        StepPhysics(3);
        hero.controller->currentStamina = roll.stamina;
        SetAxis("Vertical", roll.vertical);
        StepPhysics(2);
        Tap("Roll");
        StepPhysics(3);
        EXPECT_EQ(hero.controller->isRolling, roll.rolls);
        if (roll.rolls) {
            EXPECT_EQ(hero.controller->currentStamina, roll.stamina - hero.controller->rollStamina);
            EXPECT_NEAR(hero.speed(), hero.controller->rollSpeed, 0.3f);
            EXPECT_LT(hero.capsule->height(), 1.8f);
            // A few steps of the roll have already run, so waiting its whole duration from here
            // goes past its end.
            StepPhysicsSeconds(hero.controller->rollDuration);
            EXPECT_FALSE(hero.controller->isRolling);
            EXPECT_NEAR(hero.capsule->height(), 1.8f, 0.001f);
        } else {
            EXPECT_EQ(hero.controller->currentStamina, roll.stamina);
        }
        // The axis keeps its value until it is set again, so it is released here or the next hero
        // would settle with the input still held.
        SetAxis("Vertical", 0);
        Destroy(*hero.object);
        StepPhysics(2);
    }
}

// Two hits of 60 take the health from 100 to 40 and then to 0, not to -20, and each reports its
// new value. A third hit on the dead character must not raise the death event again.
TEST_F(ActionTest, DiesAtZeroHealthWithTheDeathEventAndStopsMoving) {
    Hero hero = MakeHero({0, 0.05f, 0});
    std::vector<SceneObject*> deaths;
    std::vector<float> changes;
    hero.controller->onDead.AddListener([&](SceneObject* who) { deaths.push_back(who); });
    hero.controller->onChangeHealth.AddListener([&](float health) { changes.push_back(health); });
    StepPhysics(5);
    SetAxis("Vertical", 1);
    StepPhysicsSeconds(0.5f);
    hero.controller->TakeDamage(vDamage(60));
    EXPECT_FALSE(hero.controller->isDead);
    hero.controller->TakeDamage(vDamage(60));
    EXPECT_TRUE(hero.controller->isDead);
    EXPECT_EQ(hero.controller->currentHealth, 0.0f);
    EXPECT_EQ(changes, (std::vector<float>{40, 0}));
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0], hero.object);
    hero.controller->TakeDamage(vDamage(60));
    EXPECT_EQ(deaths.size(), 1u);

    // The forward input is still held, so the low speed shows that death overrides it.
    StepPhysicsSeconds(0.5f);
    EXPECT_LT(hero.speed(), 0.1f);
    EXPECT_TRUE(hero.animator->GetBool("isDead"));
    // The animator may still be blending into the death state, in which case it is the next state
    // and not yet the current one.
    EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("Dead") ||
                hero.animator->GetNextAnimatorStateInfo(0).IsName("Dead"));

    hero.controller->ResetHealth();
    EXPECT_FALSE(hero.controller->isDead);
    StepPhysicsSeconds(0.5f);
    EXPECT_GT(hero.speed(), 3.0f);  // alive again, the held input moves it
}

TEST_F(ActionTest, DamageWhileRollingIsIgnoredAsItsSwitchesSay) {
    struct Case {
        bool noDamage;
        bool noRagdoll;
        float healthAfter;
        bool ragdolled;
    };
    // All four combinations are run, as the switches act independently: a hit of 30 leaves 70
    // health only when damage is let through, and with the first switch alone the hero keeps 100
    // but still goes down.
    for (const Case& c : {Case{true, true, 100, false}, Case{true, false, 100, true}, Case{false, true, 70, false},
                          Case{false, false, 70, true}}) {
        SCOPED_TRACE(::testing::Message() << "noDamage " << c.noDamage << " noRagdoll " << c.noRagdoll);
        Hero hero = MakeHero({0, 0.05f, 0});
        hero.controller->noDamageWhileRolling = c.noDamage;
        hero.controller->noActiveRagdollWhileRolling = c.noRagdoll;
        StepPhysics(3);
        SetAxis("Vertical", 1);
        StepPhysics(2);
        Tap("Roll");
        StepPhysics(3);
        // The switches matter only during a roll, so the case stops here if none began.
        ASSERT_TRUE(hero.controller->isRolling);
        vDamage hit(30);
        hit.activeRagdoll = true;
        hero.controller->TakeDamage(hit);
        EXPECT_EQ(hero.controller->currentHealth, c.healthAfter);
        EXPECT_EQ(hero.controller->ragdolled, c.ragdolled);
        SetAxis("Vertical", 0);
        Destroy(*hero.object);
        StepPhysics(2);
    }
}

// Forward stays held throughout, so the hero must ignore it while down and obey it once up. The
// two waits add up to 2.2 s, just past the stand-up time.
TEST_F(ActionTest, ARagdolledCharacterLiesStillAndStandsUpAlive) {
    Hero hero = MakeHero({0, 0.05f, 0});
    StepPhysics(3);
    SetAxis("Vertical", 1);
    vDamage knock(10);
    knock.activeRagdoll = true;
    hero.controller->TakeDamage(knock);
    const vRagdoll& ragdoll = *hero.object->GetComponent<vRagdoll>();
    EXPECT_TRUE(ragdoll.isActive());
    EXPECT_TRUE(hero.controller->ragdolled);
    EXPECT_FALSE(hero.animator->enabled());
    StepPhysicsSeconds(1.0f);
    EXPECT_LT(hero.speed(), 0.1f);
    StepPhysicsSeconds(1.2f);  // the default stand-up time is 2 s
    EXPECT_FALSE(ragdoll.isActive());
    EXPECT_FALSE(hero.controller->ragdolled);
    EXPECT_TRUE(hero.animator->enabled());
    StepPhysicsSeconds(0.5f);
    EXPECT_GT(hero.speed(), 3.0f);

    hero.controller->deathBy = vDeathBy::Ragdoll;  // a death that falls as a ragdoll stays down
    hero.controller->ChangeHealth(0);
    // Three seconds is longer than the stand-up time that ended the first ragdoll, so a character
    // that still got up would be caught here.
    StepPhysicsSeconds(3.0f);
    EXPECT_TRUE(ragdoll.isActive());
    EXPECT_TRUE(hero.controller->ragdolled);
}

// The test plays the animator state directly and asks the controller for nothing, so the flag has
// to come from the state being entered and left.
TEST_F(ActionTest, ATaggedCustomActionStateHoldsTheCharacter) {
    Hero hero = MakeHero({0, 0.05f, 0});
    StepPhysics(3);
    SetAxis("Vertical", 1);
    hero.animator->Play("Action");
    StepPhysics(3);
    EXPECT_TRUE(hero.controller->customAction);
    EXPECT_LT(hero.speed(), 0.1f);
    StepPhysicsSeconds(1.0f);  // the state ends and fades back to Idle
    EXPECT_FALSE(hero.controller->customAction);
    EXPECT_GT(hero.speed(), 1.0f);

    // Switched off and on again, the tracker listens again.
    hero.controller->SetEnabled(false);
    hero.controller->SetEnabled(true);
    // The flag was false after the first action ended, so it can be true below only if this second
    // entry was noticed.
    hero.animator->Play("Action");
    StepPhysics(3);
    EXPECT_TRUE(hero.controller->customAction);
}

}  // namespace
}  // namespace tptest
