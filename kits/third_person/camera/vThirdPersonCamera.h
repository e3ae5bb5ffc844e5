#pragma once
// Stand-in for the third-person controller package: the third-person camera. A behaviour on the
// camera object that, every physics step, follows its current target at the current state's
// distance, height, side offset and smoothing, turned by the player within the state's limits, kept
// out of walls by a sphere sweep against its collision mask. States are named (a list the scene
// gives); a change of state blends from the current state to the new one (the "lerp state").
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/camera/vThirdPersonCameraState.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Transform;
}

class vThirdPersonCamera : public vBehaviour {
    ENGINE_COMPONENT(vThirdPersonCamera)
public:
    engine::Ref<engine::Transform> mainTarget;     // the character the camera belongs to
    engine::Ref<engine::Transform> currentTarget;  // what it follows now

    vThirdPersonCameraListData CameraStateList;
    std::string currentStateName = "Default";
    vThirdPersonCameraState currentState;  // what the camera uses, blending toward lerpState
    vThirdPersonCameraState lerpState;     // the state it goes to
    float distance = 2.5f;                 // live follow distance, approaching the current state's
    float smoothBetweenState = 6.0f;       // blend rate between states, per second
    float smoothCameraRotation = 12.0f;    // rotation smoothing per second; 0 turns at once

    int cullingLayer = 1;            // collision mask
    float clipPlaneMargin = 0.2f;    // radius of the collision sweep
    float checkHeightRadius = 0.4f;  // radius of the sweep that keeps the pivot under ceilings
    float cullingMinDist = 0.1f;

    bool lockCamera = false;  // stays behind the target, ignoring the player's turning
    bool autoBehindTarget = false;
    float behindTargetDelay = 0.5f;           // seconds without turning before the swing behind
    float behindTargetSmoothRotation = 1.0f;  // swing rate per second
    bool startSmooth = false;                 // moves to its place with startSmoothFactor instead of at once
    float startSmoothFactor = 1.0f;
    float zoomSpeed = 1.0f;

    float mouseX = 0;  // yaw and pitch the player has turned to, degrees
    float mouseY = 0;
    engine::Vector2 offsetMouse;  // added to yaw (x) and pitch (y)

    void Start() override;
    void PhysicsUpdate() override;

    // Takes the states, the target and the distance of the current state, and places the camera.
    virtual void Init();
    // One step of following.
    virtual void CameraMovement();

    void SetMainTarget(engine::Transform* target);
    void SetTarget(engine::Transform* target);
    // Goes to the named state, blending or at once. Asking for the state it is in or going to
    // changes nothing; an unknown name is reported once and changes nothing. Returns whether the
    // state exists.
    bool ChangeState(std::string_view stateName, bool hasSmooth);
    bool HasState(std::string_view stateName) const { return CameraStateList.Find(stateName) != nullptr; }
    void RotateCamera(float x, float y);
    void Zoom(float scroll);
    // Looks at a target (aim lock): the camera turns toward it at `speed` per second.
    void SetLockTarget(engine::Transform* target, float heightOffset, float speed);
    void RemoveLockTarget();
    // What the camera is locked on; null when it is not.
    engine::Transform* LockTarget() const { return lockTarget_.get(); }
    // Moves the camera over the other shoulder.
    void SwitchRight();

protected:
    // Yaw and pitch kept within the current state's limits.
    void ClampMouse();
    engine::Quaternion TargetRotation() const;
    float PivotHeight(const engine::Vector3& targetPosition) const;
    float ClippedDistance(const engine::Vector3& pivot, const engine::Vector3& back) const;

private:
    void AutoBehindTarget(const engine::Transform& target, float step);
    void FollowLockTarget(const engine::Vector3& pivot, float step);
    void Place(const engine::Vector3& position, const engine::Quaternion& rotation, float step);

    engine::Ref<engine::Transform> lockTarget_;
    float lockTargetHeightOffset_ = 0;
    float lockTargetSpeed_ = 0;
    std::string requestedState_ = "Default";
    engine::Vector3 followPosition_;  // the target's position as the camera smoothly follows it
    engine::Quaternion rotation_;
    float sideSign_ = 1;
    float idleTime_ = 0;  // seconds since the player last turned the camera
    bool initialized_ = false;
    bool snapNext_ = true;
};
