/*
 * Runs ray, line, sphere, box and capsule queries against two fixed scenes and checks what they
 * report. Hits, single results and overlaps are first reduced to lists of name and distance, so
 * that one table and one loop can compare queries of different kinds. The Queries scene has
 * hand-computed distances, and its smaller tests change one thing, such as a layer, a setting or a
 * position, before asking again. The QueryCrowd scene has no expected numbers: there the first-hit
 * queries are held against the all-hits queries on the same cast.
 */
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "PhysicsFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogLevel.h"
#include "engine/physics/LayerMask.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

// A result cut down to what the tables compare: the name of the collider's object and the
// distance. Overlaps and checks have no distance and carry 0.
struct Seen {
    std::string name;
    float distance;
};

// A count of -1 takes the whole vector. Otherwise it is the number a buffer query returned, and
// only that many entries are read, since a slot past it may hold no collider to take a name from.
// The count must not exceed the vector's size.
std::vector<Seen> Names(const std::vector<RaycastHit>& hits, int count = -1) {
    std::vector<Seen> seen;
    const std::size_t n = count < 0 ? hits.size() : static_cast<std::size_t>(count);
    for (std::size_t i = 0; i < n; ++i) seen.push_back({hits[i].collider->gameObject().name(), hits[i].distance});
    return seen;
}

// The hit is taken by reference because callers write the query and its output in one call: the
// query has filled the record by the time this body reads it, whichever argument is evaluated
// first. A miss gives an empty list without touching the hit's collider.
std::vector<Seen> One(bool found, const RaycastHit& hit) {
    if (!found) return {};
    return {{hit.collider->gameObject().name(), hit.distance}};
}

// Works like Names, with the same meaning of count, for overlap results. The order is kept, so a
// table row also checks the order in which colliders are returned.
std::vector<Seen> Colliders(const std::vector<Collider*>& colliders, int count = -1) {
    std::vector<Seen> seen;
    const std::size_t n = count < 0 ? colliders.size() : static_cast<std::size_t>(count);
    for (std::size_t i = 0; i < n; ++i) seen.push_back({colliders[i]->gameObject().name(), 0.0f});
    return seen;
}

constexpr auto Ignore = QueryTriggerInteraction::Ignore;
constexpr auto Collide = QueryTriggerInteraction::Collide;
constexpr auto Global = QueryTriggerInteraction::UseGlobal;
constexpr int All = Physics::AllLayers;
// In these scenes it differs from All by leaving out layer 2, where "hidden" stands.
constexpr int Default = Physics::DefaultRaycastLayers;
const Vector3 Ahead = Vector3::forward;

// Along +z from the origin: a trigger pane, a wall, a box on the ignore-ray layer, a ball, a pillar,
// and two boxes side by side; a crate around z = -10 for queries that start inside; a floor below.
class Queries : public PhysicsTest {
protected:
    // The expected distances follow from the near faces: the pane's is at 5 - 0.1 = 4.9, the
    // wall's at 10 - 0.5 = 9.5, the ball's at 20 - 1 = 19 and the pillar's at 30 - 0.5 = 29.5.
    // Creation order matters too, since equal distances and full overlap buffers are settled by
    // it, so a new object should not be put between or before the twins without checking those
    // rows.
    Queries() {
        Box("pane", {0, 0, 5}, {4, 4, 0.2f}).SetIsTrigger(true);
        Box("wall", {0, 0, 10}, {4, 4, 1});
        Box("hidden", {0, 0, 15}, {4, 4, 1}, 2);
        Sphere("ball", {0, 0, 20}, 1);
        Capsule("pillar", {0, 0, 30}, 0.5f, 4);
        // The twins span x from -1.1 to -0.1 and from 0.1 to 1.1, which leaves a gap around x = 0:
        // a thin ray along the axis passes between them, while a wider shape meets both at once.
        Box("twin A", {-0.6f, 0, 40}, {1, 1, 1});
        Box("twin B", {0.6f, 0, 40}, {1, 1, 1});
        Box("crate", {0, 0, -10}, {2, 2, 2});
        // Far wider than the rest, so rays cast down or up beside the other shapes, such as at x =
        // 3, have only this mesh to meet.
        Floor("floor", {0, -3, 0}, 100);
    }
};

