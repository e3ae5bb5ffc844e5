/*
 * Picks destination and pace from the distance to the leader; both outputs are left untouched when
 * it returns false.
 */
#include "kits/third_person/ai/vAICompanion.h"

#include "engine/core/Transform.h"

bool vAICompanion::FollowDestination(const engine::Vector3& from, engine::Vector3& destination,
                                     vAIMovementSpeed& speed) const {
    const engine::Transform* followed = leader.get();
    if (!followed) return false;
    const float distance = engine::Vector3::Distance(from, followed->position());
    if (distance <= followDistance) return false;
    destination = followed->position();
    // With the defaults, 2.5 m stays, 8 m walks and 8.1 m runs.
    speed = distance > runDistance ? vAIMovementSpeed::Running : vAIMovementSpeed::Walking;
    return true;
}
