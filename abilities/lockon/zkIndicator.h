#pragma once
// The on-screen marker of one lock-on target, made by its zkTarget from a template under the target
// manager's indicator container and placed by the manager every frame. It has three forms, each a
// rectangle switched on alone: selected (name, distance, icon and health bars of the current target),
// on screen (icon and name of another visible target) and off screen (a pointer at the screen border,
// turned toward the target). Of its two health bars, the health bar drops at once on damage and the
// delayed bar behind it follows it down, `smoothDamageDelay` per frame.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

class zkIndicator : public vBehaviour {
    ENGINE_COMPONENT(zkIndicator)
public:
    enum class IndicatorType : int { Selected = 0, OnScreen = 1, OffScreen = 2 };

    // The selected form; its rectangle is scaled by the target's distance.
    engine::Ref<engine::RectTransform> onSelectedRect;
    engine::Ref<engine::Image> onSelectedIcon;  // red while locked, white otherwise
    engine::Ref<engine::Text> onSelectedNameText;
    engine::Ref<engine::Text> onSelectedDistanceText;
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<engine::Slider> subHealthSlider;  // the delayed bar
    // Health the delayed bar drops per frame; 0 or less puts it on the health bar at once.
    float smoothDamageDelay = 0;
    float damageCounterTimer = 1.5f;  // s the damage routine waits once the delayed bar has caught up
    engine::RoutineHandle damageDelayCoroutine;

    // The on-screen form.
    engine::Ref<engine::RectTransform> onScreenRect;
    engine::Ref<engine::Image> onScreenIcon;
    engine::Ref<engine::Text> onScreenNameText;

    // The off-screen form.
    engine::Ref<engine::RectTransform> offScreenRect;
    engine::Ref<engine::RectTransform> offScreenPointerRect;  // turned toward the target

    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void OnEnable() override;
    // Indicators never take touches.
    void Start() override;

    // Shows or hides one form; nothing when the template has no rectangle for it.
    void DisplayIndicator(IndicatorType indicatorType, bool display);
    void SetOnSelectedIconColor(const engine::Color& color);
    // Places the indicator at `indicatorPos` (plus the parent rectangle's local x and y, at z 0, when one
    // is given) and scales the selected form by 1 + s * (scaleDistance - 1), s being scaleDistance
    // clamped to 0..1: 1 at both ends of 0..1, smaller between, the argument itself above 1.
    void SetPosition(const engine::Vector3& indicatorPos, float scaleDistance,
                     const engine::RectTransform* parentRect = nullptr);
    void SetOffScreenRotation(const engine::Quaternion& rotation);

    // Both bars full at `health` (each only with both sliders present).
    void SetMaxHealth(float health);
    void SetCurrentHealth(float currentHealth);
    // The health bar drops at once; the delayed bar follows, one routine at a time.
    void SetDamage(float damage);

protected:
    engine::Routine DamageDelay();

private:
    bool HasSliders() const;
};
