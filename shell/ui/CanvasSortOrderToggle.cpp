/*
 * Passes both enabling and disabling to one setter that checks for a canvas, so a toggle without
 * one warns at creation and then does nothing.
 */
#include "shell/ui/CanvasSortOrderToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"

void CanvasSortOrderToggle::OnCreate() {
    if (canvas) return;
    engine::Log::Warning(
        "CanvasSortOrderToggle on {}: no gameplay hub holds a minimap canvas; the sorting order "
        "stays as it is.",
        gameObject().name());
}

void CanvasSortOrderToggle::OnEnable() { Apply(enabledSortingOrder); }

void CanvasSortOrderToggle::OnDisable() { Apply(disabledSortingOrder); }

// Checked at each call, since `canvas` is public and may be empty.
void CanvasSortOrderToggle::Apply(int order) {
    if (canvas) canvas->SetSortingOrder(order);
}
