#pragma once
// The contacts of an island that holds one body (a character's capsule, a crate on the ground), against
// what its pushes cannot move (static colliders, kinematic bodies), solved as Bullet's sequential
// impulse solver solves them, row for row: the same warm start, error terms, friction direction and
// limits, the spin correction of a body that turns, the same iterations and the same stop on the
// residual. With one body and a fixed world, each row touches one body's velocities instead of
// Bullet's two general ones; with a body that cannot turn, its linear velocity alone. An island that
// needs more (a body that turns about some axes only, deep contacts for the split impulses, contacts
// with their own stiffness or rolling friction, more points than it keeps) is left to Bullet.
class btPersistentManifold;
class btRigidBody;
class btVector3;
struct btContactSolverInfo;

namespace engine::detail {

// The solver's correction of a turning body's spin for its changing inertia in a step (by the body's
// gyroscopic flags), as Bullet's solver adds it to every body it solves.
btVector3 SpinCorrection(const btRigidBody& body, const btContactSolverInfo& info);

// False (nothing done) when the island is not one this solves.
bool SolveLoneBody(btRigidBody& body, btPersistentManifold* const* manifolds, int count,
                   const btContactSolverInfo& info);

}  // namespace engine::detail
