#pragma once
// The gameplay hub with its panels, sounds and distance check as the game world builds them, the vehicle
// HUD created before it, and, when asked, the ad manager on services that answer at once.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "scenes/world/HubPanelsBuilder.h"
#include "tests/shell/ShellFixture.h"

namespace hub_testing {

class HubRun : public shell_testing::AdsRun {
public:
    // With `ads`, the ad manager is built first; a second later it has its first interstitial loaded.
    HeroPlayerSkinsHandler& StartHub(bool ads) {
        if (ads) {
            shell_testing::MakeQuick(settings);
            StartAds();
        }
        Build([&](engine::World& world) {
            hud = &world.CreateObject("HeroUIManager").AddComponent<HeroUIManager>();
            hub = &world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
            scenes::world::BuildHubPanels(world, *hub);
        });
        hub->_UIManager = hud;
        StepSeconds(1);
        return *hub;
    }

    static bool Shown(const HeroPlayerSkinsHandler::ObjectRef& object) { return object && object->activeSelf(); }

    HeroPlayerSkinsHandler* hub = nullptr;
    HeroUIManager* hud = nullptr;
};

}  // namespace hub_testing
