/*
 * Holds an on/off state; setting the same state again raises nothing.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (Accepts()) SetIsOn(!isOn_);
}

}  // namespace engine
