// The launchers: which weapons fire on each shot, the rate of fire, the ammunition counts and what a
// refill does, and where the rockets go.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "kits/third_person/combat/vShooterWeapon.h"
#include "tests/vehicles/weapons/WeaponsFixture.h"
#include "vehicles/weapons/zkVWGunLauncher.h"
#include "vehicles/weapons/zkVWRocketLauncher.h"
#include "vehicles/weapons/zkVWRocketProjectile.h"
#include "vehicles/weapons/zkVWRocketWeapon.h"

namespace weaponstest {
namespace {

using Method = zkVWLauncher::LaunchMethod;

// BuildGuns must run before Shot, which works on the launcher it leaves here. A test may build
// again: launcher then points to the newest one, and only that one is fired.
class LauncherTest : public WeaponsTest {
protected:
    // A gun launcher at the origin facing +z with two holders of two weapons ("h0w0" ... "h1w1"),
    // each with `ammo` rounds, switched on; each weapon's shot is written to `fired`.
    zkVWGunLauncher& BuildGuns(Method method, int ammo = 10) {
        BuildManager();
        Build([&](World& world) {
            SceneObject& object = world.CreateObject("Launcher");
            launcher = &object.AddComponent<zkVWGunLauncher>();
            launcher->launchMethod = method;
            for (int h = 0; h < 2; ++h) {
                SceneObject& holder = world.CreateObject("Holder", &object.transform());
                launcher->weaponHolderContainerList.emplace_back(&holder.transform());
                for (int w = 0; w < 2; ++w) {
                    auto& weapon = world.CreateObject("Gun", &holder.transform()).AddComponent<vShooterWeapon>();
                    weapon.ammo = ammo;
                    // The name tells holder and weapon, so a test can check both the choice and
                    // the order of the guns.
                    const std::string name = fmt::format("h{}w{}", h, w);
                    // The name is captured by value because the local string ends with this turn
                    // of the loop, long before the gun fires.
                    weapon.onShot.AddListener([this, name] { fired.push_back(name); });
                    // Guns are added holder by holder, so the index is 2 * h + w: weapons[1] is
                    // h0w1, and weapons[2] and weapons[3] are the guns of holder 1.
                    weapons.push_back(&weapon);
                }
            }
        });
        launcher->SetEnable(nullptr, nullptr, true);
        StepSeconds(0.2);  // past the first shot's wait
        return *launcher;
    }
    // Shoots and returns what fired, then lets the rate of fire pass.
    std::vector<std::string> Shot() {
        // Cleared first, so that the result holds this shot alone and an empty result means that
        // nothing fired.
        fired.clear();
        launcher->Shoot();
        // Must be longer than the launcher's wait between shots, or the next Shot would be refused
        // and look like an empty launcher.
        StepSeconds(0.12);
        return fired;
    }

