// The rocket turret: it fires at the player within its range, its angle and its line of sight, and
// stops when it is destroyed.
#include "kits/third_person/combat/vShooterWeapon.h"
#include "tests/vehicles/weapons/WeaponsFixture.h"
#include "vehicles/weapons/zkVWAITower.h"
#include "vehicles/weapons/zkVWRocketLauncher.h"
#include "vehicles/weapons/zkVWRocketProjectile.h"
#include "vehicles/weapons/zkVWRocketWeapon.h"

namespace weaponstest {
namespace {

class TurretTest : public WeaponsTest {
protected:
    // A turret at (0, 1, 0) facing +z, its launcher with one rack of rockets; the player (a person's
    // capsule) aimed at 1 m up; a wall across z = 15, switched off.
    void BuildTurret(bool withLauncher = true) {
        BuildManager();
        Build([&](World& world) {
            AddPersonCapsule(*player);
            wall = &Block("Wall", {0, 5, 15}, {20, 10, 1}).gameObject();
            wall->SetActive(false);
            SceneObject& rocketTemplate = world.CreateObject("Rocket");
            rocketTemplate.AddComponent<zkVWRocketProjectile>();
            rocketTemplate.SetActive(false);
            SceneObject& object = world.CreateObject("Turret");
            object.transform().SetPosition({0, 1, 0});
            tower = &object.AddComponent<zkVWAITower>();
            if (!withLauncher) return;
            SceneObject& launcherObject = world.CreateObject("Launcher", &object.transform());
            auto& launcher = launcherObject.AddComponent<zkVWRocketLauncher>();
            launcher.isPlayer = false;
            tower->rocketLauncher = &launcher;
            SceneObject& rack = world.CreateObject("Rack", &launcherObject.transform());
            launcher.weaponHolderContainerList.emplace_back(&rack.transform());
            auto& weapon = world.CreateObject("RocketWeapon", &rack.transform()).AddComponent<zkVWRocketWeapon>();
            weapon.projectile = &rocketTemplate;
            weapon.onShot.AddListener([this] { ++shots; });
        });
        Step(2);
    }
    // Shots in half a second with the player standing at `at`.
    int ShotsAt(const Vector3& at) {
        player->transform().SetPosition(at);
        Step();
        shots = 0;
        StepSeconds(0.5);
        return shots;
    }

    zkVWAITower* tower = nullptr;
    SceneObject* wall = nullptr;
    int shots = 0;
};

TEST_F(TurretTest, ItFiresAtThePlayerWithinItsRangeAndAngleAndInSight) {
    BuildTurret();
    ASSERT_TRUE(tower->IsAvailable());
    const struct {
        const char* what;
        Vector3 at;
        bool walled;
        bool obscuredCounts;
        bool fires;
    } cases[] = {
        {"at 100 m", {0, 0, 100}, false, true, true},
        {"at 101 m", {0, 0, 101}, false, true, false},
        {"at 9 m", {0, 0, 9}, false, true, false},
        {"at 90 degrees", Ahead(90, 50), false, true, true},
        {"at 95 degrees", Ahead(95, 50), false, true, false},
        {"behind a wall", {0, 0, 30}, true, true, false},
        {"behind a wall it ignores", {0, 0, 30}, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wall->SetActive(c.walled);
        tower->useObscured = c.obscuredCounts;
        EXPECT_EQ(ShotsAt(c.at) > 0, c.fires);
        EXPECT_EQ(tower->IsOnAction(), c.fires);
    }
}

TEST_F(TurretTest, ADestroyedTurretStopsFiringAndOneWithoutALauncherNeverStarts) {
    BuildTurret();
    ASSERT_GT(ShotsAt({0, 0, 50}), 0);
    tower->ChangeHealth(0);
    EXPECT_EQ(ShotsAt({0, 0, 50}), 0);

    BuildTurret(false);
    EXPECT_FALSE(tower->IsAvailable());
}

}  // namespace
}  // namespace weaponstest
