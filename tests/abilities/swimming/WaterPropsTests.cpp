// The water props beside the swimming: the oxygen pick-up, the ambient sound by the camera's depth
// and its end out of the water, the projectile's splash and its ignored tags, the outside water
// package's marker on the swimmer; and the school of fish: the turn back at the edge of its box, a
// dead fish leaving the school, a fish no school spawned, and the scene's fish as a target of the
// hero's attacks that nothing else of the hero meets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SwimmingFixture.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/swimming/OndrelWater.h"
#include "abilities/swimming/WaterProps.h"
#include "abilities/swimming/zkSimpleDemoFlock.h"
#include "abilities/swimming/zkWaterAmbient.h"
#include "abilities/wallrun/zkWallRun.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/LogLevel.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "scenes/world/WaterBuilder.h"
#include "scenes/world/WaterLayout.h"

namespace swimtest {
namespace {

TEST_F(SwimmingTest, AnOxygenPickUpTopsUpASwimmerShortOfOxygenAndStaysForOneWithFull) {
    const Hero hero = MakeHero({60, 0.05f, 0});
    zkSwimming& swimming = *hero.swimming;
    swimming.oxygen.origin = 100;
    struct Case {
        float oxygen;
        bool taken;
    };
    for (const Case& c : {Case{99, true}, Case{100, false}}) {
        SCOPED_TRACE(c.oxygen);
        swimming.oxygen.current = c.oxygen;
        SceneObject& item = Create("OxygenItem");
        item.transform().SetPosition({60, 1, 0});
        auto& trigger = item.AddComponent<SphereCollider>();
        trigger.SetRadius(0.75f);
        trigger.SetIsTrigger(true);
        item.AddComponent<zkOxygenItem>();
        StepPhysics(2);
        EXPECT_FLOAT_EQ(swimming.oxygen.current, 100);
        EXPECT_EQ(world().Find("OxygenItem") == nullptr, c.taken);
        if (!c.taken) engine::Destroy(item);
        Step();
    }
}

TEST_F(SwimmingTest, TheAmbientSoundFollowsTheCameraDepthAndStopsOutOfTheWater) {
    DeepWater();
    const Hero hero = MakeHero({0, kSurface - 1.4f, 0});
    SceneObject& ears = Create("Ears");
    SceneObject& aboveObject = Create("Above", &ears.transform());
    auto& above = aboveObject.AddComponent<AudioSource>();
    auto& filter = aboveObject.AddComponent<AudioLowPassFilter>();
    auto& under = Create("Under", &ears.transform()).AddComponent<AudioSource>();
    auto& ambient = ears.AddComponent<zkWaterAmbient>();
    ambient.aboveWaterAudioSource = &above;
    ambient.underWaterAudioSource = &under;
    ambient.OnCreate();  // its sources came after it
    ambient.Init(hero.swimming);
    ASSERT_TRUE(ambient.IsAvailable());
    ears.transform().SetPosition({0, kSurface - 2.5f, 0});  // half of the 5 m to the full mix
    StepPhysics(3);
    EXPECT_FLOAT_EQ(under.volume(), 0.5f);
    EXPECT_FLOAT_EQ(above.volume(), 0.15f);
    EXPECT_TRUE(filter.enabled());
    EXPECT_TRUE(ambient.IsOnAction());
    MoveTo(hero, {60, 0.05f, 0});
    StepPhysics(3);
    EXPECT_FALSE(ambient.IsOnAction());
    EXPECT_FLOAT_EQ(above.volume(), 0);
    EXPECT_FLOAT_EQ(under.volume(), 0);
    EXPECT_FALSE(filter.enabled());
    ears.transform().SetPosition({60, -1, 0});  // below the height 0 the level reads out of water
    StepPhysics(2);
    EXPECT_FALSE(filter.enabled());
}

TEST_F(SwimmingTest, AProjectileSplashesOnceWhereItMeetsWaterUnlessItsTagIsIgnored) {
    DeepWater();
    struct Case {
        std::vector<std::string> ignoreTags;
        int splashes;
    };
    for (const Case& c : {Case{{}, 1}, Case{{"Water"}, 0}}) {
        SCOPED_TRACE(c.splashes);
        SceneObject& bullet = Create("Bullet");
        bullet.transform().SetPositionAndRotation({0, 8, 0}, Quaternion::Euler(90, 0, 0));  // heading down
        auto& splash = bullet.AddComponent<zkProjectileWaterSplash>();
        splash.ignoreTags = c.ignoreTags;
        int raised = 0;
        float at = 0;
        splash.onCastWaterCollider.AddListener([&](const RaycastHit& hit) {
            ++raised;
            at = hit.point.y;
        });
        for (int i = 0; i < 10; ++i) {
            bullet.transform().SetPosition(bullet.transform().position() + Vector3(0, -1, 0));
            StepPhysics(1);
        }
        EXPECT_EQ(raised, c.splashes);
        EXPECT_EQ(bullet.GetComponent<zkProjectileWaterSplash>() == nullptr, c.splashes == 1);
        if (c.splashes) {
            EXPECT_NEAR(at, kSurface, 0.01f);
        }
        engine::Destroy(bullet);
        Step();
    }
}

// The scene's hero carries the marker when it swims, and only then.
TEST_F(SwimmingTest, TheSwimmerCarriesTheOutsideWaterPackagesMarker) {
    for (const bool swims : {true, false}) {
        SCOPED_TRACE(swims);
        const Hero hero = MakeHero({0, 0.05f, 0}, [&](HeroOptions& options) {
            if (!swims) options.abilities = scenes::world::HeroAbility::Ladder;
        });
        EXPECT_EQ(hero.object->GetComponent<zkOndrelObjectBuoyancy>() != nullptr, swims);
        Remove(hero);
    }
}

class FlockTest : public SwimmingTest {
protected:
    // A school in a 10 m box round the origin, from a fish template with its health's events bound.
    zkSimpleDemoFlock& School(int count) {
        Random::InitState(7);
        SceneObject& prefab = Create("FishPrefab");
        prefab.SetActive(false);
        auto& fish = prefab.AddComponent<zkSimpleDemoFish>();
        fish.onDead.AddListener(&fish, &zkSimpleDemoFish::OnDead);
        SceneObject& object = Create("Flock");
        object.transform().SetPosition({0, 5, 0});
        object.transform().SetLocalScale({10, 4, 10});
        auto& flock = object.AddComponent<zkSimpleDemoFlock>();
        flock.fishPrefab = &prefab;
        flock.fishCount = count;
        Step(2);
        return flock;
    }
};

TEST_F(FlockTest, AFishOutsideTheBoxTurnsBackTowardItsCentre) {
    School(1);
    ASSERT_EQ(zkSimpleDemoFlock::fishList.size(), 1u);
    Transform& fish = zkSimpleDemoFlock::fishList.front()->transform();
    fish.SetPositionAndRotation({12, 5, 0}, Quaternion::LookRotation(Vector3::right));  // out, heading away
    const auto homeward = [&] {
        return Vector3::Dot(fish.forward(), (Vector3(0, 5, 0) - fish.position()).normalized());
    };
    const float before = homeward();
    StepSeconds(3);
    EXPECT_TRUE(fish.GetComponent<zkSimpleDemoFish>()->isTurning || homeward() > 0);
    EXPECT_GT(homeward(), before + 0.5f);
}

TEST_F(FlockTest, ADeadFishLeavesTheSchoolAndSinks) {
    School(5);
    ASSERT_EQ(zkSimpleDemoFlock::fishList.size(), 5u);
    SceneObject& victim = *zkSimpleDemoFlock::fishList[2];
    auto& fish = *victim.GetComponent<zkSimpleDemoFish>();
    fish.ChangeHealth(-fish.maxHealth);
    Step();
    EXPECT_TRUE(fish.isDead);
    EXPECT_EQ(zkSimpleDemoFlock::fishList.size(), 4u);
    for (const auto& other : zkSimpleDemoFlock::fishList) EXPECT_NE(other.get(), &victim);
    const float y = victim.transform().position().y;
    StepSeconds(1);
    EXPECT_LT(victim.transform().position().y, y - 0.5f);
}

TEST_F(FlockTest, AFishNoSchoolSpawnedStaysWhereItIs) {
    SceneObject& stray = Create("Stray");
    stray.transform().SetPosition({3, 2, 1});
    stray.AddComponent<zkSimpleDemoFish>();
    StepSeconds(1);
    EXPECT_TRUE(stray.transform().position() == Vector3(3, 2, 1));
    EXPECT_TRUE(Logged(LogLevel::Warning, "[zkSimpleDemoFish] Stray belongs to no flock: it stays where it is."));
}

// The scene's fish: the hero's blows and shots strike it like any target; none of the hero's other
// checks sees it, its body passes through it; dead, it sinks onto the floor.
TEST_F(SwimmingTest, TheScenesFishTakesTheHerosBlowsAndShotsAndNothingElseOfTheHeroMeetsIt) {
    const Hero hero = MakeHero({0, 0.05f, 0}, [](HeroOptions& options) {
        options.weapons = true;
        options.abilities |= scenes::world::HeroAbility::SoftFlying | scenes::world::HeroAbility::WallRun;
    });
    SceneObject* fishTemplate = nullptr;
    Build([&](World& world) { fishTemplate = &scenes::world::BuildFishTemplate(world); });
    const auto fishAt = [&](const Vector3& at) -> zkSimpleDemoFish& {
        SceneObject& fish = engine::Instantiate(*fishTemplate, at, Quaternion::identity);
        fish.SetActive(true);
        return *fish.GetComponent<zkSimpleDemoFish>();
    };
    const Vector3 feet = hero.object->transform().position();
    zkSimpleDemoFish& struck = fishAt(feet + Vector3(0, 1, 1));      // in reach of a blow
    zkSimpleDemoFish& shot = fishAt(feet + Vector3(0.3f, 1.2f, 6));  // ahead of the gun
    Step();
    const float full = struck.currentHealth;
    EXPECT_EQ(hero.object->GetComponent<vMeleeManager>()->ApplyHit(1), 1);
    EXPECT_LT(struck.currentHealth, full);
    auto* gun = hero.object->GetComponentInChildren<vShooterWeapon>(true);
    ASSERT_TRUE(gun->Shoot(shot.transform().position(), &hero.object->transform()));
    EXPECT_LT(shot.currentHealth, full);

    const int fish = 1 << struck.gameObject().layer();
    const struct {
        const char* what;
        int mask;
    } checks[] = {
        {"ground", hero.controller->groundLayer},
        {"crouch", hero.controller->autoCrouchLayer},
        {"swimming floor", hero.swimming->groundLayerMask},
        {"dash stop", hero.swimming->dashStopLayerMask},
        {"flight's ground", hero.softFlying->groundLayerMask},
        {"flight's obstacles", hero.softFlying->obstacleLayerMask},
        {"wall run's walls", hero.wallRun->wallLayer},
        {"wall run's stop", hero.wallRun->moveStopLayerMask},
        {"camera", hero.camera->cullingLayer},
    };
    for (const auto& check : checks) EXPECT_EQ(check.mask & fish, 0) << check.what;
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(struck.gameObject().layer(), hero.object->layer()));

    struck.ChangeHealth(-struck.maxHealth);
    StepSeconds(3);
    EXPECT_TRUE(struck.isDead);
    EXPECT_NEAR(struck.transform().position().y, scenes::world::kFishRadius, 0.05f);
}

}  // namespace
}  // namespace swimtest
