#pragma once
// A small world for the swimming tests: open ground, water triggers (tagged "Water" on layer 4, the
// object at the surface, the box down to the ground) and the scene's hero with its swimming, its
// waterline point and its camera, and of the other abilities the ladder only unless a test asks for more.
#include <functional>

#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/swimming/zkSwimming.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "scenes/world/HeroBuilder.h"

namespace swimtest {

using namespace engine;
using Mode = zkSwimming::SwimModeAnimatorState;
using State = zkSwimming::SwimStateAnimatorState;
using scenes::world::Hero;
using scenes::world::HeroAbility;
using scenes::world::HeroInput;
using scenes::world::HeroOptions;

class SwimmingTest : public engine::testing::EngineTest {
protected:
    static constexpr float kSurface = 5;  // m, the deep water's surface, over ground at 0

    SwimmingTest() { Block("Ground", {0, -0.5f, 0}, {200, 1, 200}); }

    // Water over the ground at (x, z), `size` across, up to `surface`.
    SceneObject& Water(const char* name, float x, float z, float size, float surface) {
        SceneObject& water = Create(name);
        water.SetTag("Water");
        water.SetLayer(4);
        water.transform().SetPosition({x, surface, z});
        auto& box = water.AddComponent<BoxCollider>();
        box.SetSize({size, surface, size});
        box.SetCenter({0, -surface * 0.5f, 0});
        box.SetIsTrigger(true);
        return water;
    }

    // The deep water, 40 m across round the origin.
    SceneObject& DeepWater() { return Water("Water", 0, 0, 40, kSurface); }

    // The scene's hero at `feet`, ready (its swimming starts after its first frame).
    Hero MakeHero(const Vector3& feet, const std::function<void(HeroOptions&)>& choose = nullptr) {
        HeroOptions options;
        options.position = feet;
        options.input = HeroInput::ThirdPerson;
        options.weapons = false;
        options.abilities = {HeroAbility::Ladder, HeroAbility::Swimming};
        options.cameraPosition = feet + Vector3(0, 2, -3);
        if (choose) choose(options);
        Hero hero;
        Build([&](World& world) { hero = scenes::world::BuildHero(world, options); });
        StepPhysics(3);
        return hero;
    }

    // Takes the hero and its camera out of the world, for the next case's hero.
    void Remove(const Hero& hero) {
        engine::Destroy(*hero.object);
        if (hero.camera) engine::Destroy(hero.camera->gameObject());
        Step();
    }

    static void MoveTo(const Hero& hero, const Vector3& feet) {
        hero.body->SetPosition(feet);
        hero.body->SetVelocity(Vector3::zero);
    }
};

}  // namespace swimtest
