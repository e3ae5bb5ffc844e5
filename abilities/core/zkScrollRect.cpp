/*
 * Passes a drag's beginning to ScrollView only while useDrag is set.
 */
#include "abilities/core/zkScrollRect.h"

void zkScrollRect::OnBeginDrag(engine::PointerEventData& eventData) {
    if (useDrag) ScrollView::OnBeginDrag(eventData);
}
