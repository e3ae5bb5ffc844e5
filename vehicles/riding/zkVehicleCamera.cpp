/*
 * Turns the player's look, zoom and view-button input into the pose of the vehicle camera rig.
 * SetMainTarget checks and stores what the vehicle gives and picks the first mode. From then on
 * Update reads the input into look, and each engine callback offers a step that runs only if the
 * current mode's data asks for that callback. Mode None is the idle state: no data belongs to it,
 * so no step runs and the view button does nothing until the next handover.
 */
#include "vehicles/riding/zkVehicleCamera.h"

#include <cmath>
#include <utility>

#include "abilities/core/ZRKTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using Mode = VehicleCameraMode;

namespace {

// Clamped so that a long frame lands on the target instead of passing it: speed 3 over 0.02 s
// gives 0.06, over 0.5 s gives 1.
float Fraction(float speed) { return Mathf::Clamp01(speed * engine::Time::deltaTime()); }

}  // namespace

void zkVehicleCamera::SetMainTarget(engine::Transform* target, Mode defaultCameraMode, engine::Transform* inside,
                                    engine::Transform* outside, std::shared_ptr<zkInsideModeData> insideData,
                                    std::shared_ptr<zkOutsideModeData> outsideData,
                                    std::shared_ptr<zkOrbitModeData> orbitData) {
    if (mainTarget && !target) return Release();
    if (!insideData && !outsideData && !orbitData) {
        if (debugMode) engine::Log::Error("All camera modes are not available. Please set at least one!");
        return Release();
    }
    // Checked before any field is assigned, so a refused handover leaves the earlier target,
    // pivots and data in place and only drops the mode to None.
    const char* missing = nullptr;
    if (defaultCameraMode == Mode::Orbit && !orbitData) missing = "Camera OrbitModeData is null";
    if (defaultCameraMode == Mode::Outside && (!outside || !outsideData))
        missing = "Camera OutsidePivot or OutsideModeData is null";
    if (defaultCameraMode == Mode::Inside && (!inside || !insideData))
        missing = "Camera InsidePivot or InsideModeData is null";
    if (missing) {
        if (debugMode) engine::Log::Error(missing);
        return Release();
    }
    mainTarget = target;
    insidePivot = inside;
    outsidePivot = outside;
    insideModeData = std::move(insideData);
    outsideModeData = std::move(outsideData);
    orbitModeData = std::move(orbitData);
    if (inside) ZRKTransform::SetLocalParent(transform(), *inside);
    cameraMode = defaultCameraMode;
    if (orbitModeData) {
        const float nearClip = localCamera ? localCamera->nearClipPlane() : 0.0f;
        // Starts midway in the range, less the near plane: 2 to 12 with a near plane of 0.3 gives
        // 6.7. This writes to the shared asset, so any zoom left there by an earlier ride is lost.
        orbitModeData->distance.current = (orbitModeData->distance.min + orbitModeData->distance.max) * 0.5f - nearClip;
    }
    input = {};
    look = {};
}

// The target and data stay set, so Working() may still hold afterwards; it is mode None that stops
// the steps.
void zkVehicleCamera::Release() {
    transform().SetParent(nullptr);
    cameraMode = Mode::None;
}

bool zkVehicleCamera::Working() const { return localCamera && mainTarget; }

const zkCameraModeData* zkVehicleCamera::CurrentModeData() const {
    switch (cameraMode) {
        case Mode::Inside:
            return insideModeData.get();
        case Mode::Outside:
            return outsideModeData.get();
        case Mode::Orbit:
            return orbitModeData.get();
        case Mode::None:
            break;
    }
    return nullptr;
}

void zkVehicleCamera::Update() {
    if (!Working()) return;
    // The mode changes before the look is read, so the look is clamped to the new mode's limits
    // before any step uses it.
    ChangeModeInput();
    LookInput();
    UpdateCameraMode(zkUpdateMode::Frame);
}

void zkVehicleCamera::PhysicsUpdate() {
    if (Working()) UpdateCameraMode(zkUpdateMode::PhysicsStep);
}

void zkVehicleCamera::LateUpdate() {
    if (Working()) UpdateCameraMode(zkUpdateMode::LateFrame);
}

void zkVehicleCamera::UpdateCameraMode(zkUpdateMode mode) {
    const zkCameraModeData* data = CurrentModeData();
    // Past this line the data of the current mode is known to exist, which is what makes the
    // dereferences below valid.
    if (!data || data->updateMode != mode) return;
    if (cameraMode == Mode::Inside) InsideStep(*insideModeData);
    if (cameraMode == Mode::Outside) OutsideStep(*outsideModeData);
    if (cameraMode == Mode::Orbit) OrbitStep(*orbitModeData);
}

// Goes round Inside, Outside, Orbit and back, skipping unusable modes: from Inside with Outside
// switched off it gives Orbit. The current mode is never its own successor, so None means there is
// nowhere else to go.
Mode zkVehicleCamera::NextMode() const {
    const auto usable = [](const zkCameraModeData* data) { return data && data->useMode; };
    const bool inside = usable(insideModeData.get()), outside = usable(outsideModeData.get()),
               orbit = usable(orbitModeData.get());
    switch (cameraMode) {
        case Mode::Inside:
            return outside ? Mode::Outside : orbit ? Mode::Orbit : Mode::None;
        case Mode::Outside:
            return orbit ? Mode::Orbit : inside ? Mode::Inside : Mode::None;
        case Mode::Orbit:
            return inside ? Mode::Inside : outside ? Mode::Outside : Mode::None;
        case Mode::None:
            break;
    }
    return Mode::None;
}

