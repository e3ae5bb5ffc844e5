// The bike's drive rules: gears, the torque table under the speed limits and boost, the brakes,
// stamina and jumps, and what the bike does on the road.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/WheelCollider.h"
#include "tests/vehicles/motorcycle/MotorcycleFixture.h"
#include "vehicles/motorcycle/zkEngineSound.h"

namespace motorcycletest {
namespace {

class DriveTest : public MotorcycleTest {
protected:
    DriveTest() {
        BuildBike({.effects = false});
        StartRide();
        throttle->active = false;  // the tests set the bike's state themselves
    }
    zkMotorcycleWheel& Front() const { return *bike->wheelList[0]; }
    zkMotorcycleWheel& Rear() const { return *bike->wheelList[1]; }
    engine::WheelCollider& RearCollider() const { return *Rear().wheelCollider; }
    // One wheel step at `kmh` along the bike's forward, the speed as the engine step measures it.
    void WheelStepAt(float kmh) {
        bike->rb->SetVelocity(bike->transform().forward() * (kmh / 3.6f));
        bike->maxSpeed.current = kmh;
        bike->UpdateWheel(0.02f);
    }
};

// Throttle in z, the gear, boost, the speed; the rear (powered) wheel's motor torque, and whether
// the speed was pulled back toward its limit.
TEST_F(DriveTest, TheRearWheelsTorqueFollowsTheGearTheSpeedLimitsAndBoost) {
    struct Case {
        int gear;
        bool boost;
        float throttle;
        float kmh;
        float torque;
        bool pulled;
    };
    const float full = bike->maxMotorTorque;
    for (const Case& c : {
             Case{1, false, 1, 20, full, false},     // under the top speed: full drive
             Case{1, false, 1, 35, 0, true},         // over 30 km/h: no torque, pulled toward 30
             Case{1, true, 1, 35, 2 * full, false},  // boost doubles the rear wheel's torque past it
             Case{1, true, 1, 55, -10, false},       // over the boost ceiling: a small hold back
             Case{1, false, 0.5f, 10, 0.5f * full, false},
             Case{-1, false, -1, 3, -full, false},          // reverse under 5 km/h
             Case{-1, false, -1, 6, 0, true},               // over it, pulled toward 5 km/h
             Case{-1, true, -1, 6, 0, true},                // boost does not lift the reverse limit
             Case{0, false, 0.6f, 10, 0.6f * full, false},  // neutral: plain drive torque
         }) {
        SCOPED_TRACE(testing::Message() << "gear " << c.gear << " boost " << c.boost << " at " << c.kmh);
        bike->gear = c.gear;
        bike->boostInput = c.boost;
        bike->input = {0, 0, c.throttle};
        bike->brakeInput = 0;
        WheelStepAt(c.kmh);
        EXPECT_FLOAT_EQ(RearCollider().motorTorque(), c.torque);
        EXPECT_EQ(bike->rb->velocity().magnitude() * 3.6f < c.kmh - 1e-3f, c.pulled);
    }
}

TEST_F(DriveTest, TheHandBrakeHoldsOnlyAWheelWithBothBrakesAndTheFootBrakeActsFrom0Point2) {
    bike->gear = 1;
    bike->input = {0, 0, 1};
    bike->handBrakeInput = true;
    WheelStepAt(10);
    EXPECT_FLOAT_EQ(RearCollider().brakeTorque(), bike->maxBrakeTorque);
    EXPECT_FLOAT_EQ(RearCollider().motorTorque(), 0);
    EXPECT_FLOAT_EQ(Front().wheelCollider->brakeTorque(), 0);  // a front wheel never has the hand brake

    Rear().hasBrake = false;
    WheelStepAt(10);
    EXPECT_FLOAT_EQ(RearCollider().brakeTorque(), 0);  // released at once
    EXPECT_FLOAT_EQ(RearCollider().motorTorque(), 0);

    bike->handBrakeInput = false;
    Rear().hasBrake = true;
    for (const auto& [brake, torque] : {std::pair{0.19f, 0.0f}, std::pair{0.2f, 0.2f}, std::pair{1.0f, 1.0f}}) {
        bike->brakeInput = brake;
        WheelStepAt(10);
        EXPECT_FLOAT_EQ(Front().wheelCollider->brakeTorque(), torque * bike->maxBrakeTorque) << brake;
    }
}

// UpdateInput: the throttle in z brakes against the way the bike rolls and shifts the gear.
TEST_F(DriveTest, TheThrottleBrakesAgainstTheRollAndShiftsThroughNeutral) {
    struct Step {
        float throttle;
        float rolling;  // m/s along the bike
        float brake;
        int gear;
    };
    bike->brakeInput = 0.7f;
    for (const Step& s : {Step{0.1f, 5, 0.7f, 0},  // near the middle the brake keeps its value
                          Step{1, 5, 0, 1}, Step{1, -2, 1, 1}, Step{-0.8f, 5, 0.8f, 0},
                          Step{-0.8f, 5, 0.8f, -1},  // drive, then neutral, then reverse
                          Step{-0.8f, 0.2f, 0, -1}, Step{0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "throttle " << s.throttle << " rolling " << s.rolling);
        bike->localVelocityZ = s.rolling;
        bike->UpdateInput({0, 0, s.throttle}, 0.02f);
        EXPECT_FLOAT_EQ(bike->brakeInput, s.brake);
        EXPECT_EQ(bike->gear, s.gear);
    }
}

TEST_F(DriveTest, GearsOutsideTheRangeOrUnchangedPlayNoShiftAndTheHandBrakeKeepsNeutral) {
    engine::AudioSource& flat = *bike->engineSound->nonSpatialSource;
    const int shifts = flat.oneShotCount();
    for (int gear : {-2, 2, 0}) bike->SetGear(gear);
    EXPECT_EQ(bike->gear, 0);
    EXPECT_EQ(flat.oneShotCount(), shifts);
    bike->SetGear(1);
    EXPECT_EQ(flat.oneShotCount(), shifts + 1);
    EXPECT_EQ(flat.lastOneShot(), bike->engineSound->acGearShift);

    bike->handBrakeInput = true;
    for (int i = 0; i < 300; ++i) {
        bike->UpdateInput({0, 0, 1}, 0.02f);
        bike->UpdateEngine(0.02f);
    }
    EXPECT_EQ(bike->gear, 0);
    EXPECT_NEAR(bike->engineRPM.current, bike->engineRPM.max, 1);  // the throttle revs it in neutral
}

TEST_F(DriveTest, StaminaRunsOutReportsEachChangeAndRecoversAFixedAmountPerStep) {
    std::vector<float> changes;
    int ends = 0;
    bike->onChangeStamina.AddListener([&](float value) { changes.push_back(value); });
    bike->onStaminaEnd.AddListener([&] { ++ends; });
    bike->maxStamina.current = 20;
    bike->ReduceStamina(30, false);
    EXPECT_EQ(changes, std::vector<float>{-10});
    EXPECT_FLOAT_EQ(bike->CurrentStamina(), 0);
    EXPECT_EQ(ends, 1);

    bike->staminaRecoveryDelay = 0.03f;
    for (int i = 0; i < 2; ++i) bike->StaminaRecovery(0.02f);  // the delay runs out first
    EXPECT_FLOAT_EQ(bike->CurrentStamina(), 0);
    bike->StaminaRecovery(0.02f);
    EXPECT_FLOAT_EQ(bike->CurrentStamina(), 1.2f);
    bike->maxStamina.current = bike->maxStamina.origin - 0.5f;
    bike->StaminaRecovery(0.02f);
    EXPECT_FLOAT_EQ(bike->CurrentStamina(), bike->maxStamina.origin + 0.7f);  // past the maximum for one step
    bike->StaminaRecovery(0.02f);
    EXPECT_FLOAT_EQ(bike->CurrentStamina(), bike->maxStamina.origin);

    std::vector<float> maxima;
    bike->onChangeMaxStamina.AddListener([&](float value) { maxima.push_back(value); });
    bike->ChangeMaxStamina(-1000);
    EXPECT_EQ(maxima, std::vector<float>{0});
    bike->ChangeStamina(5);
    EXPECT_FLOAT_EQ(bike->CurrentStamina(), 0);  // kept within the new maximum
}

TEST_F(DriveTest, BoostCostsStaminaOnlyWhileMovingAndEndsWhenItRunsOutOrTheBikeDies) {
    struct Case {
        float kmh;
        float stamina;
        bool dead;
        bool boosting;
        float spent;
    };
    const float perStep = bike->boostStamina * 0.02f;
    for (const Case& c : {Case{0.5f, 100, false, true, 0}, Case{20, 100, false, true, perStep},
                          Case{20, 10, false, false, 0}, Case{20, 100, true, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.kmh << " km/h, stamina " << c.stamina << ", dead " << c.dead);
        bike->isDead = c.dead;
        bike->boostInput = true;
        bike->maxSpeed.current = c.kmh;
        bike->maxStamina.current = c.stamina;
        bike->staminaRecoveryDelay = 0;
        bike->UpdateBoostStamina(0.02f);
        EXPECT_EQ(bike->boostInput, c.boosting);
        EXPECT_NEAR(c.stamina - bike->CurrentStamina(), c.spent, 1e-4f);
        EXPECT_EQ(bike->staminaRecoveryDelay > 0, c.spent > 0);
    }
}

TEST_F(DriveTest, ThreeJumpsBeforeLandingEachCostingStaminaAndLandingResetsTheCount) {
    int fromGround = 0, inAir = 0;
    bike->OnJumpOnGround.AddListener([&] { ++fromGround; });
    bike->OnJumpOnAir.AddListener([&] { ++inAir; });
    bike->maxStamina.current = 19;
    bike->isGrounded = true;
    bike->Jump();
    EXPECT_FALSE(bike->isJumping);  // not enough stamina

    bike->maxStamina.current = 20;
    bike->Jump();
    EXPECT_TRUE(bike->isJumping);
    EXPECT_FLOAT_EQ(bike->CurrentStamina(), 0);
    bike->maxStamina.current = 100;
    bike->isGrounded = false;
    for (int i = 0; i < 3; ++i) bike->Jump();  // two more in the air, then no more
    EXPECT_EQ(bike->maxJumpCount.current, 3);
    EXPECT_FLOAT_EQ(bike->CurrentStamina(), 60);
    EXPECT_EQ(fromGround, 1);
    EXPECT_EQ(inAir, 2);
    bike->isGrounded = true;
    bike->Jump();
    EXPECT_EQ(bike->maxJumpCount.current, 1);
    EXPECT_EQ(fromGround, 2);
}

TEST_F(DriveTest, TheLiftHoldsTheRiseWhateverTheGravityAndASwitchedOffEngineJumpsNoMore) {
    throttle->active = true;
    bike->maxStamina.current = 100;
    bike->isGrounded = true;
    bike->Jump();
    StepPhysics(10);  // 0.2 s into the 0.4 s lift
    EXPECT_NEAR(bike->rb->velocity().y, bike->jumpHeight, 0.3f);
    StepPhysics(25);
    EXPECT_FALSE(bike->isJumping);
    EXPECT_LT(bike->rb->velocity().y, bike->jumpHeight - 1);

    bike->EngineOff();
    bike->isGrounded = true;
    bike->maxJumpCount.current = 0;
    bike->Jump();
    EXPECT_FALSE(bike->isJumping);
}

TEST_F(DriveTest, OnTheRoadTheBikeHoldsItsTopSpeedBoostsPastItReversesSlowlyAndStaysUpright) {
    throttle->active = true;
    Hold(0, 1);
    StepSeconds(5);
    EXPECT_NEAR(SpeedKmh(), bike->maxSpeed.max, 1.5f);
    EXPECT_GT(bike->transform().up().y, 0.99f);
    bike->boostInput = true;  // riderless, the bike's input leaves it as set
    StepSeconds(2);
    EXPECT_GT(SpeedKmh(), bike->maxSpeed.max + 5);
    bike->boostInput = false;
    Hold(0, -1);
    StepSeconds(8);
    EXPECT_EQ(bike->gear, -1);
    EXPECT_LT(bike->localVelocityZ, 0);
    EXPECT_LT(SpeedKmh(), bike->maxSpeed.min + 0.5f);
    EXPECT_GT(bike->transform().up().y, 0.99f);
}

}  // namespace
}  // namespace motorcycletest
