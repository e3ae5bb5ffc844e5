#pragma once
// Stand-in for the motorbike controller package: the controller that rides a bike for the player. While
// enabled it reads the player's axes every frame ("Vertical": throttle, or brake when pulled back;
// "Horizontal": steering) into `input`, which the bike it sits on is driven by; disabled, it holds no
// input and the bike is left to itself.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class MotorbikeController : public engine::Behaviour {
    ENGINE_COMPONENT(MotorbikeController)
public:
    engine::Vector3 input;  // x: steering -1 (left) .. 1; z: throttle 1 .. -1 (brake)

    void Update() override;
    void OnDisable() override { input = engine::Vector3::zero; }
};
