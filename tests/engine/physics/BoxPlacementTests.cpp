// The broadphase box the scene gives an object it places, held against Bullet's own update of that
// box: the same bits for each kind of object and shape, whether the body's interpolation transform is
// its world transform (a placed body) or not (a body the step moved).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/BulletScene.h"
#include "engine/physics/internal/CollisionRules.h"

namespace {

// The kind picks the body's mass and the scene call that registers it: mass 3 and AddBody for
// Dynamic, mass 0 for the other two.
enum class Kind { Dynamic, Kinematic, Static };

struct BoxCase {
    const char* name;
    Kind kind;
    // The pointer array in the test has the order capsule, capsule along x, box, sphere, compound,
    // so 2 is the box. A shape put in anywhere but at the end shifts these numbers.
    int shape;  // index in the shapes below
    btTransform pose;
    btTransform interpolated;
};

const btTransform kUpright(btQuaternion::getIdentity(), btVector3(4, 1.1f, -3));
const btTransform kTurned(btQuaternion(btVector3(0, 1, 0), 0.8f), btVector3(4.25f, 1.1f, -3.5f));
const btTransform kTipped(btQuaternion(btVector3(1, 0.2f, 0.6f).normalized(), 2.2f), btVector3(-7, 0.4f, 12));

const BoxCase kCases[] = {
    {"placed capsule", Kind::Dynamic, 0, kUpright, kUpright},
    {"stepped capsule", Kind::Dynamic, 0, kTurned, kUpright},
    {"tipped capsule", Kind::Dynamic, 0, kTipped, kTipped},
    {"capsule along x", Kind::Dynamic, 1, kTipped, kTurned},
    {"stepped box", Kind::Dynamic, 2, kTipped, kTurned},
    {"placed sphere", Kind::Dynamic, 3, kTurned, kTurned},
    {"stepped compound", Kind::Dynamic, 4, kTurned, kTipped},
    {"kinematic capsule", Kind::Kinematic, 0, kTurned, kUpright},
    {"static box", Kind::Static, 2, kTipped, kUpright},
};

// Compares bits instead of values, so a difference in the last place fails, and so does 0 against
// -0, which are equal as floats. Bullet's fourth component is left out.
void ExpectSameBits(const btVector3& a, const btVector3& b) {
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a[axis]), std::bit_cast<std::uint32_t>(b[axis])) << axis;
}

TEST(BoxPlacement, PlacesBoxesAsBulletsUpdateDoes) {
    btCapsuleShape capsule(0.35f, 1.1f);
    btCapsuleShapeX capsuleX(0.2f, 0.9f);
    btBoxShape box(btVector3(0.5f, 0.25f, 1.5f));
    btSphereShape sphere(0.4f);
    btCompoundShape compound;
    // The compound keeps pointers to its children, so both are declared before it and outlive it.
    compound.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)), &box);
    compound.addChildShape(btTransform(btQuaternion(btVector3(0, 0, 1), 0.3f), btVector3(1, 0, 0)), &capsule);
    btCollisionShape* const shapes[] = {&capsule, &capsuleX, &box, &sphere, &compound};
    const engine::detail::CollisionRules rules;
    for (const BoxCase& c : kCases) {
        SCOPED_TRACE(c.name);
        btCollisionShape& shape = *shapes[c.shape];
        btRigidBody body(btRigidBody::btRigidBodyConstructionInfo(c.kind == Kind::Dynamic ? 3.0f : 0.0f, nullptr,
                                                                  &shape, btVector3(0.3f, 0.3f, 0.3f)));
        engine::detail::BulletScene scene(rules);
        if (c.kind == Kind::Dynamic) scene.AddBody(body);
        if (c.kind == Kind::Kinematic) {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            scene.AddKinematic(body);
        }
        if (c.kind == Kind::Static) scene.AddLoose(body, false);
        // The poses are set after the body has joined, so the box it got on joining is out of date
        // and Place has to work out a new one.
        body.setWorldTransform(c.pose);
        body.setInterpolationWorldTransform(c.interpolated);
        scene.Place(body);
        // Taken by value: Bullet's update writes to the same proxy, and references would compare
        // its box with itself.
        const btVector3 ourMin = body.getBroadphaseHandle()->m_aabbMin;
        const btVector3 ourMax = body.getBroadphaseHandle()->m_aabbMax;
        // With continuous dispatch on, Bullet merges a dynamic body's box at the interpolation
        // transform into the one at its world transform, so both poses of a case can shape the
        // expected box.
        scene.world().updateSingleAabb(&body);
        ExpectSameBits(ourMin, body.getBroadphaseHandle()->m_aabbMin);
        ExpectSameBits(ourMax, body.getBroadphaseHandle()->m_aabbMax);
        scene.Remove(body);
    }
}

}  // namespace