void zkVehicleCamera::EnterMode(Mode mode) {
    cameraMode = mode;
    engine::Transform* pivot = mode == Mode::Inside    ? insidePivot.get()
                               : mode == Mode::Outside ? outsidePivot.get()
                                                       : nullptr;
    // The seat and outside modes ride along as children of their pivot; orbit is detached because
    // its step sets a world pose itself.
    if (pivot)
        ZRKTransform::SetLocalParent(transform(), *pivot);
    else if (mode == Mode::Orbit)
        transform().SetParent(nullptr);
}

void zkVehicleCamera::ChangeModeInput() {
    if (lockCameraInput || cameraMode == Mode::None || !CurrentModeData()) return;
    if (!changeCameraViewInput.GetButtonDown()) return;
    const Mode next = NextMode();
    // With no other usable mode the present one is kept, rather than the camera being released.
    if (next != Mode::None) EnterMode(next);
}

void zkVehicleCamera::LookInput() {
    if (lockCameraInput) {
        input = {};
    } else {
        input = {cameraXInput.GetAxis(), cameraYInput.GetAxis()};
        if (invertCameraInputHorizontal) input.x = -input.x;
        if (invertCameraInputVertical) input.y = -input.y;
    }
    // The look accumulates, so locking the input holds the current view instead of recentring it.
    look = look + input;
    if (const zkCameraModeData* data = CurrentModeData()) ClampLook(data->rotationLimit);
}

void zkVehicleCamera::ClampLook(const zkCameraRotationLimit& limit) {
    const float yawLimit = limit.horizontal.origin;
    // Orbit may turn without end; a yaw of 200 built up there becomes 90 on switching to a mode
    // limited to 90.
    if (cameraMode != Mode::Orbit) look.x = Mathf::Clamp(look.x, -yawLimit, yawLimit);
    look.y = Mathf::Clamp(look.y, limit.vertical.min, limit.vertical.max);
    if (cameraMode != Mode::Inside) {
        xLimitProportion = yMaxLimitProportion = -1;
        return;
    }
    // Signed share of the limit: a yaw of -45 with limit 90 gives -0.5. A zero limit would divide
    // by zero, hence the test.
    xLimitProportion = yawLimit == 0 ? 0 : Mathf::Sign(look.x) * Mathf::Min(1.0f, std::fabs(look.x) / yawLimit);
    const float pitchMax = limit.vertical.max;
    yMaxLimitProportion = look.y > 0 && pitchMax != 0 ? Mathf::Min(1.0f, std::fabs(look.y) / pitchMax) : 0;
}

void zkVehicleCamera::InsideStep(const zkInsideModeData& data) {
    engine::Transform& rig = transform();
    const Quaternion targetRotation = Quaternion::Euler(look.y, look.x, 0);
    const Vector3 right = rig.right(), up = rig.up();
    float ox = xLimitProportion * right.x * data.xMoveLookRange + yMaxLimitProportion * up.x * data.yMaxMoveLookRange;
    float oy = xLimitProportion * right.y * data.xMoveLookRange + yMaxLimitProportion * up.y * data.yMaxMoveLookRange;
    float z = insidePivot ? insidePivot->localPosition().z : 0.0f;
    // Small offsets count as none, so the head stays still near the centre: with a level, unturned
    // rig, 18 of 90 degrees gives 0.2 * 1.2 = 0.24, within the dead range of 0.25.
    if (std::fabs(ox) <= data.xMoveLookDeadRange) ox = 0;
    if (std::fabs(oy) <= data.yMoveLookDeadRange) {
        oy = 0;
        z = 0;
    }
    const Vector3 head{Mathf::Min(ox, data.xMoveLookRange), Mathf::Min(oy, data.yMaxMoveLookRange), z};
    rig.SetLocalPosition(
        Vector3::Lerp(rig.localPosition(), head, Mathf::Min(1.0f, data.positioningSpeed * engine::Time::deltaTime())));
    rig.SetLocalRotation(
        Quaternion::Lerp(rig.localRotation(), targetRotation, Fraction(data.rotationLimit.rotationSpeed)));
}

// Only the rotation is driven; the rig keeps its place under its parent and so moves with it.
void zkVehicleCamera::OutsideStep(const zkOutsideModeData& data) {
    engine::Transform& rig = transform();
    rig.SetLocalRotation(Quaternion::Lerp(rig.localRotation(), Quaternion::Euler(look.y, look.x, 0),
                                          Fraction(data.rotationLimit.rotationSpeed)));
}

void zkVehicleCamera::OrbitStep(const zkOrbitModeData& data) {
    engine::Transform& rig = transform();
    const engine::Transform& target = *mainTarget;
    // The look is relative to the vehicle's rotation, so the view swings round as the vehicle
    // turns. Rotation and zoom come before the position because the orbit point is measured back
    // along the rig's new forward.
    rig.SetRotation(Quaternion::Slerp(rig.rotation(), target.rotation() * Quaternion::Euler(look.y, look.x, 0),
                                      Fraction(data.rotationLimit.rotationSpeed)));
    CameraZoomInput();
    const Vector3 orbitPoint = target.position() + data.mainTargetOffset - rig.forward() * data.distance.current;
    rig.SetPosition(
        Vector3::Lerp(rig.position(), orbitPoint, Mathf::Min(1.0f, data.followSpeed * engine::Time::deltaTime())));
}

void zkVehicleCamera::CameraZoomInput() {
    if (cameraMode != Mode::Orbit || !orbitModeData || !cameraZoomInput.useInput) return;
    zkFloatMinMax& distance = orbitModeData->distance;
    // A positive axis moves closer: 0.1 at zoom speed 10 takes 6.7 to 5.7.
    distance.current = Mathf::Clamp(distance.current - cameraZoomInput.GetAxis() * orbitModeData->zoomSpeed,
                                    distance.min, distance.max);
}
