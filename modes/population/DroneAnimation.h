#pragma once
// A drone that hovers up and down for good and recoils when it shoots (the Space key): the recoil dips
// it below where the hover has it, and the hover goes on underneath, so that the two add up.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class DroneAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(DroneAnimation)
public:
    float idleMoveAmount = 0.5f;   // m up
    float idleDuration = 1;        // s up, and as long down
    float shootMoveAmount = 0.2f;  // m down in a recoil
    float shootDuration = 0.1f;    // s down, and as long back
    float shootCooldown = 0.5f;    // read by no code
    engine::Vector3 initialPosition;  // local, when it starts
    bool isShooting = false;

    void Start() override;
    void Update() override;

    void PlayIdleAnimation();
    void ShootAnimation();

private:
    void Apply();

    float hover_ = 0;   // m above the start, from the hover
    float recoil_ = 0;  // m below it, from a recoil
};