    zkVWGunLauncher* launcher = nullptr;
    std::vector<vShooterWeapon*> weapons;
    std::vector<std::string> fired;
};

// The vectors are compared in order, so the sequence within one shot counts as well. OneByOne
// changes holder before it changes weapon and starts again at h0w0 on the fifth shot; Pair takes
// the guns of equal index from both holders.
TEST_F(LauncherTest, EachMethodChoosesItsWeaponsRoundTheHolders) {
    using Shots = std::vector<std::vector<std::string>>;
    const struct {
        Method method;
        Shots shots;
    } cases[] = {
        {Method::OneByOne, {{"h0w0"}, {"h1w0"}, {"h0w1"}, {"h1w1"}, {"h0w0"}}},
        {Method::Pair, {{"h0w0", "h1w0"}, {"h0w1", "h1w1"}, {"h0w0", "h1w0"}}},
        {Method::All, {{"h0w0", "h0w1", "h1w0", "h1w1"}, {"h0w0", "h0w1", "h1w0", "h1w1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        // Drops the guns of the case before, which would otherwise shift the indexes of the new
        // ones.
        weapons.clear();
        BuildGuns(c.method);
        for (const auto& expected : c.shots) EXPECT_EQ(Shot(), expected);
    }
}

// The second call comes 0.05 s after the first and is refused; the third comes 0.11 s after it and
// fires. That it fires h1w0, the second gun in the order, shows that the refused call did not use
// up a turn.
TEST_F(LauncherTest, AShotWithinTheShootFrequencyOfTheLastDoesNothing) {
    BuildGuns(Method::OneByOne);
    launcher->Shoot();
    StepSeconds(0.05);
    fired.clear();
    launcher->Shoot();
    EXPECT_TRUE(fired.empty());
    StepSeconds(0.06);
    launcher->Shoot();
    EXPECT_EQ(fired, std::vector<std::string>{"h1w0"});
}

TEST_F(LauncherTest, AmmunitionCountsFollowTheWeaponsAndARefillFiresAgain) {
    BuildGuns(Method::All, 1);
    // Two holders of two guns with one round each make 4, and one shot of All empties them.
    EXPECT_EQ(launcher->totalAmmo, 4);
    EXPECT_EQ(Shot().size(), 4u);
    EXPECT_EQ(launcher->remainAmmo, 0);
    EXPECT_TRUE(Shot().empty());
    // Being unavailable does not lock the launcher for good: the next Shot fires again once guns
    // have rounds, without a call to RefreshAmmo.
    EXPECT_FALSE(launcher->isAvailable);

    // The hub's grant: every weapon of one holder filled again.
    weapons[2]->ammo = weapons[3]->ammo = 100;
    // Only holder 1 has rounds, so All passes over the empty guns of holder 0. Each gun spends one
    // of its 100 rounds, which leaves 2 * 99 = 198 for the holder and for the launcher.
    EXPECT_EQ(Shot(), (std::vector<std::string>{"h1w0", "h1w1"}));
    EXPECT_EQ(launcher->remainAmmo, 198);
    EXPECT_EQ(launcher->weaponHolderList[1].remainAmmo, 198);

    // No shot follows this change, so the test asks for the recount itself. The guns of holder 0
    // have no rounds left, yet one infinite gun sets the count of its holder to INFINITE_AMMO.
    weapons[0]->isInfinityAmmo = true;
    launcher->RefreshAmmo();
    EXPECT_EQ(launcher->weaponHolderList[0].remainAmmo, zkVWLauncher::INFINITE_AMMO);
}

// The gun refilled is h0w1, which is not the first in the OneByOne order, so the launcher has to
// pass over empty guns to find the one that can fire.
TEST_F(LauncherTest, ALauncherEmptyAtWakeUpFiresOnceRefilled) {
    BuildGuns(Method::OneByOne, 0);
    EXPECT_FALSE(launcher->isAvailable);
    EXPECT_TRUE(Shot().empty());
    weapons[1]->ammo = 100;
    EXPECT_EQ(Shot(), std::vector<std::string>{"h0w1"});
}

// Builds its own launcher because the holders must differ: the gun of the first is finite, that of
// the second infinite. The counts are read straight after Build, without SetEnable or a shot.
TEST_F(LauncherTest, AWeaponOfInfiniteAmmunitionMakesTheWholeLauncherInfinite) {
    BuildManager();
    zkVWGunLauncher* guns = nullptr;
    Build([&](World& world) {
        SceneObject& object = world.CreateObject("Launcher");
        guns = &object.AddComponent<zkVWGunLauncher>();
        for (bool infinite : {false, true}) {
            SceneObject& holder = world.CreateObject("Holder", &object.transform());
            guns->weaponHolderContainerList.emplace_back(&holder.transform());
            world.CreateObject("Gun", &holder.transform()).AddComponent<vShooterWeapon>().isInfinityAmmo = infinite;
        }
    });
    EXPECT_EQ(guns->totalAmmo, zkVWLauncher::INFINITE_AMMO);
    EXPECT_EQ(guns->remainAmmo, zkVWLauncher::INFINITE_AMMO);
}

TEST_F(LauncherTest, WithNeedTargetAPlayersLauncherWaitsForALockOnTarget) {
    BuildGuns(Method::OneByOne);
    launcher->needTarget = true;
    EXPECT_TRUE(Shot().empty());
    // Lock only sets the manager's currentTarget; the launcher is not told, so it has to find the
    // target there.
    Lock(&Target("Car", {0, 0, 20}));
    EXPECT_EQ(Shot().size(), 1u);
}

class RocketLauncherTest : public WeaponsTest {
protected:
    // A rocket launcher at the origin facing +z, one rack of one rocket weapon whose rockets home.
    void BuildRockets() {
        BuildManager({0, 0, -5});
        Build([&](World& world) {
            SceneObject& rocketTemplate = world.CreateObject("Rocket");
            rocketTemplate.AddComponent<zkVWHomingRocketProjectile>().hitLayer = ~0;
            // The template stays switched off so that it serves only as the pattern for the
            // rockets and does not fly itself.
            rocketTemplate.SetActive(false);
            SceneObject& object = world.CreateObject("RocketLauncher");
            launcher = &object.AddComponent<zkVWRocketLauncher>();
            launcher->angleReference = &object.transform();
            SceneObject& rack = world.CreateObject("Rack", &object.transform());
            launcher->weaponHolderContainerList.emplace_back(&rack.transform());
            weapon = &world.CreateObject("RocketWeapon", &rack.transform()).AddComponent<zkVWRocketWeapon>();
            weapon->projectile = &rocketTemplate;
            // Keeps the newest rocket, so a test can look at it right after Shoot.
            weapon->onInstantiateProjectile.AddListener([this](vProjectileControl& p) { rocket = &p; });
        });
        launcher->SetEnable(nullptr, nullptr, true);
        StepSeconds(0.2);
    }
    zkVWRocketLauncher* launcher = nullptr;
    zkVWRocketWeapon* weapon = nullptr;
    vProjectileControl* rocket = nullptr;
};

// The expected direction is chosen by the launcher's own maxTargetAimAngle. At 15 degrees and 20 m
// the car stands near (5.18, 0, 19.32); a rocket fired straight leaves along +z instead.
TEST_F(RocketLauncherTest, ARocketIsAimedAtATargetWithinTheAimAngleAndOtherwiseFiredStraight) {
    BuildRockets();
    const float kDistance = 20;
    for (float degrees : {15.0f, 25.0f}) {
        SCOPED_TRACE(degrees);
        zkTarget& target = Target("Car", Ahead(degrees, kDistance));
        Lock(&target);
        // Reset so that the assertion below proves that this shot made a rocket, and does not pass
        // on the one before.
        rocket = nullptr;
        launcher->Shoot();
        ASSERT_NE(rocket, nullptr);
        const Vector3 aimed = (target.transform().position() - weapon->transform().position()).normalized();
        const Vector3 expected = degrees < launcher->maxTargetAimAngle ? aimed : Vector3::forward;
        EXPECT_LT(Vector3::Distance(rocket->instantiateData.dir, expected), 1e-4f);
        // The rocket is given the target in both cases; the angle decides only the direction in
        // which it leaves.
        EXPECT_EQ(static_cast<zkVWRocketProjectile*>(rocket)->targetTransform.get(), &target.transform());
        // The zkTarget sits on the aim point, a child of the car, so the parent is destroyed to
        // take the collider away too. The reference must not be used after this.
        engine::Destroy(target.transform().parent()->gameObject());
        StepSeconds(0.2);
    }
}

}  // namespace
}  // namespace weaponstest
