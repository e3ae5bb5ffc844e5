#pragma once
// A scroll view whose dragging can be switched off: with useDrag off a drag never begins, so the
// drag and its end move nothing.
#include "engine/ui/ScrollView.h"

class zkScrollRect : public engine::ScrollView {
    ENGINE_COMPONENT(zkScrollRect)
public:
    bool useDrag = true;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
};
