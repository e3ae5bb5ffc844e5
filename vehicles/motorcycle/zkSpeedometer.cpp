/*
 * Shows values pushed in by the caller on text, needle and slider widgets, skipping those that are
 * not assigned. InitilaizeEngineRPM belongs before SetSpeed, because the needle's scale uses the
 * top engine speed it stores. The Initilaize calls for health and stamina set a slider's range and
 * fill it, and the OnChange calls later move its maximum or its value separately.
 */
#include "vehicles/motorcycle/zkSpeedometer.h"

#include <fmt/format.h>

#include <iterator>

#include "abilities/core/ZRKMath.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

void InitializeSlider(const engine::Ref<engine::Slider>& slider, float maximum) {
    if (!slider) return;
    // The range is set before the value, so that the value already lies inside it.
    slider->SetMinValue(0);
    slider->SetMaxValue(maximum);
    slider->SetValue(maximum);
}

void TurnNeedle(const engine::Ref<engine::RectTransform>& needle, float degrees) {
    if (needle) needle->transform().SetRotation(engine::Quaternion::Euler(0, 0, degrees));
}

}  // namespace

void zkSpeedometer::InitilaizeEngineRPM(float minRPM, float maxRPM) {
    engineRPM.min = minRPM;
    engineRPM.max = maxRPM;
    ResetRPMNeedle();
}

void zkSpeedometer::InitilaizeMaxHealth(float maxHealth) { InitializeSlider(healthSlider, maxHealth); }

void zkSpeedometer::InitilaizeMaxStamina(float maxStamina) { InitializeSlider(staminaSlider, maxStamina); }

void zkSpeedometer::DisplaySpeedometer(bool enable) {
    if (speedometerBG) speedometerBG->SetActive(enable);
}

void zkSpeedometer::SetSpeed(int speed, float rpm, int gear) {
    if (engine::Text* text = speedText.get()) {
        char digits[16];
        // format_to_n writes no terminating zero, so the length comes from the returned end
        // pointer. The longest int, -2147483648, takes 11 of the 16 characters.
        const auto end = fmt::format_to_n(digits, std::size(digits), "{}", speed).out;
        text->SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    // The scale starts at 0 rpm and not at the idle speed, so an idling engine already lifts the
    // needle off needleAngle.min.
    TurnNeedle(needleTransform, ZRKMath::Remap(rpm, 0, engineRPM.max, needleAngle.min, needleAngle.max));
    if (engine::Text* text = gearText.get()) {
        // Just the sign of the gear counts: first and fifth both show D.
        text->SetText(gear == 0 ? "N" : gear < 0 ? "R" : "D");
        text->SetColor(gear == 0 ? neutralColor : gear < 0 ? negativeColor : positiveColor);
    }
}

void zkSpeedometer::OnChangeMaxHealth(float maxHealth) {
    // Unlike InitilaizeMaxHealth, this does not refill the slider.
    if (healthSlider) healthSlider->SetMaxValue(maxHealth);
}

void zkSpeedometer::OnChangedHealth(float health) {
    if (healthSlider) healthSlider->SetValue(health);
}

void zkSpeedometer::OnChangeMaxStamina(float maxStamina) {
    if (staminaSlider) staminaSlider->SetMaxValue(maxStamina);
}

void zkSpeedometer::OnChangeStamina(float stamina) {
    if (staminaSlider) staminaSlider->SetValue(stamina);
}

void zkSpeedometer::ResetRPMNeedle() { TurnNeedle(needleTransform, needleAngle.min); }

// Puts the needle back at its 0 rpm angle, so the last engine speed is not still showing when the
// component is enabled again.
void zkSpeedometer::OnDisable() { ResetRPMNeedle(); }
