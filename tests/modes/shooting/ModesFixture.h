#pragma once
// The game world's hub with the level modes' districts as the world builds them.
#include "scenes/world/ModesBuilder.h"
#include "tests/hero/hub/HubFixture.h"

namespace modes_testing {

class ModesRun : public hub_testing::HubRun {
public:
    HeroPlayerSkinsHandler& StartModes() {
        return StartWorldHub(true, [this](engine::World& world) { scenes::world::BuildModes(world, *hub); });
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
    int Interstitials() const { return Calls("ads-mediation", "ShowInterstitial"); }
};

}  // namespace modes_testing
