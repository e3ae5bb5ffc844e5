#include "engine/physics/internal/BulletScene.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/BodyShape.h"
#include "engine/physics/internal/Broadphase.h"
#include "engine/physics/internal/CollisionRules.h"
#include "engine/physics/internal/Records.h"
#include "engine/physics/internal/RoundCollision.h"
#include "engine/physics/internal/LoneBodySolve.h"

namespace engine::detail {

namespace {

// The body an object moves with: its own for a body, the followed one for a trigger on a body.
BodyRecord* MovingBody(const btCollisionObject* object) {
    if (BodyRecord* body = BodyOf(object)) return body;
    const ColliderRecord* loose = ColliderOf(object, -1);
    return loose ? loose->body : nullptr;
}

bool IsTrigger(const btCollisionObject* object) {
    const ColliderRecord* loose = object->getUserIndex() == kLooseObject ? ColliderOf(object, -1) : nullptr;
    return loose && loose->trigger;
}

bool IsDynamicBody(const btCollisionObject* object) {
    const BodyRecord* body = BodyOf(object);
    return body && !body->kinematic;
}

float Combine(float a, float b, PhysicsMaterialCombine mode) {
    switch (mode) {
        case PhysicsMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicsMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicsMaterialCombine::Multiply:
            return a * b;
        case PhysicsMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return a;
}

// Made with the program, not at the first contact: a local static would register its destructor then,
// an allocation in the middle of a frame.
const PhysicsMaterial kDefaultMaterial;

const PhysicsMaterial& MaterialOf(const Collider& collider) {
    return collider.sharedMaterial() ? *collider.sharedMaterial() : kDefaultMaterial;
}

void SetCombinedMaterial(btManifoldPoint& point, const Collider& a, const Collider& b) {
    const PhysicsMaterial& ma = MaterialOf(a);
    const PhysicsMaterial& mb = MaterialOf(b);
    point.m_combinedFriction =
        Combine(ma.dynamicFriction, mb.dynamicFriction, std::max(ma.frictionCombine, mb.frictionCombine));
    point.m_combinedRestitution = Combine(ma.bounciness, mb.bounciness, std::max(ma.bounceCombine, mb.bounceCombine));
}

// Keeps an array at least half as large again as `count`, so that it grows only past a new peak.
template <class Array>
void Ensure(Array& array, int count) {
    if (array.capacity() < count + count / 2) array.reserve(2 * count);
}

// The contact manifolds a world holds before any of its arrays must grow: enough for the game's
// scene (every character on the ground, the vehicles' bodies, what they bump into), so that a
// steady world does not allocate when a contact first comes or a few more touch than ever before.
constexpr int kReservedManifolds = 256;
// An island's solve stops once an iteration changes its contacts' velocities by less than this in
// all (the sum of their squares, (m/s)^2): about 1e-4 m/s, a micrometre over a step.
constexpr btScalar kResidual = 1e-8f;

}  // namespace

// Pairs worth a narrowphase: at least one side moves with a body, never two parts of one body, a
// trigger only with what the layer matrix lets its layer meet (so that a trigger kept to a few layers
// makes no pair with the rest as it moves), and two solids only when one of them is a dynamic body
// (kinematic and static solids do not meet).
struct BulletScene::PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const CollisionRules& rules) : rules_(rules) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        const BodyRecord* bodyA = MovingBody(a);
        const BodyRecord* bodyB = MovingBody(b);
        if (bodyA == bodyB) return false;  // the same body, or two static objects
        if (IsEmptyBody(a) || IsEmptyBody(b)) return false;
        if (IsTrigger(a) || IsTrigger(b)) return LayersMeet(a, b);
        return IsDynamicBody(a) || IsDynamicBody(b);
    }
    static bool IsEmptyBody(const btCollisionObject* object) {
        const BodyRecord* body = BodyOf(object);
        return body && body->solids.empty();
    }
    // The layers of an object's colliders: a loose object's own, a body's solids'.
    static std::uint32_t Layers(const btCollisionObject* object) {
        if (object->getUserIndex() == kLooseObject) {
            const ColliderRecord* loose = ColliderOf(object, -1);
            return loose && loose->collider ? LayerBit(*loose->collider) : 0;
        }
        std::uint32_t layers = 0;
        if (const BodyRecord* body = BodyOf(object))
            for (const ColliderRecord* solid : body->solids)
                if (solid->collider) layers |= LayerBit(*solid->collider);
        return layers;
    }
    static std::uint32_t LayerBit(const Collider& collider) {
        return std::uint32_t{1} << static_cast<unsigned>(collider.gameObject().layer());
    }
    bool LayersMeet(const btCollisionObject* a, const btCollisionObject* b) const {
        const std::uint32_t layersB = Layers(b);
        int layer = 0;
        for (std::uint32_t layersA = Layers(a); layersA != 0; ++layer, layersA >>= 1)
            if ((layersA & 1) && (static_cast<std::uint32_t>(rules_.LayerMask(layer)) & layersB)) return true;
        return false;
    }

    const CollisionRules& rules_;
};

