/*
 * Turns pointer positions and setter calls into a slider's value. A press or drag becomes a
 * fraction along the rectangle, then a value between the two bounds. Changes of the value or the
 * range end in Set, which clamps first and stays silent when nothing changed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// With bounds 0 and 10 and whole numbers on, 12.3 gives 10 and 3.7 gives 4.
float Slider::Clamp(float value) const {
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    const float clamped = Mathf::Clamp(value, low, high);
    return wholeNumbers_ ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    if (clamped == value_) return;
    value_ = clamped;
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue_, maxValue_, value_); }

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(minValue_, maxValue_, normalized)); }

void Slider::SetFromPointer(const Vector2& screenPoint) {
    const RectTransform& rect = RectTransform::Of(gameObject());
    const Rect area = rect.rect();
    // The rectangle is in local space, so the pointer is brought there too, at the slider's own
    // depth.
    const Vector3 local = transform().InverseTransformPoint({screenPoint.x, screenPoint.y, transform().position().z});
    const bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    float along = horizontal ? Mathf::InverseLerp(area.xMin(), area.xMax(), local.x)
                             : Mathf::InverseLerp(area.yMin(), area.yMax(), local.y);
    // Reversed directions measure from the far end: 0.25 from the left becomes 0.75 for
    // RightToLeft.
    if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom) along = 1.0f - along;
    SetNormalizedValue(along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (Accepts()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (Accepts()) SetFromPointer(eventData.position);
}

}  // namespace engine
