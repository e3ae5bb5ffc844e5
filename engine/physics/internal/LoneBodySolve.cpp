#include "engine/physics/internal/LoneBodySolve.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine::detail {

namespace {

constexpr int kMaxPoints = 32;
constexpr int kSolverModes = SOLVER_USE_WARMSTARTING | SOLVER_SIMD;
constexpr int kOwnContactTerms = BT_CONTACT_FLAG_HAS_CONTACT_CFM | BT_CONTACT_FLAG_HAS_CONTACT_ERP |
                                 BT_CONTACT_FLAG_CONTACT_STIFFNESS_DAMPING | BT_CONTACT_FLAG_FRICTION_ANCHOR;

// One side of a contact as Bullet's solver takes it up: a body, with the velocities it starts from
// (its own plus what its pending forces add in the step, and for the lone body its spin correction),
// or the fixed world.
struct Side {
    // `corrected`: the lone body, which turns.
    Side(const btCollisionObject& object, const btContactSolverInfo& info, bool corrected)
        : rigid(btRigidBody::upcast(&object)) {
        if (!rigid) return;
        const btScalar step = info.m_timeStep;
        velocity = rigid->getLinearVelocity();
        spin = rigid->getAngularVelocity();
        force = rigid->getTotalForce() * rigid->getInvMass() * step;
        torque = rigid->getTotalTorque() * rigid->getInvInertiaTensorWorld() * step;
        if (corrected) torque += SpinCorrection(*rigid, info);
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

// The velocity changes the rows have made to the lone body so far.
struct Change {
    btVector3 velocity{0, 0, 0};
    btVector3 spin{0, 0, 0};
};

// A row of impulses along one direction on the lone body (the other side never moves). Left unset
// until a point sets it up: an island keeps room for many.
struct Row {
    btVector3 direction;  // of the lone body's velocity the row reads and changes
    btVector3 linear;     // the velocity one unit of impulse gives it
    btVector3 armCross;   // of its spin the row reads
    btVector3 angular;    // the spin one unit of impulse gives it
    btScalar jacobian;    // the impulse per unit of velocity along the row, relaxed
    double residualScale;  // its inverse, as the residual is measured
    btScalar rhs;
    btScalar cfm;
    btScalar applied;
    btScalar lower;
    btScalar upper;
    btScalar friction;
    btManifoldPoint* point;

    void SetJacobian(btScalar value) {
        jacobian = value;
        residualScale = 1. / value;
    }

    template <bool Turns>
    void Apply(Change& change, btScalar impulse) const {
        change.velocity += linear * impulse;
        if constexpr (Turns) change.spin += angular * impulse;
    }

    // One pass: the impulse the changes so far leave to apply, kept within the limits; returns the
    // row's residual.
    template <bool Turns>
    btScalar Resolve(Change& change) {
        btScalar delta = rhs - applied * cfm;
        btScalar along = direction.dot(change.velocity);
        if constexpr (Turns) along += armCross.dot(change.spin);
        delta -= along * jacobian;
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
        Apply<Turns>(change, delta);
        return static_cast<btScalar>(delta * residualScale);
    }
};

// Turns: the body turns about every axis; else about none, and the rows have no angular terms (nor
// the body its spin correction: the physics world clears its flags).
template <bool Turns>
class Island {
public:
    Island(btRigidBody& body, const btContactSolverInfo& info) : body_(body), info_(info), self_(body, info, Turns) {}

    bool Accepts(btPersistentManifold* const* manifolds, int count) const;
    void Setup(btPersistentManifold* const* manifolds, int count);
    void Iterate();
    void WriteBack();

private:
    void SetupPoint(const btPersistentManifold& manifold, const Side& other, btManifoldPoint& point);
    // The lone body's side of a row along `direction` on the manifold's first body, at `arm` from its
    // centre: the row's direction, arm cross and spin on the lone body, and its share of the row's
    // inverse mass.
    btScalar SetSide(Row& row, const btVector3& direction, const btVector3& arm, bool bodyFirst) const;

    btRigidBody& body_;
    const btContactSolverInfo& info_;
    const Side self_;
    Change change_;
    Row contacts_[kMaxPoints];
    Row frictions_[kMaxPoints];
    int points_ = 0;
};

template <bool Turns>
bool Island<Turns>::Accepts(btPersistentManifold* const* manifolds, int count) const {
    if (body_.getLinearFactor() != btVector3(1, 1, 1) || body_.getInvMass() == 0) return false;
    if (info_.m_solverMode != kSolverModes) return false;
    int points = 0;
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold& manifold = *manifolds[m];
        const btCollisionObject* other = manifold.getBody0() == &body_ ? manifold.getBody1() : manifold.getBody0();
        if (!Side(*other, info_, false).Fixed()) return false;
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

template <bool Turns>
void Island<Turns>::Setup(btPersistentManifold* const* manifolds, int count) {
    for (int m = 0; m < count; ++m) {
        btPersistentManifold& manifold = *manifolds[m];
        const Side other(manifold.getBody0() == &body_ ? *manifold.getBody1() : *manifold.getBody0(), info_, false);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() <= manifold.getContactProcessingThreshold()) SetupPoint(manifold, other, point);
        }
    }
}

// Bullet's rows take `direction` on the first body and its opposite on the second; the lone body's
// arm cross and spin follow its side.
template <bool Turns>
inline btScalar Island<Turns>::SetSide(Row& row, const btVector3& direction, const btVector3& arm,
                                       bool bodyFirst) const {
    row.direction = bodyFirst ? direction : -direction;
    row.linear = row.direction * body_.getInvMass();
    if constexpr (!Turns) return body_.getInvMass();
    const btVector3 armCross = arm.cross(direction);
    row.armCross = bodyFirst ? armCross : -armCross;
    row.angular = body_.getInvInertiaTensorWorld() * row.armCross * body_.getAngularFactor();
    const btVector3 spinAtArm = (bodyFirst ? row.angular : -row.angular).cross(arm);
    return body_.getInvMass() + direction.dot(spinAtArm);
}

// Bullet's setupContactConstraint, warm started from the impulse of the last step, then its friction
// row (one direction: along the sliding, or any across the normal).
template <bool Turns>
void Island<Turns>::SetupPoint(const btPersistentManifold& manifold, const Side& other, btManifoldPoint& point) {
    const btCollisionObject& objectA = *manifold.getBody0();
    const btCollisionObject& objectB = *manifold.getBody1();
    const bool bodyFirst = &objectA == &body_;
    const Side& a = bodyFirst ? self_ : other;
    const Side& b = bodyFirst ? other : self_;
    const btVector3 armA = point.getPositionWorldOnA() - objectA.getWorldTransform().getOrigin();
    const btVector3 armB = point.getPositionWorldOnB() - objectB.getWorldTransform().getOrigin();
    const btVector3& arm = bodyFirst ? armA : armB;
    const btVector3& n = point.m_normalWorldOnB;
    const btVector3 velocity = a.StartVelocityAt(armA) - b.StartVelocityAt(armB);
    const btScalar normalVelocity = n.dot(velocity);
    const btScalar relaxation = info_.m_sor;
    const btScalar inverseStep = btScalar(1) / info_.m_timeStep;

    // The contact row.
    Row& contact = contacts_[points_];
    contact.point = &point;
    const btScalar cfm = info_.m_globalCfm * inverseStep;
    // The fixed side adds nothing to the row's inverse mass: a static collider has none, a kinematic
    // body no mass and no inertia.
    contact.SetJacobian(relaxation / (SetSide(contact, n, arm, bodyFirst) + cfm));
    const btScalar penetration = point.getDistance() + info_.m_linearSlop;
    const btVector3 bodyVelocityA = a.rigid ? a.rigid->getVelocityInLocalPoint(armA) : btVector3(0, 0, 0);
    const btVector3 bodyVelocityB = b.rigid ? b.rigid->getVelocityInLocalPoint(armB) : btVector3(0, 0, 0);
    const btScalar approach = n.dot(bodyVelocityA - bodyVelocityB);
    btScalar restitution = 0;
    if (std::fabs(approach) >= info_.m_restitutionVelocityThreshold)
        restitution = std::max(btScalar(0), point.m_combinedRestitution * -approach);
    contact.applied = point.m_appliedImpulse * info_.m_warmstartingFactor;
    contact.template Apply<Turns>(change_, contact.applied);
    const btScalar along = a.Along(n, armA.cross(n), true) + b.Along(-n, -armB.cross(n), true);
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

    // The friction row, along the sliding; Bullet starts it from no impulse.
    point.m_lateralFrictionDir1 = velocity - n * normalVelocity;
    const btScalar sliding = point.m_lateralFrictionDir1.length2();
    if (sliding > SIMD_EPSILON)
        point.m_lateralFrictionDir1 *= 1.f / btSqrt(sliding);
    else
        btPlaneSpace1(n, point.m_lateralFrictionDir1, point.m_lateralFrictionDir2);
    const btVector3& lateral = point.m_lateralFrictionDir1;
    Row& friction = frictions_[points_];
    friction.point = &point;
    friction.SetJacobian(relaxation / SetSide(friction, lateral, arm, bodyFirst));
    const btScalar slide = a.Along(lateral, armA.cross(lateral), false) + b.Along(-lateral, armB.cross(-lateral), false);
    friction.rhs = -slide * friction.jacobian;
    friction.cfm = 0;
    friction.friction = point.m_combinedFriction;
    friction.lower = -friction.friction;
    friction.upper = friction.friction;
    friction.applied = 0;
    ++points_;
}

// Bullet's iterations: the contact rows, then the friction rows within the friction of their
// contact's impulse, until the largest squared residual of a pass is below the threshold.
// The changes are summed in a local, which the rows cannot alias, so that they stay in registers.
template <bool Turns>
void Island<Turns>::Iterate() {
    Change change = change_;
    for (int iteration = 0; iteration < info_.m_numIterations; ++iteration) {
        btScalar residual = 0;
        for (int i = 0; i < points_; ++i) {
            const btScalar r = contacts_[i].template Resolve<Turns>(change);
            residual = std::max(residual, r * r);
        }
        for (int i = 0; i < points_; ++i) {
            Row& friction = frictions_[i];
            const btScalar total = contacts_[i].applied;
            if (!(total > 0)) continue;
            friction.lower = -(friction.friction * total);
            friction.upper = friction.friction * total;
            const btScalar r = friction.template Resolve<Turns>(change);
            residual = std::max(residual, r * r);
        }
        if (residual <= info_.m_leastSquaresResidualThreshold) break;
    }
    change_ = change;
}

template <bool Turns>
void Island<Turns>::WriteBack() {
    for (int i = 0; i < points_; ++i) {
        contacts_[i].point->m_appliedImpulse = contacts_[i].applied;
        contacts_[i].point->m_appliedImpulseLateral1 = frictions_[i].applied;
    }
    body_.setLinearVelocity(self_.velocity + change_.velocity + self_.force);
    body_.setAngularVelocity(self_.spin + change_.spin + self_.torque);
}

template <bool Turns>
bool Solve(btRigidBody& body, btPersistentManifold* const* manifolds, int count, const btContactSolverInfo& info) {
    Island<Turns> island(body, info);
    if (!island.Accepts(manifolds, count)) return false;
    island.Setup(manifolds, count);
    island.Iterate();
    island.WriteBack();
    return true;
}

}  // namespace

btVector3 SpinCorrection(const btRigidBody& body, const btContactSolverInfo& info) {
    const int flags = body.getFlags();
    btVector3 correction(0, 0, 0);
    if (flags & BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT)
        correction -= body.computeGyroscopicForceExplicit(info.m_maxGyroscopicForce) * body.getInvInertiaTensorWorld() *
                      info.m_timeStep;
    if (flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD)
        correction += body.computeGyroscopicImpulseImplicit_World(info.m_timeStep);
    if (flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY)
        correction += body.computeGyroscopicImpulseImplicit_Body(info.m_timeStep);
    return correction;
}

bool SolveLoneBody(btRigidBody& body, btPersistentManifold* const* manifolds, int count,
                   const btContactSolverInfo& info) {
    const btVector3& turning = body.getAngularFactor();
    if (turning.isZero()) return Solve<false>(body, manifolds, count, info);
    if (turning == btVector3(1, 1, 1)) return Solve<true>(body, manifolds, count, info);
    return false;
}

}  // namespace engine::detail