// Bullet's solver, with its work arrays grown ahead of need: they hold a few entries per contact
// point, and Bullet grows them to the exact count each time it reaches a new peak, so that a
// steady world would still allocate whenever contacts came and went. Here each is kept at least
// half as large again as the most the manifolds of a solve could ask for (their points bound them
// all), so that it grows only when there are many more manifolds than ever before.
class BulletScene::Solver final : public btSequentialImpulseConstraintSolver {
public:
    Solver() {
        const int points = MANIFOLD_CACHE_SIZE * kReservedManifolds;
        m_tmpSolverBodyPool.reserve(2 * kReservedManifolds);
        m_tmpSolverContactConstraintPool.reserve(points);
        m_orderTmpConstraintPool.reserve(points);
        m_tmpSolverContactFrictionConstraintPool.reserve(2 * points);
        m_orderFrictionConstraintPool.reserve(2 * points);
    }

protected:
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                          int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override {
        const int points = MANIFOLD_CACHE_SIZE * numManifolds;      // the most the manifolds can hold
        Ensure(m_tmpSolverBodyPool, numBodies + 1 + numManifolds);  // the island, kinematic partners, the ground
        Ensure(m_tmpSolverContactConstraintPool, points);
        Ensure(m_orderTmpConstraintPool, points);
        Ensure(m_tmpSolverContactFrictionConstraintPool, 2 * points);  // one or two directions a point
        Ensure(m_orderFrictionConstraintPool, 2 * points);
        if (m_tmpSolverContactRollingFrictionConstraintPool.capacity() > 0)  // only once rolling friction is used
            Ensure(m_tmpSolverContactRollingFrictionConstraintPool, 3 * points);
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
            bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
    }
};

// Bullet's dispatcher, with room for the reserved manifolds from the start; with a contact shift,
// its narrowphase reports every contact that much farther apart (see SetContactShift).
class BulletScene::Dispatcher final : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
        m_manifoldsPtr.reserve(kReservedManifolds);
    }

    void SetContactShift(btScalar shift) {
        shift_ = shift;
        setNearCallback(shift == 0 ? &btCollisionDispatcher::defaultNearCallback : &ShiftedNearCallback);
    }

private:
    // The points a pair's narrowphase adds, each `shift` farther apart along its normal: the point on
    // the second object stays, the first object's moves, so the distance the manifold keeps and
    // refreshes from the two points carries the shift for as long as the point lives.
    class ShiftedResult final : public btManifoldResult {
    public:
        ShiftedResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, btScalar shift)
            : btManifoldResult(a, b), shift_(shift) {}
        void addContactPoint(const btVector3& normalOnB, const btVector3& pointOnB, btScalar depth) override {
            btManifoldResult::addContactPoint(normalOnB, pointOnB, depth + shift_);
        }

    private:
        btScalar shift_;
    };

    // Bullet's own near callback for the discrete step, with the shifted result.
    static void ShiftedNearCallback(btBroadphasePair& pair, btCollisionDispatcher& base, const btDispatcherInfo& info) {
        auto& dispatcher = static_cast<Dispatcher&>(base);
        auto* objectA = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* objectB = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE || !dispatcher.needsCollision(objectA, objectB))
            return defaultNearCallback(pair, base, info);
        btCollisionObjectWrapper a(nullptr, objectA->getCollisionShape(), objectA, objectA->getWorldTransform(), -1, -1);
        btCollisionObjectWrapper b(nullptr, objectB->getCollisionShape(), objectB, objectB->getWorldTransform(), -1, -1);
        if (!pair.m_algorithm) pair.m_algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        if (!pair.m_algorithm) return;
        ShiftedResult result(&a, &b, dispatcher.shift_);
        pair.m_algorithm->processCollision(&a, &b, info, &result);
    }

    btScalar shift_ = 0;
};

