#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogLevel.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

constexpr float kStep = 0.02f;

class Bodies : public PhysicsTest {
protected:
    // A free sphere of mass 2 and radius 0.5 (inertia 0.2), far from everything.
    RigidBody& Ball(const Vector3& position = {0, 0, 0}) {
        SceneObject& object = At("ball", position);
        object.AddComponent<SphereCollider>().SetRadius(0.5f);
        return Body(object, 2.0f);
    }
};

TEST_F(Bodies, EachForceModeChangesTheVelocityByItsAmountInOneStep) {
    struct Case {
        ForceMode mode;
        float linear;   // expected change of speed for a push of 4 on a mass of 2
        float angular;  // expected change of spin for a turn of 0.1 on an inertia of 0.2
    };
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * kStep, 0.1f / 0.2f * kStep},
        {ForceMode::Acceleration, 4.0f * kStep, 0.1f * kStep},
        {ForceMode::Impulse, 4.0f / 2.0f, 0.1f / 0.2f},
        {ForceMode::VelocityChange, 4.0f, 0.1f},
    };
    RigidBody& ball = Ball();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ball.SetVelocity(Vector3::zero);
        ball.SetAngularVelocity(Vector3::zero);
        ball.AddForce({4, 0, 0}, c.mode);
        ball.AddTorque({0, 0.1f, 0}, c.mode);
        StepPhysics(1);
        EXPECT_NEAR(ball.velocity().x, c.linear, 1e-4f);
        EXPECT_NEAR(ball.angularVelocity().y, c.angular, 1e-4f);
        StepPhysics(1);  // nothing carries over to the next step
        EXPECT_NEAR(ball.velocity().x, c.linear, 1e-4f);
    }
}

TEST_F(Bodies, RelativeForcesAndForcesAtAPointTurnWithTheBody) {
    RigidBody& ball = Ball();
    ball.SetRotation(Quaternion::Euler(0, 90, 0));  // forward is now +x
    ball.AddRelativeForce(Vector3::forward, ForceMode::VelocityChange);
    ball.AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);  // pushes forward at its right
    StepPhysics(1);
    EXPECT_NEAR(ball.velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(ball.velocity().z, 0.5f, 1e-4f);
    // r x F = (1,0,0) x (0,0,1) = (0,-1,0): a turn to the left, 1 / 0.2 rad/s.
    EXPECT_NEAR(ball.angularVelocity().y, -5.0f, 1e-3f);
}

