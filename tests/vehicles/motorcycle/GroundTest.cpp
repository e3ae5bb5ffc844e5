// The wheels on the ground kinds: which kind a wheel is on, its grip, drift and rolling drag there,
// and the skid marks, sound and smoke when it slides.
#include "abilities/core/zkParticleEmitter.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/vehicles/motorcycle/MotorcycleFixture.h"
#include "vehicles/motorcycle/zkGroundData.h"
#include "vehicles/motorcycle/zkSkidmark.h"
#include "vehicles/motorcycle/zkSkidmarkManager.h"
#include "vehicles/motorcycle/zkWheelExtension.h"

namespace motorcycletest {
namespace {

using Ground = MotorcycleTest;

// One fresh bike per place. After its one-second start, both the ground index and the damping rate
// of every wheel must match the expected entry of the ground table.
TEST_F(Ground, EachWheelKnowsItsGroundByMaterialAndTakesItsRollingDrag) {
    struct Case {
        Vector3 at;
        int ground;
    };
    // This bike is built for its side effect: the first BuildBike lays the ground and fills
    // grounds.data. It stands at z -80, clear of the places tested.
    BuildBike({.effects = false}, {0, 0, -80});
    // A surface of a kind in no entry counts as the first.
    Block("Ice", {0, -0.49f, 80}, {20, 1, 10}).SetSharedMaterial(std::make_shared<engine::PhysicsMaterial>("Ice"));
    // Clears the helper bike. The fixture's bike is a plain pointer, so it must not be used again
    // until the next BuildBike replaces it.
    world().Destroy(bike->gameObject());
    // The patches are 1 thick and centred at y -0.49, so their tops lie at 0.01, the height their
    // bikes start from. z 30 falls in the grass (20 to 40), 50 in the sand (40 to 60) and 80 on
    // the ice (75 to 85). The last bike starts 5 above the asphalt and still has to report kind 0.
    for (const Case& c : {Case{{0, 0, 0}, 0}, Case{{0, 0.01f, 30}, 1}, Case{{0, 0.01f, 50}, 2}, Case{{0, 0.01f, 80}, 0},
                          Case{{0, 5, 0}, 0}}) {
        SCOPED_TRACE(c.at.ToString());
        BuildBike({.effects = false}, c.at);
        StartRide();
        // The expected rate is read from the table, so retuning a ground leaves the test valid.
        const float damping = grounds.data->groundFrictions[static_cast<std::size_t>(c.ground)].wheelDampingRate;
        for (const auto& wheel : bike->wheelList) {
            EXPECT_EQ(wheel->groundIndex, c.ground);
            EXPECT_FLOAT_EQ(wheel->wheelCollider->wheelDampingRate(), damping);
        }
        world().Destroy(bike->gameObject());
        Step();
    }
}

TEST_F(Ground, TheHandBrakeHalvesTheRearGripAndSandBringsACoastingBikeToRestSooner) {
    BuildBike({.effects = false});
    StartRide();
    // wheelList holds the front wheel at 0 and the rear at 1.
    zkMotorcycleWheel& front = *bike->wheelList[0];
    zkMotorcycleWheel& rear = *bike->wheelList[1];
    bike->handBrakeInput = true;
    // A single physics step has to be enough for the hand brake to reach the wheel's friction.
    StepPhysics(1);
    // Half is taken from the wheel's own maximum: a maximum of 1 would give 0.5. The front wheel,
    // checked below, keeps its full forward value.
    EXPECT_FLOAT_EQ(rear.wheelCollider->forwardFriction().stiffness, 0.5f * rear.maxForwardStiffness);
    EXPECT_FLOAT_EQ(rear.wheelCollider->sidewaysFriction().stiffness, 0.5f * rear.maxSidewaysStiffness);
    EXPECT_FLOAT_EQ(front.wheelCollider->forwardFriction().stiffness, front.maxForwardStiffness);
    bike->handBrakeInput = false;

    // Index 0 is the run on asphalt, index 1 the one on sand.
    float coasted[2];
    for (int i = 0; i < 2; ++i) {
        // Earlier bikes stay in the world, but the throttle now feeds the new one. The first run
        // starts at z -60, far behind the bike left at the origin. The second starts 1 inside the
        // sand, which leaves it 19 to run before the patch ends.
        BuildBike({.effects = false}, i == 0 ? Vector3{0, 0, -60} : Vector3{0, 0.01f, 41});
        StartRide();
        Hold(0, 1);
        StepSeconds(1.5);
        Hold(0, 0);
        // Distance counts from the moment the throttle closes. The speed at that moment is
        // whatever 1.5 s of full throttle gave on that ground, so it is part of what is compared.
        const float start = bike->transform().position().z;
        StepSeconds(2);
        coasted[i] = bike->transform().position().z - start;
    }
    // If the asphalt run coasts 10 m, the sand run must stop short of 7 m.
    EXPECT_LT(coasted[1], 0.7f * coasted[0]);
}

TEST_F(Ground, ASkiddingWheelLaysMarksOnItsGroundPlaysTheGroundsSoundAndSmokes) {
    BuildBike();
    StartRide();
    zkMotorcycleWheel& rear = *bike->wheelList[1];
    Hold(0, 1);
    StepSeconds(2);
    bike->handBrakeInput = true;
    Hold(0, 0);
    // The slide comes from speed: two seconds of throttle, then the hand brake with the throttle
    // closed.
    StepPhysics(8);
    // Everything below depends on the wheel slipping past the asphalt's threshold, so the test
    // stops here if it does not.
    ASSERT_GT(rear.totalSlip, grounds.data->groundFrictions[0].slip);
    EXPECT_GE(rear.lastSkidmark, 0);
    EXPECT_TRUE(rear.audioSource->isPlaying());
    EXPECT_EQ(rear.audioSource->clip(), grounds.data->groundFrictions[0].acSkid);
    // The emitters are indexed by ground kind, so on asphalt emitter 0 smokes and the other two
    // stay off.
    ASSERT_EQ(rear.wheelSmokeEmitterList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(rear.wheelSmokeEmitterList[i]->particleSystems[0]->emission().enabled, i == 0) << i;
    // The mark's mesh is read after a full frame, as in the ring test below.
    Step();
    EXPECT_GT(rear.skidmarkManager->skidmarks[0]->mesh->vertexCount(), 0);

    bike->handBrakeInput = false;
    StepSeconds(3);  // rolling straight again
    // -1 is what AddSkidMark takes as "no previous point", so the next slide starts a new mark
    // instead of being joined to this one.
    EXPECT_EQ(rear.lastSkidmark, -1);
    EXPECT_FALSE(rear.audioSource->isPlaying());
    EXPECT_FALSE(rear.wheelSmokeEmitterList[0]->particleSystems[0]->emission().enabled);
}

TEST(SkidmarkRing, PointsTooCloseAreMergedAChangeOfGroundBreaksTheMarkAndOverwrittenSectionsDrawNothing) {
    engine::testing::TestEngine test;
    zkSkidmark* marks = nullptr;
    zkSkidmarkManager* manager = nullptr;
    test.Build([&](engine::World& world) {
        engine::SceneObject& object = world.CreateObject("Skidmarks");
        object.AddComponent<engine::MeshFilter>();
        marks = &object.AddComponent<zkSkidmark>();
        // A ring this small wraps after a few points.
        marks->maxMarks = 4;
        manager = &world.CreateObject("SkidmarkManager").AddComponent<zkSkidmarkManager>();
    });
    const Vector3 up = Vector3::up;
    // A negative intensity is refused: the call returns -1 and uses up no index, as the next point
    // gets 0.
    EXPECT_EQ(marks->AddSkidMark({0, 0, 0}, up, -0.1f, -1), -1);
    EXPECT_EQ(marks->AddSkidMark({0, 0, 0}, up, 0.5f, -1), 0);
    EXPECT_EQ(marks->AddSkidMark({0, 0, 0.1f}, up, 2.0f, 0), 1);  // after the first point: no distance test
    // The intensity of 2 passed above is clamped to 1.
    EXPECT_FLOAT_EQ(marks->skidmarks[1].intensity, 1);
    EXPECT_EQ(marks->AddSkidMark({0, 0, 0.2f}, up, 0.5f, 1), 1);  // 0.01 m^2 from the last: merged
    // At least 0.3 from the last point, so 0.09 m^2 or more: far enough for a point of its own.
    EXPECT_EQ(marks->AddSkidMark({0, 0, 0.5f}, up, 0.5f, 1), 2);
    test.Step();
    ASSERT_TRUE(marks->mesh);
    // Point 0 has no previous point and draws nothing; points 1 and 2 draw a quad of four vertices
    // each.
    EXPECT_EQ(marks->mesh->vertexCount(), 8);  // two quads
    // Adds points 3, 4 and 5, each joined to the one before. The ring then keeps 2 to 5. Point 2
    // has lost its predecessor and point 3 hangs on the oldest kept, so 4 and 5 draw: two quads,
    // eight vertices again. Indexes keep counting past the ring's size.
    for (float z : {1.0f, 1.5f, 2.0f}) marks->AddSkidMark({0, 0, z}, up, 0.5f, marks->numMarks - 1);
    test.Step();
    // Six points in a ring of four: only sections whose previous point is newer than the oldest kept draw.
    EXPECT_EQ(marks->mesh->vertexCount(), 8);

    manager->skidmarks = {nullptr, marks};
    manager->skidmarksIndexes = {-1, -1};
    manager->lastGroundIndex = 0;
    // The wheel comes from ground 0 to ground 1, so the call returns -1 although 5 is a valid last
    // index. It adds no point: the next call, now on the same ground, gets index 6.
    EXPECT_EQ(manager->AddSkidMark({0, 0, 3}, up, 0.5f, 5, 1, 0.3f), -1);
    EXPECT_EQ(manager->AddSkidMark({0, 0, 3}, up, 0.5f, -1, 1, 0.3f), 6);
    EXPECT_FLOAT_EQ(marks->markWidth, 0.3f);
}

// The drift friction clamps its lower bound first: a floor above the stiffness range wins.
TEST(WheelExtension, DriftGripFallsWithTheSlideDownToEachWheelsFloor) {
    engine::testing::TestEngine test;
    const engine::Transform& wheel = test.Create("Wheel").transform();
    struct Case {
        bool front;
        bool forward;
        float slide;
        float extremum;
        float asymptote;
    };
    // The front wheel's forward grip falls from 0.8 and 0.65 at a slide of 0.2 to 0.5 for both at
    // 2. The rear's is the same at 0 and 0.2, and its asymptote of 1.2 lies above both stiffness
    // values passed in. Sideways, the rear goes down to 0.375, lower than the front's 0.5.
    for (const Case& c : {Case{true, true, 0.2f, 0.8f, 0.65f}, Case{true, true, 2, 0.5f, 0.5f},
                          Case{false, true, 0.2f, 1.0f, 1.2f}, Case{false, true, 0, 1.0f, 1.2f},
                          Case{true, false, 0.5f, 0.5f, 0.5f}, Case{false, false, 2, 0.375f, 0.375f}}) {
        SCOPED_TRACE(testing::Message() << "front " << c.front << " forward " << c.forward << " slide " << c.slide);
        // Reset for each case: no expected value is 0, so a call that left an output unwritten
        // would fail.
        float extremum = 0, asymptote = 0;
        if (c.forward)
            zkWheelExtension::GetDriftForwardFriction(wheel, c.front, c.slide, 0.75f, 1, extremum, asymptote);
        else
            zkWheelExtension::GetDriftSidewaysFriction(wheel, c.front, c.slide, 0.75f, 1, extremum, asymptote);
        EXPECT_FLOAT_EQ(extremum, c.extremum);
        EXPECT_FLOAT_EQ(asymptote, c.asymptote);
    }
}

}  // namespace
}  // namespace motorcycletest
