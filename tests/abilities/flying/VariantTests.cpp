// Soft flying for an armed hero (the locks, the forced holster and what comes back after landing) and
// the wind effect that follows the flight's speed.
#include <gtest/gtest.h>

#include "SoftFlyingFixture.h"
#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkParticleEmitter.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/flying/zkSoftFlyingVariants.h"
#include "abilities/flying/zkSoftFlyingWindFxManager.h"
#include "engine/core/World.h"
#include "kits/third_person/combat/vControlAimCanvas.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/third_person/combat/vThrowManager.h"

namespace flytest {
namespace {

class ArmedFlightTest : public SoftFlyingTest {
protected:
    // The scene's hero with its weapons, the input of `kind` and the flight form that goes with it.
    FlyingHero MakeArmedHero(scenes::world::HeroInput kind) {
        scenes::world::HeroOptions options;
        // The tests rely on this pairing when they cast: ShooterMelee comes with
        // zkSoftFlyingShooter and zkShooterMeleeInput, MeleeCombat with zkSoftFlyingMelee and
        // zkMeleeCombatInput.
        options.input = kind;
        options.abilities = {HeroAbility::Ladder,        HeroAbility::SoftFlying, HeroAbility::GrapplingHook,
                             HeroAbility::GrapplingRope, HeroAbility::Swimming,   HeroAbility::VehicleRider};
        options.cameraPosition = {0, 2, -3};
        return BuildFlyingHero(options);
    }

    // Lands the flight and steps until it has ended.
    bool Land(const FlyingHero& hero) {
        // Call this only while flying. With no flight the state is already None, so StepUntil
        // would return true without a single step. The limit of 5 seconds is 250 physics steps of
        // 0.02 s.
        Tap("Fly");
        return StepUntil(hero, State::None, 5);
    }
};

TEST_F(ArmedFlightTest, TheShooterFormHolstersTheGunAndLocksTheCombatForTheFlightAndGivesAllButTheGunBack) {
    FlyingHero hero = MakeArmedHero(scenes::world::HeroInput::ShooterMelee);
    auto* flying = dynamic_cast<zkSoftFlyingShooter*>(hero.flying);
    ASSERT_NE(flying, nullptr);
    auto* input = static_cast<zkShooterMeleeInput*>(hero.input);
    zkDrawHideShooterWeapons& drawHide = *flying->drawHideShooterWeapons;
    // Taken before take-off, so the later checks look at this same weapon object even if the
    // manager's rWeapon changes during the flight.
    SceneObject& gun = flying->shooterManager->rWeapon->gameObject();
    SceneObject& throwing = flying->throwManager->gameObject();
    SceneObject& aimCanvas = flying->controlAimCanvas->gameObject();
    // The gun has to be out first, otherwise the check that it is inactive in flight would pass
    // without any holstering.
    drawHide.DrawWeapons(true);
    ASSERT_TRUE(flying->HasWeapon());

    TakeOff(hero);
    // TakeOff returns on the first step in Flying; the extra steps let the checks see a flight
    // under way, not its first moment.
    StepPhysics(10);
    EXPECT_FALSE(gun.activeSelf());
    EXPECT_TRUE(drawHide.lockDrawHideInput);
    EXPECT_TRUE(input->LockShooterInput());
    EXPECT_TRUE(input->LockMeleeInput());
    EXPECT_FALSE(throwing.activeSelf());
    EXPECT_FALSE(aimCanvas.activeSelf());

    ASSERT_TRUE(Land(hero));
    EXPECT_FALSE(drawHide.lockDrawHideInput);
    EXPECT_FALSE(input->LockShooterInput());
    EXPECT_FALSE(input->LockMeleeInput());
    EXPECT_TRUE(throwing.activeSelf());
    EXPECT_TRUE(aimCanvas.activeSelf());
    EXPECT_FALSE(gun.activeSelf());  // drawn again by the player, as usual
}

TEST_F(ArmedFlightTest, TheMeleeFormLocksTheMeleeInputForTheFlightOnly) {
    FlyingHero hero = MakeArmedHero(scenes::world::HeroInput::MeleeCombat);
    ASSERT_NE(dynamic_cast<zkSoftFlyingMelee*>(hero.flying), nullptr);
    auto* input = static_cast<zkMeleeCombatInput*>(hero.input);
    TakeOff(hero);
    // A lock set just once at take-off would stay cleared here and fail the check after the next
    // step.
    input->lockMeleeInput = false;  // locked again every frame of the flight
    Step();
    EXPECT_TRUE(input->LockMeleeInput());
    ASSERT_TRUE(Land(hero));
    EXPECT_FALSE(input->LockMeleeInput());
}

TEST_F(ArmedFlightTest, AFlightRefusedForWantOfStaminaLeavesTheWeaponsAndTheInputAlone) {
    FlyingHero hero = MakeArmedHero(scenes::world::HeroInput::ShooterMelee);
    auto* flying = static_cast<zkSoftFlyingShooter*>(hero.flying);
    flying->drawHideShooterWeapons->DrawWeapons(true);
    hero.controller->currentStamina = 1;  // a flight needs 2
    // Holds off recovery, so the stamina is still too low when the step handles the tap.
    hero.controller->currentStaminaRecoveryDelay = 10;
    Tap("Fly");
    Step();
    EXPECT_FALSE(flying->isOnAction);
    // The refusal has to come before any of the start's side effects: a gun already holstered or a
    // lock already taken would have no landing to undo it.
    EXPECT_TRUE(flying->HasWeapon());
    EXPECT_FALSE(flying->drawHideShooterWeapons->lockDrawHideInput);
    EXPECT_FALSE(static_cast<zkShooterMeleeInput*>(hero.input)->LockShooterInput());
    EXPECT_TRUE(flying->throwManager->gameObject().activeSelf());
}

// Records what the wind effect asks of its emitter.
class RecordingEmitter : public zkParticleEmitter {
    ENGINE_COMPONENT(RecordingEmitter)
public:
    // Both values start at -1, outside the expected range of 0 to 50, so a call that never came
    // cannot pass for a real 0.
    float startSpeed = -1;
    float emitted = -1;
    int emits = 0;
    void SetStartSpeed(float value) override { startSpeed = value; }
    void Emit(float value) override {
        emitted = value;
        ++emits;
    }
};

// A flight whose speed the test sets: none of its own steps run.
class SetFlight : public zkSoftFlying {
    ENGINE_COMPONENT(SetFlight)
public:
    // With both steps empty, the flight does not overwrite the isOnAction and speedProportion that
    // a test has set before the wind reads them.
    void Update() override {}
    void PhysicsUpdate() override {}
};

class WindTest : public SoftFlyingTest {
protected:
    // The hero with a flight that the test sets, and the wind effect under it.
    void MakeWindyHero(bool withFlight = true) {
        scenes::world::HeroOptions options;
        options.input = scenes::world::HeroInput::ThirdPerson;
        options.weapons = options.camera = false;
        // SoftFlying is left out on purpose: SetFlight is added by hand below, and without it the
        // hero has no flight for the wind to find.
        options.abilities = {HeroAbility::Ladder, HeroAbility::GrapplingHook, HeroAbility::GrapplingRope,
                             HeroAbility::Swimming, HeroAbility::VehicleRider};
        options.addComponents = [&](SceneObject& object) {
            if (withFlight) flight_ = &object.AddComponent<SetFlight>();
        };
        Build([&](World& world) {
            hero_ = scenes::world::BuildHero(world, options);
            // Parented to the hero, because the wind effect looks for its flight above itself.
            SceneObject& wind = world.CreateObject("WindFx", &hero_.object->transform());
            emitter_ = &wind.AddComponent<RecordingEmitter>();
            wind_ = &wind.AddComponent<zkSoftFlyingWindFxManager>();
            windObject_ = &wind;
        });
    }

