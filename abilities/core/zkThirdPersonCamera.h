#pragma once
// The pack's third-person camera: the kit's, with a rotate-only mode in which the camera stays where
// it is and only turns toward its target (by the player's mouse angles and offsets, smoothed), and
// the scene's camera found on demand.
#include "engine/runtime/RunStatic.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"

class zkThirdPersonCamera : public vThirdPersonCamera {
    ENGINE_COMPONENT(zkThirdPersonCamera)
public:
    // Filled with the first such camera found when it is missing; never cleared by the game.
    static engine::RunStatic<engine::Ref<zkThirdPersonCamera>> _instance;
    static zkThirdPersonCamera* Instance();

    bool useRotateOnly = false;  // turns toward the target and never moves

    // The kit's follow step unless useRotateOnly is set.
    void PhysicsUpdate() override;

private:
    void RotateOnly();
};