TEST_F(Bodies, ExplosionsFallOffLinearlyFromTheNearestColliderPoint) {
    struct Case {
        const char* what;
        float centre;    // of the ball along x; the explosion is at the origin with radius 10
        float expected;  // speed gained from a velocity change of 100
    };
    const Case cases[] = {
        {"at the centre: the explosion is inside the ball", 0.3f, 100.0f},
        {"half the radius away", 5.5f, 50.0f},
        {"at the edge", 10.5f, 0.0f},
        {"beyond the edge", 12.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RigidBody& ball = Ball({c.centre, 0, 0});
        ball.AddExplosionForce(100.0f, Vector3::zero, 10.0f, 0.0f, ForceMode::VelocityChange);
        StepPhysics(1);
        EXPECT_NEAR(ball.velocity().x, c.expected, 1e-3f);
        EXPECT_NEAR(ball.velocity().y, 0.0f, 1e-4f);
        Destroy(ball.gameObject());
    }
    RigidBody& lifted = Ball({5.5f, 0, 0});
    lifted.AddExplosionForce(100.0f, Vector3::zero, 10.0f, 5.5f, ForceMode::VelocityChange);  // centre seen 5.5 below
    StepPhysics(1);
    EXPECT_NEAR(lifted.velocity().x, lifted.velocity().y, 1e-3f);
    EXPECT_NEAR(lifted.velocity().magnitude(), 50.0f, 1e-2f);
}

TEST_F(Bodies, GravityAndDragFollowTheirSettings) {
    RigidBody& ball = Ball();
    ball.SetUseGravity(true);
    ball.SetDrag(5.0f);
    StepPhysics(1);
    EXPECT_NEAR(ball.velocity().y, -9.81f * kStep / (1.0f + 5.0f * kStep), 1e-5f);
    Physics::SetGravity({0, 0, 0});
    ball.SetVelocity({1, 0, 0});
    StepPhysics(1);
    EXPECT_NEAR(ball.velocity().x, 1.0f / (1.0f + 5.0f * kStep), 1e-5f);
}

TEST_F(Bodies, AWrittenTransformMovesTheBodyAndKeepsItsVelocity) {
    // Like a grappling pull: code places the body in each physics step.
    struct Puller : Behaviour {
        ENGINE_COMPONENT(Puller)
    public:
        void PhysicsUpdate() override { transform().SetPosition(transform().position() + Vector3(0, 0, 1)); }
    };
    RigidBody& ball = Ball();
    ball.SetVelocity({1, 0, 0});
    ball.gameObject().AddComponent<Puller>();
    StepPhysics(3);
    EXPECT_NEAR(ball.position().z, 3.0f, 1e-4f);
    EXPECT_NEAR(ball.position().x, 3 * kStep, 1e-4f);
    EXPECT_NEAR(ball.velocity().x, 1.0f, 1e-5f);
}

TEST_F(Bodies, ConstraintsFreezeTheirAxes) {
    RigidBody& ball = Ball();
    ball.SetUseGravity(true);
    ball.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    ball.SetVelocity({1, 3, 0});
    ball.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    StepPhysics(5);
    EXPECT_NEAR(ball.position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(ball.position().x, 5 * kStep, 1e-4f);
    EXPECT_TRUE(ball.angularVelocity() == Vector3::zero);
    EXPECT_EQ(static_cast<int>(RigidbodyConstraints::FreezeRotation), 112);
}

TEST_F(Bodies, KinematicBodiesIgnoreForcesAndFollowMoves) {
    RigidBody& ball = Ball();
    ball.SetUseGravity(true);
    ball.SetIsKinematic(true);
    ball.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    ball.MovePosition({2, 0, 0});
    ball.MoveRotation(Quaternion::Euler(0, 30, 0));
    StepPhysics(2);
    EXPECT_TRUE(ball.position() == Vector3(2, 0, 0));
    EXPECT_TRUE(ball.rotation() == Quaternion::Euler(0, 30, 0));
    ball.SetIsKinematic(false);
    StepPhysics(1);
    EXPECT_NEAR(ball.velocity().y, -9.81f * kStep, 1e-4f);
}

// Queries between steps find a kinematic body where it is, however it got there, and a dynamic body
// it runs into is pushed aside.
TEST_F(Bodies, KinematicBodiesAreFoundWhereTheyStandAndPushWhatTheyMeet) {
    RigidBody& mover = Ball({0, 0, 0});
    mover.SetIsKinematic(true);
    const auto hitX = [] {
        RaycastHit hit;
        return Physics::Raycast({-10, 0, 0}, Vector3::right, hit, 100) ? hit.point.x : NAN;
    };
    StepPhysics(3);
    EXPECT_NEAR(hitX(), -0.5f, 1e-4f);  // standing still
    mover.MovePosition({2, 0, 0});
    StepPhysics(1);
    EXPECT_NEAR(hitX(), 1.5f, 1e-4f);  // placed by the step
    mover.transform().SetPosition({4, 0, 0});
    StepPhysics(1);
    EXPECT_NEAR(hitX(), 3.5f, 1e-4f);  // moved by its transform
    StepPhysics(3);
    EXPECT_NEAR(hitX(), 3.5f, 1e-4f);  // and still again

    RigidBody& ball = Ball({5.2f, 0, 0});
    for (int i = 1; i <= 10; ++i) {
        mover.MovePosition({4 + 0.1f * i, 0, 0});
        StepPhysics(1);
    }
    EXPECT_GT(ball.position().x, 5.6f);
    EXPECT_GT(ball.velocity().x, 0.0f);
}

// A body moved in the frame that one of its colliders leaves it or is rebuilt for a new scale: the
// colliders synced after that one are found where the body took them.
TEST_F(Bodies, CollidersSyncedAfterOneLeavesOrIsRebuiltFollowTheirBody) {
    struct Case {
        const char* what;
        bool kinematic;
        bool leaves;    // else its scale doubles
        float changed;  // x where the changed collider is found afterwards
    };
    const Case cases[] = {
        {"a kinematic body's collider leaves it", true, true, -2.0f},
        {"a kinematic body's collider grows", true, false, 8.0f},
        {"a dynamic body's collider leaves it", false, true, -2.0f},
        {"a dynamic body's collider grows", false, false, 8.0f},
    };
    float z = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        z += 10.0f;
        const auto found = [z](float x) { return !Physics::OverlapSphere({x, 0, z}, 0.1f).empty(); };
        SceneObject& root = At("body", {0, 0, z});
        const auto part = [&](const char* name, float x) -> SceneObject& {
            SceneObject& object = Create(name, &root.transform());
            object.transform().SetLocalPosition({x, 0, 0});
            return object;
        };
        SceneObject& changing = part("changing", -2.0f);  // the body's first solid
        changing.AddComponent<BoxCollider>();
        part("solid", 2.0f).AddComponent<BoxCollider>();
        part("trigger", 4.0f).AddComponent<SphereCollider>().SetIsTrigger(true);
        Body(root).SetIsKinematic(c.kinematic);
        StepPhysics(1);
        if (c.leaves)
            changing.transform().SetParent(nullptr);
        else
            changing.transform().SetLocalScale({2, 2, 2});
        root.transform().SetPosition({10, 0, z});
        StepPhysics(1);
        EXPECT_TRUE(found(12.0f));  // the solid
        EXPECT_FALSE(found(2.0f));
        EXPECT_TRUE(found(14.0f));  // the trigger
        EXPECT_TRUE(found(c.changed));
        EXPECT_EQ(found(c.changed + 0.8f), !c.leaves);  // twice as large when it grew
    }
}

TEST_F(Bodies, TheCentreOfMassComesFromTheColliders) {
    SceneObject& root = At("cart", {0, 1, 0});
    RigidBody& cart = Body(root);
    root.AddComponent<BoxCollider>().SetSize({2, 2, 2});  // volume 8 at the origin
    SceneObject& load = Create("load", &root.transform());
    load.transform().SetLocalPosition({4, 0, 0});
    load.AddComponent<BoxCollider>().SetSize({2, 2, 2});  // volume 8 at x = 4
    EXPECT_TRUE(cart.centerOfMass() == Vector3(2, 0, 0));
    EXPECT_TRUE(cart.worldCenterOfMass() == Vector3(2, 1, 0));
    cart.SetCenterOfMass({0, -0.5f, 0});
    EXPECT_TRUE(cart.centerOfMass() == Vector3(0, -0.5f, 0));
    // A push through the chosen centre does not turn the body.
    cart.AddForceAtPosition({0, 0, 10}, {0, 0.5f, 0}, ForceMode::Impulse);
    StepPhysics(1);
    EXPECT_TRUE(cart.angularVelocity() == Vector3::zero);
    cart.ResetCenterOfMass();
    EXPECT_TRUE(cart.centerOfMass() == Vector3(2, 0, 0));
}

TEST_F(Bodies, WithoutItsBodyAColliderStaysAsStaticGeometry) {
    RigidBody& ball = Ball({0, 5, 0});
    ball.SetUseGravity(true);
    StepPhysics(5);
    const float fallenTo = ball.position().y;
    SceneObject& object = ball.gameObject();
    Destroy(ball);
    StepPhysics(5);
    EXPECT_FLOAT_EQ(object.transform().position().y, fallenTo);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::down, hit));
    EXPECT_EQ(hit.collider.get(), object.GetComponent<SphereCollider>());
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_EQ(hit.collider->attachedRigidbody(), nullptr);
}

