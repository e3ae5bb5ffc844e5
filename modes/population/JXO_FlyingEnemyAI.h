#pragma once
// A flying enemy on a rigid body: it faces the player, flies along its facing, speeding up during its
// first `accelerateTime` seconds, and closes in until it is within `StoppingDistance`, where it glides to a
// stop (keeping `velocityDropRate` of its velocity each frame). Each activation starts from the speed it
// was given, so that repeated activations do not make it ever faster.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace engine {
class RigidBody;
class Transform;
}  // namespace engine

class JXO_FlyingEnemyAI : public engine::Behaviour {
    ENGINE_COMPONENT(JXO_FlyingEnemyAI)
public:
    float MoveSpeed = 8;        // m/s
    float accelerateTime = 3;   // s
    float Acceleration = 1;     // m/s per second
    float turnSpeed = 50;       // degrees per second
    engine::Ref<engine::Transform> Player;
    float ActiveRange = 50;     // read by no code
    float StoppingDistance = 10;  // m
    float velocityDropRate = 0.9f;
    bool isActive = false;
    bool isAccelerating = false;
    engine::Ref<engine::RigidBody> rb;
    float accelerateActiveTime = 0;  // s, the time of the activation
    engine::Quaternion guideRotation;  // set only in the scene
    bool isTargetTracking = false;
    bool reachedTarget = false;
    float distanceToPlayer = 0;

    void Start() override;
    void Update() override;

    void ActivateFlight();
    static float Since(float since);

private:
    void Move();
    void Face();

    float startSpeed_ = -1;  // MoveSpeed as the flyer was first activated
};
