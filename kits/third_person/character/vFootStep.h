#pragma once
// Stand-in for the third-person controller package: the footstep component of a character. Headless
// there are no steps to hear: what stands is the volume its steps would play at, which others may turn
// down, and the trigger objects at the feet, whose positions mark where each foot is.
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Transform;
}

class vFootStep : public vBehaviour {
    ENGINE_COMPONENT(vFootStep)
public:
    float volume = 1;  // 0..1
    engine::Ref<engine::Transform> leftFootTrigger;
    engine::Ref<engine::Transform> rightFootTrigger;
};