// A body of one capsule collides with the capsule in its own axes: lying or turned upright, the
// body's pose stays the transform's, and the capsule's new shape takes effect in the next step.
TEST_F(Bodies, ALoneCapsuleRestsAsItIsTurnedAndTheBodyKeepsItsPose) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    CapsuleCollider& capsule = Capsule("log", {0, 1, 0}, 0.3f, 1.8f);
    capsule.SetDirection(2);
    RigidBody& body = Body(capsule.gameObject(), 1, true);
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    StepPhysics(60);
    EXPECT_NEAR(body.position().y, 0.3f, 0.02f);  // lying on the ground
    EXPECT_TRUE(body.rotation() == Quaternion::identity);
    EXPECT_NEAR(capsule.bounds().extents.z, 0.9f, 1e-4f);

    capsule.SetDirection(1);
    capsule.SetCenter({0, 0.6f, 0});
    EXPECT_NEAR(capsule.bounds().extents.y, 0.9f, 1e-4f);  // the bounds follow at once
    StepPhysics(60);
    EXPECT_NEAR(body.position().y, 0.3f, 0.02f);  // standing on its lowered feet
    EXPECT_TRUE(body.centerOfMass() == Vector3(0, 0.6f, 0));
    EXPECT_TRUE(body.rotation() == Quaternion::identity);
}

