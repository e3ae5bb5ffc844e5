#include <array>
#include <cstdlib>

#include "PhysicsFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/WheelCollider.h"
#include "engine/testing/AllocationCounter.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

class ContactCounter : public Behaviour {
    ENGINE_COMPONENT(ContactCounter)
public:
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnCollisionStay(const Collision& c) override { stays += c.contactCount() > 0 ? 1 : 0; }
    int stays = 0;
};

class PhysicsAllocation : public PhysicsTest {};

// Bodies resting on the ground and in a trigger, a car on its wheels, and buffer queries every
// step: once warm, steady frames touch no heap.
TEST_F(PhysicsAllocation, SteadyStepsWithContactsWheelsAndBufferQueriesDoNotAllocate) {
    Box("ground", {0, -0.5f, 0}, {100, 1, 100});
    Box("zone", {5, 1, 0}, {4, 2, 4}).SetIsTrigger(true);
    auto& counter = world().Find("zone")->AddComponent<ContactCounter>();
    for (int i = 0; i < 4; ++i) {
        SphereCollider& ball =
            Sphere("ball", {5.0f + static_cast<float>(i % 2), 0.5f, static_cast<float>(i) - 1.5f}, 0.5f);
        Body(ball.gameObject(), 1, true);
        ball.gameObject().AddComponent<ContactCounter>();
    }
    SceneObject& car = At("car", {-10, 0.6f, 0});
    car.AddComponent<BoxCollider>().SetSize({2, 0.5f, 4});
    Body(car, 800, true);
    for (float x : {-0.9f, 0.9f})
        for (float z : {-1.4f, 1.4f}) {
            SceneObject& w = Create("wheel", &car.transform());
            w.transform().SetLocalPosition({x, 0, z});
            w.AddComponent<WheelCollider>().SetRadius(0.35f);
        }
    std::array<RaycastHit, 4> hits;
    std::array<Collider*, 8> found{};
    int seen = 0;
    auto frame = [&] {
        Step();
        seen += Physics::RaycastNonAlloc({0, 5, 0}, Vector3::down, hits, 10);
        seen += Physics::SphereCastNonAlloc({5, 5, 0}, 0.3f, Vector3::down, hits, 10);
        seen += Physics::OverlapSphereNonAlloc({5, 0.5f, 0}, 2, found);
        seen += Physics::Raycast({-10, 5, 0}, Vector3::down) ? 1 : 0;
    };
    for (int i = 0; i < 120; ++i) frame();

    const std::size_t before = engine::testing::allocationCount;
    const int staysBefore = counter.stays;
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    EXPECT_GT(counter.stays, staysBefore);
    EXPECT_GT(seen, 0);
}

// A trigger that the layer matrix keeps to one layer makes no pair with the colliders of the others as
// its body carries it past them, so that passing ever more of them touches no heap; it still meets its
// own layer's.
TEST_F(PhysicsAllocation, ATriggerKeptToOneLayerPassesTheOthersWithoutPairs) {
    constexpr int kKept = 14, kMet = 13;
    for (int layer = 0; layer < 32; ++layer) Physics::IgnoreLayerCollision(kKept, layer, layer != kMet);
    for (int i = 0; i < 300; ++i) Box("post", {static_cast<float>(i), 1, 0}, {0.5f, 2, 0.5f});
    Box("zone", {250, 1, 0}, {2, 2, 2}, kMet).SetIsTrigger(true);
    auto& counter = world().Find("zone")->AddComponent<ContactCounter>();
    SceneObject& carrier = At("carrier", {-2, 1, 0});
    carrier.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
    Body(carrier).SetIsKinematic(true);
    SphereCollider& sensor = Sphere("sensor", {-2, 1, 0}, 0.8f, kKept);
    sensor.SetIsTrigger(true);
    sensor.transform().SetParent(&carrier.transform(), true);
    auto move = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            carrier.GetComponent<RigidBody>()->MovePosition(carrier.transform().position() + Vector3{0.5f, 0, 0});
            StepPhysics(1);
        }
    };
    move(20);
    const std::size_t before = engine::testing::allocationCount;
    move(500);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    EXPECT_GT(counter.stays, 0);
}

}  // namespace

namespace {

// The counter sees the C library's allocations as well as `new`, as Bullet's come through malloc.
TEST(AllocationCounter, SeesTheWholeMallocFamily) {
    static void* volatile kept;  // keeps the compiler from leaving a call out
    const std::size_t before = engine::testing::allocationCount;
    kept = std::malloc(24);
    std::free(kept);
    kept = std::calloc(3, 8);
    kept = std::realloc(kept, 4096);
    std::free(kept);
    kept = std::aligned_alloc(64, 128);
    std::free(kept);
    kept = new int(3);
    delete static_cast<int*>(kept);
    EXPECT_EQ(engine::testing::allocationCount - before, 5u);
}

// Contacts that start and end over and over (two bodies meeting and parting, a capsule turned
// between standing and lying as a flight turns it) cost no allocation once each has happened.
TEST_F(PhysicsAllocation, ContactsThatComeAndGoAndCapsulesTurnedOnBodiesDoNotAllocate) {
    Box("ground", {0, -0.5f, 0}, {100, 1, 100});
    SphereCollider& resting = Sphere("resting", {0, 0.5f, 0}, 0.5f);
    Body(resting.gameObject(), 1, true);
    SphereCollider& visitor = Sphere("visitor", {0, 5, 0}, 0.5f);
    RigidBody& visiting = Body(visitor.gameObject(), 1, false);
    CapsuleCollider& capsule = Capsule("flyer", {10, 1, 0}, 0.3f, 1.8f);
    Body(capsule.gameObject(), 70, true).SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto cycle = [&] {
        for (int i = 0; i < 8; ++i) {
            const bool touching = i < 4;
            visiting.SetPosition({0, touching ? 1.45f : 5.0f, 0});  // just inside the resting ball, or clear
            visiting.SetVelocity(Vector3::zero);
            capsule.SetDirection(touching ? 2 : 1);
            capsule.SetCenter(touching ? Vector3(0, 0.3f, 0) : Vector3::zero);
            Step();
        }
    };
    for (int i = 0; i < 10; ++i) cycle();
    const std::size_t before = engine::testing::allocationCount;
    for (int i = 0; i < 20; ++i) cycle();
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
}

}  // namespace
