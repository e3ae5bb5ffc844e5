#pragma once
// A timed hit on a hit collider of a body (the hero's hand and foot colliders): a strike starts its hit
// routine with the delay of the strike's animation; when the delay is over, the struck traffic car is
// thrown away with a large impulse, and half a second later it leaves the road for its death
// explosion. The hero's punch-follow strike spends a punch-follow charge. The hit is timed, not
// detected by contact: it strikes the body chosen beforehand (the hero's target).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RigidBody;
class SceneObject;
}  // namespace engine

class FootCollider : public engine::Behaviour {
    ENGINE_COMPONENT(FootCollider)
public:
    float kickForce = 100000;                    // not used: the launch is the fixed impulse of the strike
    engine::Ref<engine::RigidBody> otherRigidbody;  // the struck body of the strike that runs
    bool isActive = false;                       // cleared when a strike starts
    engine::Ref<engine::SceneObject> heldVehicle;   // the last explosion effect made

    // A strike: its hit `time` seconds from now. One strike at a time: a strike asked for while one
    // runs is not made.
    void EnableThis(float time);
    void ActivePunchState(float wait);
    // The hit routine.
    engine::Routine Punch(float wait);
    // The explosion swap of the struck car.
    void InstantiateDummyCar();
    // Gives the hero its controls back: the controller and input on or above this collider on, turning
    // with the camera off, no target.
    void EnableControlsInvoke();
    static void BindMethods(engine::MethodBinder& bind);

private:
    void BeginStrike(float wait);
    void Launch(engine::RigidBody& body);

    engine::RoutineHandle strike_;  // the strike that runs
};
