#pragma once
// Stand-in for the motorbike controller package: the settings of one bike. Of them the game sets only
// the rider model: the object on the bike that shows who rides it (its template holds one child model
// per rider, and the game points the setting at the child it shows).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class MotorbikeSettings : public engine::Behaviour {
    ENGINE_COMPONENT(MotorbikeSettings)
public:
    engine::Ref<engine::SceneObject> riderModel;
    float maxSpeed = 120;  // km/h
};
