#pragma once
// The ride offer panels: one per kind of ride or body. Each step shows the next panel and moves the
// gameplay hub's index of that kind on, so that the panel shows the next variant's picture; its watch
// button grants the variant shown through the hub's grant dispatcher.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

struct VehiclePanel {
    std::string type;  // "Car", "Bike", "Boat", "Robot", "Helicopter", "Crocodile", "Buffalo", "Gorilla" or "Dino"
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Image> image;
};

class VehiclePanelManager : public engine::Behaviour {
    ENGINE_COMPONENT(VehiclePanelManager)
public:
    static inline engine::Ref<VehiclePanelManager> Instance;

    std::vector<VehiclePanel> panels;
    int currentIndex = -1;
    std::string currentType;
    int currentCounterIndex = 0;

    void OnCreate() override { Instance = this; }
    void ShowNextPanel();
    void CloseCurrentPanel();
    // Grants the ride or body the open panel shows (its variant first), then logs the claim.
    void OnWatchVideoReward();
};
