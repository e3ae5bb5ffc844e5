// The physics world's solver for a lone body against what it cannot move, held against Bullet's
// sequential impulse solver on the same contacts: the same velocities after the step, the same
// impulses kept for the next one, for a body that cannot turn and for one that turns.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/internal/LoneBodySolve.h"

namespace {

struct PointCase {
    // An offset in world axes from the body's origin; the body's tilt is not applied to it.
    btVector3 onBody;  // the contact point on the upright body
    btVector3 normal;  // from the other object toward the body
    float distance;    // negative: sunk
    // The impulses kept from the step before, from which the solver starts. Zero stands for a new
    // contact.
    float warmImpulse = 0;
    float warmFriction = 0;
};

struct SolveCase {
    const char* name;
    btVector3 velocity;
    std::vector<PointCase> points;
    float friction = 0.6f;
    float restitution = 0;
    bool kinematicOther = false;  // a kinematic body first, moving; else the static ground second
    bool turns = false;           // the body turns, starting with a spin
};

const btVector3 kUp(0, 1, 0);

// The numbers fit a 70 kg body and a step of 0.01 s: gravity adds 0.0981 m/s in one step, and
// stopping that takes an impulse of about 6.87, close to the 6.8 the resting case starts from.
const SolveCase kCases[] = {
    {"resting, warm started", {0, -0.0981f, 0}, {{{0, 0, 0}, kUp, -0.0004f, 6.8f, 0.01f}}},
    {"landing", {0.3f, -3.0f, 0}, {{{0, 0, 0}, kUp, -0.01f}}},
    {"sliding", {2.0f, -0.05f, 0.5f}, {{{0, 0, 0}, kUp, -0.001f, 6.0f, 2.0f}}},
    {"just above the ground", {0, -1.0f, 0}, {{{0, 0, 0}, kUp, 0.004f}}},
    {"bouncing", {0, -4.0f, 0}, {{{0, 0, 0}, kUp, -0.002f}}, 0.6f, 0.5f},
    {"on four corners",
     {0.2f, -0.2f, 0},
     {{{-0.4f, 0, -0.4f}, kUp, -0.002f, 2.0f},
      {{0.4f, 0, -0.4f}, kUp, -0.001f, 1.5f},
      {{0.4f, 0, 0.4f}, kUp, -0.003f, 2.5f},
      {{-0.4f, 0, 0.4f}, kUp, 0.001f}}},
    {"on a slope and a wall",
     {1.0f, -0.5f, 0},
     {{{0, 0, 0}, btVector3(-0.3f, 1, 0).normalized(), -0.002f, 3.0f, -0.5f},
      {{0.3f, 0.6f, 0}, {-1, 0, 0}, -0.001f, 1.0f}}},
    {"pushed by a kinematic body", {0, -0.1f, 0}, {{{0.3f, 0.9f, 0}, {-1, 0, 0}, -0.005f, 2.0f, 0.2f}}, 0.5f, 0, true},
    {"turning, landing on an end",
     {0.5f, -2.0f, 0},
     {{{0.2f, -0.8f, 0.1f}, kUp, -0.004f, 1.0f}},
     0.6f,
     0,
     false,
     true},
    {"turning, rocking on two points",
     {0.2f, -0.3f, 0.1f},
     {{{-0.3f, -0.2f, 0}, kUp, -0.002f, 3.0f}, {{0.3f, -0.2f, 0.1f}, kUp, 0.001f, 1.0f}},
     0.6f,
     0,
     false,
     true},
    {"turning, pushed by a kinematic body",
     {0, -0.1f, 0},
     {{{0.3f, 0.5f, 0.2f}, {-1, 0, 0}, -0.005f, 2.0f}},
     0.5f,
     0,
     true,
     true},
};

// The body and what it touches, built the same for both solvers.
struct Scene {
    // The solvers change velocities and contact points in place, so each gets a scene of its own.
    // The body and manifold point at members of the scene, which must therefore stay where it was
    // built.
    explicit Scene(const SolveCase& c) : capsule(0.3f, 1.2f), box(btVector3(5, 1, 5)) {
        btVector3 inertia;
        capsule.calculateLocalInertia(70, inertia);
        body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(70, nullptr, &capsule, inertia));
        body->setWorldTransform(btTransform(btQuaternion(btVector3(1, 0, 1).normalized(), 0.3f), btVector3(1, 0.9f, 2)));
        // Setting the transform leaves the inertia in world axes as it was. This brings it in line
        // with the tilted pose, which a turning body's response depends on.
        body->updateInertiaTensor();
        // A zero factor cancels the effect of impulses on the spin, which is how the body that
        // cannot turn is made.
        body->setAngularFactor(c.turns ? btVector3(1, 1, 1) : btVector3(0, 0, 0));
        body->setLinearVelocity(c.velocity);
        if (c.turns) body->setAngularVelocity(btVector3(1.5f, -0.5f, 2.0f));
        if (c.kinematicOther) {
            other = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &box));
            other->setCollisionFlags(other->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            other->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(7, 1, 2)));
            // The pointer is to the base class, which has no velocities to set. The cast holds
            // because this branch has just made a rigid body.
            static_cast<btRigidBody&>(*other).setLinearVelocity(btVector3(-2, 0, 0));
            static_cast<btRigidBody&>(*other).setAngularVelocity(btVector3(0, 0.5f, 0));
        } else {
            // A plain collision object and not a rigid body, so the solvers also have to cope with
            // a partner that has no mass or velocity.
            other = std::make_unique<btCollisionObject>();
            other->setCollisionShape(&box);
            other->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -1, 0)));
        }
        btCollisionObject* first = c.kinematicOther ? other.get() : body.get();
        btCollisionObject* second = c.kinematicOther ? body.get() : other.get();
        manifold = std::make_unique<btPersistentManifold>(first, second, 0, 0.02f, 0.02f);
        for (const PointCase& p : c.points) {
            const btVector3 onBody = body->getWorldTransform().getOrigin() + p.onBody;
            // With the normal up and a distance of -0.01, the ground's point lies 0.01 above the
            // body's, which means the body is sunk.
            const btVector3 onOther = onBody - p.normal * p.distance;
            // The manifold's normal points from its second object toward its first.
            const btVector3 normalOnB = c.kinematicOther ? -p.normal : p.normal;
            const btVector3 onA = c.kinematicOther ? onOther : onBody, onB = c.kinematicOther ? onBody : onOther;
            // The constructor takes the points in the local space of each object, and the world
            // positions the solver reads have to be filled in separately below.
            btManifoldPoint point(first->getWorldTransform().invXform(onA), second->getWorldTransform().invXform(onB),
                                  normalOnB, p.distance);
            point.m_positionWorldOnA = onA;
            point.m_positionWorldOnB = onB;
            point.m_combinedFriction = c.friction;
            point.m_combinedRestitution = c.restitution;
            point.m_appliedImpulse = p.warmImpulse;
            point.m_appliedImpulseLateral1 = p.warmFriction;
            // The manifold stores a copy, so the fields must be set before this call. It holds
            // four points at most, as many as the four corners case uses.
            manifold->addManifoldPoint(point);
        }
    }

    btCapsuleShape capsule;
    btBoxShape box;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionObject> other;
    std::unique_ptr<btPersistentManifold> manifold;
};

