#pragma once
// Small scenes for the vehicle weapons: the scene's lock-on target manager with a registered player,
// lockable targets, launchers with holders of weapons, and a receiver that keeps the damage it takes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "abilities/lockon/zkTarget.h"
#include "abilities/lockon/zkTargetManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineTest.h"
#include "kits/third_person/health/vDamage.h"

namespace weaponstest {

using engine::SceneObject;
using engine::Vector3;
using engine::World;

// Keeps every damage record it takes.
class DamageLog : public engine::Behaviour, public vIDamageReceiver {
    ENGINE_COMPONENT(DamageLog)
public:
    std::vector<vDamage> taken;
    void TakeDamage(vDamage damage) override { taken.push_back(std::move(damage)); }
};

class WeaponsTest : public engine::testing::EngineTest {
protected:
    // The target manager, and the player it knows at `player`.
    void BuildManager(const Vector3& player = {0, 0, 0}) {
        Build([&](World& world) {
            manager = &world.CreateObject("TargetManager").AddComponent<zkTargetManager>();
            this->player = &world.CreateObject("Player");
            this->player->transform().SetPosition(player);
        });
        manager->SetPlayer(&this->player->transform(), {0, 1, 0});
    }
    // A lockable box at `at` (its aim point 1 m up), taking damage into its DamageLog; with `mass` a
    // dynamic body, else a static box.
    zkTarget& Target(const char* name, const Vector3& at, float mass = 0) {
        zkTarget* target = nullptr;
        Build([&](World& world) {
            SceneObject& object = world.CreateObject(name);
            object.transform().SetPosition(at);
            object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
            if (mass > 0) {
                auto& body = object.AddComponent<engine::RigidBody>();
                body.SetMass(mass);
                body.SetUseGravity(false);
            }
            object.AddComponent<DamageLog>();
            SceneObject& aim = world.CreateObject("AimPoint", &object.transform());
            aim.transform().SetLocalPosition({0, 0, 0});
            target = &aim.AddComponent<zkTarget>();
        });
        return *target;
    }
    // Locks the lock-on on the target, as the hero's lock-on would.
    void Lock(zkTarget* target) const { manager->currentTarget = target; }
    static DamageLog& LogOf(const zkTarget& target) {
        return *target.transform().parent()->gameObject().GetComponent<DamageLog>();
    }
    // Level, `distance` m from the origin, turned `degrees` from +z toward +x.
    static Vector3 Ahead(float degrees, float distance) {
        const float radians = degrees * engine::Mathf::Deg2Rad;
        return {distance * std::sin(radians), 0, distance * std::cos(radians)};
    }

    zkTargetManager* manager = nullptr;
    SceneObject* player = nullptr;
};

}  // namespace weaponstest
