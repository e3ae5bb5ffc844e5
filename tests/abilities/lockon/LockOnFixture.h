#pragma once
// A small target range: the scene's target manager with its indicators, a camera at eye height over
// the origin looking along +z, a player standing at the origin, and dummies placed by their angle from
// that view (positive to the left) and their distance from the player.
#include <cmath>
#include <string>

#include "abilities/lockon/zkTarget.h"
#include "abilities/lockon/zkTargetManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "scenes/world/TargetBuilder.h"

namespace lockontest {

using namespace engine;

constexpr float kEye = 1.5f;  // the camera's and the aim points' height

inline Vector3 Ground(float angle, float distance) {
    const float radians = angle * Mathf::Deg2Rad;
    return {-distance * std::sin(radians), 0, distance * std::cos(radians)};
}

class TargetRangeTest : public engine::testing::EngineTest {
protected:
    // With `player` off, the range has no registered player.
    void BuildRange(bool player = true) {
        Build([&](World& world) {
            SceneObject& camera = world.CreateObject("Camera");
            camera.SetTag("MainCamera");
            camera.transform().SetPosition({0, kEye, 0});
            camera.AddComponent<Camera>();
            player_ = &world.CreateObject("Player").transform();
            range_ = scenes::world::BuildTargetRange(world);
        });
        if (player) manager().SetPlayer(player_, {0, kEye, 0});
        manager().SetIndicatorVisible(true);
        Step();
    }

    zkTargetManager& manager() const { return *range_.manager; }

    zkTarget& Dummy(const char* name, float angle, float distance, bool enemy = true, int health = 100) {
        const scenes::world::TargetDummy dummy{name, name, enemy, Ground(angle, distance), health, false};
        zkTarget* target = nullptr;
        Build([&](World& world) { target = &scenes::world::BuildTargetDummy(world, dummy, range_); });
        return *target;
    }

    static void Place(const zkTarget& target, float angle, float distance) {
        target.tr->parent()->SetPosition(Ground(angle, distance));
    }

    // The search and the indicators, as the lock-on runs them in a frame.
    void Search() const {
        manager().FindTarget();
        manager().UpdateIndicators();
    }

    std::string Current() const {
        const zkTarget* current = manager().CurrentTarget();
        return current ? current->targetName : "none";
    }

    scenes::world::TargetRange range_;
    Transform* player_ = nullptr;
};

}  // namespace lockontest
