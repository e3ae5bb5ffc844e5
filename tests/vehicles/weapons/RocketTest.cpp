// Rockets and bullets in flight: straight, homing and predicted, passing a target ahead or behind, drawn
// off by a decoy, losing a destroyed target; and the weapons that launch them.
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "kits/third_person/combat/vObjectContainer.h"
#include "tests/vehicles/weapons/WeaponsFixture.h"
#include "vehicles/weapons/zkVWGroupingGunWeapon.h"
#include "vehicles/weapons/zkVWRocketProjectile.h"
#include "vehicles/weapons/zkVWRocketWeapon.h"

namespace weaponstest {
namespace {

using Lost = VWRocketLostTargetBehaviour;

// BuildWeapon comes first, then changes to the template it returns, then Fire. The rocket and
// weapon pointers follow the newest rocket and the newest weapon.
class RocketTest : public WeaponsTest {
protected:
    // A rocket weapon at the origin facing +z whose rockets are of kind T, with a body and a small
    // trigger sphere (so that decoys reach them), flying at `speed`.
    template <class T>
    T& BuildWeapon(float speed = 40) {
        // Tests that build a weapon for each case share one manager and one player.
        if (!manager) BuildManager({0, 0, -5});
        Build([&](World& world) {
            SceneObject& rocketTemplate = world.CreateObject("Rocket");
            auto& body = rocketTemplate.AddComponent<engine::RigidBody>();
            body.SetUseGravity(false);
            auto& sphere = rocketTemplate.AddComponent<engine::SphereCollider>();
            sphere.SetRadius(0.1f);
            sphere.SetIsTrigger(true);
            // The listener added below reads the rocket pointer and not the copy that ends, so the
            // positions in gone are right only while one rocket flies at a time.
            auto& projectile = rocketTemplate.AddComponent<T>();
            projectile.hitLayer = 1;
            // Every copy keeps the listener: where the rocket that goes is.
            projectile.onDestroyProjectile.AddListener(
                [this](const engine::RaycastHit&) { gone.push_back(rocket->transform().position()); });
            rocketTemplate.SetActive(false);
            weapon = &world.CreateObject("RocketWeapon").AddComponent<zkVWRocketWeapon>();
            weapon->projectile = &rocketTemplate;
            weapon->velocity = speed;
            weapon->shootFrequency = 0.1f;
            // Runs for each rocket launched and is the only place that sets the rocket pointer; it
            // stays null until the first launch.
            weapon->onInstantiateProjectile.AddListener(
                [this](vProjectileControl& p) { rocket = static_cast<zkVWRocketProjectile*>(&p); });
        });
        // Longer than the shootFrequency of 0.1 s, so that the first shot of a test is not
        // refused.
        StepSeconds(0.2);
        // This is the component of the template and not of a flying rocket: what a test sets on it
        // reaches the rockets only if it is set before Fire.
        return static_cast<T&>(*weapon->projectile->GetComponent<T>());
    }
    // Fires at the target (its position as the aim) and lets the launch delay pass.
    void Fire(zkTarget* target, bool aimed = true) {
        // Both calls below hand over the target; aimed decides only whether its position is also
        // the point fired at. Without it the rocket leaves along the weapon's +z.
        engine::Transform* at = target ? &target->transform() : nullptr;
        if (aimed && at)
            weapon->Shoot(at->position(), 0, nullptr, at);
        else
            weapon->Shoot(0, nullptr, at);
        StepSeconds(0.3);
    }
    // A rocket that has ended is switched off and kept for reuse, so the pointer alone does not
    // tell whether it still flies.
    bool Flying() const { return rocket && rocket->gameObject().activeInHierarchy(); }

