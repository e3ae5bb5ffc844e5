#pragma once
// The Bullet world behind the physics module: collision configuration, broadphase, solver and the
// two filters our rules add to it (which object pairs are worth testing, and which contact points
// may stay once the narrowphase has found them).
#include <functional>
#include <memory>

#include "engine/math/Bounds.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine::detail {

class Broadphase;
class CollisionRules;
class RoundContacts;

class BulletScene {
public:
    explicit BulletScene(const CollisionRules& rules);
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    btDiscreteDynamicsWorld& world();
    Broadphase& broadphase() { return *broadphase_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }

    // A static collider or a trigger. A static one joins the broadphase alone, outside the world's
    // list of objects, so that no pass of the step over that list (boxes, islands, kinematic state)
    // grows with the static level: its box is refreshed only when it is placed (Place). A trigger
    // that follows a body is refreshed with the body.
    void AddLoose(btCollisionObject& object, bool followsBody);
    // A dynamic body joins Bullet's world. A kinematic body joins the broadphase alone, like a static
    // collider, so that the step's passes over the world's objects do not grow with the kinematic
    // bodies: its box is refreshed when it is placed (Place), and its motion saved by MoveKinematic.
    void AddBody(btRigidBody& body);
    void AddKinematic(btRigidBody& body);
    // The velocities of a kinematic body from where it was at its last save to where it is now, for
    // the contacts of this step: a body moved by MovePosition pushes, a teleported one does not. True
    // when it stood still already, and nothing was saved.
    static bool MoveKinematic(btRigidBody& body, float step);
    // Where it was saved last, at rest.
    static bool IsStill(const btRigidBody& body);
    // Where a dynamic body's velocities take it in `step` seconds, as Bullet integrates it.
    static void PredictStep(btRigidBody& body, float step, btTransform& predicted);
    void Remove(btCollisionObject& object);
    // Brings the object's broadphase box up to its world transform.
    void Place(btCollisionObject& object);
    // How much of its motion in this step a continuous body may make before it meets a solid in its
    // way (1 for all of it, 0 to stay where it is), and that solid's normal. Asked only for bodies
    // that move more than their motion threshold in the step.
    struct Clamped {
        float fraction = 1.0f;
        btVector3 normal{0, 0, 0};
    };
    using MotionClamp = std::function<Clamped(const btRigidBody& body, const btVector3& motion)>;
    void SetMotionClamp(MotionClamp clamp);
    // One step of exactly `step` seconds.
    void Step(float step);
    // Every contact the narrowphase finds from now on reads `metres` farther apart (negative: nearer).
    void SetContactShift(float metres);
    // The box around everything in the world.
    Bounds worldBounds() const;

private:
    class World;
    void AddProxy(btCollisionObject& object);
    class Solver;
    class Dispatcher;
    struct PairFilter;

    const CollisionRules& rules_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<RoundContacts> roundContacts_;  // registered with the dispatcher while the world lives
    std::unique_ptr<Broadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<PairFilter> pairFilter_;
    std::unique_ptr<World> world_;
};

}  // namespace engine::detail