    scenes::world::Hero hero_;
    SetFlight* flight_ = nullptr;
    RecordingEmitter* emitter_ = nullptr;
    // A Ref tests false once its target is destroyed, which is how the tests see the wind go; a
    // raw pointer would stay non-null.
    Ref<zkSoftFlyingWindFxManager> wind_;
    Ref<SceneObject> windObject_;
};

TEST_F(WindTest, TheWindFollowsTheSpeedInFlightIsOffOtherwiseAndGoesWithTheHerosDeath) {
    MakeWindyHero();
    Step();
    EXPECT_FLOAT_EQ(emitter_->emitted, 0.0f);  // on the ground
    flight_->isOnAction = true;
    struct Case {
        float proportion;
        float startSpeed;
        float emission;
    };
    // Start speed runs from 10 to 30 and emission from 0 to 50 with the proportion: 0.5 gives 10 +
    // 0.5 * 20 = 20 and 0.5 * 50 = 25. A proportion of 1.5 is held to 1, giving 30 and 50 again.
    for (const Case& c : {Case{0, 10, 0}, Case{1, 30, 50}, Case{0.5f, 20, 25}, Case{1.5f, 30, 50}}) {
        SCOPED_TRACE(c.proportion);
        flight_->speedProportion = c.proportion;
        Step();
        EXPECT_FLOAT_EQ(emitter_->startSpeed, c.startSpeed);
        EXPECT_FLOAT_EQ(emitter_->emitted, c.emission);
    }
    // No step follows before the checks, so the emission must stop and the wind object must go
    // within this call.
    hero_.controller->TakeDamage(vDamage(1000));
    EXPECT_FLOAT_EQ(emitter_->emitted, 0.0f);
    EXPECT_FALSE(windObject_);
}

TEST_F(WindTest, WithoutAFlightAboveItTheWindRemovesItselfAndDoesNothingMore) {
    MakeWindyHero(false);
    Step(3);
    EXPECT_FALSE(wind_);
    // Counts calls instead of reading the last value, since a wind that has a flight but is idle
    // still emits 0.
    EXPECT_EQ(emitter_->emits, 0);
}

}  // namespace
}  // namespace flytest
