#pragma once
// A timed hit on a hit collider of a body (the hero's hand and foot colliders, the buffalo's head and the
// gorilla's hand and foot): a strike starts its hit routine with the delay of the strike's animation;
// when the delay is over, the struck traffic car is thrown away with a large impulse, and half a second
// later it leaves the road for its death explosion. Which car is struck depends on the strike under way:
// the gorilla's attack from the hub strikes the car the vehicle HUD holds, an animal body's own attack
// the car its body touched, the hero's punch its target. The hero's punch-follow strike spends a
// punch-follow charge. The hit is timed, not detected by contact.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine
class BuffaloController;
class HeroPlayerSkinsHandler;

class FootCollider : public engine::Behaviour {
    ENGINE_COMPONENT(FootCollider)
public:
    float kickForce = 100000;                    // not used: the launch is the fixed impulse of the strike
    engine::Ref<engine::RigidBody> otherRigidbody;  // the struck body of the strike that runs
    engine::Ref<BuffaloController> _BuffaloController;  // the animal body whose own strike runs
    bool isActive = false;                       // cleared when a strike starts
    engine::Ref<engine::SceneObject> heldVehicle;   // the last explosion effect made
    engine::Ref<engine::SceneObject> attackParticleSystem;  // the last hit effect made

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
    engine::Routine GorillaStrike(HeroPlayerSkinsHandler& hub);
    engine::Routine BodyStrike(HeroPlayerSkinsHandler& hub);
    engine::Routine HeroPunch();
    // The hit effect of strike `index` at the foot (3) or the hand (0, 1, 2, 4); none for another index.
    void HitEffect(int index, const engine::SceneObject* effect, engine::Transform* foot, engine::Transform* hand);

    engine::RoutineHandle strike_;  // the strike that runs
};
