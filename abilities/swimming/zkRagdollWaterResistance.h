#pragma once
// On the hero beside its swimming and ragdoll: while the hero lies ragdolled in water with a swim
// mode set, the water slows every rigid body of it. Without swimming or a ragdoll it removes itself.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class RigidBody;
}
class vRagdoll;
class zkSwimming;

class zkRagdollWaterResistance : public vBehaviour {
    ENGINE_COMPONENT(zkRagdollWaterResistance)
public:
    float waterResistance = 2.5f;  // per second; 0 or less: the swimming's own
    bool isAvailable = false;
    bool isOnAction = false;  // the water slows the bodies
    engine::Ref<zkSwimming> mSwimming;
    engine::Ref<vRagdoll> ragdoll;
    std::vector<engine::Ref<engine::RigidBody>> ragdollRBs;  // the hero's and its children's

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }

    void Start() override;
    void PhysicsUpdate() override;
    // Waits for the end of the first frame, then finds the swimming, the ragdoll and the bodies.
    virtual engine::Routine StartAbility();
};
