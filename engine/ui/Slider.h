#pragma once
// A slider: a value between a minimum and a maximum (whole numbers if asked). A value outside the
// range is clamped into it; a change raises onValueChanged. Pressing or dragging the pointer on it sets
// the value from where the pointer is along its rectangle.
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
    ENGINE_COMPONENT(Slider)
public:
    Event<float> onValueChanged;

    float minValue() const { return minValue_; }
    // The value is clamped into the new range.
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction) { direction_ = direction; }

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    // Clamped into the range (whichever of min and max is lower bounds it below), rounded for whole numbers.
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void SetFromPointer(const Vector2& screenPoint);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
};

}  // namespace engine
