#pragma once
// Stand-in for the third-person controller package: the AI's head tracking. Once a frame, after the
// updates, it turns the look of the AI's animator toward its current target, fading the look in
// while the target stands within maxAngle of the AI's forward and out otherwise.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Animator;
}
class vIControlAI;

class vAIHeadtrack : public vBehaviour {
    ENGINE_COMPONENT(vAIHeadtrack)
public:
    float maxAngle = 80.0f;                              // degrees either side of the forward
    float smooth = 6.0f;                                 // share of the way to the wanted weight per second
    engine::Vector3 offsetLookTarget{0.0f, 1.6f, 0.0f};  // above the target's feet
    float weight = 0;                                    // the look's weight now

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> animator_;
    engine::Ref<vIControlAI> ai_;
};
