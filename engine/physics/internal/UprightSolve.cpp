#include "engine/physics/internal/UprightSolve.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine::detail {

namespace {

constexpr int kMaxPoints = 32;
constexpr int kSolverModes = SOLVER_USE_WARMSTARTING | SOLVER_SIMD;
constexpr int kOwnContactTerms = BT_CONTACT_FLAG_HAS_CONTACT_CFM | BT_CONTACT_FLAG_HAS_CONTACT_ERP |
                                 BT_CONTACT_FLAG_CONTACT_STIFFNESS_DAMPING | BT_CONTACT_FLAG_FRICTION_ANCHOR;

// One side of a contact as Bullet's solver takes it up: a body, with the velocities it starts from
// (its own plus what its pending forces add in the step), or the fixed world.
struct Side {
    explicit Side(const btCollisionObject& object, btScalar step) : rigid(btRigidBody::upcast(&object)) {
        if (!rigid) return;
        velocity = rigid->getLinearVelocity();
        spin = rigid->getAngularVelocity();
        force = rigid->getTotalForce() * rigid->getInvMass() * step;
        torque = rigid->getTotalTorque() * rigid->getInvInertiaTensorWorld() * step;
    }
    // The velocity of the point at `arm` from the centre, pending forces included.
    btVector3 StartVelocityAt(const btVector3& arm) const {
        return rigid ? velocity + force + (spin + torque).cross(arm) : btVector3(0, 0, 0);
    }
    btScalar Along(const btVector3& direction, const btVector3& armCross, bool withTorque) const {
        if (!rigid) return 0;
        return direction.dot(velocity + force) + armCross.dot(withTorque ? spin + torque : spin);
    }
    // Unmoved by impulses: no mass and no inertia to take them.
    bool Fixed() const {
        return !rigid || (rigid->getInvMass() == 0 && rigid->getInvInertiaTensorWorld().getRow(0).isZero() &&
                          rigid->getInvInertiaTensorWorld().getRow(1).isZero() &&
                          rigid->getInvInertiaTensorWorld().getRow(2).isZero());
    }

    const btRigidBody* rigid;
    btVector3 velocity{0, 0, 0}, spin{0, 0, 0}, force{0, 0, 0}, torque{0, 0, 0};
};

// A row of impulses along one direction of the upright body's velocity (the other side never moves).
// Left unset until a point sets it up: an island keeps room for many.
struct Row {
    btVector3 direction;  // on the upright body
    btScalar jacobian;    // the impulse per unit of velocity along the direction, relaxed
    btScalar rhs;
    btScalar cfm;
    btScalar applied;
    btScalar lower;
    btScalar upper;
    btScalar friction;
    btManifoldPoint* point;

    // One pass: the impulse the velocity change so far leaves to apply, kept within the limits;
    // returns the row's residual.
    btScalar Resolve(btVector3& velocityChange, btScalar inverseMass) {
        btScalar delta = rhs - applied * cfm;
        delta -= direction.dot(velocityChange) * jacobian;
        const btScalar sum = applied + delta;
        if (sum < lower) {
            delta = lower - applied;
            applied = lower;
        } else if (sum > upper) {
            delta = upper - applied;
            applied = upper;
        } else {
            applied = sum;
        }
        velocityChange += direction * inverseMass * delta;
        return static_cast<btScalar>(delta * (1. / jacobian));
    }
};

class Island {
public:
    Island(btRigidBody& body, const btContactSolverInfo& info)
        : body_(body), info_(info), self_(body, info.m_timeStep) {}

    bool Accepts(btPersistentManifold* const* manifolds, int count) const;
    void Setup(btPersistentManifold* const* manifolds, int count);
    void Iterate();
    void WriteBack();

private:
    void SetupPoint(const btPersistentManifold& manifold, const Side& other, btManifoldPoint& point);

