// The motorcycle's effects, lights, engine sound and speedometer, each as a table of the bike's state
// to what it shows or plays.
#include <cmath>

#include "abilities/core/zkParticleEmitter.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/vehicles/motorcycle/MotorcycleFixture.h"
#include "vehicles/motorcycle/zkBoostEffects.h"
#include "vehicles/motorcycle/zkEngineSound.h"
#include "vehicles/motorcycle/zkExhaustManager.h"
#include "vehicles/motorcycle/zkGroundSmokeEmitter.h"
#include "vehicles/motorcycle/zkJumpForce.h"
#include "vehicles/motorcycle/zkSpeedometer.h"
#include "vehicles/motorcycle/zkVehicleLight.h"
#include "vehicles/motorcycle/zkVehicleStatus.h"

namespace motorcycletest {
namespace {

// Gives each test a bike with its effect children built and one frame already run. A test writes
// the bike's state directly, steps a frame and reads what the child component shows, so the state
// must stay as written between the two.
class Effects : public MotorcycleTest {
protected:
    Effects() {
        BuildBike();
        Step();
    }
    template <class T>
    T& On(const char* child) {
        // Both the child and the component must exist, as neither pointer is checked. A name with
        // a slash, such as "Exhaust/ExhaustSmoke", reaches a child of a child.
        return *bike->transform().Find(child)->gameObject().GetComponent<T>();
    }
    engine::ParticleSystem& Particles(const char* child) { return On<engine::ParticleSystem>(child); }
    // The engine on; the bike's own physics step then leaves the state the test sets.
    void EngineOn() {
        bike->engineSound->acEngineStart = {};
        // Entering with a null rider is enough to start the engine. Availability is taken away
        // only afterwards, so that speeds and inputs written by a test are not replaced while it
        // steps.
        bike->EnterActionState(nullptr);
        bike->SetIsAvailable(false);
    }
};

TEST_F(Effects, TheBoostFlameBurnsWhileBoostIsHeldTheFlashPlaysOncePerPressAndOnlyWithTheEngine) {
    engine::ParticleSystem& flame = Particles("BoostFlame");
    engine::ParticleSystem& flash = Particles("BoostFlash");
    // Boost is held before the engine runs and stays held when it starts. The first frame of the
    // table still counts as a new press and gives a flash, so a press made with the engine off is
    // not used up.
    bike->boostInput = true;
    Step();
    EXPECT_FALSE(flame.emission().enabled);  // the engine is off
    EXPECT_EQ(flash.particleCount(), 0);
    EngineOn();
    struct Frame {
        bool boost;
        bool burning;
        int flashes;
    };
    int flashes = 0;
    for (const Frame& f : {Frame{true, true, 1}, Frame{true, true, 1}, Frame{false, false, 1}, Frame{true, true, 2}}) {
        bike->boostInput = f.boost;
        // A flash is recognised by the particle count rising within one frame. Particles that die
        // lower the count and add nothing, and a frame adds at most one flash.
        const int before = flash.particleCount();
        Step();
        flashes += flash.particleCount() > before;
        EXPECT_EQ(flame.emission().enabled, f.burning);
        EXPECT_EQ(flashes, f.flashes);
    }
    // Boost is still held from the last row, so it is the engine going off that puts the flame
    // out.
    bike->EngineOff();
    Step();
    EXPECT_FALSE(flame.emission().enabled);
}

TEST_F(Effects, AnExplosionChainRunsWhileRollingForwardAndTheNextNeedsBoostReleasedAndPressedAgain) {
    EngineOn();
    auto& chain = On<zkBoostExplostionPlayer>("BoostExplosions");
    const auto played = [&](std::size_t i) { return chain.boostExplosionPlayers[i]->particleSystems[0]->isPlaying(); };
    bike->boostInput = true;
    bike->localVelocityZ = -2;  // reversing: no chain
    Step(3);
    EXPECT_FALSE(chain.coroutine.running());
    // The press made while reversing is still waiting: rolling forward starts the chain without
    // boost being released first.
    bike->localVelocityZ = 5;
    Step();
    EXPECT_TRUE(played(0));
    EXPECT_FALSE(played(1));
    // The explosions come at about 0, 0.5 and 1 s, so 1.6 s is enough for all three and for the
    // routine to end.
    StepSeconds(1.6);
    EXPECT_TRUE(played(1) && played(2));
    EXPECT_FALSE(chain.coroutine.running());  // all three, half a second apart
    Step(5);
    EXPECT_FALSE(chain.coroutine.running());  // boost still held: no new chain

    bike->boostInput = false;
    // The frame between release and press is needed for the player to see the release; without it
    // boost would look held throughout.
    Step();
    bike->boostInput = true;
    Step();
    // The handle is copied because chain.coroutine is replaced when the next chain starts. At the
    // end the copy reports the old chain as finished while the member reports the new one as
    // running.
    const engine::RoutineHandle second = chain.coroutine;
    EXPECT_TRUE(second.running());
    bike->boostInput = false;  // letting go does not stop it
    StepSeconds(0.2);
    bike->boostInput = true;  // pressed again while it runs: nothing new until it has ended
    // 1.2 s after the start the chain is still going, and at 1.7 s it has ended. The press made at
    // 0.2 s has been kept until then.
    StepSeconds(1.0);
    EXPECT_TRUE(second.running());
    StepSeconds(0.5);
    EXPECT_FALSE(second.running());
    EXPECT_TRUE(chain.coroutine.running());  // then that press starts the next one
}

TEST_F(Effects, TheExhaustFollowsTheLeverAtIdleAndTheSpeedOnceTheThrottleIsOpen) {
    engine::ParticleSystem& smoke = Particles("Exhaust/ExhaustSmoke");
    struct Case {
        bool engineOn;
        float throttle;
        float speedShare;
        float t;  // 0..1 along the exhaust's ranges; below 0: no emission
    };
    // The signed throttle chooses the source. At 0.3 the exhaust takes the lever's 0.3 and ignores
    // the speed share of 0.8; at 0.4 it takes the speed share, even when that is 0. A throttle of
    // -0.5 stays on the lever's side despite its size, and gives 0.5. The row with the engine off
    // must come first, since the loop can only switch the engine on.
    for (const Case& c : {Case{false, 0.3f, 0, -1}, Case{true, 0.3f, 0.8f, 0.3f}, Case{true, 0.4f, 0, 0},
                          Case{true, 0.4f, 0.6f, 0.6f}, Case{true, -0.5f, 0.9f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "throttle " << c.throttle << " speed share " << c.speedShare);
        if (c.engineOn && !bike->isEngineOn) EngineOn();
        bike->input.z = c.throttle;
        bike->throttleInputAbs = std::fabs(c.throttle);
        bike->speedProportion = c.speedShare;
        Step();
        EXPECT_EQ(smoke.emission().enabled, c.t >= 0);
        // With emission off there is no range position to compare, so the row ends here.
        if (c.t < 0) continue;
        // For t = 0.6 the smoke starts at speed 2.6 and size 4, with a rate of 32 particles.
        EXPECT_FLOAT_EQ(smoke.main().startSpeed.constant, 0.5f + 3.5f * c.t);
        EXPECT_FLOAT_EQ(smoke.main().startSize.constant, 2.5f + 2.5f * c.t);
        EXPECT_FLOAT_EQ(smoke.emission().rateOverTime.multiplier(), 5 + 45 * c.t);
    }
}

TEST_F(Effects, DustRisesFromFiveKilometresAnHourWithTheEngineOn) {
    engine::ParticleSystem& dust = Particles("GroundSmoke");
    for (const auto& [engineOn, kmh, rising] : {std::tuple{false, 20.0f, false}, std::tuple{true, 4.9f, false},
                                                std::tuple{true, 5.0f, true}, std::tuple{false, 20.0f, false}}) {
        // The engine is switched only when the row differs from its present state, so the two
        // middle rows share one start and the last row stops it. That last row repeats the first
        // one's speed to show that dust already rising ends with the engine.
        if (engineOn != bike->isEngineOn) engineOn ? EngineOn() : bike->EngineOff();
        bike->maxSpeed.current = kmh;
        Step();
        EXPECT_EQ(dust.emission().enabled, rising) << kmh << " km/h, engine " << engineOn;
    }
}

TEST_F(Effects, TheBrakeLightGlowsFromABrakeAbove0Point2OrTheHandBrakeItsFlareFadingAtItsRate) {
    auto& brake = On<zkBrakeLight>("BrakeLight");
    engine::LensFlare& flare = *brake.vcLensFlare;
    struct Frame {
        float brake;
        bool handBrake;
        bool lit;
        float flare;  // brightness after the frame
    };
    // This takes a frame as 1/60 s and the fade rate as 10 per second, so a lit frame closes a
    // sixth of the gap to 1.5. The flare reads 0.25, then 0.458, then 0.632. On the frame the
    // brake is let go it reads 1.25, higher than before, because the fade down starts from the
    // full 1.5 and not from the brightness reached.
    const float step = 10.0f / 60;  // the fade's share of a frame
    for (const Frame& f : {Frame{0.2f, false, false, 0}, Frame{0.21f, false, true, 1.5f * step},
                           Frame{0.21f, false, true, 1.5f * (1 - (1 - step) * (1 - step))},
                           Frame{0, true, true, 1.5f * (1 - (1 - step) * (1 - step) * (1 - step))},
                           Frame{0, false, false, 1.5f * (1 - step)}}) {
        SCOPED_TRACE(testing::Message() << "brake " << f.brake << " hand brake " << f.handBrake);
        bike->brakeInput = f.brake;
        bike->handBrakeInput = f.handBrake;
        Step();
        // The light itself has no fade: it is at full intensity or at 0 within the same frame,
        // while the flare lags behind.
        EXPECT_FLOAT_EQ(brake.vcLight->intensity(), f.lit ? brake.lightIntensity : 0);
        EXPECT_NEAR(flare.brightness(), f.flare, 1e-4f);
    }
}

TEST_F(Effects, TheHeadLightComesOnWithARiderUnlessItIsManual) {
    auto& head = On<zkHeadLight>("HeadLight");
    EXPECT_FLOAT_EQ(head.vcLight->intensity(), 0);
    EngineOn();
    // Read straight after entering, with no frame stepped: light and flare are both at full
    // strength at once, unlike the brake's flare.
    EXPECT_FLOAT_EQ(head.vcLight->intensity(), head.lightIntensity);
    EXPECT_FLOAT_EQ(head.vcLensFlare->brightness(), head.flareBrightness);
    bike->ExitActionState(false);
    EXPECT_FLOAT_EQ(head.vcLight->intensity(), 0);
    // From here the light follows SetLight alone. The exit below is the telling step, as it would
    // darken a light that is not manual.
    head.isManual = true;
    head.SetLight(true);
    StepSeconds(0.5);
    bike->EnterActionState(nullptr);
    bike->ExitActionState(false);
    EXPECT_FLOAT_EQ(head.vcLight->intensity(), head.lightIntensity);
}

// The engine speed share heard from outside (master volume 1).
TEST_F(Effects, TheEngineLayersCrossFadeWithTheEngineSpeed) {
    zkEngineSound& sound = *bike->engineSound;
    struct Case {
        float share, level, pitch, low, mid, high, idle;
    };
    // Level is 0.5 + 0.7 * share and pitch is 0.8 + 0.7 * share, so a share of 0.2 gives 0.64 and
    // 0.94. Idle is 1 - share. The low layer rises and then falls again as the middle and high
    // layers take over.
    for (const Case& c : {Case{0, 0.5f, 0.8f, 0, 0, 0, 1}, Case{0.5f, 0.85f, 1.15f, 0.625f, 0.75f, 0, 0.5f},
                          Case{1, 1.2f, 1.5f, 0.25f, 0.5f, 1, 0}, Case{0.2f, 0.64f, 0.94f, 0.1f, 0, 0, 0.8f}}) {
        SCOPED_TRACE(c.share);
        sound.UpdateSound(c.share, false);
        EXPECT_FLOAT_EQ(sound.volumeLevel, c.level);
        EXPECT_FLOAT_EQ(sound.pitchLevel, c.pitch);
        EXPECT_FLOAT_EQ(sound.lowRPM, c.low);
        EXPECT_FLOAT_EQ(sound.midRPM, c.mid);
        EXPECT_FLOAT_EQ(sound.highRPM, c.high);
        // The layer's volume is its level times its share, capped at 1: at half engine speed 0.85
        // * 0.625 = 0.53. The idle source below is not scaled by the level.
        EXPECT_FLOAT_EQ(sound.lowAudioSource->volume(), std::min(1.0f, c.level * c.low));
        EXPECT_FLOAT_EQ(sound.idleAudioSource->volume(), c.idle);
        EXPECT_FLOAT_EQ(sound.highAudioSource->pitch(), c.pitch);
    }
    sound.UpdateSound(0.5f, true);
    // Heard from inside, the 0.625 of the half-speed row is scaled by the inside volume.
    EXPECT_FLOAT_EQ(sound.lowRPM, 0.625f * sound.inSidevolume);

    sound.StartEngineSound();
    sound.PlaySound(zkEngineSound::AudioSourceType::ReverseSound, true);
    sound.StopEngineSound();
    EXPECT_FALSE(sound.idleAudioSource->isPlaying());
    EXPECT_TRUE(sound.reverseAudioSource->isPlaying());  // stopping the engine leaves the reverse loop on
    sound.PlaySound(zkEngineSound::AudioSourceType::ReverseSound, false);
    EXPECT_FALSE(sound.reverseAudioSource->isPlaying());
    sound.acBrake = {};
    const int oneShots = sound.nonSpatialSource->oneShotCount();
    sound.PlayOneShot(zkEngineSound::AudioSourceType::Brake);
    // With an empty clip the request plays nothing, so the count does not move.
    EXPECT_EQ(sound.nonSpatialSource->oneShotCount(), oneShots);
}

TEST_F(Effects, TheSpeedometerShowsTheSpeedNeedleAndGearLetterAndItsSlidersFollowTheBike) {
    zkSpeedometer& dial = *bike->speedometer;
    struct Case {
        int speed;
        float rpm;
        int gear;
        const char* text;
        float needle;  // degrees about Z
        const char* letter;
        engine::Color colour;
    };
    // The needle follows the engine speed, not the road speed: it starts at 180 and turns back 270
    // degrees over 8000 rpm. 800 rpm gives 180 - 27 = 153, which matches the road speed of 27 by
    // coincidence; 8000 gives -90. There is no stop at 8000: 8800 goes on to -117.
    for (const Case& c :
         {Case{0, 0, 0, "0", 180, "N", dial.neutralColor}, Case{27, 800, 1, "27", 153, "D", dial.positiveColor},
          Case{5, 8000, -1, "5", -90, "R", dial.negativeColor},
          Case{31, 8800, 1, "31", -117, "D", dial.positiveColor}}) {
        SCOPED_TRACE(c.speed);
        dial.SetSpeed(c.speed, c.rpm, c.gear);
        EXPECT_EQ(dial.speedText->text(), c.text);
        // The angle may come back as 270 where the table says -90, so the shortest difference is
        // compared and not the raw numbers.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(dial.needleTransform->transform().eulerAngles().z, c.needle), 0, 0.01f);
        EXPECT_EQ(dial.gearText->text(), c.letter);
        EXPECT_EQ(dial.gearText->color(), c.colour);
    }
    bike->TakeDamage(vDamage(30));
    // No frame is stepped after the damage, so the slider must be set by the health change itself;
    // the same goes for stamina below.
    EXPECT_FLOAT_EQ(dial.healthSlider->value(), bike->currentHealth);
    bike->maxStamina.current = 100;
    bike->ReduceStamina(40, false);
    EXPECT_FLOAT_EQ(dial.staminaSlider->value(), 60);
    dial.gameObject().SetActive(false);  // switched off, the needle rests
    EXPECT_NEAR(engine::Mathf::DeltaAngle(dial.needleTransform->transform().eulerAngles().z, 180), 0, 0.01f);

    dial.healthSlider = nullptr;
    // There is nothing to assert: the call only has to return without using the null slider.
    dial.OnChangedHealth(10);  // without a slider: nothing to show
}

TEST(VehicleStatus, TheIconShowsGreenWhenOnAndRedWhenDisabledHidingItselfAfterward) {
    engine::testing::TestEngine test;
    zkVehicleStatus* status = nullptr;
    engine::SceneObject* icon = nullptr;
    test.Build([&](engine::World& world) {
        icon = &world.CreateObject("VehicleIcon");
        icon->AddComponent<engine::Image>();
        status = &world.CreateObject("VehicleStatus").AddComponent<zkVehicleStatus>();
        status->vehicleIconObj = icon;
    });
    EXPECT_FALSE(icon->activeSelf());
    status->SetStatus(2);
    EXPECT_FALSE(icon->activeSelf());  // red, still hidden
    EXPECT_EQ(status->vehicleIcon->color(), status->negativeColor);
    // Status 1 follows status 2 with no time in between and shows the icon, but it does not cancel
    // the hide that status 2 has already scheduled.
    status->SetStatus(1);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(status->vehicleIcon->color(), status->positiveColor);
    test.StepSeconds(2.1);
    EXPECT_FALSE(icon->activeSelf());  // the disabled call's delayed hide
    status->SetStatus(7);              // no such status
    EXPECT_FALSE(icon->activeSelf());
}

// Targets around the jump push: beside it, right above it, one with two colliders in reach, and one
// without a body.
TEST(JumpForce, NearbyBodiesArePushedLevelAndAwayWithTheStartUpForce) {
    engine::testing::TestEngine test;
    zkJumpForce* push = nullptr;
    engine::RigidBody *beside = nullptr, *above = nullptr, *twice = nullptr;
    test.Build([&](engine::World& world) {
        push = &world.CreateObject("JumpForce").AddComponent<zkJumpForce>();
        // Returns null for a target without a body, so that result must not be used. The number of
        // colliders matters because the push finds targets through them.
        const auto target = [&](const char* name, const Vector3& at, int colliders, bool body) {
            engine::SceneObject& object = world.CreateObject(name);
            object.transform().SetPosition(at);
            for (int i = 0; i < colliders; ++i) object.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
            engine::RigidBody* rigid = body ? &object.AddComponent<engine::RigidBody>() : nullptr;
            // With gravity off, any vertical speed read later can come only from the push.
            if (rigid) rigid->SetUseGravity(false);
            object.AddComponent<zkJumpForceTarget>().windStormApplyTarget = zkJumpForceTarget::ForceTargetType::Pivot;
            return rigid;
        };
        beside = target("Beside", {1, 0.5f, 0}, 1, true);
        above = target("Above", {0, 1.5f, 0}, 1, true);
        twice = target("Twice", {0, 0, -1}, 2, true);
        // Nothing is read from this target; it is in reach so that the push has to cope with one
        // that has no body.
        target("NoBody", {-1, 0, 0}, 1, false);
    });
    test.Step();
    push->StartOneTimeForce(true);
    test.StepPhysics(1);
    EXPECT_EQ(beside->velocity().magnitude(), 0);  // the switch is off

    push->usePhysicalForce = true;
    // The multiplier does not show in the result: after the push the force equals its original
    // value, and the speeds below match that value, not twice it.
    push->SetForceMultiplier(2);
    push->StartOneTimeForce(true);
    test.StepPhysics(1);
    // A force held for one 0.02 s step changes the speed by force * 0.02 / mass. For example, a
    // force of 100 on a mass of 2 would give 1 m/s.
    const float once = push->force * 0.02f / beside->mass();
    EXPECT_FLOAT_EQ(push->force, push->originalForce);
    EXPECT_NEAR(beside->velocity().x, once, 1e-3f);
    // The body sits 0.5 above the push, yet gains no vertical speed: the height difference is
    // dropped from the direction.
    EXPECT_NEAR(beside->velocity().y, 0, 1e-4f);
    EXPECT_NEAR(above->velocity().magnitude(), 0, 1e-4f);  // straight above: no level direction
    EXPECT_NEAR(twice->velocity().z, -2 * once, 1e-3f);    // listed once per collider
}

}  // namespace
}  // namespace motorcycletest