// One table row. The query is stored as a function so that it runs inside the loop, under its own
// trace, and not while the table is being built. An empty expected list means that nothing may be
// found.
struct Case {
    const char* what;
    std::function<std::vector<Seen>()> run;
    std::vector<Seen> expected;
};

TEST_F(Queries, EveryKindAgainstTheFixture) {
    // The rows capture these by reference and share them, so what one row leaves behind is
    // overwritten by the next query that uses the same variable.
    std::array<RaycastHit, 2> two;
    std::array<Collider*, 1> oneSlot{};
    RaycastHit hit;
    const Vector3 o = Vector3::zero;
    const Vector3 inCrate{0, 0, -10};
    // A cast's distance is how far the shape's centre travels, so it is the near face's distance
    // less the shape's reach ahead: a sphere of radius 0.5 meets the wall at 9.5 - 0.5 = 9.
    const std::vector<Case> cases = {
        {"ray, first, triggers by the global setting",
         [&] { return One(Physics::Raycast(o, Ahead, hit), hit); },
         {{"pane", 4.9f}}},
        {"ray, first, triggers ignored",
         [&] { return One(Physics::Raycast(o, Ahead, hit, Physics::Infinity, Default, Ignore), hit); },
         {{"wall", 9.5f}}},
        {"ray, first, too short", [&] { return One(Physics::Raycast(o, Ahead, hit, 4.0f), hit); }, {}},
        {"ray, unnormalised direction",
         [&] { return One(Physics::Raycast(o, Ahead * 7.0f, hit, 100, Default, Ignore), hit); },
         {{"wall", 9.5f}}},
        {"ray, all, the default mask leaves out the ignore-ray layer",
         [&] { return Names(Physics::RaycastAll(o, Ahead, 35, Default, Collide)); },
         {{"pane", 4.9f}, {"wall", 9.5f}, {"ball", 19}, {"pillar", 29.5f}}},
        {"ray, all layers, triggers ignored",
         [&] { return Names(Physics::RaycastAll(o, Ahead, 35, All, Ignore)); },
         {{"wall", 9.5f}, {"hidden", 14.5f}, {"ball", 19}, {"pillar", 29.5f}}},
        {"ray, only layer 2",
         [&] { return Names(Physics::RaycastAll(o, Ahead, 35, 1 << 2, Collide)); },
         {{"hidden", 14.5f}}},
        {"ray, buffer smaller than the hits keeps the nearest",
         [&] {
             return Names({two.begin(), two.end()}, Physics::RaycastNonAlloc(o, Ahead, two, 35, All, Collide));
         },
         {{"pane", 4.9f}, {"wall", 9.5f}}},
        {"ray, from inside a collider does not see it",
         [&] { return Names(Physics::RaycastAll(inCrate, Ahead, 20, All, Ignore)); },
         {{"wall", 19.5f}}},
        {"ray, zero direction", [&] { return Names(Physics::RaycastAll(o, Vector3::zero, 50, All, Collide)); }, {}},
        {"ray down onto the mesh",
         [&] {
             return One(Physics::Raycast({3, 0, 3}, Vector3::down, hit), hit);
         },
         {{"floor", 3}}},
        {"ray up at the mesh's back face",
         [&] {
             // The ray crosses the floor's plane after 2 m, but from below, and the mesh is hit
             // only on the side it faces. At x = 3 nothing else stands above.
             return One(Physics::Raycast({3, -5, 3}, Vector3::up, hit), hit);
         },
         {}},
        {"line, reaching the wall",
         [&] {
             // A line takes its end point, not a direction and a length. Ending at z = 12, it
             // crosses the wall's face at 9.5.
             return One(Physics::Linecast(o, {0, 0, 12}, hit, Default, Ignore), hit);
         },
         {{"wall", 9.5f}}},
        {"line, stopping short",
         [&] {
             // The end point is half a metre before the wall's face.
             return One(Physics::Linecast(o, {0, 0, 9}, hit, Default, Ignore), hit);
         },
         {}},
        {"sphere, first",
         [&] { return One(Physics::SphereCast(o, 0.5f, Ahead, hit, 100, Default, Ignore), hit); },
         {{"wall", 9}}},
        {"sphere, all layers, all hits",
         [&] { return Names(Physics::SphereCastAll(o, 0.5f, Ahead, 35, All, Collide)); },
         {{"pane", 4.4f}, {"wall", 9}, {"hidden", 14}, {"ball", 18.5f}, {"pillar", 29}}},
        {"sphere, starting inside: all hits report it at 0",
         [&] { return Names(Physics::SphereCastAll(inCrate, 0.5f, Ahead, 20, All, Ignore)); },
         {{"crate", 0}, {"wall", 19}}},
        {"sphere, starting inside: the first hit leaves it out",
         [&] { return One(Physics::SphereCast(inCrate, 0.5f, Ahead, hit, 25, All, Ignore), hit); },
         {{"wall", 19}}},
        {"sphere, starting inside, buffer of two",
         [&] {
             return Names({two.begin(), two.end()},
                          Physics::SphereCastNonAlloc(inCrate, 0.5f, Ahead, two, 100, All, Ignore));
         },
         {{"crate", 0}, {"wall", 19}}},
        {"sphere down onto the mesh",
         [&] {
             // The centre starts 3 m above the floor and stops one radius short of it, at 3 - 0.5
             // = 2.5.
             return One(Physics::SphereCast({3, 0, 3}, 0.5f, Vector3::down, hit), hit);
         },
         {{"floor", 2.5f}}},
        {"box, first",
         [&] {
             return One(Physics::BoxCast(o, {0.5f, 0.5f, 0.5f}, Ahead, hit, Quaternion::identity, 100, Default, Ignore),
                        hit);
         },
         {{"wall", 9}}},
        {"box, turned 45 degrees meets the wall with a corner",
         [&] {
             // Turned about y, the box reaches sqrt(0.5² + 0.5²) = 0.70711 ahead with its vertical
             // edge, so it stops at about 8.793 where the unturned box gets to 9.
             return One(
                 Physics::BoxCast(o, {0.5f, 0.5f, 0.5f}, Ahead, hit, Quaternion::Euler(0, 45, 0), 100, Default, Ignore),
                 hit);
         },
         {{"wall", 9.5f - 0.70711f}}},
        {"box, ties go by creation order",
         [&] {
             // The box spans x from -1 to 1 and so meets both twins. Its front starts at z = 35.5
             // and their faces are at 39.5, which gives 4 for each, and the constructor's order
             // puts "twin A" first.
             return Names(
                 Physics::BoxCastAll({0, 0, 35}, {1, 0.5f, 0.5f}, Ahead, Quaternion::identity, 10, All, Ignore));
         },
         {{"twin A", 4}, {"twin B", 4}}},
        {"capsule, first",
         [&] {
             // The two points are the centres of the end caps. The capsule stands upright across
             // the cast, so only its radius counts ahead: 9.5 - 0.5 = 9.
             return One(Physics::CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.5f, Ahead, hit, 100, Default, Ignore), hit);
         },
         {{"wall", 9}}},
        {"capsule, all hits, triggers included",
         [&] {
             // The length of 12 ends the cast before the ball, which would be met at 18.5, and the
             // mask drops "hidden".
             return Names(Physics::CapsuleCastAll({0, -0.5f, 0}, {0, 0.5f, 0}, 0.5f, Ahead, 12, Default, Collide));
         },
         {{"pane", 4.4f}, {"wall", 9}}},
        {"sphere overlap",
         [&] {
             return Colliders(Physics::OverlapSphere({0, 0, 9.8f}, 0.5f));
         },
         {{"wall", 0}}},
        {"sphere overlap, triggers ignored",
         [&] {
             // Only the pane lies within half a metre of this point, and it is a trigger.
             return Colliders(Physics::OverlapSphere({0, 0, 5}, 0.5f, All, Ignore));
         },
         {}},
        {"sphere overlap into one slot keeps the earliest created",
         [&] {
             return Colliders({oneSlot[0]}, Physics::OverlapSphereNonAlloc({0, 0, 40}, 0.3f, oneSlot));
         },
         {{"twin A", 0}}},
        {"box overlap",
         [&] {
             // The second argument is half extents: the box reaches 1 m to each side and overlaps
             // both twins, which begin 0.1 from the axis.
             return Colliders(Physics::OverlapBox({0, 0, 40}, {1, 0.2f, 0.2f}));
         },
         {{"twin A", 0}, {"twin B", 0}}},
        {"box overlap with the floor mesh",
         [&] {
             // The mesh is a surface without thickness, so the box is placed astride it, from y =
             // -3.1 to -2.9.
             return Colliders(Physics::OverlapBox({50, -3, 50}, {1, 0.1f, 1}));
         },
         {{"floor", 0}}},
        {"check sphere, the default mask leaves out layer 2",
         [&] {
             // A check only answers yes or no, so a yes is turned into a made-up entry to fit the
             // table. The sphere lies wholly inside "hidden", and only the mask keeps it from
             // being found.
             return Physics::CheckSphere({0, 0, 15}, 0.2f) ? std::vector<Seen>{{"hit", 0}} : std::vector<Seen>{};
         },
         {}},
        {"check sphere, all layers",
         [&] {
             return Physics::CheckSphere({0, 0, 15}, 0.2f, All) ? std::vector<Seen>{{"hit", 0}} : std::vector<Seen>{};
         },
         {{"hit", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Seen> seen = c.run();
        // This must be an ASSERT: the loop below indexes the expected list by the found list's
        // size. A mismatch ends the whole test, so the rows after it do not run.
        ASSERT_EQ(seen.size(), c.expected.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].name, c.expected[i].name);
            EXPECT_NEAR(seen[i].distance, c.expected[i].distance, 2e-3f);
        }
    }
}