// Runs our contact rules between the narrowphase and the solver: points between colliders that
// may not touch (layers, ignored pairs) go, the others get their combined materials.
class BulletScene::World : public btDiscreteDynamicsWorld {
public:
    World(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
          btCollisionConfiguration* configuration, const CollisionRules& rules)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), rules_(rules) {
        candidateBodies_.reserve(2 * kReservedManifolds);
        solverBodies_.reserve(2 * kReservedManifolds);
        islandStart_.reserve(2 * kReservedManifolds);
        candidateManifolds_.reserve(kReservedManifolds);
        solverManifolds_.reserve(kReservedManifolds);
        manifoldStart_.reserve(2 * kReservedManifolds);
        getSolverInfo().m_leastSquaresResidualThreshold = kResidual;
    }

    // Bullet's own motion clamping sweeps a sphere and knows nothing of our rules (layers, ignored
    // pairs, triggers, compounds), so the clamp is asked instead. Bullet makes contacts only once shapes
    // overlap, so a body stopped against a solid would go on at full speed into it in the next
    // step: it loses the part of its velocity that goes into the solid, as a contact would take it.
    void integrateTransforms(btScalar step) override {
        btTransform predicted;
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody& body = *m_nonStaticRigidBodies[i];
            body.setHitFraction(1.0f);
            if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
            PredictStep(body, step, predicted);
            const btVector3 motion = predicted.getOrigin() - body.getWorldTransform().getOrigin();
            const btScalar threshold = body.getCcdSquareMotionThreshold();
            if (clamp && threshold > 0 && motion.length2() > threshold) {
                const Clamped clamped = clamp(body, motion);
                if (clamped.fraction < 1.0f) {
                    PredictStep(body, step * clamped.fraction, predicted);
                    const btVector3 velocity = body.getLinearVelocity();
                    const btScalar into = velocity.dot(clamped.normal);
                    if (into < 0) body.setLinearVelocity(velocity - clamped.normal * into);
                }
            }
            if (BodyRecord* record = BodyOf(&body))
                ProceedToTransform(*record, predicted);
            else
                body.proceedToTransform(predicted);
        }
    }

    MotionClamp clamp;

    // Bullet's own version predicts every body's step to see whether it has gone far enough for a
    // predictive contact; only a continuous body (one with a motion threshold) ever can, so only those
    // are handed to it, in the same order. The others only have their hit fraction reset, as there.
    void createPredictiveContacts(btScalar step) override {
        releasePredictiveContacts();
        Ensure(continuousBodies_, m_nonStaticRigidBodies.size());
        continuousBodies_.resize(0);
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->getCcdSquareMotionThreshold() != 0)
                continuousBodies_.push_back(body);
            else
                body->setHitFraction(1.0f);
        }
        if (continuousBodies_.size() > 0)
            createPredictiveContactsInternal(&continuousBodies_[0], continuousBodies_.size(), step);
    }

    // Bullet's own version damps the velocities (the module damps them itself, and no body has
    // Bullet's damping) and predicts where each body would go unhindered, which only widened its box
    // for the broadphase: the boxes of the step are where the bodies are.
    void predictUnconstraintMotion(btScalar) override {}

    // Each island is solved on its own, so that it stops iterating once its own contacts have
    // settled (kResidual) whatever the others do: a character at rest on the ground costs a few
    // iterations, a pile as many as it needs. A lone body against what it cannot move (a character, a
    // crate on the ground) is solved by SolveLoneBody, Bullet's rows for one body. Bullet's own version walks the islands through arrays
    // that grow each time an island is larger than any before; the arrays here are kept ahead of need.
    // An island's contacts come in the order Bullet gives them.
    void solveConstraints(btContactSolverInfo& info) override {
        SortBodiesByIsland();
        SortManifoldsByIsland();
        btDispatcher& dispatcher = *m_dispatcher1;
        m_constraintSolver->prepareSolve(m_collisionObjects.size(), dispatcher.getNumManifolds());
        for (int island = 0; island + 1 < islandStart_.size(); ++island) {
            const int first = islandStart_[island], count = islandStart_[island + 1] - first;
            if (count == 0) continue;
            const int firstManifold = manifoldStart_[island];
            const int manifoldCount = manifoldStart_[island + 1] - firstManifold;
            if (manifoldCount == 0) {
                MoveFree(&solverBodies_[first], count, info);
                continue;
            }
            btPersistentManifold** manifolds = &solverManifolds_[firstManifold];
            if (count == 1 && SolveLoneBody(*btRigidBody::upcast(solverBodies_[first]), manifolds, manifoldCount, info))
                continue;
            m_constraintSolver->solveGroup(&solverBodies_[first], count, manifolds, manifoldCount, nullptr, 0, info,
                                           m_debugDrawer, m_dispatcher1);
        }
        m_constraintSolver->allSolved(info, m_debugDrawer);
    }

    // Kinematic bodies are not in Bullet's world: the module saves their motion (MoveKinematic).
    void saveKinematicState(btScalar) override {}

    // The module places the boxes of what it moves (BulletScene::Place): only a body placed since its
    // box was needs its box brought up to date.
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            BodyRecord* body = BodyOf(m_collisionObjects[i]);
            if (body && std::exchange(body->boxStale, false)) PlaceBox(*m_collisionObjects[i]);
        }
    }

    // Bullet's updateSingleAabb, to the bit, for less: a capsule's box (most bodies are characters) is
    // its shape's own inline computation without the virtual call, and a dynamic body's box at its
    // interpolation transform, which Bullet merges in, is left out when that is its world transform
    // (a placed body's). A box too large for the broadphase goes to Bullet's own handling.
    void PlaceBox(btCollisionObject& object) {
        const btTransform& pose = object.getWorldTransform();
        const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
        btVector3 min, max;
        ShapeBox(*object.getCollisionShape(), pose, min, max);
        min -= threshold;
        max += threshold;
        const btTransform& interpolated = object.getInterpolationWorldTransform();
        if (getDispatchInfo().m_useContinuous && object.getInternalType() == btCollisionObject::CO_RIGID_BODY &&
            !object.isStaticOrKinematicObject() && std::memcmp(&interpolated, &pose, sizeof pose) != 0) {
            btVector3 min2, max2;
            ShapeBox(*object.getCollisionShape(), interpolated, min2, max2);
            min.setMin(min2 - threshold);
            max.setMax(max2 + threshold);
        }
        if (object.isStaticObject() || (max - min).length2() < btScalar(1e12))
            m_broadphasePairCache->setAabb(object.getBroadphaseHandle(), min, max, m_dispatcher1);
        else
            updateSingleAabb(&object);
    }

    void performDiscreteCollisionDetection() override {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        btDispatcher& dispatcher = *getDispatcher();
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) FilterPoints(*dispatcher.getManifoldByIndexInternal(m));
    }

