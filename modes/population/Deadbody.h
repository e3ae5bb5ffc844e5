#pragma once
// A wreck's pieces: each time the wreck is enabled every piece gets a random push and spin along
// `Direction`, and the wreck goes `DestroyTime` seconds later (0 keeps it). Enabling it again re-arms
// that one removal.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class RigidBody;
class Transform;
}  // namespace engine

class Deadbody : public engine::Behaviour {
    ENGINE_COMPONENT(Deadbody)
public:
    float DestroyTime = 10;  // s
    bool AddRandomForce = true;
    bool AddRandomTouque = true;
    engine::Vector3 Direction{0.1f, 1, 0.15f};
    float RandomMinForce = 50, RandomMaxForce = 100;
    float MinTorque = 50, MaxTorque = 100;
    std::vector<engine::Ref<engine::RigidBody>> rigidbody;  // the pieces
    std::vector<engine::Ref<engine::Transform>> allpositions;

    void OnEnable() override;
    void offObj();

protected:
    static void BindMethods(engine::MethodBinder& bind);
};

// The marker on traffic vehicles, and an empty component of the scene: neither does anything.
class TrafficData : public engine::Behaviour {
    ENGINE_COMPONENT(TrafficData)
};
class ObjectSpawner : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSpawner)
};