    zkVWRocketWeapon* weapon = nullptr;
    zkVWRocketProjectile* rocket = nullptr;
    std::vector<Vector3> gone;  // where each rocket went
};

// The car is 2 m wide and stands 12 m to the side, so a rocket that does not steer passes it by 11
// m. At 40 m/s, 2.5 s is far more than the 42 m to the car needs.
TEST_F(RocketTest, AStraightRocketMissesATargetOffItsLineAndAHomingOneTurnsOntoIt) {
    for (bool homing : {false, true}) {
        SCOPED_TRACE(homing);
        if (homing)
            BuildWeapon<zkVWHomingRocketProjectile>().homingSpeed = 3;
        else
            BuildWeapon<zkVWRocketProjectile>();
        zkTarget& target = Target("Car", {12, 0, 40});
        Fire(&target, false);  // launched straight ahead: only steering reaches the target
        StepSeconds(2.5);
        EXPECT_EQ(LogOf(target).taken.size(), homing ? 1u : 0u);
        engine::Destroy(target.transform().parent()->gameObject());
        StepSeconds(3);  // the straight one goes by its life time
    }
}

TEST_F(RocketTest, APredictingRocketAimsWhereTheTargetsBodyWillBe) {
    auto& predicted = BuildWeapon<zkVWPredictionHomingRocketProjectile>();
    // Without deviation and delay the predicted point depends on the motion of the target alone,
    // which the test can work out.
    predicted.deviationAmount = 0;
    predicted.homingDelay = 0;
    // The mass is needed: Target adds a RigidBody only for a mass above 0, and the next line sets
    // the velocity of that body.
    zkTarget& target = Target("Car", {0, 0, 52.5f}, 1000);
    target.transform().parent()->gameObject().GetComponent<engine::RigidBody>()->SetVelocity({5, 0, 0});
    weapon->Shoot(0, nullptr, &target.transform());
    StepSeconds(0.3);
    StepPhysics(1);
    auto& flying = static_cast<zkVWPredictionHomingRocketProjectile&>(*rocket);
    // At 0 the expected point would be the body's own position, and the check below would prove no
    // lead at all.
    ASSERT_GT(flying.predictionDistance.current, 0);
    const Vector3 body = target.transform().parent()->position();
    // The lead is the velocity times a time: if the product in brackets were 0.5 s, the point
    // would lie 2.5 m along +x from the body. The body moves 0.1 m in a physics step of 0.02 s, so
    // the 0.2 m allowed below covers two steps.
    const Vector3 expected =
        body + Vector3(5, 0, 0) * (flying.predictionTime.origin * flying.predictionDistance.current);
    EXPECT_LT(Vector3::Distance(flying.standardPrediction, expected), 0.2f);
}

TEST_F(RocketTest, AHomingRocketGivesUpJustBeforeATargetItPassesAndAPredictingOneOnlyOnceItIsBehind) {
    for (bool predicting : {false, true}) {
        SCOPED_TRACE(predicting);
        gone.clear();
        zkTarget* passed = nullptr;
        // The predicting kind derives from the homing one, so one reference serves to set up both.
        zkVWHomingRocketProjectile& kind = predicting ? BuildWeapon<zkVWPredictionHomingRocketProjectile>(10)
                                                      : BuildWeapon<zkVWHomingRocketProjectile>(10);
        kind.homingSpeed = 0;  // flies straight past, 2 m to the side
        kind.lostTargetBehaviour = Lost::Explosion;
        // This target has no collider, so the rocket cannot end by hitting it; only giving up can
        // end it near z = 10.
        Build([&](World& world) {
            auto& aim = world.CreateObject("Passed").AddComponent<zkTarget>();
            aim.transform().SetPosition({2, 0, 10});
            passed = &aim;
        });
        Fire(passed, false);
        StepSeconds(1.5);
        ASSERT_EQ(gone.size(), 1u);
        // Negative while the target is still ahead, positive once it is behind. The plain kind has
        // to end between 0.3 and 0.09 m short of it, the predicting one within a step after it.
        const float beyond = gone[0].z - 10;  // the rocket moves 0.2 m a step
        if (predicting)
            EXPECT_TRUE(beyond > 0 && beyond <= 0.21f) << beyond;
        else
            EXPECT_TRUE(beyond > -0.3f && beyond <= -0.09f) << beyond;
        engine::Destroy(passed->gameObject());
    }
}

// In the 0.3 s of Fire a rocket covers at most 12 m of the 60 m, so it is still in flight when its
// target is destroyed. Two physics steps have to be enough for it to react.
TEST_F(RocketTest, ARocketWhoseTargetIsDestroyedExplodesOrFliesOnAsItsBehaviourSays) {
    for (Lost behaviour : {Lost::Explosion, Lost::KeepForward}) {
        SCOPED_TRACE(static_cast<int>(behaviour));
        gone.clear();
        BuildWeapon<zkVWHomingRocketProjectile>().lostTargetBehaviour = behaviour;
        zkTarget& target = Target("Car", {0, 0, 60});
        Fire(&target);
        engine::Destroy(target.transform().parent()->gameObject());
        StepPhysics(2);
        EXPECT_EQ(Flying(), behaviour == Lost::KeepForward);
        if (Flying()) {
            EXPECT_NEAR(rocket->Velocity().z, 40, 0.5f);
        }
        StepSeconds(6);  // gone by its life time
    }
}

TEST_F(RocketTest, ARocketTakesTheFirstDecoyItFliesThroughAndIgnoresTheNext) {
    BuildWeapon<zkVWHomingRocketProjectile>(20);
    zkTarget& target = Target("Car", {30, 0, 60});
    std::vector<engine::Transform*> flares;
    Build([&](World& world) {
        // With a radius of 1 m the decoys span z = 7 to 9 and z = 11 to 13, so the rocket leaves
        // the first before it meets the second.
        for (float z : {8.0f, 12.0f}) {
            SceneObject& flare = world.CreateObject("Flare");
            flare.SetTag("Flare");
            flare.transform().SetPosition({0, 0, z});
            auto& sphere = flare.AddComponent<engine::SphereCollider>();
            sphere.SetRadius(1);
            sphere.SetIsTrigger(true);
            flares.push_back(&flare.transform());
        }
    });
    Fire(&target, false);  // straight into the decoys, then steering for the car
    const auto flyTo = [&](float z) {
        // The limit of 100 steps ends the loop if the rocket turns away and never reaches z. At 20
        // m/s a step is 0.4 m, so the first call stops between 7.5 and 7.9, inside the first
        // decoy.
        for (int step = 0; step < 100 && rocket->transform().position().z < z; ++step) StepPhysics(1);
    };
    flyTo(7.5f);  // inside the first decoy
    EXPECT_TRUE(rocket->isFlareTarget);
    EXPECT_EQ(rocket->targetTransform.get(), flares[0]);
    flyTo(13);  // through the second
    // The rocket may have lost its first decoy by now, so the test asks only that it took neither
    // the second one nor the car again.
    EXPECT_NE(rocket->targetTransform.get(), flares[1]);
    EXPECT_NE(rocket->targetTransform.get(), &target.transform());
    StepSeconds(3);
    EXPECT_TRUE(LogOf(target).taken.empty());
}

TEST_F(RocketTest, ARocketHitHandsItsDamageToTheObjectMetAndTheRocketGoesBackToThePool) {
    BuildWeapon<zkVWRocketProjectile>();
    weapon->maxDamage = 40;
    // With damage by distance off, the hit has to bring exactly the maxDamage of 40.
    weapon->damageByDistance = false;
    zkTarget& target = Target("Car", {0, 0, 20});
    for (int shot = 0; shot < 2; ++shot) {
        // The car is 20 m away, about 0.5 s of flight, so the first rocket has hit and gone back
        // before the second shot asks for one. Shots closer together would need a second copy, and
        // the pool count below would differ.
        Fire(&target);
        StepSeconds(1);
    }
    ASSERT_EQ(LogOf(target).taken.size(), 2u);
    EXPECT_EQ(LogOf(target).taken[0].damageValue, 40);
    EXPECT_EQ(LogOf(target).taken[0].sender.get(), &weapon->transform());
    // One rocket, reused.
    EXPECT_EQ(vObjectContainer::root().GetComponent<vObjectContainer>()->pooledCount(), 1);
}

// The wait has passed when the loop starts, so the first call clicks at once and another one 0.1 s
// later. The last call comes at 11/60 s, too early for a third.
TEST_F(RocketTest, AnEmptyRocketWeaponPlaysItsEmptyClipAtMostOnceAShootFrequencyAndLaunchesNothing) {
    BuildWeapon<zkVWRocketProjectile>();
    weapon->ammo = 0;
    int empties = 0;
    weapon->onEmptyClip.AddListener([&] { ++empties; });
    for (int frame = 0; frame < 12; ++frame) {  // 0.2 s
        weapon->Shoot(0, nullptr, nullptr);
        Step();
    }
    EXPECT_EQ(empties, 2);
    EXPECT_EQ(rocket, nullptr);
}

TEST_F(RocketTest, AGroupingGunScattersItsBulletsAroundThePointItAimsAt) {
    BuildManager();
    zkVWGroupingGunWeapon* gun = nullptr;
    std::vector<Vector3> hits;
    Build([&](World& world) {
        // The wall is 1 m thick round z = 10.5, so its near face, where the bullets hit, is 10 m
        // from the gun.
        Block("Wall", {0, 0, 10.5f}, {40, 40, 1});
        SceneObject& bullet = world.CreateObject("Bullet");
        bullet.AddComponent<vProjectileControl>().onDestroyProjectile.AddListener(
            [&](const engine::RaycastHit& hit) { hits.push_back(hit.point); });
        bullet.SetActive(false);
        gun = &world.CreateObject("Gun").AddComponent<zkVWGroupingGunWeapon>();
        gun->projectile = &bullet;
        gun->shootFrequency = 0.05f;
    });
    StepSeconds(0.1);
    for (int shot = 0; shot < 20; ++shot) {
        gun->Shoot(nullptr);
        // Longer than the shootFrequency of 0.05 s, so that all 20 calls fire; the count of hits
        // below relies on it.
        StepSeconds(0.06);
    }
    StepSeconds(0.5);
    ASSERT_EQ(hits.size(), 20u);
    float farthest = 0;
    // The gun aims along +z from the origin, so x and y alone give the distance from the point
    // aimed at. The bound is 3 m, with 0.01 m for rounding.
    for (const Vector3& hit : hits) farthest = std::max(farthest, Vector3(hit.x, hit.y, 0).magnitude());
    EXPECT_LE(farthest, 3.01f);
    EXPECT_GT(farthest, 0.5f);  // they do scatter
}

}  // namespace
}  // namespace weaponstest