private:
    static void ShapeBox(const btCollisionShape& shape, const btTransform& pose, btVector3& min, btVector3& max) {
        if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE)
            static_cast<const btCapsuleShape&>(shape).btCapsuleShape::getAabb(pose, min, max);
        else
            shape.getAabb(pose, min, max);
    }

    static int IslandOf(const btCollisionObject* object) { return object->getIslandTag(); }
    static int IslandOf(const btPersistentManifold* manifold) {
        const int first = manifold->getBody0()->getIslandTag();
        return first >= 0 ? first : manifold->getBody1()->getIslandTag();
    }

    // The items in the order of their islands (an island's tag is one of its objects' index), each
    // island's in the order they came; start[tag] is where island tag's begin. Items of no island go.
    template <class Item>
    void SortByIsland(const btAlignedObjectArray<Item*>& items, btAlignedObjectArray<Item*>& sorted,
                      btAlignedObjectArray<int>& start) const {
        const int islands = m_collisionObjects.size();
        Ensure(start, islands + 1);
        Ensure(sorted, items.size());
        start.resize(0);
        start.resize(islands + 1, 0);
        for (int i = 0; i < items.size(); ++i)
            if (const int tag = IslandOf(items[i]); tag >= 0) ++start[tag + 1];
        for (int tag = 0; tag < islands; ++tag) start[tag + 1] += start[tag];
        sorted.resize(start[islands]);
        for (int i = 0; i < items.size(); ++i)
            if (const int tag = IslandOf(items[i]); tag >= 0) sorted[start[tag]++] = items[i];
        // Each island's start was moved to its end on the way: move them back.
        for (int tag = islands; tag > 0; --tag) start[tag] = start[tag - 1];
        start[0] = 0;
    }

    // The dynamic bodies by island. A kinematic body or a trigger enters a solve only through a
    // contact that asks for it, as in Bullet's islands, so that one that touches nothing costs the
    // solver nothing.
    void SortBodiesByIsland() {
        Ensure(candidateBodies_, m_collisionObjects.size());
        candidateBodies_.resize(0);
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* object = m_collisionObjects[i];
            if (object->isActive() && btRigidBody::upcast(object) && !object->isKinematicObject())
                candidateBodies_.push_back(object);
        }
        SortByIsland(candidateBodies_, solverBodies_, islandStart_);
    }

    // The contacts that push, by island.
    void SortManifoldsByIsland() {
        btDispatcher& dispatcher = *m_dispatcher1;
        Ensure(candidateManifolds_, dispatcher.getNumManifolds());
        candidateManifolds_.resize(0);
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* a = manifold->getBody0();
            const btCollisionObject* b = manifold->getBody1();
            const bool awake = a->getActivationState() != ISLAND_SLEEPING || b->getActivationState() != ISLAND_SLEEPING;
            if (awake && dispatcher.needsResponse(a, b)) candidateManifolds_.push_back(manifold);
        }
        SortByIsland(candidateManifolds_, solverManifolds_, manifoldStart_);
    }

    // What the solver does to bodies with no contact: their spin turns as their inertia makes it.
    static void MoveFree(btCollisionObject** bodies, int count, const btContactSolverInfo& info) {
        for (int i = 0; i < count; ++i) {
            btRigidBody& body = *btRigidBody::upcast(bodies[i]);
            body.setAngularVelocity(body.getAngularVelocity() + SpinCorrection(body, info));
        }
    }

    void FilterPoints(btPersistentManifold& manifold) const {
        for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            const ColliderRecord* a = ColliderOf(manifold.getBody0(), point.m_index0);
            const ColliderRecord* b = ColliderOf(manifold.getBody1(), point.m_index1);
            if (!a || !b || !rules_.Allows(*a->collider, *b->collider))
                manifold.removeContactPoint(i);
            else
                SetCombinedMaterial(point, *a->collider, *b->collider);
        }
    }

    const CollisionRules& rules_;
    btAlignedObjectArray<btCollisionObject*> candidateBodies_;
    btAlignedObjectArray<btCollisionObject*> solverBodies_;
    btAlignedObjectArray<int> islandStart_;
    btAlignedObjectArray<btPersistentManifold*> candidateManifolds_;
    btAlignedObjectArray<btPersistentManifold*> solverManifolds_;
    btAlignedObjectArray<int> manifoldStart_;
    btAlignedObjectArray<btRigidBody*> continuousBodies_;
};

