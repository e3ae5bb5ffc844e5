/*
 * Shows one target's marker: its form, place, pointer rotation and health bars are set from
 * outside through separate calls. The health calls do nothing unless both sliders are present.
 * SetDamage lowers the health bar and starts DamageDelay, which brings the delayed bar down over
 * the following frames by comparing the two sliders, so the sliders themselves hold the health
 * state.
 */
#include "abilities/lockon/zkIndicator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

using engine::Mathf;
using engine::Vector3;

void zkIndicator::OnEnable() { m_Transform = &transform(); }

void zkIndicator::Start() {
    engine::CanvasGroup* group = gameObject().GetComponent<engine::CanvasGroup>();
    // A template without a canvas group gets one here, so that the marker can be made to ignore
    // input.
    if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
    canvasGroup = group;
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
}

void zkIndicator::DisplayIndicator(IndicatorType indicatorType, bool display) {
    engine::RectTransform* rect = nullptr;
    switch (indicatorType) {
        case IndicatorType::Selected:
            rect = onSelectedRect.get();
            break;
        case IndicatorType::OnScreen:
            rect = onScreenRect.get();
            break;
        case IndicatorType::OffScreen:
            rect = offScreenRect.get();
            break;
    }
    // Only the named form is touched; showing one does not hide the others, so a caller that
    // changes form must switch the old one off.
    if (rect) rect->gameObject().SetActive(display);
}

void zkIndicator::SetOnSelectedIconColor(const engine::Color& color) {
    if (engine::Image* icon = onSelectedIcon.get()) icon->SetColor(color);
}

void zkIndicator::SetPosition(const Vector3& indicatorPos, float scaleDistance,
                              const engine::RectTransform* parentRect) {
    if (engine::RectTransform* selected = onSelectedRect.get()) {
        const float blend = Mathf::Clamp01(scaleDistance);
        // A scaleDistance of 0.5 gives 1 + 0.5 * -0.5 = 0.75, while 2 gives 1 + 1 * 1 = 2.
        const float scale = 1 + blend * (scaleDistance - 1);
        selected->transform().SetLocalScale({scale, scale, 0});
    }
    // Falls back to the own transform when OnEnable has not stored it yet.
    engine::Transform& self = m_Transform ? *m_Transform : transform();
    Vector3 position = indicatorPos;
    if (parentRect) {
        const Vector3& offset = parentRect->transform().localPosition();
        // With a parent rectangle the depth is dropped to 0; without one the given position is
        // used unchanged, z included.
        position = {position.x + offset.x, position.y + offset.y, 0};
    }
    self.SetPosition(position);
}

void zkIndicator::SetOffScreenRotation(const engine::Quaternion& rotation) {
    if (engine::RectTransform* pointer = offScreenPointerRect.get()) pointer->transform().SetRotation(rotation);
}

bool zkIndicator::HasSliders() const { return healthSlider && subHealthSlider; }

void zkIndicator::SetMaxHealth(float health) {
    if (!HasSliders()) return;
    for (engine::Slider* slider : {healthSlider.get(), subHealthSlider.get()}) {
        slider->SetMaxValue(health);
        slider->SetValue(slider->maxValue());
    }
}

void zkIndicator::SetCurrentHealth(float currentHealth) {
    if (!HasSliders()) return;
    healthSlider->SetValue(currentHealth);
    // Moving both bars together leaves no gap, so a change made here is not shown as a delayed
    // drop.
    subHealthSlider->SetValue(currentHealth);
}

void zkIndicator::SetDamage(float damage) {
    if (!HasSliders()) return;
    healthSlider->SetValue(healthSlider->value() - damage);
    if (!damageDelayCoroutine.running()) damageDelayCoroutine = StartRoutine(DamageDelay());
}

engine::Routine zkIndicator::DamageDelay() {
    // Both sliders are read anew each round, so further damage while the bar is still falling just
    // lengthens the same run, and sliders lost between frames end it.
    while (HasSliders() && subHealthSlider->value() > healthSlider->value()) {
        // Without a positive step the delayed bar would never reach the health bar: it joins it at once.
        if (smoothDamageDelay <= 0) {
            subHealthSlider->SetValue(healthSlider->value());
            break;
        }
        // The step is per frame and not per second: from 100 down to 80 with a step of 2 takes ten
        // frames at any frame rate.
        subHealthSlider->SetValue(subHealthSlider->value() - smoothDamageDelay);
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(damageCounterTimer);
    damageDelayCoroutine = {};
}
