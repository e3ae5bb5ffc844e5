// The target manager: placing the indicators each frame.
#include "abilities/core/ZRKVorl.h"
#include "abilities/lockon/zkTargetManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kOffScreenBorder = 0.075f;  // of the shorter half of the screen
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

float zkTargetManager::IndicatorScale(float distance) const {
    // At or below 1 the divisor would be zero or negative, hence the early 0. With maxDistance 50,
    // a target at 25.5 m gives 24.5 / 49 = 0.5. The result is not clamped: below 1 m it is
    // negative.
    if (maxDistance <= 1) return 0;
    return (distance - 1) / (maxDistance - 1);
}

void zkTargetManager::UpdateIndicators() {
    UpdateIndicators(targetIndicatorList, TargetType::Enemy);
    UpdateIndicators(noneEnemyList, TargetType::NoneEnemy);
}

void zkTargetManager::UpdateIndicators(TargetType targetType) {
    UpdateIndicators(targetType == TargetType::Enemy ? targetIndicatorList : noneEnemyList, targetType);
}

void zkTargetManager::UpdateIndicators(TargetList& list, TargetType) {
    if (!IsOnAction() || !UseIndicator()) return;
    const engine::Camera* camera = LockOnCamera();
    // Without a camera the indicators are hidden, but stay switched on: they come back with one.
    if (!camera) {
        ShowContainer(false);
        return;
    }
    SetIndicatorVisible(true);
    for (const engine::Ref<zkTarget>& entry : list) {
        zkTarget* target = entry.get();
        zkIndicator* indicator = target ? target->indicator.get() : nullptr;
        if (!indicator) continue;
        // Switched on before the screen test, because an earlier pass may have hidden this
        // indicator while its target was off screen.
        indicator->gameObject().SetActive(true);
        target->screenPosition = camera->WorldToScreenPoint(target->tr->position());
        target->isOnScreen = ZRKVorl::IsOnScreen(target->screenPosition);
        if (!target->isOnScreen) {
            // A manual lock ends as soon as its target leaves the screen; with autoLockOn the flag
            // is left alone here.
            if (!autoLockOn && target->isLocked) target->isLocked = false;
            if (!target->useOffScreenIndicator) {
                indicator->gameObject().SetActive(false);
                continue;
            }
            float angle = 0;
            // The border position replaces the projected one, so SetPosition below needs no case
            // of its own. The angle comes back in radians, while Euler takes degrees.
            target->screenPosition = ZRKVorl::GetOffScreenPosition(target->screenPosition, angle, kOffScreenBorder);
            indicator->SetOffScreenRotation(engine::Quaternion::Euler(0, 0, angle * kDegreesPerRadian));
        }
        // In manual mode the current target shows as selected even before it is locked; in
        // automatic mode only the lock counts.
        const bool selected = autoLockOn ? target->isLocked : target == currentTarget.get();
        using Form = zkIndicator::IndicatorType;
        target->ToggleIndicator(!target->isOnScreen ? Form::OffScreen : selected ? Form::Selected : Form::OnScreen);
        indicator->SetPosition(target->screenPosition, IndicatorScale(target->distance));
    }
}
