/*
 * Raises onClick for a pointer click only while Accepts() holds.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (Accepts()) onClick.Invoke();
}

}  // namespace engine
