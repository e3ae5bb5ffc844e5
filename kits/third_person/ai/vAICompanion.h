#pragma once
// Stand-in for the third-person controller package: the companion AI. On an AI that has no target
// to fight, it keeps the AI near its leader: walking after it beyond followDistance, running beyond
// runDistance, and standing still when close.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/ai/vIControlAI.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Transform;
}

class vAICompanion : public vBehaviour {
    ENGINE_COMPONENT(vAICompanion)
public:
    engine::Ref<engine::Transform> leader;
    float followDistance = 2.5f;  // metres
    float runDistance = 8.0f;     // metres

    // Where an AI at `from` goes to stay with its leader, and at what pace; false when it is close
    // enough or has no leader.
    virtual bool FollowDestination(const engine::Vector3& from, engine::Vector3& destination,
                                   vAIMovementSpeed& speed) const;
};
