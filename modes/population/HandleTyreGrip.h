#pragma once
// Keeps a vehicle's body from sliding sideways and presses it onto the road harder the faster it
// goes, every physics step. Both are forces, so the car slides the same whatever the step length.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RigidBody;
}

class HandleTyreGrip : public engine::Behaviour {
    ENGINE_COMPONENT(HandleTyreGrip)
public:
    float unstableTime = 0, airTime = 0;
    int tiresOnGround = 0;
    float xVel = 0;  // m/s sideways, in the vehicle's own frame
    float tireGrip = 1000;
    float downforce = 55000;
    float zVel = 0;  // m/s forward, in the vehicle's own frame

    // The two coefficients were set for a 0.02 s step: times this they are newtons per m/s.
    static constexpr float kTunedStep = 0.02f;
    static constexpr float kGripScale = -140;

    void Start() override;
    void PhysicsUpdate() override;

private:
    engine::Ref<engine::RigidBody> body_;
};