BulletScene::BulletScene(const CollisionRules& rules)
    : rules_(rules),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<Dispatcher>(configuration_.get())),
      roundContacts_(std::make_unique<RoundContacts>(*dispatcher_)),
      broadphase_(std::make_unique<Broadphase>()),
      solver_(std::make_unique<Solver>()),
      pairFilter_(std::make_unique<PairFilter>(rules)) {
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(pairFilter_.get());
    world_ = std::make_unique<World>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get(), rules_);
    world_->setGravity(btVector3(0, 0, 0));  // gravity, like every force, is applied by the module
    world_->setForceUpdateAllAabbs(false);
}

BulletScene::~BulletScene() {
    // Whatever is still in the world belongs to records that are going too (and the records take
    // their static objects out of the broadphase themselves).
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i)
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
}

btDiscreteDynamicsWorld& BulletScene::world() { return *world_; }

void BulletScene::AddLoose(btCollisionObject& object, bool followsBody) {
    if (followsBody) {
        world_->addCollisionObject(&object);
        object.setActivationState(DISABLE_DEACTIVATION);
        return;
    }
    AddProxy(object);
    object.setActivationState(ISLAND_SLEEPING);  // never woken: only moving objects need contacts tested
}

void BulletScene::AddBody(btRigidBody& body) {
    world_->addRigidBody(&body);
    body.setActivationState(DISABLE_DEACTIVATION);  // no sleeping: every step is computed alike
    body.setGravity(btVector3(0, 0, 0));
}

