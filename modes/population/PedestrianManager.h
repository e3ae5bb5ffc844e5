#pragma once
// The pedestrian pool: the people that walk the streets around the player. It follows whatever the
// player controls, as the gameplay hub points it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class PedestrianManager : public engine::Behaviour {
    ENGINE_COMPONENT(PedestrianManager)
public:
    engine::Ref<engine::Transform> player;  // the pedestrians gather round it
};
