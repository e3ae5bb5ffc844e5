/*
 * Moves the camera once per frame, either swinging it behind the target or leaving it at a
 * roadside spot that is renewed as the target drives off. Both ways end by looking at the same
 * point above the target. They share one flag that asks for immediate placement: a new target, a
 * new mode or enabling sets it, and the next update that has a target uses it up.
 */
#include "kits/car_physics/XVB_CarCamera.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "kits/car_physics/XVB_InputNames.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kLookAtHeight = 1.0f;     // m above the target's origin that the camera looks at
constexpr float kMinOrbitPitch = -10.0f;  // degrees
constexpr float kMaxOrbitPitch = 60.0f;
constexpr float kOrbitReturnRate = 4.0f;  // per second, back behind after the delay
constexpr float kCinematicSide = 6.0f;    // m beside the target's path
constexpr float kCinematicHeight = 1.5f;  // m above it

float Heading(const engine::Transform& target) {
    const Vector3 forward = target.forward();
    return std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
}

// The share of the way to its goal that a value damped at `rate` per second covers in `step`.
float Damped(float rate, float step) { return 1.0f - std::exp(-rate * step); }

}  // namespace

void XVB_CarCamera::SetTarget(engine::Transform* target) {
    target_ = target;
    placeAtOnce_ = true;
}

void XVB_CarCamera::ChangeCamera(CameraMode mode) {
    cameraMode = mode;
    placeAtOnce_ = true;
}

void XVB_CarCamera::LateUpdate() {
    const engine::Transform* target = target_.get();
    // Returning here leaves placeAtOnce_ set, so a target that arrives later is still met without
    // a swing.
    if (!target) return;
    if (cameraMode == CameraMode::Cinematic)
        WatchFromSpot(*target);
    else
        FollowBehind(*target, engine::Time::deltaTime());
    placeAtOnce_ = false;
}

void XVB_CarCamera::FollowBehind(const engine::Transform& target, float step) {
    if (placeAtOnce_) {
        yaw_ = Heading(target);
        orbitYaw_ = orbitPitch_ = orbitIdle_ = 0.0f;
    } else {
        // The exponential share makes the swing independent of the frame rate: at rate 3 a frame
        // of 1/60 s covers about 4.9% of the remaining angle, and two half frames cover the same.
        // LerpAngle goes the short way round, so a heading passing 360 degrees causes no full
        // turn.
        yaw_ = Mathf::LerpAngle(yaw_, Heading(target), Damped(tpsRotationDamping, step));
    }
    UpdateOrbit(step);
    const Quaternion around = Quaternion::Euler(orbitPitch_, yaw_ + orbitYaw_, 0.0f);
    const Vector3 pivot = target.position() + Vector3::up * tpsHeight;
    // With the defaults a pitch of 60 degrees puts the camera about 7.6 m above the target's
    // origin, and -10 degrees about 0.9 m above it.
    transform().SetPosition(pivot + around * Vector3(0.0f, 0.0f, -tpsDistance));
    transform().LookAt(target.position() + Vector3::up * kLookAtHeight);
}

void XVB_CarCamera::UpdateOrbit(float step) {
    const float turnX = useOrbitInTPS ? engine::Input::GetAxis(XVB_InputNames::OrbitX) : 0.0f;
    const float turnY = useOrbitInTPS ? engine::Input::GetAxis(XVB_InputNames::OrbitY) : 0.0f;
    if (turnX != 0.0f || turnY != 0.0f) {
        orbitYaw_ = Mathf::Repeat(orbitYaw_ + turnX, 360.0f);
        orbitPitch_ = Mathf::Clamp(orbitPitch_ - turnY, kMinOrbitPitch, kMaxOrbitPitch);
        orbitIdle_ = 0.0f;
        return;
    }
    orbitIdle_ += step;
    // The delay counts only while orbiting is allowed; when it is switched off, a leftover orbit
    // eases back at once.
    if (useOrbitInTPS && orbitIdle_ < tpsOrbitResetDelay) return;
    const float back = Damped(kOrbitReturnRate, step);
    orbitYaw_ = Mathf::LerpAngle(orbitYaw_, 0.0f, back);
    orbitPitch_ = Mathf::Lerp(orbitPitch_, 0.0f, back);
}

void XVB_CarCamera::WatchFromSpot(const engine::Transform& target) {
    // A new spot is 20 m ahead, 6 m aside and 1.5 m up by default, about 21 m away and so well
    // inside the 40 m limit. A cinematicDistance under about 7.2 m would put each new spot beyond
    // its own limit, and the camera would move every frame.
    if (placeAtOnce_ || Vector3::Distance(spot_, target.position()) > cinematicDistance)
        spot_ = target.position() + target.forward() * (cinematicDistance * 0.5f) + target.right() * kCinematicSide +
                Vector3::up * kCinematicHeight;
    transform().SetPosition(spot_);
    transform().LookAt(target.position() + Vector3::up * kLookAtHeight);
}
