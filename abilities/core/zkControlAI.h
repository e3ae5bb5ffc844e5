#pragma once
// The pack's control AI: the kit's, on the pack's AI motor, with the accessors that scene events and
// other components use: the navigation agent's switch, the detection and obstacle settings, and
// whether the AI lies in its ragdoll.
#include <string>
#include <vector>

#include "abilities/core/zkAIMotor.h"
#include "engine/core/Ref.h"
#include "kits/third_person/ai/vControlAI.h"

class vRagdoll;

extern template class vControlAI<zkAIMotor>;

class zkControlAI : public vControlAI<zkAIMotor> {
    using Base = vControlAI<zkAIMotor>;

public:
    engine::Ref<vRagdoll> ragdoll;  // on the same object, found when the AI starts; may be empty

    void Init() override;

    virtual void SetUseNavMeshAgent(bool enable);
    virtual int GetDetectionLayerMask() const;
    virtual const std::vector<std::string>& GetDetectionTags() const;
    virtual int GetObstacleLayerMask() const;
    // Whether the ragdoll component exists and is active. A new operation beside the character's
    // `IsRagdolled() const` (the ragdolled flag that the ragdoll, the inputs and the helpers read
    // through vICharacter): non-const so that it replaces nothing there, and the character's answer
    // stays reachable through the AI for const callers.
    using Base::IsRagdolled;
    virtual bool IsRagdolled();
};
