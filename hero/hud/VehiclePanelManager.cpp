/*
 * Cycles through the offer panels and grants what the current one shows. ShowNextPanel looks up
 * the panel's kind in a table, takes the variant's picture from the hub and remembers type and
 * index; OnWatchVideoReward uses those two to make the grant. The counters belong to the hub, so
 * both methods change state that other code can see.
 */
#include "hero/hud/VehiclePanelManager.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"

namespace {

using Hub = HeroPlayerSkinsHandler;

// A kind of panel: the hub's variants and their index (none for the bodies), and its grant code.
struct PanelKind {
    const char* type;
    // Set or null together with counter: ShowNextPanel tests only this one before it uses both.
    Hub::Objects Hub::*variants;
    int Hub::*counter;
    int grant;
};

constexpr PanelKind kKinds[] = {
    {"Car", &Hub::MobileCars, &Hub::CarCounter, 1},
    {"Bike", &Hub::MobileBikes, &Hub::BikeCounter, 0},
    {"Boat", &Hub::Boat, &Hub::BoatCount, 16},
    {"Robot", &Hub::Robots, &Hub::RobotCount, 2},
    {"Helicopter", &Hub::Helicopter, &Hub::HelicopterCount, 13},
    {"Crocodile", &Hub::Crocodile, &Hub::CrocodileCount, 15},
    {"Buffalo", nullptr, nullptr, 3},
    {"Gorilla", nullptr, nullptr, 4},
    {"Dino", nullptr, nullptr, 17},
};

// The match is exact; a panel with an unlisted type is still shown, but gets no picture and no
// grant.
const PanelKind* KindOf(const std::string& type) {
    for (const PanelKind& kind : kKinds)
        if (type == kind.type) return &kind;
    return nullptr;
}

}  // namespace

void VehiclePanelManager::ShowNextPanel() {
    // Also keeps the modulo below from dividing by zero.
    if (panels.empty()) return;
    for (const VehiclePanel& entry : panels)
        if (entry.panel) entry.panel->SetActive(false);
    // Starting from -1, the first step shows panel 0; three panels then run 0, 1, 2, 0.
    currentIndex = (currentIndex + 1) % static_cast<int>(panels.size());
    const VehiclePanel& shown = panels[static_cast<std::size_t>(currentIndex)];
    if (shown.panel) shown.panel->SetActive(true);
    currentType = shown.type;
    currentCounterIndex = 0;
    const PanelKind* kind = KindOf(shown.type);
    Hub* hub = Hub::Instance.get();
    if (!kind || !kind->variants || !hub) return;
    const Hub::Objects& variants = hub->*kind->variants;
    int& counter = hub->*kind->counter;
    // The counter is brought into range on use, not when it is moved on. With three variants,
    // showing index 2 leaves 3 behind, and the next step for this kind starts again at 0.
    if (counter < 0 || counter >= static_cast<int>(variants.size())) counter = 0;
    currentCounterIndex = counter;
    const engine::SceneObject* variant =
        variants.empty() ? nullptr : variants[static_cast<std::size_t>(counter)].get();
    const engine::Image* picture = variant ? variant->GetComponent<engine::Image>() : nullptr;
    if (picture && shown.image) shown.image->SetSprite(picture->sprite());
    ++counter;
}

// Keeps currentIndex, so the next ShowNextPanel goes on from here.
void VehiclePanelManager::CloseCurrentPanel() {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(panels.size())) return;
    if (const auto& panel = panels[static_cast<std::size_t>(currentIndex)].panel) panel->SetActive(false);
}

void VehiclePanelManager::OnWatchVideoReward() {
    const PanelKind* kind = KindOf(currentType);
    Hub* hub = Hub::Instance.get();
    if (!kind || !hub) {
        engine::Log::Warning("VehiclePanelManager: no offer panel open or no gameplay hub; nothing is granted.");
        return;
    }
    // ShowNextPanel has already moved the counter past the variant shown, so it is set back before
    // the grant: index 2 on the panel left 3 in the hub, and 2 is restored.
    if (kind->counter) hub->*kind->counter = currentCounterIndex;
    hub->MobileVideoReward(kind->grant);
    engine::Log::Debug("Reward Claimed: {} index {}", currentType, currentCounterIndex);
}
