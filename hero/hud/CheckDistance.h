#pragma once
// Distance activation: keeps the world's offer markers switched on only near the active body.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class CheckDistance : public engine::Behaviour {
    ENGINE_COMPONENT(CheckDistance)
public:
    engine::Ref<engine::Transform> player;  // the follow target measured from
};