    btRigidBody& body_;
    const btContactSolverInfo& info_;
    const Side self_;
    btVector3 velocityChange_{0, 0, 0};
    Row contacts_[kMaxPoints];
    Row frictions_[kMaxPoints];
    int points_ = 0;
};

bool Island::Accepts(btPersistentManifold* const* manifolds, int count) const {
    if (!body_.getAngularFactor().isZero() || body_.getLinearFactor() != btVector3(1, 1, 1) || body_.getInvMass() == 0)
        return false;
    if (info_.m_solverMode != kSolverModes) return false;
    int points = 0;
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold& manifold = *manifolds[m];
        const btCollisionObject* other = manifold.getBody0() == &body_ ? manifold.getBody1() : manifold.getBody0();
        if (!Side(*other, info_.m_timeStep).Fixed()) return false;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > manifold.getContactProcessingThreshold()) continue;
            if (++points > kMaxPoints || (point.m_contactPointFlags & kOwnContactTerms) ||
                point.m_combinedRollingFriction > 0 || point.m_combinedSpinningFriction > 0)
                return false;
            // Deep points take Bullet's split impulses.
            if (info_.m_splitImpulse &&
                point.getDistance() + info_.m_linearSlop <= info_.m_splitImpulsePenetrationThreshold)
                return false;
        }
    }
    return true;
}

void Island::Setup(btPersistentManifold* const* manifolds, int count) {
    for (int m = 0; m < count; ++m) {
        btPersistentManifold& manifold = *manifolds[m];
        const Side other(manifold.getBody0() == &body_ ? *manifold.getBody1() : *manifold.getBody0(), info_.m_timeStep);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() <= manifold.getContactProcessingThreshold()) SetupPoint(manifold, other, point);
        }
    }
}

// Bullet's setupContactConstraint, warm started from the impulse of the last step, then its friction
// row (one direction: along the sliding, or any across the normal).
void Island::SetupPoint(const btPersistentManifold& manifold, const Side& other, btManifoldPoint& point) {
    const btScalar step = info_.m_timeStep;
    const btCollisionObject& objectA = *manifold.getBody0();
    const btCollisionObject& objectB = *manifold.getBody1();
    const bool uprightFirst = &objectA == &body_;
    const Side& a = uprightFirst ? self_ : other;
    const Side& b = uprightFirst ? other : self_;
    const btVector3 armA = point.getPositionWorldOnA() - objectA.getWorldTransform().getOrigin();
    const btVector3 armB = point.getPositionWorldOnB() - objectB.getWorldTransform().getOrigin();
    const btVector3& n = point.m_normalWorldOnB;
    const btVector3 velocity = a.StartVelocityAt(armA) - b.StartVelocityAt(armB);
    const btScalar normalVelocity = n.dot(velocity);
    const btScalar relaxation = info_.m_sor;
    const btScalar inverseStep = btScalar(1) / step;
    const btScalar inverseMass = body_.getInvMass();

    // The contact row: the normal on A, its opposite on B; only the upright body takes impulses.
    Row& contact = contacts_[points_];
    contact.point = &point;
    const btScalar cfm = info_.m_globalCfm * inverseStep;
    contact.direction = uprightFirst ? n : -n;
    contact.jacobian = relaxation / ((a.rigid ? a.rigid->getInvMass() : 0) + (b.rigid ? b.rigid->getInvMass() : 0) + cfm);
    const btScalar penetration = point.getDistance() + info_.m_linearSlop;
    const btVector3 bodyVelocityA = a.rigid ? a.rigid->getVelocityInLocalPoint(armA) : btVector3(0, 0, 0);
    const btVector3 bodyVelocityB = b.rigid ? b.rigid->getVelocityInLocalPoint(armB) : btVector3(0, 0, 0);
    const btScalar approach = n.dot(bodyVelocityA - bodyVelocityB);
    btScalar restitution = 0;
    if (std::fabs(approach) >= info_.m_restitutionVelocityThreshold)
        restitution = std::max(btScalar(0), point.m_combinedRestitution * -approach);
    contact.applied = point.m_appliedImpulse * info_.m_warmstartingFactor;
    velocityChange_ += contact.direction * inverseMass * contact.applied;
    const btScalar along =
        a.Along(n, armA.cross(n), true) + b.Along(-n, -armB.cross(n), true);
    btScalar positionalError = 0;
    btScalar velocityError = restitution - along;
    if (penetration > 0)
        velocityError -= penetration * inverseStep;
    else
        positionalError = -penetration * info_.m_erp2 * inverseStep;
    contact.rhs = positionalError * contact.jacobian + velocityError * contact.jacobian;
    contact.cfm = cfm * contact.jacobian;
    contact.lower = 0;
    contact.upper = 1e10f;
    contact.friction = point.m_combinedFriction;

    // The friction row, along the sliding.
    point.m_lateralFrictionDir1 = velocity - n * normalVelocity;
    const btScalar sliding = point.m_lateralFrictionDir1.length2();
    if (sliding > SIMD_EPSILON)
        point.m_lateralFrictionDir1 *= 1.f / btSqrt(sliding);
    else
        btPlaneSpace1(n, point.m_lateralFrictionDir1, point.m_lateralFrictionDir2);
    const btVector3& lateral = point.m_lateralFrictionDir1;
    Row& friction = frictions_[points_];
    friction.point = &point;
    friction.direction = uprightFirst ? lateral : -lateral;
    friction.jacobian = relaxation / ((a.rigid ? a.rigid->getInvMass() : 0) + (b.rigid ? b.rigid->getInvMass() : 0));
    const btScalar slide = a.Along(lateral, armA.cross(lateral), false) + b.Along(-lateral, armB.cross(-lateral), false);
    friction.rhs = -slide * friction.jacobian;
    friction.cfm = 0;
    friction.friction = point.m_combinedFriction;
    friction.lower = -friction.friction;
    friction.upper = friction.friction;
    friction.applied = 0;  // Bullet warm starts the contact rows only
    ++points_;
}

