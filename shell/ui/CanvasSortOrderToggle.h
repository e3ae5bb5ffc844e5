#pragma once
// Lifts the minimap above or below a panel while the panel is shown: the minimap canvas takes
// `enabledSortingOrder` while this object is enabled and `disabledSortingOrder` while it is not (a higher
// order is drawn on top).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

class CanvasSortOrderToggle : public engine::Behaviour {
    ENGINE_COMPONENT(CanvasSortOrderToggle)
public:
    int enabledSortingOrder = 0;
    int disabledSortingOrder = 1001;
    // The minimap canvas, the gameplay hub's. A scene without a hub has none to give: the toggle then
    // says so once, when it is created, and leaves every order as it is.
    engine::Ref<engine::Canvas> canvas;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(int order);
};
