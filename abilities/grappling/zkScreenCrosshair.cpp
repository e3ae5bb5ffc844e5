/*
 * Places and sizes the aim markers and raises events when the aim changes. Start records the
 * markers' sizes, which later scaling is based on, and Init supplies the controller and the
 * camera; without a camera, no marker is put over a world point. Both placing methods share
 * isValid, so a change seen by one is not reported again by the other.
 */
#include "abilities/grappling/zkScreenCrosshair.h"

#include "abilities/core/zkThirdPersonController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

using engine::Vector2;
using engine::Vector3;

void zkScreenCrosshair::Start() {
    canvas = gameObject().GetComponent<engine::RectTransform>();
    if (const engine::RectTransform* target = aimTarget.get()) sizeDeltaTarget = target->sizeDelta();
    if (const engine::RectTransform* center = aimCenter.get()) sizeDeltaCenter = center->sizeDelta();
}

void zkScreenCrosshair::Init(zkThirdPersonController* controller) {
    cc = controller;
    mainCamera = engine::Camera::main();
    isValid = true;
}

void zkScreenCrosshair::SetAimToCenter(bool validPoint) {
    // Compared with the last result, so repeated calls with the same validity raise nothing. The
    // event comes before the marker check and is raised even without markers.
    if (validPoint != isValid) {
        isValid = validPoint;
        (validPoint ? onCheckvalidAim : onCheckInvalidAim).Invoke();
    }
    engine::RectTransform* target = aimTarget.get();
    const engine::RectTransform* center = aimCenter.get();
    if (!target || !center) return;
    target->SetAnchoredPosition(center->anchoredPosition());
    target->SetSizeDelta(sizeDeltaTarget);
}

void zkScreenCrosshair::SetAimToWordPosition(const Vector3& wordPosition, bool validPoint) {
    if (validPoint != isValid) {
        isValid = validPoint;
        if (!validPoint) {
            onCheckInvalidAim.Invoke();
            return;
        }
        onCheckvalidAim.Invoke();
    } else if (!validPoint) {
        return;
    }
    engine::RectTransform* target = aimTarget.get();
    engine::RectTransform* center = aimCenter.get();
    const engine::RectTransform* area = canvas.get();
    const engine::Camera* camera = mainCamera.get();
    if (!target || !center || !area || !camera) return;
    const Vector3 viewport = camera->WorldToViewportPoint(wordPosition);
    const engine::Rect rect = area->rect();
    // Viewport coordinates run from 0 to 1, while the marker's position is counted from the middle
    // of the canvas: 0.75 on a width of 1920 gives 1440 - 960 = 480.
    const Vector2 position{viewport.x * rect.width - rect.width * 0.5f, viewport.y * rect.height - rect.height * 0.5f};
    target->SetAnchoredPosition(position);
    if (aimCenterToTarget) center->SetAnchoredPosition(position);
    const float factor = Moving() ? scaleWithMovement : 1.0f;
    // A frame of 0.02 s at a rate of 2 closes 0.04 of the gap to the wanted size. The clamp makes
    // a very long frame land on that size instead of passing it.
    const float blend = engine::Mathf::Clamp01(engine::Time::deltaTime() * smothChangeScale);
    BlendSize(*target, sizeDeltaTarget, factor, blend);
    BlendSize(*center, sizeDeltaCenter, factor, blend);
}

void zkScreenCrosshair::SetActiveAim(bool value) {
    if (value == isAimActive) return;
    isAimActive = value;
    if (value) {
        // Set without raising onCheckvalidAim, so after enabling, the first validity event comes
        // with an invalid aim.
        isValid = true;
        onEnableAim.Invoke();
    } else {
        onDisableAim.Invoke();
    }
}

// A turn of the view either way counts.
bool zkScreenCrosshair::Moving() const {
    if (!scaleAimWithMovement) return false;
    const zkThirdPersonController* controller = cc.get();
    const bool walking = controller && controller->input.magnitude() > movementSensitity;
    return walking || engine::Mathf::Abs(engine::Input::GetAxis("Mouse X")) > movementSensitity ||
           engine::Mathf::Abs(engine::Input::GetAxis("Mouse Y")) > movementSensitity;
}

void zkScreenCrosshair::BlendSize(engine::RectTransform& marker, const Vector2& startSize, float factor, float blend) {
    // The wanted size comes from the recorded start size and not the current one, so the factor
    // does not build up from frame to frame.
    marker.SetSizeDelta(Vector2::Lerp(marker.sizeDelta(), startSize * factor, blend));
}