// Bullet's iterations: the contact rows, then the friction rows within the friction of their
// contact's impulse, until the largest squared residual of a pass is below the threshold.
void Island::Iterate() {
    const btScalar inverseMass = body_.getInvMass();
    for (int iteration = 0; iteration < info_.m_numIterations; ++iteration) {
        btScalar residual = 0;
        for (int i = 0; i < points_; ++i) {
            const btScalar r = contacts_[i].Resolve(velocityChange_, inverseMass);
            residual = std::max(residual, r * r);
        }
        for (int i = 0; i < points_; ++i) {
            Row& friction = frictions_[i];
            const btScalar total = contacts_[i].applied;
            if (!(total > 0)) continue;
            friction.lower = -(friction.friction * total);
            friction.upper = friction.friction * total;
            const btScalar r = friction.Resolve(velocityChange_, inverseMass);
            residual = std::max(residual, r * r);
        }
        if (residual <= info_.m_leastSquaresResidualThreshold) break;
    }
}

void Island::WriteBack() {
    for (int i = 0; i < points_; ++i) {
        contacts_[i].point->m_appliedImpulse = contacts_[i].applied;
        contacts_[i].point->m_appliedImpulseLateral1 = frictions_[i].applied;
    }
    body_.setLinearVelocity(self_.velocity + velocityChange_ + self_.force);
    body_.setAngularVelocity(self_.spin + self_.torque);
}

}  // namespace

bool SolveUpright(btRigidBody& body, btPersistentManifold* const* manifolds, int count, const btContactSolverInfo& info) {
    Island island(body, info);
    if (!island.Accepts(manifolds, count)) return false;
    island.Setup(manifolds, count);
    island.Iterate();
    island.WriteBack();
    return true;
}

}  // namespace engine::detail