void BulletScene::AddKinematic(btRigidBody& body) {
    AddProxy(body);
    body.setActivationState(DISABLE_DEACTIVATION);  // awake for the contacts of the bodies it meets
    body.setGravity(btVector3(0, 0, 0));
}

void BulletScene::AddProxy(btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    object.setBroadphaseHandle(broadphase_->createProxy(min, max, object.getCollisionShape()->getShapeType(), &object,
                                                        btBroadphaseProxy::StaticFilter,
                                                        btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter,
                                                        dispatcher_.get()));
}

bool BulletScene::MoveKinematic(btRigidBody& body, float step) {
    if (IsStill(body)) return true;
    body.saveKinematicState(step);
    return false;
}

bool BulletScene::IsStill(const btRigidBody& body) {
    return body.getInterpolationWorldTransform() == body.getWorldTransform() && body.getLinearVelocity().isZero() &&
           body.getAngularVelocity().isZero() && body.getInterpolationLinearVelocity().isZero() &&
           body.getInterpolationAngularVelocity().isZero();
}

// Bullet's exponential map turns a body that does not spin by the identity, which leaves its rotation
// as read from the basis and normalised again: that is all that is done for it here.
void BulletScene::PredictStep(btRigidBody& body, float step, btTransform& predicted) {
    if (!body.getAngularVelocity().isZero()) return body.predictIntegratedTransform(step, predicted);
    const btTransform& current = body.getWorldTransform();
    predicted.setOrigin(current.getOrigin() + body.getLinearVelocity() * step);
    btQuaternion rotation = current.getRotation();
    rotation.safeNormalize();
    if (rotation.length2() > SIMD_EPSILON)
        predicted.setRotation(rotation);
    else
        predicted.setBasis(current.getBasis());
}

void BulletScene::Remove(btCollisionObject& object) {
    if (object.getWorldArrayIndex() >= 0) {
        world_->removeCollisionObject(&object);
        return;
    }
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    broadphase_->destroyProxy(proxy, dispatcher_.get());
    object.setBroadphaseHandle(nullptr);
}

void BulletScene::Place(btCollisionObject& object) {
    if (BodyRecord* body = BodyOf(&object)) body->boxStale = false;
    world_->PlaceBox(object);
}

void BulletScene::SetMotionClamp(MotionClamp clamp) { world_->clamp = std::move(clamp); }

void BulletScene::Step(float step) { world_->stepSimulation(step, 0, step); }

void BulletScene::SetContactShift(float metres) { static_cast<Dispatcher&>(*dispatcher_).SetContactShift(metres); }

Bounds BulletScene::worldBounds() const {
    if (broadphase_->empty()) return {};
    btVector3 min, max;
    broadphase_->getBroadphaseAabb(min, max);
    Bounds bounds;
    bounds.SetMinMax(FromBullet(min), FromBullet(max));
    return bounds;
}

}  // namespace engine::detail
