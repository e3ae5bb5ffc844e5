#pragma once
// The contacts of an island that holds one body that cannot turn (a character's capsule), against
// what its pushes cannot move (static colliders, kinematic bodies), solved as Bullet's sequential
// impulse solver solves them, row for row: the same warm start, error terms, friction direction and
// limits, the same iterations and the same stop on the residual. With no turning there are no
// angular terms, so each row is a few multiplications instead of Bullet's general rows. An island
// that needs more (a body that turns, deep contacts for the split impulses, contacts with their own
// stiffness, more points than it keeps) is left to Bullet.
class btPersistentManifold;
class btRigidBody;
struct btContactSolverInfo;

namespace engine::detail {

// False (nothing done) when the island is not one this solves.
bool SolveUpright(btRigidBody& body, btPersistentManifold* const* manifolds, int count, const btContactSolverInfo& info);

}  // namespace engine::detail