// The collider sits on a child while the body is on its parent. The hit must name the child's
// collider but give the body and the transform of the parent. The door's centre is at z = 1 and
// its face at 1.5, and the normal points back toward the ray's start.
TEST_F(Queries, HitsCarryPointNormalBodyAndTransform) {
    SceneObject& root = At("vehicle", {10, 0, 0});
    Body(root);
    SceneObject& door = Create("door", &root.transform());
    door.transform().SetLocalPosition({0, 0, 1});
    door.AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 0, 5}, Vector3::back, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "door");
    EXPECT_EQ(hit.rigidbody.get(), root.GetComponent<RigidBody>());
    EXPECT_EQ(hit.transform.get(), &root.transform());
    EXPECT_TRUE(hit.point == Vector3(10, 0, 1.5f));
    EXPECT_TRUE(hit.normal == Vector3::forward);

    // A sphere that starts inside a collider has no surface point to report: the record holds a
    // zero point and a normal opposite to the cast. FirstOutside relies on this form. The length
    // of 1 keeps the wall, 19 m away, out of the result.
    std::vector<RaycastHit> inside = Physics::SphereCastAll({0, 0, -10}, 0.5f, Ahead, 1, All, Ignore);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_TRUE(inside[0].point == Vector3::zero);
    EXPECT_TRUE(inside[0].normal == Vector3::back);
}

