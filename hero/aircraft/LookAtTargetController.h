#pragma once
// The course's arrow: late in every frame it turns to look at its target, smoothly or at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class LookAtTargetController : public engine::Behaviour {
    ENGINE_COMPONENT(LookAtTargetController)
public:
    engine::Ref<engine::Transform> Target;
    bool smooth = true;
    float damping = 6;  // the share of the turn per second

    void LateUpdate() override;
};
