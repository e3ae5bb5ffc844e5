#pragma once
// A body's shape, centre of mass and mass properties, from its solid colliders. A body whose one
// solid is centred on its centre of mass collides with that solid's own shape, Bullet's body frame
// turned to the solid's axes, so that Bullet pairs it with the shape's own algorithms; any other
// body collides as a compound of its solids. The compound is kept either way: it gives the body's
// local box.
#include "engine/physics/internal/Records.h"

namespace engine::detail {

// Reads the body's pose from its transform and every solid's place on it.
void ReadBodyPose(BodyRecord& body);
// New children for the compound (after colliders joined, left or changed shape). The body's shape
// may change: a body in the world must leave it and come back.
void RebuildCompound(BodyRecord& body);
// The same children at their current places (after colliders moved on the body or the centre of
// mass was set). Returns true when the body's shape changed, so that a body in the world must
// leave it and come back.
bool RefreshCompoundPoses(BodyRecord& body);
// Mass, inertia, the kinematic flag, constraints and the motion threshold of continuous detection
// from the component.
// Returns true when the body changed between kinematic and dynamic.
bool ApplyBodySettings(BodyRecord& body);
// Places Bullet's body (its centre of mass) at the body's pose; a teleport starts it from rest
// there as far as kinematic motion goes.
void PlaceRigid(BodyRecord& body, bool teleport);
// Bullet's world inverse inertia (basis * inverse local inertia * basis transposed) for the rigid's
// rotation: it depends on the rotation alone, so it is computed again only when the rotation differs
// to the bit from the one it was last computed for (most bodies are upright, their rotation frozen).
void UpdateWorldInertia(BodyRecord& body);
// Bullet's proceedToTransform for a dynamic body, its world inertia kept while its rotation is the same.
void ProceedToTransform(BodyRecord& body, const btTransform& pose);
// Takes a solid out of the compound without reading any transform (the scene is being torn down).
void DropSolid(BodyRecord& body, ColliderRecord& solid);
// Stops the body colliding with the solid's shape, which is about to go (the body is leaving too,
// or rebuilt before it collides again).
void ReleaseShape(BodyRecord& body, const ColliderRecord& solid);

}  // namespace engine::detail