// Bullet stops iterating once the squared residual is at or below this threshold; 0 keeps it going
// to the last iteration unless nothing is left to correct.
btContactSolverInfo SolverInfo(float residual) {
    btContactSolverInfo info;
    info.m_timeStep = 0.01f;
    info.m_leastSquaresResidualThreshold = residual;
    return info;
}

TEST(LoneBodySolve, SolvesAsBulletsSolverDoes) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    for (const float residual : {0.0f, 1e-8f}) {
        for (const SolveCase& c : kCases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(residual);
            const btContactSolverInfo info = SolverInfo(residual);
            Scene bullets(c), ours(c);
            btSequentialImpulseConstraintSolver solver;
            btCollisionObject* bodies[] = {bullets.body.get()};
            btPersistentManifold* bulletsManifold[] = {bullets.manifold.get()};
            solver.solveGroup(bodies, 1, bulletsManifold, 1, nullptr, 0, info, nullptr, &dispatcher);
            btPersistentManifold* oursManifold[] = {ours.manifold.get()};
            // A refusal leaves the body to Bullet, and then there would be no result to compare.
            ASSERT_TRUE(engine::detail::SolveLoneBody(*ours.body, oursManifold, 1, info));

            EXPECT_LT((ours.body->getLinearVelocity() - bullets.body->getLinearVelocity()).length(), 1e-5f);
            EXPECT_LT((ours.body->getAngularVelocity() - bullets.body->getAngularVelocity()).length(), 1e-5f);
            for (int i = 0; i < bullets.manifold->getNumContacts(); ++i) {
                const btManifoldPoint& expected = bullets.manifold->getContactPoint(i);
                const btManifoldPoint& found = ours.manifold->getContactPoint(i);
                // At 70 kg a velocity error of 1e-5 equals an impulse of 7e-4, so this looser
                // bound is about as strict as those on the velocities.
                EXPECT_NEAR(found.m_appliedImpulse, expected.m_appliedImpulse, 1e-3f) << "point " << i;
                EXPECT_NEAR(found.m_appliedImpulseLateral1, expected.m_appliedImpulseLateral1, 1e-3f) << "point " << i;
                // A friction impulse means something only along its direction, so equal amounts
                // along different directions must fail.
                EXPECT_LT((found.m_lateralFrictionDir1 - expected.m_lateralFrictionDir1).length(), 1e-5f) << "point " << i;
            }
        }
    }
}

// A body that turns about some axes only, or a point sunk deep enough for Bullet's split impulses, is
// Bullet's.
TEST(LoneBodySolve, LeavesToBulletWhatItDoesNotSolve) {
    const btContactSolverInfo info = SolverInfo(1e-8f);
    Scene spinning(kCases[0]);
    // Apart from this factor the scene is the resting case, which the test above requires to be
    // solved, so the refusal comes from turning about y alone.
    spinning.body->setAngularFactor(btVector3(0, 1, 0));
    btPersistentManifold* manifolds[] = {spinning.manifold.get()};
    EXPECT_FALSE(engine::detail::SolveLoneBody(*spinning.body, manifolds, 1, info));

    SolveCase deep = kCases[1];
    // The landing case is solved at a depth of 0.01, and depth is all that changes here. The copy
    // leaves the shared table untouched.
    deep.points[0].distance = -0.05f;
    Scene sunk(deep);
    manifolds[0] = sunk.manifold.get();
    EXPECT_FALSE(engine::detail::SolveLoneBody(*sunk.body, manifolds, 1, info));
}

}  // namespace