// A shape change waits for the next read of the world; a collider rebuilt meanwhile (its body went)
// and then destroyed leaves nothing of it waiting.
TEST_F(Bodies, AColliderReshapedThenRebuiltAndDestroyedBeforeTheStepIsForgotten) {
    CapsuleCollider& capsule = Capsule("rider", {0, 1, 0}, 0.3f, 1.8f);
    SceneObject& holder = At("holder", {0, 0, 0});
    capsule.transform().SetParent(&holder.transform(), true);
    RigidBody& body = Body(holder);
    StepPhysics(1);
    capsule.SetHeight(1.0f);  // waits for the next step
    body.SetEnabled(false);   // the collider stands alone: built anew, as static geometry
    Destroy(capsule.gameObject());
    StepPhysics(2);
    EXPECT_TRUE(Physics::OverlapSphere({0, 1, 0}, 1.0f).empty());
}

// Static colliders are found where their transforms went after the next step, moved themselves or
// by a parent, and so is a collider whose neighbour on the object left the world.
TEST_F(Bodies, StaticCollidersFollowTheirTransformsAfterTheNextStep) {
    SceneObject& rack = At("rack", {0, 0, 0});
    SceneObject& shelf = Create("shelf", &rack.transform());
    shelf.transform().SetLocalPosition({0, 0, 5});
    shelf.AddComponent<BoxCollider>();
    SceneObject& pair = At("pair", {10, 0, 0});
    auto& low = pair.AddComponent<BoxCollider>();
    pair.AddComponent<BoxCollider>().SetCenter({0, 3, 0});
    StepPhysics(1);
    auto distance = [](const Vector3& from) {
        RaycastHit hit;
        return Physics::Raycast(from, Vector3::forward, hit, 100) ? hit.distance : -1.0f;
    };
    rack.transform().SetPosition({0, 0, 10});
    EXPECT_NEAR(distance({0, 0, -5}), 9.5f, 1e-4f);  // not yet
    StepPhysics(1);
    EXPECT_NEAR(distance({0, 0, -5}), 19.5f, 1e-4f);

    low.SetEnabled(false);
    pair.transform().SetPosition({10, 0, 10});
    StepPhysics(1);
    EXPECT_NEAR(distance({10, 3, -5}), 14.5f, 1e-4f);
    EXPECT_EQ(distance({10, 0, -5}), -1.0f);
    low.SetEnabled(true);
    StepPhysics(1);
    EXPECT_NEAR(distance({10, 0, -5}), 14.5f, 1e-4f);
}

