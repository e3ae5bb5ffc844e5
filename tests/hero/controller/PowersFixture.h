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
#include "kits/traffic/TrafficCarBuilder.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "scenes/world/EnemyBuilder.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/TrafficBuilder.h"
#include "vehicles/weapons/zkVWDeadExplosion.h"
#include "abilities/core/zkControlAIMelee.h"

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

    // A traffic car standing at `at`, with its outline and its hooks: its wreck strikes what it is thrown
    // at and explodes into an object tagged "Explosion".
    SceneObject& TrafficCar(const char* name, const Vector3& at) {
        SceneObject* made = nullptr;
        Build([&](engine::World& world) {
            made = &world.CreateObject(name);
            made->transform().SetPosition(at);
            BuildTrafficCar(*made);
            made->AddComponent<Outline>().SetEnabled(false);
            made->AddComponent<TrafficCarSpawner>().DummyCar = &WreckTemplate(world);
        });
        return *made;
    }

    // A wreck template as the traffic's, with the explosion effect.
    SceneObject& WreckTemplate(engine::World& world) {
        if (wreck_) return *wreck_;
        SceneObject& templates = world.CreateObject("Templates");
        SceneObject& boom = world.CreateObject("Boom", &templates.transform());
        boom.SetTag("Explosion");
        wreck_ = &scenes::world::BuildWreckTemplate(world, "Wreck", templates.transform(), nullptr);
        wreck_->AddComponent<zkVWDeadExplosion>().explosionFx = &boom;
        templates.SetActive(false);
        return *wreck_;
    }

    // An enemy with the melee AI, health 1000, standing at `at`, its AI switched off.
    zkControlAIMelee& Enemy(const char* name, const Vector3& at) {
        zkControlAIMelee* ai = nullptr;
        Build([&](engine::World& world) {
            SceneObject& enemy = world.CreateObject(name);
            enemy.transform().SetPosition(at);
            ai = &scenes::world::AddEnemyBody(enemy, scenes::world::MakeEnemyAnimator());
            ai->maxHealth = 1000;
            ai->currentHealth = 1000;
        });
        ai->SetEnabled(false);
        return *ai;
    }

    int Explosions() {
        std::vector<SceneObject*> found;
        world().FindGameObjectsWithTag("Explosion", found);
        return static_cast<int>(found.size());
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
    SceneObject* wreck_ = nullptr;
    HeroPlayerSkinsHandler* hub = nullptr;
};

}  // namespace powers_testing
