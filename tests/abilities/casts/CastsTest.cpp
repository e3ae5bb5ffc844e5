/*
 * Checks the pack's ray, sphere, box and overlap queries against thin walls standing across +Z,
 * then the line-of-sight and force helpers of ZRKVector. Each cast test places its walls, calls
 * Settle so that the queries see them, casts from the world origin and reads the result from the
 * query object itself: isDetected, distance and hit. Those results stay on the object between
 * calls, so some tests reuse one query to see what a later cast overwrites.
 */
#include <fmt/format.h>

#include <gtest/gtest.h>

#include "abilities/casts/IZRKColliderFilter.h"
#include "abilities/casts/zkZRKShapes.h"
#include "abilities/core/ZRKVector.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"

using engine::BoxCollider;
using engine::Vector3;
using Trigger = engine::QueryTriggerInteraction;

namespace {

// Walls across the +Z axis: a thin box whose near face is at `nearFace`.
class Casts : public engine::testing::EngineTest {
protected:
    BoxCollider& Wall(const std::string& name, float nearFace, int layer = 0, const std::string& tag = "Untagged") {
        auto& wall = Create(name);
        wall.SetLayer(layer);
        wall.SetTag(tag);
        // SetPosition places the centre, so half the 0.1 thickness is added: a near face at 1.45
        // gives a centre at 1.5.
        wall.transform().SetPosition(Vector3(0, 0, nearFace + 0.05f));
        auto& box = wall.AddComponent<BoxCollider>();
        box.SetSize(Vector3(4, 4, 0.1f));
        return box;
    }
    // Needed between placing walls and querying them: the sync hands the moved transforms to the
    // physics scene.
    void Settle() {
        Step(2);
        engine::Physics::SyncTransforms();
    }
};

struct RejectByName : IZRKColliderFilter {
    std::string name;
    // True means reject: the query drops this collider.
    bool FilterCollider(engine::Collider& c) override { return c.gameObject().name() == name; }
};

TEST_F(Casts, ASphereSweepReportsTheDistanceFromItsOriginToTheSurface) {
    Wall("wall", 1.45f);
    Settle();
    zkZRKSphereCast sphere(Vector3::zero, 0.25f, 5);
    sphere.Cast(Vector3::forward, engine::Physics::AllLayers, Trigger::UseGlobal, nullptr);
    EXPECT_TRUE(sphere.isDetected);
    // The distance includes the radius: the centre stops at 1.2 and the 0.25 radius reaches the
    // wall at 1.45.
    EXPECT_FLOAT_EQ(sphere.distance, 1.45f);
    EXPECT_EQ(sphere.hit.collider->gameObject().name(), "wall");
}

TEST_F(Casts, AHitTheSweepStartsInIsRejectedAndTheNextOneCounts) {
    Wall("around", -0.05f);  // the origin lies inside this one
    Wall("ahead", 1.0f);
    Settle();
    zkZRKRayCast ray(Vector3::zero, 5);
    zkZRKBoxCast box(Vector3::zero, Vector3(0.1f, 0.1f, 0.1f), 5);
    ray.Cast(Vector3::forward, engine::Physics::AllLayers, Trigger::UseGlobal, nullptr);
    box.Cast(Vector3::forward, engine::Quaternion::identity, Vector3::one, engine::Physics::AllLayers,
             Trigger::UseGlobal, nullptr);
    EXPECT_EQ(ray.hit.collider->gameObject().name(), "ahead");
    EXPECT_FLOAT_EQ(ray.distance, 1.0f);
    EXPECT_EQ(box.hit.collider->gameObject().name(), "ahead");
    // Unlike the sphere, the box reports how far its centre travelled: its front is 0.1 ahead, so
    // it touches the wall at 1.0 after 0.9.
    EXPECT_FLOAT_EQ(box.distance, 0.9f);
}

TEST_F(Casts, ABackedOffStartFindsASurfaceBehindTheOriginAtANegativeDistance) {
    Wall("behind", -0.3f);
    Settle();
    // The third argument starts the ray 0.5 behind the origin. It meets the face after 0.2, and
    // 0.2 - 0.5 gives the reported -0.3.
    zkZRKRayCast ray(Vector3::zero, 5, 0.5f);
    ray.Cast(Vector3::forward, engine::Physics::AllLayers, Trigger::UseGlobal, nullptr);
    EXPECT_TRUE(ray.isDetected);
    EXPECT_FLOAT_EQ(ray.distance, -0.3f);
}

TEST_F(Casts, TagsAndTheFilterRejectHitsAndAQueryThatIsOffKeepsItsLastHit) {
    Wall("tagged", 1, 0, "Player");
    Wall("filtered", 2);
    Settle();
    zkZRKRayCast ray(Vector3::zero, 5);
    RejectByName filter;
    filter.name = "filtered";
    // The tag list drops the first wall and the filter the second, so nothing is left to report.
    ray.Cast(Vector3::forward, zkTagList{"Player"}, engine::Physics::AllLayers, Trigger::UseGlobal, &filter);
    EXPECT_FALSE(ray.isDetected);
    EXPECT_EQ(ray.distance, 0);
    EXPECT_FALSE(ray.hit.collider);

    ray.Cast(Vector3::forward, engine::Physics::AllLayers, Trigger::UseGlobal, &filter);
    EXPECT_FLOAT_EQ(ray.distance, 1);
    ray.useCast = false;
    ray.Cast(Vector3::forward, engine::Physics::AllLayers, Trigger::UseGlobal, nullptr);
    EXPECT_FALSE(ray.isDetected);
    EXPECT_EQ(ray.distance, 0);
    // Switched off, the query clears isDetected and distance but leaves hit alone, so a reader
    // must check isDetected first.
    EXPECT_EQ(ray.hit.collider->gameObject().name(), "tagged");
}

TEST_F(Casts, CastOnlyIsBlockedByAnotherLayerAndCastOnlyExceptSeesThroughIt) {
    Wall("glass", 1, 3);
    Wall("target", 2, 5);
    Settle();
    auto& viewer = Create("viewer");
    zkZRKSphereCast sphere(Vector3::zero, 0.1f, 5);
    // The mask names only layer 5, yet the glass on layer 3 still blocks; CastOnlyExcept passes it
    // because its last mask lists layer 3.
    sphere.CastOnly(viewer.transform(), Vector3::forward, 1 << 5);
    EXPECT_FALSE(sphere.isDetected);
    sphere.CastOnlyExcept(viewer.transform(), Vector3::forward, 1 << 5, 1 << 3);
    EXPECT_TRUE(sphere.isDetected);
    EXPECT_FLOAT_EQ(sphere.distance, 2);
}

TEST_F(Casts, AnOverlapReportsAtMostItsResultCountAndNoDistance) {
    // Near faces from 0 to 0.4 put all five walls within radius 1, so the limit of 3 decides the
    // count.
    for (int i = 0; i < 5; ++i) Wall(fmt::format("w{}", i), 0.1f * static_cast<float>(i));
    Settle();
    zkZRKOverlapSphere overlap(Vector3::zero, 1, 3);
    overlap.Overlap(engine::Physics::AllLayers, Trigger::UseGlobal, nullptr);
    EXPECT_TRUE(overlap.isDetected);
    EXPECT_EQ(overlap.resultList.size(), 3u);
    EXPECT_EQ(overlap.distance, 0);
    overlap.ClearResult();
    EXPECT_TRUE(overlap.resultList.empty());
}

TEST_F(Casts, LineOfSightNeedsTheTargetToBeTheFirstThingMet) {
    auto& target = Wall("target", 3).gameObject();
    auto& me = Create("me");
    Settle();
    EXPECT_TRUE(ZRKVector::IsInLineSight(&me.transform(), Vector3::zero, &target.transform(), Vector3::zero));
    Wall("blocker", 1);
    Settle();
    EXPECT_FALSE(ZRKVector::IsInLineSight(&me.transform(), Vector3::zero, &target.transform(), Vector3::zero));
    EXPECT_FALSE(ZRKVector::IsInSight(&me.transform(), Vector3::zero, nullptr, engine::Physics::AllLayers));
    // A segment that meets no collider at all is not a sighting either.
    auto& empty = Create("empty");
    empty.transform().SetPosition(Vector3(0, 0, -3));
    EXPECT_FALSE(ZRKVector::IsInLineSight(&me.transform(), Vector3::zero, &empty.transform(), Vector3::zero));
}

TEST(ZRKVectorForces, VerifyForceDropsNotANumberButKeepsInfinity) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ZRKVector::VerifyForce(Vector3(inf, 0, 0)).x, inf);
    // One NaN component turns the whole vector to zero, the valid 1s included.
    EXPECT_EQ(ZRKVector::VerifyForce(Vector3(std::nanf(""), 1, 1)), Vector3::zero);
    EXPECT_EQ(ZRKVector::UpAngleDirection(90, Vector3::forward), Vector3::down);
}

}  // namespace
