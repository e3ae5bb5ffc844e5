// Getting on and off the bike from the bike's side: the engine's delayed start and stop, the
// stabiliser, the report to the gameplay hub, and death.
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/health/vDamage.h"
#include "tests/vehicles/motorcycle/MotorcycleFixture.h"
#include "vehicles/motorcycle/zkEngineSound.h"
#include "vehicles/motorcycle/zkSpeedometer.h"

namespace motorcycletest {
namespace {

using Lifecycle = MotorcycleTest;

// Both engine changes wait for a clip, so the checks sit on either side of its end, and the last
// part leaves while the start is still pending.
TEST_F(Lifecycle, TheEngineStartsOnceTheStartClipHasPlayedAndALeavingRiderKeepsItOff) {
    BuildBike();
    Step();
    bike->EnterActionState(nullptr);
    EXPECT_FALSE(bike->rb->isKinematic());
    EXPECT_EQ(bike->engineSound->nonSpatialSource->lastOneShot(), bike->engineSound->acEngineStart);
    // Off at 0.7 s and on at 0.9 s: the start clip has to end between the two.
    StepSeconds(0.7);
    EXPECT_FALSE(bike->isEngineOn);
    StepSeconds(0.2);
    EXPECT_TRUE(bike->isEngineOn);
    EXPECT_TRUE(bike->speedometer->speedometerBG->activeSelf());

    bike->ExitActionState(false);
    StepSeconds(1);
    EXPECT_FALSE(bike->isEngineOn);  // after the 0.6 s stop clip
    EXPECT_FALSE(bike->speedometer->speedometerBG->activeSelf());
    bike->EnterActionState(nullptr);
    StepSeconds(0.3);
    bike->ExitActionState(false);  // within the start clip
    // Long enough for the rest of the start clip and the whole stop clip, so a start that survived
    // the dismount would show as a running engine.
    StepSeconds(2);
    EXPECT_FALSE(bike->isEngineOn);
}

// The second rider gets on while the first dismount's stop is still waiting for its clip. That old
// stop must not reach the new ride.
TEST_F(Lifecycle, AStopStillPendingFromTheLastRiderDoesNotEndTheNextRide) {
    BuildBike();
    Step();
    bike->engineSound->acEngineStart = {};  // the engine starts at once
    // With a 2 s stop clip and a stabiliser delay of 0.1 s, the bike takes riders again long
    // before the stop is due.
    bike->engineSound->acEngineStop = engine::AudioClip::Create("LongStop", 2);
    bike->stabilierCheckDelay = 0.1f;
    bike->EnterActionState(nullptr);
    bike->ExitActionState(false);
    StepSeconds(0.5);
    ASSERT_TRUE(bike->IsAvailableGetOn(nullptr));
    bike->EnterActionState(nullptr);
    // The first rider's stop would fall due 1.5 s into this ride, 2 s after the dismount, so these
    // 2 s run past it.
    StepSeconds(2);
    EXPECT_TRUE(bike->isEngineOn);
}

TEST_F(Lifecycle, TheStabiliserParksTheBikeOnTheGroundMovingOrAtRestAndKeepsRidersOffUntilThen) {
    BuildBike();
    Step();
    int finished = 0;
    // Counts the dismounts reported. The counter runs on through both passes of the loop, hence 1
    // and then 2 below.
    bike->OnFinishAction.AddListener([&](engine::SceneObject*) { ++finished; });
    bike->ExitActionState(false);  // nobody got on: nothing happens
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(bike->stabilizerCoroutine.running());

    for (float kmh : {0.0f, 12.0f}) {
        SCOPED_TRACE(kmh);
        bike->EnterActionState(nullptr);
        // Getting on must come first: the previous pass left the body kinematic, and
        // EnterActionState frees it so that it can move. 12 km/h is about 3.33 m/s.
        bike->rb->SetVelocity(bike->transform().forward() * (kmh / 3.6f));
        bike->ExitActionState(false);
        // The event fires inside ExitActionState, before any frame has run.
        EXPECT_EQ(finished, kmh == 0 ? 1 : 2);
        EXPECT_FALSE(bike->IsAvailableGetOn(nullptr));  // not even for the one who left
        // Until the stabiliser has done its work the body stays under physics, and riders are
        // refused for just as long.
        EXPECT_FALSE(bike->rb->isKinematic());
        // Set by hand, so that the bike counts as on the ground when the stabiliser's wait begins.
        bike->isGrounded = true;
        StepSeconds(bike->stabilierCheckDelay + 0.05);
        EXPECT_TRUE(bike->rb->isKinematic());
        EXPECT_TRUE(bike->IsAvailableGetOn(nullptr));
    }
}

// The hub hears of the dismount within the ExitActionState call, so most results are checked
// before any frame runs. Two need time: the "ExitBike" press and the return of the summon button.
TEST_F(Lifecycle, EveryDismountIsReportedToTheHubWhichSwitchesTheEngineOffAndRestoresTheOnFootHud) {
    HeroPlayerSkinsHandler* hub = nullptr;
    engine::SceneObject* contactZone = nullptr;
    vThirdPersonCamera* camera = nullptr;
    BuildBike();
    Build([&](engine::World& world) {
        hub = &world.CreateObject("GamePlayManager").AddComponent<HeroPlayerSkinsHandler>();
        auto& hero = world.CreateObject("Hero").AddComponent<SuperHero_CharacterController>();
        contactZone = &world.CreateObject("CollsionDetection");
        hero.CollsionDetection = contactZone;
        hub->_SuperHeroController = &hero;
        camera = &world.CreateObject("ThirdPersonCamera").AddComponent<vThirdPersonCamera>();
        hub->_vThirdPersonCamera = camera;
        // Fills the hub's HUD slots through their addresses, giving each one an object of its own
        // that can be switched and checked.
        for (auto* slot : {&hub->PlayerCanvas, &hub->MotorCycleCanvas, &hub->MotorCycleEnterButton,
                           &hub->MotorCycleExitButton, &hub->MotorCycleSpwanButton, &hub->SpwanBullButton,
                           &hub->SpwanRobotButton, &hub->GorillaButton, &hub->HelicopterButton})
            *slot = &world.CreateObject("HudObject");
        hub->MotorbikePrefab = &bike->gameObject();
    });
    // These objects, flags and camera values start out opposite to what the dismount must leave,
    // so the checks below cannot pass by default.
    hub->PlayerCanvas->SetActive(false);
    hub->MotorCycleSpwanButton->SetActive(false);
    contactZone->SetActive(false);
    hub->MotorbikeBool = hub->crosshairBool = hub->SpwanRobotBool = hub->BuffaloSpawnBool = true;
    camera->autoBehindTarget = camera->startSmooth = true;
    camera->offsetMouse.y = 25;
    // Without a start clip the engine is on as soon as EnterActionState returns, and no frame has
    // to run before the dismount.
    bike->engineSound->acEngineStart = {};
    bike->EnterActionState(nullptr);
    ASSERT_TRUE(bike->isEngineOn);
    bike->isGrounded = false;

    bike->ExitActionState(false);
    EXPECT_FALSE(bike->isEngineOn);  // at once, though the bike's own stop clip is still to play
    // The flag cleared just before the dismount is set again within the same call.
    EXPECT_TRUE(bike->isGrounded);
    EXPECT_FALSE(hub->MotorbikeBool || hub->crosshairBool || hub->SpwanRobotBool || hub->BuffaloSpawnBool);
    EXPECT_TRUE(hub->PlayerCanvas->activeSelf());
    for (const auto* hidden :
         {&hub->MotorCycleCanvas, &hub->MotorCycleEnterButton, &hub->MotorCycleExitButton, &hub->SpwanBullButton,
          &hub->SpwanRobotButton, &hub->GorillaButton, &hub->HelicopterButton})
        EXPECT_FALSE((*hidden)->activeSelf());
    EXPECT_TRUE(contactZone->activeSelf());
    EXPECT_FALSE(camera->autoBehindTarget || camera->startSmooth);
    EXPECT_FLOAT_EQ(camera->startSmoothFactor, 1);
    EXPECT_FLOAT_EQ(camera->offsetMouse.y, 0);
    Step();
    // The dismount leaves a press of "ExitBike" that is already released: the next frame sees it
    // go down but does not find it held.
    EXPECT_TRUE(engine::Input::GetButtonDown("ExitBike"));
    EXPECT_FALSE(engine::Input::GetButton("ExitBike"));
    // With the single frame above this is still short of 3 s; the 0.2 s that follow go past it.
    StepSeconds(2.9);
    EXPECT_FALSE(hub->MotorCycleSpwanButton->activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(hub->MotorCycleSpwanButton->activeSelf());  // the summon button is back 3 s later
}

// Nobody gets on here: death has to clean up the bike without a rider or a dismount to do it.
TEST_F(Lifecycle, ABikeThatDiesWhileParkedIsFreedPutInNeutralAndRefusesRidersAndInput) {
    BuildBike();
    Step();
    // A frozen axis and an engaged gear are set by hand, so that death has something to undo.
    bike->rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotationZ);
    bike->gear = 1;
    // One hit large enough to kill; the results are checked straight after the call, without a
    // frame in between.
    bike->TakeDamage(vDamage(1000));
    EXPECT_TRUE(bike->isDead);
    EXPECT_EQ(bike->rb->constraints(), engine::RigidbodyConstraints::None);
    EXPECT_EQ(bike->gear, 0);
    EXPECT_FALSE(bike->IsAvailableGetOn(nullptr));
    // Full throttle is offered in z, and the dead bike must keep its own z input at 0. The
    // steering value is not checked.
    bike->UpdateInput({0.5f, 0, 1}, 0.02f);
    EXPECT_FLOAT_EQ(bike->input.z, 0);
}

}  // namespace
}  // namespace motorcycletest
