#pragma once
// The motorcycle's speedometer, a small canvas among the bike's children: a dial shown while the
// engine runs, the speed in km/h, a rev-counter needle, the gear letter and, optionally, health and
// stamina sliders. The bike pushes every value into it.
#include "abilities/core/zkBaseClasses.h"
#include "abilities/core/zkValueTypes.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

class zkSpeedometer : public zkBehaviour {
    ENGINE_COMPONENT(zkSpeedometer)
public:
    engine::Ref<engine::SceneObject> speedometerBG;  // the whole dial
    engine::Ref<engine::RectTransform> needleTransform;
    zkFloatMinMax needleAngle{180, -90, 0};  // degrees about Z: min at 0 rpm, max at the top engine speed
    zkFloatMinMax engineRPM{0, 0, 0};        // the bike's idle and top engine speed
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> gearText;
    engine::Ref<engine::Slider> healthSlider;   // optional
    engine::Ref<engine::Slider> staminaSlider;  // optional
    engine::Color positiveColor{0, 1, 0, 1};    // "D"
    engine::Color neutralColor{1, 1, 1, 1};     // "N"
    engine::Color negativeColor{1, 0, 0, 1};    // "R"

    void InitilaizeEngineRPM(float minRPM, float maxRPM);
    void InitilaizeMaxHealth(float maxHealth);
    void InitilaizeMaxStamina(float maxStamina);
    void DisplaySpeedometer(bool enable);
    // The speed as a number, the needle at the engine speed (not clamped) and the gear's letter.
    void SetSpeed(int speed, float rpm, int gear);
    void OnChangeMaxHealth(float maxHealth);
    void OnChangedHealth(float health);
    void OnChangeMaxStamina(float maxStamina);
    void OnChangeStamina(float stamina);
    void ResetRPMNeedle();
    void OnDisable() override;
};