// Turning the setting off hides the pane from a query that defers to it, while a query that asks
// for triggers itself still finds the pane.
TEST_F(Queries, TheGlobalTriggerSettingDecidesForUseGlobal) {
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Ahead, hit, 100, Default, Global));
    EXPECT_EQ(hit.collider->gameObject().name(), "wall");
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Ahead, hit, 100, Default, Collide));
    EXPECT_EQ(hit.collider->gameObject().name(), "pane");
}

// With the pane and the wall gone, the next object on the axis is "hidden", which the mask of all
// layers lets through. No step or sync comes in between, so both changes must reach queries at
// once, unlike a moved transform.
TEST_F(Queries, DisabledCollidersAndInactiveObjectsAreNotFound) {
    RaycastHit hit;
    world().Find("pane")->GetComponent<BoxCollider>()->SetEnabled(false);
    world().Find("wall")->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Ahead, hit, 100, All));
    EXPECT_EQ(hit.collider->gameObject().name(), "hidden");
}

// Non-finite values and a negative length must give a miss and not a crash or a stray hit. A zero
// radius is treated differently: it is replaced and the cast goes on.
TEST_F(Queries, BadInputGivesNoHit) {
    RaycastHit hit;
    const float nan = std::nanf("");
    EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, Ahead, hit));
    EXPECT_FALSE(Physics::SphereCast(Vector3::zero, 1, {0, nan, 0}, hit));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Ahead, hit, -1));
    EXPECT_TRUE(Logged(LogLevel::Warning, "Physics.Raycast: non-finite input; no hit."));
    // A zero size becomes a small one: the sphere cast still finds the wall, like a ray.
    ASSERT_TRUE(Physics::SphereCast(Vector3::zero, 0, Ahead, hit, 100, Default, Ignore));
    // The replacement radius of 0.0001 stops the centre at 9.4999, within the tolerance around the
    // ray's 9.5.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Physics.SphereCast: size 0 must be positive; 0.0001 is used."));
}

