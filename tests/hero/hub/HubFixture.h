#pragma once
// The gameplay hub with its panels, sounds and distance check as the game world builds them, the vehicle
// HUD created before it, and, when asked, the ad manager on services that answer at once.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "scenes/world/GunsBuilder.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/HubBuilder.h"
#include "scenes/world/HubPanelsBuilder.h"
#include "scenes/world/MotorcycleBuilder.h"
#include "scenes/world/OffersBuilder.h"
#include "scenes/world/TeleportBuilder.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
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

    // The game world's hub over one playable hero (the recipe's, with the world's gun items and contact
    // zone) and the parked motorbike, with its HUDs, offers, teleport and guns, as the world builds them;
    // `more` adds to the world in the same build.
    HeroPlayerSkinsHandler& StartWorldHub(bool ads, const std::function<void(engine::World&)>& more = {}) {
        if (ads) {
            shell_testing::MakeQuick(settings);
            StartAds();
        }
        namespace world = scenes::world;
        Build([&](engine::World& built) {
            const engine::SceneObject& guns = world::BuildGunItems(built);
            world::HeroOptions options;
            options.abilities = world::kNoAbilities;
            hero = world::BuildHero(built, options);
            world::AddGunInventory(built, hero, guns);
            hero.object->SetActive(false);
            bike = &world::BuildMotorcycle(built, "Motorbike", {10, 0, 0}, engine::Quaternion::identity,
                                           world::BuildGroundKinds(built), {.effects = false})
                        .gameObject();
            const std::array characters{hero};
            hub = &world::BuildGameplayHub(built, characters, *bike, built.CreateObject("Traffic"));
            world::BuildTeleport(built, *hub, built.CreateObject("Level").transform());
            world::BuildGunControls(built, *hub);
            world::BuildOffers(built, *hub);
            if (more) more(built);
        });
        hud = HeroUIManager::instance.get();
        StepSeconds(1);
        return *hub;
    }

    static bool Shown(const HeroPlayerSkinsHandler::ObjectRef& object) { return object && object->activeSelf(); }

    HeroPlayerSkinsHandler* hub = nullptr;
    HeroUIManager* hud = nullptr;
    scenes::world::Hero hero;
    engine::SceneObject* bike = nullptr;
};

}  // namespace hub_testing
