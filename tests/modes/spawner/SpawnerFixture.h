#pragma once
// A small world for the enemy spawner: a walkable square of ground, the gameplay hub with a player body
// that the tests move about, and templates of enemies (health, and an AI that tells what was asked of
// it) under a switched-off holder, as a scene keeps its templates.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/testing/EngineTest.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/ai/vIControlAI.h"
#include "kits/third_person/ai/vWaypointArea.h"
#include "kits/third_person/health/vHealthController.h"
#include "modes/spawner/vPooledObject.h"
#include "modes/spawner/vSpawnerSettings.h"

namespace spawner_testing {

using engine::SceneObject;
using engine::Vector3;
using namespace Quelvora;

// An AI that keeps what the pool asks of it.
class RecordingAI : public engine::Behaviour, public vIControlAI {
    ENGINE_COMPONENT(RecordingAI)
public:
    engine::Ref<vWaypointArea> area;
    int behaviourResets = 0;
    int ragdollResets = 0;
    bool removeComponentsAfterDie = true;

    void SetWaypointArea(vWaypointArea* waypoints) override { area = waypoints; }
    vWaypointArea* GetWaypointArea() const override { return area.get(); }
    engine::Transform* CurrentTarget() const override { return nullptr; }
    void SetCurrentTarget(engine::Transform*) override {}
    void RemoveCurrentTarget() override {}
    void ResetBehaviour() override { ++behaviourResets; }
    void ResetRagdoll() override { ++ragdollResets; }
    void SetRemoveComponentsAfterDie(bool remove) override { removeComponentsAfterDie = remove; }
    bool IsAIDead() const override { return GetComponent<vHealthController>()->isDead; }
    void MoveTo(const Vector3&, vAIMovementSpeed) override {}
    void Stop() override {}
};

class SpawnerTest : public engine::testing::EngineTest {
protected:
    static constexpr float kGroundHalf = 200;  // m: the walkable square's half-width around the origin

    SpawnerTest() {
        Build([&](engine::World& world) {
            world.CreateObject("Ground").AddComponent<engine::NavMeshSurface>().AddRectangle(
                {0, 0, 0}, {2 * kGroundHalf, 2 * kGroundHalf});
            hub = &world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
            hub->InterstitalTimer = 3600;  // s: no offer in a test's time
            player = &world.CreateObject("Player");
            templates = &world.CreateObject("Templates").transform();
            templates->gameObject().SetActive(false);
        });
        hub->SelectedPlayer = player;
    }

    void PlayerAt(const Vector3& position) { player->transform().SetPosition(position); }

    // An enemy template; without `ai`, only its health.
    SceneObject& Enemy(const std::string& name, bool ai = true) {
        SceneObject& enemy = Create(name, templates);
        enemy.AddComponent<vHealthController>();
        if (ai) enemy.AddComponent<RecordingAI>();
        return enemy;
    }

    static std::shared_ptr<vGroupAI> Group(std::initializer_list<std::pair<SceneObject*, int>> rows,
                                           bool useDropRate = true) {
        auto group = std::make_shared<vGroupAI>();
        group->UseDropRate = useDropRate;
        for (const auto& [prefab, rate] : rows) group->AIPrefab.emplace_back(prefab, rate);
        return group;
    }

    // A spawner at `position` with the settings `configure` gives it, started in the next frame.
    vSpawnerSettings& Spawner(const Vector3& position, const std::function<void(vSpawnerSettings&)>& configure) {
        vSpawnerSettings* spawner = nullptr;
        Build([&](engine::World& world) {
            SceneObject& object = world.CreateObject("Spawner");
            object.transform().SetPosition(position);
            spawner = &object.AddComponent<vSpawnerSettings>();
            configure(*spawner);
        });
        return *spawner;
    }

    // A manual point at `position`.
    engine::Transform& Point(const Vector3& position) {
        SceneObject& point = Create("ManualPoint");
        point.transform().SetPosition(position);
        return point.transform();
    }

    // The objects a cycle has made and still lists.
    static std::vector<SceneObject*> Made(vSpawnCycle& cycle) {
        std::vector<SceneObject*> made;
        for (const vFsmAI& row : cycle.SpawnedRows())
            if (row.AIPrefab) made.push_back(row.AIPrefab.get());
        return made;
    }

    static void Kill(SceneObject& enemy) { enemy.GetComponent<vHealthController>()->ChangeHealth(0); }

    // Plays frame by frame until `reached` or `seconds` have passed; whether it was reached.
    bool StepUntil(double seconds, const std::function<bool()>& reached) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) + 1; ++frame) {
            if (reached()) return true;
            Step();
        }
        return reached();
    }

    HeroPlayerSkinsHandler* hub = nullptr;
    SceneObject* player = nullptr;
    engine::Transform* templates = nullptr;
};

}  // namespace spawner_testing