// Moving a transform does not by itself move the collider that queries see: the first ray still
// meets the old face at 9.5. After the sync it meets the new one at 7 - 0.5 = 6.5.
TEST_F(Queries, QueriesSeeMovedStaticsAfterTheNextStepOrASync) {
    RaycastHit hit;
    world().Find("wall")->transform().SetPosition({0, 0, 7});
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Ahead, hit, 100, Default, Ignore));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Ahead, hit, 100, Default, Ignore));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
}

TEST_F(Queries, MeshHitsNameTheirTriangleAndAMissClearsTheRecord) {
    RaycastHit hit;
    // The floor's second triangle is (-100,-100) (100,100) (100,-100); this point is a quarter of the
    // way from the first corner to the second and a quarter of the way to the third.
    ASSERT_TRUE(Physics::Raycast({0, 0, -50}, Vector3::down, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "floor");
    // Triangles count from 0, so 1 is the floor's second one, with the corner indices 0, 2, 3.
    EXPECT_EQ(hit.triangleIndex, 1);
    // The weights follow the triangle's corner order and add up to 1. They give back the point: x
    // = 0.5 * -100 + 0.25 * 100 + 0.25 * 100 = 0, and z = 0.5 * -100 + 0.25 * 100 + 0.25 * -100 =
    // -50.
    EXPECT_TRUE(hit.barycentricCoordinate == Vector3(0.5f, 0.25f, 0.25f)) << hit.barycentricCoordinate.ToString();
    // The same record is passed again on purpose: it still holds the floor's hit, so the checks
    // below fail if a miss leaves old fields in place.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::up, hit));
    EXPECT_FALSE(hit.collider);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_TRUE(hit.normal == Vector3::zero);
}

TEST_F(Queries, LayerMasksComeFromTheNamesTable) {
    LayerMask::SetLayerName(29, "Door");
    EXPECT_EQ(LayerMask::NameToLayer("Door"), 29);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    // "Default" is layer 0 and gives bit 1. An unknown name adds no bit, although NameToLayer
    // gives -1 for it.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Door", "Nowhere"}), 1 | (1 << 29));
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    // The new layer counts for the next query without a sync. The pane stands nearer but is on
    // layer 0, so this mask passes over it.
    world().Find("wall")->SetLayer(29);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Ahead, hit, 100, LayerMask::GetMask({"Door"})));
    EXPECT_EQ(hit.collider->gameObject().name(), "wall");
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Door"})).Contains(29));
}

// A crowd of statics, dynamic and kinematic bodies under and over a grid of casts: the nearest hit
// of a first-hit query, which stops its walks at the nearest so far, is the first of all the hits,
// which walk everything.
class QueryCrowd : public PhysicsTest {
protected:
    QueryCrowd() {
        Box("ground", {0, -1, 0}, {200, 2, 200});
        Floor("deck", {3, 2.5f, 3}, 4);
        for (int i = 0; i < 36; ++i) {
            // The remainder picks the column and the quotient the row of a 6 by 6 grid. Heights
            // and sizes repeat every 5 and every 3 posts, so neighbours differ: post 8 stands at x
            // = -1.8, z = -3.9, y = 0.6 and is 1.6 tall.
            const float x = static_cast<float>(i % 6) * 2.1f - 6, z = static_cast<float>(i / 6) * 2.1f - 6;
            Box("post " + std::to_string(i), {x, 0.2f * static_cast<float>(i % 5), z}, {0.8f, 1 + 0.3f * static_cast<float>(i % 3), 0.8f});
        }
        for (int i = 0; i < 12; ++i) {
            const float x = static_cast<float>(i % 4) * 3 - 4.5f, z = static_cast<float>(i / 4) * 3.3f - 4;
            Body(Sphere("ball " + std::to_string(i), {x, 1.5f + 0.4f * static_cast<float>(i % 3), z}, 0.45f).gameObject());
        }
        for (int i = 0; i < 6; ++i) {
            RigidBody& body =
                Body(Box("lift " + std::to_string(i), {static_cast<float>(i) * 2 - 5, 3.5f, 1}, {1.2f, 0.3f, 1.2f}).gameObject());
            // Kinematic bodies join the static posts and the dynamic balls, so that a query has to
            // find the nearest across all three kinds.
            body.SetIsKinematic(true);
        }
        // The test on this scene runs no step, so the transforms are brought over once here.
        Physics::SyncTransforms();
    }
};