TEST_F(Bodies, NonFiniteInputIsRefusedAndTheBodyKeepsItsState) {
    RigidBody& ball = Ball({1, 2, 3});
    ball.SetVelocity({1, 0, 0});
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    ball.AddForce({nan, 0, 0});
    ball.AddForce({0, 0, 0}, ForceMode::Impulse);
    ball.SetVelocity({inf, 0, 0});
    ball.SetAngularVelocity({0, nan, 0});
    ball.MovePosition({0, inf, 0});
    ball.AddExplosionForce(nan, Vector3::zero, 5);
    EXPECT_TRUE(Logged(LogLevel::Warning,
                       "RigidBody of \"ball\": a non-finite force is refused; the body keeps its last good state."));
    StepPhysics(1);
    EXPECT_TRUE(ball.velocity() == Vector3(1, 0, 0));
    EXPECT_TRUE(ball.angularVelocity() == Vector3::zero);
    EXPECT_NEAR(ball.position().x, 1 + kStep, 1e-5f);
    // A transform written with a non-finite value: the body stays where it was, and so does the transform.
    ball.transform().SetPosition({nan, 0, 0});
    StepPhysics(1);
    EXPECT_TRUE(
        Logged(LogLevel::Warning, "\"ball\" was moved to a non-finite pose; its body keeps its last good one."));
    EXPECT_TRUE(std::isfinite(ball.position().x));
    EXPECT_NEAR(ball.position().y, 2.0f, 1e-5f);
}

TEST_F(Bodies, SizesMustBePositive) {
    auto& sphere = Sphere("pebble", {0, 0, 0}, 0.0f);
    EXPECT_GT(sphere.radius(), 0.0f);
    EXPECT_TRUE(Logged(LogLevel::Warning, "SphereCollider radius of \"pebble\" must be positive; 0 becomes 0.0001."));
    auto& box = Box("slab", {0, 0, 0}, {1, -2, 1});
    EXPECT_GT(box.size().y, 0.0f);
    auto& capsule = Capsule("rod", {0, 0, 0}, 0.5f, 2);
    capsule.SetDirection(3);
    EXPECT_EQ(capsule.direction(), 1);
}

// A pile of mixed bodies dropped on a mesh, in an engine of its own.
std::vector<Vector3> SettlePile() {
    engine::testing::TestEngine run;
    auto& floor = run.Create("floor").AddComponent<MeshCollider>();
    floor.SetMesh({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, {0, 1, 2, 0, 2, 3});
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 9; ++i) {
        SceneObject& o = run.Create("piece");
        o.transform().SetPosition(
            {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0.2f * static_cast<float>(i)});
        o.transform().SetRotation(Quaternion::Euler(10.0f * static_cast<float>(i), 0, 5.0f));
        if (i % 3 == 0)
            o.AddComponent<BoxCollider>();
        else if (i % 3 == 1)
            o.AddComponent<SphereCollider>();
        else
            o.AddComponent<CapsuleCollider>();
        bodies.push_back(&o.AddComponent<RigidBody>());
    }
    run.StepSeconds(4);
    std::vector<Vector3> poses;
    for (RigidBody* body : bodies) poses.push_back(body->position());
    return poses;
}

TEST(PhysicsRuns, APileSettlesOnTheMeshTheSameWayEveryRun) {
    const std::vector<Vector3> first = SettlePile();
    const std::vector<Vector3> second = SettlePile();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_GT(first[i].y, 0.2f);  // resting on the floor, not through it
        EXPECT_LT(first[i].y, 4.0f);
        EXPECT_EQ(first[i].x, second[i].x);  // bit for bit
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].z, second[i].z);
    }
}

}  // namespace
