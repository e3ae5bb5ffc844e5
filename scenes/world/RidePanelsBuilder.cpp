/*
 * Builds the offer panels for the rides and wires their buttons to one manager on the panels'
 * canvas. The manager gets the panels in the order of the kinds' table, and the close and watch
 * buttons of all of them call the same two methods on it, so it is the manager that must know
 * which panel is open.
 */
#include "scenes/world/RidePanelsBuilder.h"

#include <iterator>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/VehiclePanelManager.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/world/DrivingLayout.h"

namespace scenes::world {

namespace {

using engine::SceneObject;

// The kinds in the order the panels step through them.
constexpr const char* kPanelKinds[] = {"Car", "Bike", "Boat", "Robot", "Helicopter", "Crocodile", "Buffalo", "Gorilla", "Dino"};

void Bind(engine::World& world, const menu::Place& place, SceneObject& parent, VehiclePanelManager& panels,
          void (VehiclePanelManager::*method)()) {
    menu::AddButton(world, place, parent.transform()).onClick.AddListener(&panels, method);
}

}  // namespace

void BuildRidePanels(engine::World& world, HeroPlayerSkinsHandler& hub) {
    SceneObject& canvas = menu::ScreenCanvas(world, "RidePanelsCanvas");
    auto& manager = canvas.AddComponent<VehiclePanelManager>();
    manager.panels.reserve(std::size(kPanelKinds));
    for (const char* kind : kPanelKinds) {
        // The joined name is a temporary that lives only until this call ends.
        SceneObject& panel = menu::Panel(world, (std::string(kind) + "RidePanel").c_str(), canvas.transform(), false);
        auto& picture = menu::Element(world, kRidePanelPicture, panel.transform()).AddComponent<engine::Image>();
        Bind(world, kRidePanelClose, panel, manager, &VehiclePanelManager::CloseCurrentPanel);
        Bind(world, kRidePanelWatch, panel, manager, &VehiclePanelManager::OnWatchVideoReward);
        manager.panels.push_back({kind, &panel, &picture});
    }
    // Without an on-foot HUD the panels are still built, but no button here opens them.
    if (SceneObject* onFoot = hub.PlayerCanvas.get())
        Bind(world, kRidePanelsButton, *onFoot, manager, &VehiclePanelManager::ShowNextPanel);
}

}  // namespace scenes::world
