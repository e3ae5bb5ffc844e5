// The game world in a steady frame touches the heap not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "abilities/core/zkControlAIMelee.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/lockon/zkLockOn.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "app/Trace.h"
#include "engine/app/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/math/Quaternion.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/EngineTest.h"
#include "hero/aircraft/AirplaneController.h"
#include "hero/aircraft/CheckpointController.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hud/HeroUIManager.h"
#include "hero/hud/PalomirJoystick.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/third_person/health/vHealthController.h"
#include "kits/traffic/TrafficVehicle.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "modes/population/PedestrianManager.h"
#include "modes/spawner/vSpawnerSettings.h"
#include "scenes/SceneRegistry.h"
#include "scenes/world/AirplaneSeat.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleInput.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"
#include "vehicles/riding/zkVehicleRider.h"

namespace {

// Tests here share one pattern: bring the hero into a state, let it run for a while, assert that
// the state really holds, then compare the allocation counter before and after a run of frames.
// The warm-up keeps one-off allocations, such as those of loading or of a first use, out of the
// measured window. The asserts matter as much as the count: a world where the action never began
// could also allocate nothing and would pass for the wrong reason.
class SteadyFrame : public engine::testing::EngineTest {
protected:
    // Goes straight into the game world, with no splash scene or script before it. The scenes are
    // registered first, since LoadNow picks one of them by its index. Each test calls this itself,
    // so a test can still prepare the engine before the world is built, as the fun-fair test does
    // with the memory size.
    void LoadGameWorld() {
        scenes::RegisterScenes(engine().scenes());
        engine().scenes().LoadNow(scenes::kGameWorld, world());
    }
};

TEST_F(SteadyFrame, TheWorldWithTheHeroWalkingAndFlyingDoesNotAllocate) {
    LoadGameWorld();
    // An axis keeps its value until it is set again, so the hero goes on walking through the
    // warm-up and the measured frames.
    SetAxis("Vertical", 1);
    StepSeconds(3);
    // The counter is never reset, so only differences mean anything. The variable isn't const
    // because the flight below takes its own starting value.
    std::size_t before = engine::testing::allocationCount;
    Step(60);
    // The difference is worked out before gtest builds any failure text, so the check's own
    // strings can't add to the count.
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "on foot";

    // In flight the same axis tilts the body, so it is let go before the take-off.
    SetAxis("Vertical", 0);
    Tap("Fly");
    StepSeconds(2);
    auto* flying = world().FindWithTag("Player")->GetComponent<zkSoftFlying>();
    // The pointer is tested before the flag is read through it, and a failed ASSERT leaves the
    // test at once, so later lines may rely on both.
    ASSERT_TRUE(flying && flying->isOnAction);
    before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "in flight";
}

TEST_F(SteadyFrame, ATrafficCarDrivenThroughTheHudDoesNotAllocate) {
    LoadGameWorld();
    StepSeconds(2);
    HeroUIManager* hud = HeroUIManager::instance.get();
    // The traffic car nearest the hero, on the district's roads whatever the world holds farther out.
    std::vector<TrafficVehicle*> cars;
    // The vector grows here, well before the counter is read.
    world().FindObjectsOfType(cars);
    const engine::Vector3 hero = world().FindWithTag("Player")->transform().position();
    const auto distance = [&](const TrafficVehicle* car) { return (car->transform().position() - hero).magnitude(); };
    // For an empty list min_element returns the end iterator, which must not be dereferenced. The
    // null chosen instead turns an empty road into a clear failure at the assert below.
    auto* traffic = cars.empty() ? nullptr
                                 : *std::min_element(cars.begin(), cars.end(), [&](auto* a, auto* b) {
                                       return distance(a) < distance(b);
                                   });
    ASSERT_TRUE(hud && traffic);
    // As the car's door tells the HUD: this car, and its drivable counterpart.
    hud->TraficCarPos = &traffic->transform();
    // The traffic car carries the link to its drivable counterpart in this component. Both HUD
    // fields have to be filled before EnterTraficCar is called, because the call itself takes no
    // arguments to say which car is meant.
    const auto* hooks = traffic->gameObject().GetComponent<TrafficCarSpawner>();
    ASSERT_NE(hooks, nullptr);
    hud->XVBTraficCarModel = hooks->NewTrafficCar;
    ASSERT_TRUE(hud->XVBTraficCarModel);
    hud->EnterTraficCar();
    StepSeconds(3);
    ASSERT_TRUE(hud->EnterCarBool && hud->CurrentXvbCar);
    // The car is driven by writing half throttle to the controller's own field, with canControl
    // turned off first; this test sets no axis at all.
    hud->CurrentXvbCar->GetComponent<XVB_CarController>()->canControl = false;
    hud->CurrentXvbCar->GetComponent<XVB_CarController>()->throttleInput = 0.5f;
    StepSeconds(3);  // the copy settled on its wheels
    const std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
}

TEST_F(SteadyFrame, TheHubsBikeRiddenDoesNotAllocate) {
    LoadGameWorld();
    StepSeconds(1);
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    hub->SpawnMotorbike();
    ASSERT_TRUE(hub->MotorbikeBool && hub->MotorbikePrefab);
    SetAxis("Vertical", 1);
    StepSeconds(3);  // under way, its exit button shown
    // Copied by value, so it still holds the starting point after the bike has moved.
    const engine::Vector3 from = hub->MotorbikePrefab->transform().position();
    const std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    // The bike must cover more than a metre within the 60 measured frames, so a bike that is
    // mounted but standing still fails.
    EXPECT_GT(engine::Vector3::Distance(hub->MotorbikePrefab->transform().position(), from), 1.0f);
    SetAxis("Vertical", 0);
}

TEST_F(SteadyFrame, TheHooksPullDoesNotAllocate) {
    LoadGameWorld();
    engine::SceneObject* hero = world().FindWithTag("Player");
    hero->transform().SetPosition({60, 0.05f, 160});  // by the tower's hook target
    StepSeconds(1);
    auto* hook = hero->GetComponent<zkGrapplingHook>();
    ASSERT_NE(hook, nullptr);
    Tap("GrapplingHook");
    // The pull starts some frames after the tap, so the loop steps until the flag rises and gives
    // up after 60 frames. The assert that follows tells a started pull from a timeout.
    for (int i = 0; i < 60 && !hook->isOnMoveAction; ++i) Step();
    ASSERT_TRUE(hook->isOnMoveAction);
    Step(5);  // the camera takes the pull's state
    const std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    // Checked again after the window: a pull that had already ended would have left idle frames in
    // the count.
    EXPECT_TRUE(hook->isOnMoveAction);
}

TEST_F(SteadyFrame, TheRopesAimAndPullDoNotAllocate) {
    LoadGameWorld();
    engine::SceneObject* hero = world().FindWithTag("Player");
    hero->transform().SetPosition({27, 8.05f, 70});  // on the tower, by its east edge
    Step();
    auto* camera = world().FindObjectOfType<vThirdPersonCamera>();
    camera->mouseX = 90;  // east, and down on the low building's roof
    camera->mouseY = 21;
    StepSeconds(1);
    auto* rope = hero->GetComponent<zkGrapplingRope>();
    // The rope must be ready to throw before anything is measured: the first window is meant to
    // cover aiming at a roof in reach, and the tap further down depends on it too.
    ASSERT_TRUE(rope && rope->THrowRopeBool);
    std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "aiming at the roof";
    Tap("ThrowRope");
    for (int i = 0; i < 60 && !rope->isOnMoveAction; ++i) Step();
    ASSERT_TRUE(rope->isOnMoveAction);
    Step(5);  // the camera takes the pull's state
    before = engine::testing::allocationCount;
    int frames = 0;
    // This pull may end in under 60 frames, so the window closes with it and no frames after the
    // landing are counted. The counter is declared outside the loop because the length is checked
    // below.
    for (; frames < 60 && rope->isOnMoveAction; ++frames) Step();
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "pulled";
    // Guards against a window too short to mean much: a pull over after 20 frames would leave 20
    // here and fail, even with no allocation.
    EXPECT_GE(frames, 30);
}

TEST_F(SteadyFrame, TheYardsGuardStrikingTheHeroAndItsPatrolsDoNotAllocate) {
    LoadGameWorld();
    Step();
    engine::SceneObject& hero = *world().FindWithTag("Player");
    hero.transform().SetPosition({9.5f, 0.05f, 90});  // in the guard's sight
    StepSeconds(3);
    auto* guard = world().Find("YardGuard")->GetComponent<zkControlAIMelee>();
    ASSERT_TRUE(guard && guard->isInCombat);
    // Read before the window, so that the loss checked at the end must have happened during the
    // measured frames.
    const float health = hero.GetComponent<vHealthController>()->currentHealth;
    const std::size_t before = engine::testing::allocationCount;
    // 150 frames are 2.5 seconds, longer than the longest gap of two seconds between strikes, so
    // at least one strike falls inside the window.
    Step(150);  // a strike comes every one to two seconds
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    EXPECT_LT(hero.GetComponent<vHealthController>()->currentHealth, health);
}

TEST_F(SteadyFrame, TheHeroRunningAlongAWallDoesNotAllocate) {
    LoadGameWorld();
    engine::SceneObject* hero = world().FindWithTag("Player");
    // In the wall-run street beside its south wall, facing west along it.
    hero->transform().SetPositionAndRotation({-17, 0.05f, 60.6f}, engine::Quaternion::Euler(0, 270, 0));
    // No key or axis is set in this test: the hero's place and heading beside the wall are enough
    // to start the run within about 18 frames.
    StepSeconds(0.3);
    auto* run = hero->GetComponent<zkWallRun>();
    ASSERT_TRUE(run && run->isOnAction);
    const std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    EXPECT_TRUE(run->isOnAction);
}

TEST_F(SteadyFrame, TheHeroSwimmingAtTheSurfaceAndUnderWaterAmongTheFishDoesNotAllocate) {
    using Mode = zkSwimming::SwimModeAnimatorState;
    LoadGameWorld();
    engine::SceneObject* hero = world().FindWithTag("Player");
    hero->transform().SetPosition({82, 2.6f, 128});  // afloat in the pool's deep end
    SetAxis("Vertical", 1);
    StepSeconds(2);
    auto* swimming = hero->GetComponent<zkSwimming>();
    ASSERT_TRUE(swimming && swimming->isOnAction);
    // Being in the swimming action isn't enough, since it covers both modes. The mode is asserted
    // before each window, so the surface and the dive are measured apart.
    ASSERT_EQ(swimming->SwimMode(), Mode::AboveWater);
    std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "at the surface";

    SetAxis("Vertical", 0);
    // Holding the key for a second takes the hero down. The second after its release lets the dive
    // settle, so the window holds steady swimming and not the change of mode.
    KeyDown("LeftControl");
    StepSeconds(1);
    KeyUp("LeftControl");
    StepSeconds(1);
    ASSERT_EQ(swimming->SwimMode(), Mode::UnderWater);
    before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "under water";
}

// The powers' sprint with the stick's auto-run, and the targeting over the traffic and the yard's
// enemies, the hero's body held where it stands.
TEST_F(SteadyFrame, TheHeroSprintingByItsPowersDoesNotAllocate) {
    LoadGameWorld();
    engine::SceneObject* hero = world().FindWithTag("Player");
    hero->transform().SetPositionAndRotation({11.69f, 0, 86.5f}, engine::Quaternion::identity);
    hero->GetComponent<engine::RigidBody>()->SetIsKinematic(true);
    Step(2);
    auto* powers = hero->GetComponent<SuperHero_CharacterController>();
    ASSERT_NE(powers, nullptr);
    powers->StartSprint();
    StepSeconds(1);
    // Both sides have to be on, the powers' own flag and the joystick's auto-run, or only half of
    // the sprint's work would be measured.
    ASSERT_TRUE(powers->attackbool && PalomirJoystick::Instance->RunBool);
    const std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "sprinting";
}

TEST_F(SteadyFrame, TheRopePullDrawingInAndSwingingAWreckDoesNotAllocate) {
    LoadGameWorld();
    engine::SceneObject* hero = world().FindWithTag("Player");
    hero->transform().SetPositionAndRotation({-30, 0, 215}, engine::Quaternion::identity);  // the car 12 m ahead
    Step(2);
    auto* powers = hero->GetComponent<SuperHero_CharacterController>();
    ASSERT_NE(powers, nullptr);
    // The target is set by hand before the throw, so the test doesn't depend on the targeting
    // choosing this car.
    powers->currentTarget = world().Find("RopeCar");
    powers->ThrowRopeToPullVehicle();
    StepSeconds(0.5);
    ASSERT_TRUE(powers->isRopeAttached);
    std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "drawing in";
    // Counted from the throw, the first window runs from 0.5 to 1.5 seconds. These 1.5 seconds
    // more bring the clock to 3, when the drawing in must have given way to the swing.
    StepSeconds(1.5);
    ASSERT_TRUE(powers->isRotating);
    before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "swinging";
}

TEST_F(SteadyFrame, TheHeroRidingTheMotorbikeDoesNotAllocate) {
    LoadGameWorld();
    Step(2);
    KeyDown("E");  // the parked bike is in reach from the hero's start
    // The key stays down for one whole frame before it is released, so that the frame sees it
    // pressed.
    Step();
    KeyUp("E");
    StepSeconds(2.5);
    auto* rider = world().FindWithTag("Player")->GetComponent<zkMotorcycleRiderBasic>();
    ASSERT_TRUE(rider && rider->isOnAction);
    SetAxis("Vertical", 1);
    StepSeconds(3);
    // Sitting on the bike is a separate state from its engine running; without this check the
    // window could cover a rider on a dead bike.
    ASSERT_TRUE(rider->vcBikeInput->vc->isEngineOn);
    const std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "riding";
}

TEST_F(SteadyFrame, TheHeroDrivingTheCarDoesNotAllocate) {
    LoadGameWorld();
    engine::SceneObject* hero = world().FindWithTag("Player");
    engine::SceneObject* car = world().Find("PlayerCar");
    ASSERT_TRUE(hero && car);
    // Beside the driver's door (the car's left), facing it.
    const engine::Transform& door = car->transform();
    // `door` is the car's own transform, so the spot is measured from the car's origin: 1.25 to
    // its left and 0.4 down. A car at (10, 0.45, 0) whose right is +x puts the hero at (8.75,
    // 0.05, 0), looking along +x at the car.
    hero->transform().SetPositionAndRotation(door.position() - door.right() * 1.25f - engine::Vector3::up * 0.4f,
                                             engine::Quaternion::LookRotation(door.right()));
    StepSeconds(1);
    Tap("EnterCar");
    StepSeconds(2.5);
    auto* rider = hero->GetComponent<zkVehicleRider>();
    // Getting in takes time, so the throttle and steering are set only once the rider has reached
    // the Riding state.
    ASSERT_TRUE(rider && rider->VehicleRiderState() == VehicleRidingState::Riding);
    SetAxis("Throttle", 0.5f);
    SetAxis("Steering", 0.3f);  // circling: every wheel, the camera and the doors' checks change
    StepSeconds(3);
    const std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "driving";
}

TEST_F(SteadyFrame, LockedOnWithTheIndicatorsShowingDoesNotAllocate) {
    LoadGameWorld();
    engine::SceneObject* hero = world().FindWithTag("Player");
    hero->transform().SetPosition({60, 0.05f, 174});  // in sight of the training dummies
    StepSeconds(1);
    Tap("LockOn");
    SetAxis("Vertical", 0.5f);  // walking on: every distance and screen point changes
    StepSeconds(1);
    auto* lockOn = hero->GetComponent<zkLockOn>();
    ASSERT_TRUE(lockOn && lockOn->HasLockOnTarget());
    const std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    // The target must still be held at the end, as losing it on the way would take the indicators
    // out of the measured frames.
    EXPECT_TRUE(lockOn->HasLockOnTarget());
}

TEST_F(SteadyFrame, WalkingInAnOfferZoneWithAGunInHandDoesNotAllocate) {
    LoadGameWorld();
    engine::SceneObject* hero = world().FindWithTag("Player");
    hero->transform().SetPosition({78, 0.05f, 66});  // at the south edge of the robot's zone, facing north
    StepSeconds(0.5f);
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    hub->Equip_Gun(10);
    SetAxis("Vertical", 0.3f);  // slowly through the zone: its triggers stay every step
    StepSeconds(1.5f);
    ASSERT_EQ(hub->EquippedGun(), 10);
    // The panel showing is the sign that the hero stands inside the zone; the gun alone would say
    // nothing about the triggers.
    ASSERT_TRUE(hub->RobotRewardPannel->activeSelf());
    const std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
}

// The spawner district's first wave on its way to the hero, and the district's other spawners, their
// pool hidden, walking over their enemies each frame.
TEST_F(SteadyFrame, TheSpawnersFirstWaveComingForTheHeroDoesNotAllocate) {
    LoadGameWorld();
    engine::SceneObject* hero = world().FindWithTag("Player");
    hero->transform().SetPositionAndRotation({100, 0.05f, -56},
                                             engine::Quaternion::Euler(0, 180, 0));  // by the wave's points
    StepSeconds(7.5);  // the countdown, and the wave's three on their way
    auto* spawner = world().Find("WaveSpawner")->GetComponent<Quelvora::vSpawnerSettings>();
    // Exactly three: the whole first wave is out and no later one has begun, so no spawn from the
    // countdown is still due when the count starts.
    ASSERT_TRUE(spawner && spawner->spawned == 3);
    const std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    // Compares addresses: the enemy's target must be this hero's own transform, which shows that
    // it is after the hero and not merely standing in the world.
    EXPECT_EQ(world().Find("SpawnedBrute")->GetComponent<zkControlAIMelee>()->CurrentTarget(), &hero->transform());
}

TEST_F(SteadyFrame, TheHelicopterInFlightAndFiringAndTheDolphinSwimmingDoNotAllocate) {
    LoadGameWorld();
    Step(2);
    HeroPlayerSkinsHandler& hub = *HeroPlayerSkinsHandler::Instance;
    hub.MobileVideoReward(13);
    // Here "Mouse X" is held as a button and not set as an axis. After it and the seconds that
    // follow, the helicopter must be more than 10 up.
    Press("Mouse X");
    StepSeconds(1);
    Release("Mouse X");
    StepSeconds(3);
    SetAxis("Vertical", 0.5f);
    StepSeconds(1);
    // The flag is asserted first, so the helicopter is only dereferenced once it has been spawned.
    ASSERT_TRUE(hub.HelicopterSpawnBool);
    ASSERT_GT(hub.InstantiatedHelicopter->transform().position().y, 10);
    std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "in flight";

    Press("Shoot");  // its guns firing
    // The first frames of firing are left out, so anything set up once for the first shot isn't
    // counted.
    Step(2);
    before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "firing";
    ASSERT_TRUE(hub._vShooterWeaponBase);
    EXPECT_LT(hub._vShooterWeaponBase->ammo, 25) << "it fired";
    Release("Shoot");

    SetAxis("Vertical", 0);
    // The next reward is asked for straight from the flight; the test makes no call of its own to
    // leave the helicopter.
    hub.MobileVideoReward(15);
    StepSeconds(1);
    SetAxis("Vertical", 1);
    StepSeconds(1);
    ASSERT_TRUE(hub.CrocodileSpawnBool);
    before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "swimming";
}

TEST_F(SteadyFrame, ATraceLineEveryFrameDoesNotAllocate) {
    std::string pattern = (std::filesystem::temp_directory_path() / "herocity-trace-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs the writable buffer of a non-const
    // string. The path below is built only afterwards, from the finished name.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path directory = pattern;
    LoadGameWorld();
    herocity::RunTrace trace(1);
    std::string error;
    ASSERT_TRUE(trace.Open(directory / "trace.jsonl", error)) << error;
    // An empty script adds no input, so the playback only moves time on and writes the trace.
    const herocity::Script none;
    SetAxis("Vertical", 1);
    Tap("Fly");
    // The number is a time on the run's clock to play up to, not a duration. This call runs to
    // second 3 with the trace already being written, and the measured one goes on from 3 to 4,
    // about 60 frames.
    herocity::PlayScript(engine(), none, 3, &trace);
    const std::size_t before = engine::testing::allocationCount;
    herocity::PlayScript(engine(), none, 4, &trace);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    EXPECT_TRUE(trace.Close(error)) << error;
    std::filesystem::remove_all(directory);
}

// The fun-fair a minute in, its pedestrians out on their walks, the tram on its line, the drone and the
// wanderer; then the airplane in flight from the airfield.
TEST_F(SteadyFrame, TheFunFairsPedestriansAndTheAirplaneInFlightDoNotAllocate) {
    // Set before the load, so that whatever looks at the memory size while the world is built
    // already finds this value.
    engine().application().SetSystemMemorySize(8000);
    LoadGameWorld();
    engine::SceneObject* hero = world().FindWithTag("Player");
    hero->transform().SetPosition({-105, 0.05f, -65});  // amid the walks
    StepSeconds(63);
    auto* pool = world().FindObjectOfType<PedestrianManager>();
    ASSERT_NE(pool, nullptr);
    // The pool must be fully out on its walks. With pedestrians still to come, the window would
    // measure the filling and not the steady state.
    ASSERT_EQ(pool->ActiveCount(), pool->poolSize);
    std::size_t before = engine::testing::allocationCount;
    Step(120);  // two placement passes
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "the fair";

    auto* seat = scenes::world::AirplaneSeat::Instance.get();
    ASSERT_NE(seat, nullptr);
    seat->EnterAirplane();
    SetAxis("Throttle", 0.6f);
    SetAxis("Vertical", 1);
    StepSeconds(3.4);
    SetAxis("Vertical", 0);
    auto* course = world().FindObjectOfType<CheckpointController>();
    ASSERT_NE(course, nullptr);
    // Flies on until the first checkpoint is passed and the id leaves 0, for at most 300 frames or
    // five seconds.
    for (int frame = 0; frame < 300 && course->CheckpointId == 0; ++frame) Step();
    ASSERT_FALSE(seat->airplane->isOnGround);
    // A few frames more keep the change of checkpoint itself outside the window.
    Step(5);
    before = engine::testing::allocationCount;
    Step(60);  // on to the next checkpoint
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "in flight";
}

}  // namespace
