#pragma once
// The scene's hero with its power controller and camera, a gameplay hub holding the crosshair in the
// middle of the screen and the charges, on a floor; the targets a test places straight ahead.
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/TestEngine.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/outline/Outline.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "scenes/world/HeroBuilder.h"

namespace powers_testing {

using engine::SceneObject;
using engine::Vector3;

class PowersRun : public engine::testing::TestEngine {
public:
    void StartPowers(const std::function<void(scenes::world::Hero&)>& overrides = {}) {
        Build([&](engine::World& world) {
            Block("Floor", {0, -0.5f, 0}, {200, 1, 200});
            scenes::world::HeroOptions options;
            options.position = {0, 0, 0};
            options.weapons = false;
            options.abilities = scenes::world::kNoAbilities;
            options.cameraPosition = {0, 1.8f, -2.5f};
            options.overrides = overrides;
            hero = scenes::world::BuildHero(world, options);
            SceneObject& canvas = world.CreateObject("PlayerCanvas");
            canvas.AddComponent<engine::Canvas>();
            auto& crosshair = engine::RectTransform::Of(world.CreateObject("crosshair", &canvas.transform()));
            crosshair.SetSizeDelta({40, 40});
            hub = &world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
            hub->crosshair = &crosshair;
            hub->crosshairImage = &crosshair.gameObject().AddComponent<engine::Image>();
            hub->PunchFollowText = &world.CreateObject("PunchFollowText", &canvas.transform()).AddComponent<engine::Text>();
        });
        powers = hero.powers;
        hub->_SuperHeroController = powers;
        hub->targetCamera = hero.camera->gameObject().GetComponent<engine::Camera>();
        hub->_vThirdPersonCamera = hero.camera;
        hero.camera->lockCamera = true;  // straight behind the hero, looking ahead
        StepPhysics(10);
    }

    // A box straight ahead of the hero, on a layer, with a tag, a body when asked and its outline.
    SceneObject& Ahead(const char* name, float z, int layer, const char* tag, bool body = false) {
        SceneObject* made = nullptr;
        Build([&](engine::World& world) {
            made = &world.CreateObject(name);
            made->SetTag(tag);
            made->SetLayer(layer);
            made->transform().SetPosition({0, 0, z});
            auto& box = made->AddComponent<engine::BoxCollider>();
            box.SetSize({6, 6, 1});
            if (body) made->AddComponent<engine::RigidBody>().SetIsKinematic(true);
            made->AddComponent<Outline>().SetEnabled(false);
        });
        return *made;
    }

    // Frames until `reached` holds, for at most `seconds`; whether it held.
    bool StepUntilTrue(const std::function<bool()>& reached, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (reached()) return true;
            Step();
        }
        return reached();
    }

    scenes::world::Hero hero;
    SuperHero_CharacterController* powers = nullptr;
    HeroPlayerSkinsHandler* hub = nullptr;
};

}  // namespace powers_testing
