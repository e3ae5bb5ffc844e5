// Sphere and capsule sweeps meet edges, corners, caps and rims exactly where they are, with the
// surface point they touch and the normal from it to the swept shape.
#include <functional>
#include <string>

#include "PhysicsFixture.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

constexpr int All = Physics::AllLayers;
constexpr auto Ignore = QueryTriggerInteraction::Ignore;

// A block with its top face at y 0 (x and z from -1 to 1), a ball, an upright post, a floor tile
// (corners (30, 0, 0), (32, 0, 0), (30, 0, 2)) and a thin wall, each well apart.
class Sweeps : public PhysicsTest {
protected:
    // The post's height of 3 counts both caps, so its top cap's centre is 1.5 - 0.5 = 1 above its
    // middle. The wall spans only x 39.95 to 40.05. The expected numbers below are worked from
    // these places and sizes.
    Sweeps() {
        Box("block", {0, -1, 0}, {2, 2, 2});
        Sphere("ball", {10, 0, 0}, 1);
        Capsule("post", {20, 0, 0}, 0.5f, 3);  // its top cap's centre at (20, 1, 0)
        At("tile", {0, 0, 0}).AddComponent<MeshCollider>().SetMesh({{30, 0, 0}, {32, 0, 0}, {30, 0, 2}}, {0, 1, 2});
        Box("wall", {40, 0, 0}, {0.1f, 4, 4});
    }
};

struct Case {
    const char* what;
    std::function<bool(RaycastHit&)> cast;  // every case sweeps down from y 5
    // Null means that the cast must miss; the fields after it are then not looked at.
    const char* collider;
    float distance;
    Vector3 normal;
    Vector3 point;
    // False where the shapes touch along a line, so that no single point is the right one.
    bool checkPoint = true;
};

bool Near(const Vector3& a, const Vector3& b) { return (a - b).magnitude() < 1e-3f; }

TEST_F(Sweeps, RoundShapesMeetEdgesCornersCapsAndRimsExactly) {
    const Vector3 down = Vector3::down;
    const std::vector<Case> cases = {
        {"sphere past the block's edge",
         [&](RaycastHit& hit) {
             // The centre passes 0.3 beyond the edge at z 1, so it stops sqrt(0.25 - 0.09) = 0.4
             // above it, after 5 - 0.4. The normal is that offset over the radius: (0, 0.4, 0.3) /
             // 0.5.
             return Physics::SphereCast({0, 5, 1.3f}, 0.5f, down, hit, 10, All, Ignore);
         },
         "block",
         4.6f,
         {0, 0.8f, 0.6f},
         {0, 0, 1}},
        {"sphere past the block's corner",
         [&](RaycastHit& hit) {
             // Offsets of 0.2 and 0.3 from the corner leave a height of sqrt(0.25 - 0.04 - 0.09) =
             // 0.346410.
             return Physics::SphereCast({1.2f, 5, 1.3f}, 0.5f, down, hit, 10, All, Ignore);
         },
         "block",
         5 - 0.346410f,
         {0.4f, 0.692820f, 0.6f},
         {1, 0, 1}},
        {"capsule along the block's edge",
         [&](RaycastHit& hit) {
             return Physics::CapsuleCast({-0.5f, 5, 1.3f}, {0.5f, 5, 1.3f}, 0.5f, down, hit, 10, All, Ignore);
         },
         "block",
         4.6f,
         {0, 0.8f, 0.6f},
         {},
         false},
        {"sphere beside the ball's top",
         [&](RaycastHit& hit) {
             // On touching, the centres are 1 + 0.5 apart, so the height is sqrt(2.25 - 0.36) =
             // 1.374773.
             return Physics::SphereCast({10.6f, 5, 0}, 0.5f, down, hit, 10, All, Ignore);
         },
         "ball",
         5 - 1.374773f,
         {0.4f, 0.916515f, 0},
         {10.4f, 0.916515f, 0}},
        {"capsule across the post's cap",
         [&](RaycastHit& hit) {
             // The lying capsule's axis passes 0.3 beside the cap's centre and the radii add up to
             // 0.75: sqrt(0.5625 - 0.09) = 0.687386, plus 1 for the height of that centre.
             return Physics::CapsuleCast({20.3f, 5, -1}, {20.3f, 5, 1}, 0.25f, down, hit, 10, All, Ignore);
         },
         "post",
         5 - 1.687386f,
         {0.4f, 0.916515f, 0},
         {20.2f, 1.458258f, 0}},
        {"sphere past the tile's rim",
         [&](RaycastHit& hit) {
             return Physics::SphereCast({29.7f, 5, 1}, 0.5f, down, hit, 10, All, Ignore);
         },
         "tile",
         4.6f,
         {-0.6f, 0.8f, 0},
         {30, 0, 1}},
        {"upright capsule onto the tile",
         [&](RaycastHit& hit) {
             // The lower end, at y 5, lands first: 5 - 0.25 = 4.75.
             return Physics::CapsuleCast({30.5f, 5, 0.5f}, {30.5f, 6, 0.5f}, 0.25f, down, hit, 10, All, Ignore);
         },
         "tile",
         4.75f,
         {0, 1, 0},
         {30.5f, 0, 0.5f}},
        {"sphere just wide of the block misses it",
         [&](RaycastHit& hit) {
             // The centre is 0.51 from the block's side, just over the radius.
             return Physics::SphereCast({1.51f, 5, 0}, 0.5f, down, hit, 10, All, Ignore);
         },
         nullptr,
         0,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool found = c.cast(hit);
        if (!c.collider) {
            EXPECT_FALSE(found);
            continue;
        }
        // Ends the test on a miss, because the collider is dereferenced next.
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.collider->gameObject().name(), c.collider);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_TRUE(Near(hit.normal, c.normal)) << hit.normal.ToString();
        if (c.checkPoint) {
            EXPECT_TRUE(Near(hit.point, c.point)) << hit.point.ToString();
        }
    }
}

TEST_F(Sweeps, ACapsuleThroughAThinWallStartsInsideIt) {
    // Both ends stand clear of the wall; the segment between them passes through it.
    const Vector3 left{39, 0, 0}, right{41, 0, 0};
    // Each end is 0.95 from the wall with a radius of 0.1, so looking at the end spheres alone
    // would find nothing.
    const std::vector<RaycastHit> all = Physics::CapsuleCastAll(left, right, 0.1f, Vector3::up, 1, All, Ignore);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].collider->gameObject().name(), "wall");
    EXPECT_EQ(all[0].distance, 0.0f);
    RaycastHit hit;
    // The single cast leaves out a collider it starts inside, where the cast for all hits reports
    // it at distance 0.
    EXPECT_FALSE(Physics::CapsuleCast(left, right, 0.1f, Vector3::up, hit, 1, All, Ignore));
}

}  // namespace
