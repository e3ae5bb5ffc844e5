/*
 * Exposes settings inherited from the base AI and reports whether the ragdoll component is active.
 * That report depends on Init having looked the component up; until then, or without one, it is
 * false.
 */
#include "abilities/core/zkControlAI.h"

#include "engine/core/SceneObject.h"
#include "kits/third_person/character/vRagdoll.h"

void zkControlAI::Init() {
    Base::Init();
    ragdoll = gameObject().GetComponent<vRagdoll>();
}

void zkControlAI::SetUseNavMeshAgent(bool enable) { useNavMeshAgent = enable; }

int zkControlAI::GetDetectionLayerMask() const { return detectionLayer; }

const std::vector<std::string>& zkControlAI::GetDetectionTags() const { return detectionTags; }

int zkControlAI::GetObstacleLayerMask() const { return obstacles; }

bool zkControlAI::IsRagdolled() {
    const vRagdoll* body = ragdoll.get();
    return body && body->isActive();
}