// An all-hits sphere cast lists the colliders it starts in, with distance 0 and a zero point,
// while the first-hit cast leaves them out. Skipping those entries makes the two comparable. A hit
// at distance 0 with a real point still counts. The hits must come nearest first.
std::vector<Seen> FirstOutside(const std::vector<RaycastHit>& hits) {
    for (const RaycastHit& hit : hits)
        if (hit.distance > 0.0f || hit.point != Vector3::zero) return Names({hit});
    return {};
}

// The same collider at the same distance, to the rounding of a mesh's hit, which is a fraction of the
// length tested.
::testing::AssertionResult Same(const std::vector<Seen>& first, const std::vector<Seen>& all) {
    if (first.empty() != all.empty())
        return ::testing::AssertionFailure() << first.size() << " first hits against " << all.size();
    if (first.empty()) return ::testing::AssertionSuccess();
    // The names are compared as well, so when two colliders are equally near, both kinds of query
    // have to choose the same one.
    if (first[0].name != all[0].name || std::fabs(first[0].distance - all[0].distance) > 1e-5f)
        return ::testing::AssertionFailure() << first[0].name << " at " << first[0].distance << " against "
                                             << all[0].name << " at " << all[0].distance;
    return ::testing::AssertionSuccess();
}

// Casts from a 7 by 7 grid at three heights: above the whole crowd, in among it, and inside the
// ground box, where queries start within a collider. Each origin is tried in four directions with
// a short and an unlimited length, which makes 4 * 3 * 49 * 2 = 1176 rounds of one ray and one
// sphere.
TEST_F(QueryCrowd, TheNearestHitIsTheFirstOfAllHits) {
    const Vector3 slant = Vector3(0.3f, -1, 0.2f).normalized(), level = Vector3(1, 0, 0.4f).normalized();
    int found = 0, casts = 0;
    for (const Vector3& direction : {Vector3::down, Vector3::up, slant, level})
        for (const float height : {6.0f, 1.7f, -0.5f})
            for (int i = 0; i < 49; ++i) {
                const Vector3 origin(static_cast<float>(i % 7) * 1.7f - 5.5f, height, static_cast<float>(i / 7) * 1.7f - 5.5f);
                for (const float length : {2.5f, Physics::Infinity}) {
                    RaycastHit hit;
                    // One copies the name and the distance out, so the sphere cast below can reuse
                    // the same hit record.
                    const std::vector<Seen> ray = One(Physics::Raycast(origin, direction, hit, length, All, Ignore), hit);
                    // The ray's full list needs no filtering by FirstOutside, since a ray does not
                    // report a collider it starts in.
                    ASSERT_TRUE(Same(ray, Names(Physics::RaycastAll(origin, direction, length, All, Ignore))))
                        << "ray " << casts;
                    const std::vector<Seen> sphere =
                        One(Physics::SphereCast(origin, 0.4f, direction, hit, length, All, Ignore), hit);
                    ASSERT_TRUE(Same(sphere, FirstOutside(Physics::SphereCastAll(origin, 0.4f, direction, length, All, Ignore))))
                        << "sphere " << casts;
                    // Adds 0, 1 or 2: one for the ray and one for the sphere, if they hit.
                    found += !ray.empty() + !sphere.empty();
                    casts += 2;
                }
            }
    // Two empty results also count as the same, so the test could pass without hitting anything.
    // These bounds ask for more than 588 hits out of 2352 casts, and for at least one miss.
    EXPECT_GT(found, casts / 4);
    EXPECT_LT(found, casts);
}

}  // namespace
