#pragma once
// A body's compound shape, centre of mass and mass properties, from its solid colliders.
#include "engine/physics/internal/Records.h"

namespace engine::detail {

// Reads the body's pose from its transform and every solid's place on it.
void ReadBodyPose(BodyRecord& body);
// New children for the compound (after colliders joined, left or changed shape).
void RebuildCompound(BodyRecord& body);
// The same children at their current places (after colliders moved on the body or the centre of
// mass was set).
void RefreshCompoundPoses(BodyRecord& body);
// Mass, inertia, the kinematic flag, constraints and the motion threshold of continuous detection
// from the component.
// Returns true when the body changed between kinematic and dynamic.
bool ApplyBodySettings(BodyRecord& body);
// Places Bullet's body (its centre of mass) at the body's pose; a teleport starts it from rest
// there as far as kinematic motion goes.
void PlaceRigid(BodyRecord& body, bool teleport);
// Takes a solid out of the compound without reading any transform (the scene is being torn down).
void DropSolid(BodyRecord& body, ColliderRecord& solid);

}  // namespace engine::detail
