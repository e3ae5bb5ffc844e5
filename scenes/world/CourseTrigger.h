#pragma once
// A trigger of the jungle stunt's course: onVehicleEnter is raised when the stunt's car drives in (once,
// however many of its colliders come in); any other car passing through is not the stunt's. The scene
// binds what the course does there (a jump counted, an obstacle hit, the finish, a fail).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class RigidBody;
}

namespace scenes::world {

class CourseTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(CourseTrigger)
public:
    engine::Event<> onVehicleEnter;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<engine::RigidBody> inside_;  // the car inside
    int colliders_ = 0;                      // of its colliders inside
};

}  // namespace scenes::world
