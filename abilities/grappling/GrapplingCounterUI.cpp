/*
 * Shows or hides a counter's background and writes its amounts, skipping whichever object is not
 * set.
 */
#include "abilities/grappling/GrapplingCounterUI.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

void GrapplingCounterUI::OnCreate() {
    const engine::SceneObject* shown = background.get();
    isActivated = shown && shown->activeSelf();
}

void GrapplingCounterUI::SetActive(bool active) {
    if (active == isActivated) return;
    isActivated = active;
    if (engine::SceneObject* shown = background.get()) shown->SetActive(active);
}

void GrapplingCounterUI::UpdateAmount(int currentAmount, int maxAmount) {
    engine::Text* text = amountText.get();
    if (!text) return;
    char buffer[32];
    // Two ints of at most 11 characters each and the slash make 23, so the 32 bytes always suffice
    // and written.size is the length really stored.
    const auto written = fmt::format_to_n(buffer, std::size(buffer), "{}/{}", currentAmount, maxAmount);
    text->SetText(std::string_view(buffer, written.size));
}
