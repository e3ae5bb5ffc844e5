// The death explosion and the damage dealers: what a death sets off once, the area damage and push by
// distance, the impact damage by speed, and the delivery of one damage record.
#include <cmath>
#include <string>

#include "abilities/core/zkHealthController.h"
#include "kits/traffic/TrafficCarBuilder.h"
#include "kits/traffic/TrafficManager.h"
#include "tests/vehicles/weapons/WeaponsFixture.h"
#include "vehicles/weapons/zkVWDeadExplosion.h"
#include "vehicles/weapons/zkVWDealDamage.h"

namespace weaponstest {
namespace {

// The tests set no layers on the dealers, so the dealers' default settings have to cover this
// layer.
constexpr int kTargetLayer = 9;

// Body and ExplosionDealer make the two sides of a hit, and Log and Speed read back what the
// target received. A target needs a DamageLog for Log and a RigidBody for Speed, since neither
// checks for null.
class DamageTest : public WeaponsTest {
protected:
    // A body on the target layer at `at`: a small sphere, no gravity, keeping its damage.
    SceneObject& Body(const Vector3& at, float mass = 50) {
        // Set inside the Build callback and used after it, so the callback has to have run by the
        // time Build returns.
        SceneObject* built = nullptr;
        Build([&](World& world) {
            built = &world.CreateObject("Body");
            built->SetLayer(kTargetLayer);
            built->transform().SetPosition(at);
            built->AddComponent<engine::SphereCollider>().SetRadius(0.1f);
            auto& body = built->AddComponent<engine::RigidBody>();
            body.SetMass(mass);
            body.SetUseGravity(false);
            built->AddComponent<DamageLog>();
        });
        return *built;
    }
    // The dealer stands at the origin, so a body's position is also its offset from the blast. A
    // base damage of 100 lets the expected damage be read as a percentage.
    zkVWDealExplosionDamage& ExplosionDealer() {
        zkVWDealExplosionDamage* dealer = nullptr;
        Build([&](World& world) {
            dealer = &world.CreateObject("Blast").AddComponent<zkVWDealExplosionDamage>();
            dealer->damage.damageValue = 100;
            // The ragdoll is asked for here so that a record without it shows the dealer cleared
            // it for a weaker hit.
            dealer->damage.activeRagdoll = true;
        });
        // Lets the new component start before a test calls it.
        Step(2);
        return *dealer;
    }
    static const DamageLog& Log(const SceneObject& object) { return *object.GetComponent<DamageLog>(); }
    static float Speed(const SceneObject& object) {
        return object.GetComponent<engine::RigidBody>()->velocity().magnitude();
    }
};

// A car with health 10, a kinematic body and a death explosion whose effect is "Fire".
class DeadExplosionTest : public DamageTest {
protected:
    // Call BuildFire first: the explosion takes the value `fire` has now. A car that already has a
    // body keeps it, because the traffic car is built before this runs.
    void SetUpCar(SceneObject& car) {
        if (!car.GetComponent<engine::RigidBody>()) car.AddComponent<engine::RigidBody>().SetIsKinematic(true);
        car.AddComponent<zkHealthController>().maxHealth = 10;
        auto& explosion = car.AddComponent<zkVWDeadExplosion>();
        explosion.explosionFx = fire;
    }
    // The effect stays inactive and serves as a template; what a death adds to the car is a child
    // with the same name.
    void BuildFire(World& world) {
        fire = &world.CreateObject("Fire");
        fire->SetActive(false);
    }
    static void Hit(SceneObject& car, int value, const std::string& type) {
        vDamage damage(value);
        damage.damageType = type;
        ApplyDamage(car, damage);
    }
    // Looks at direct children only, and the name has to match exactly.
    static int Fires(const SceneObject& car) {
        int count = 0;
        for (std::size_t i = 0; i < car.transform().childCount(); ++i)
            count += car.transform().GetChild(i)->gameObject().name() == "Fire";
        return count;
    }
    SceneObject* fire = nullptr;
};

TEST_F(DeadExplosionTest, ADeathExplodesOnceAndOnlyAnExplosionThrowsTheCar) {
    // Both rounds kill the car with the same amounts, so the damage type is the only thing that
    // can decide whether it is thrown.
    for (const char* type : {"Explosion", "Bullet"}) {
        SCOPED_TRACE(type);
        SceneObject* car = nullptr;
        Build([&](World& world) {
            Block("Ground", {0, -0.5f, 0}, {100, 1, 100});
            BuildFire(world);
            car = &world.CreateObject("Car");
            car->transform().SetPosition({0, 0.75f, 0});
            car->AddComponent<engine::BoxCollider>().SetSize({2, 1.5f, 4});
            SetUpCar(*car);
        });
        auto& explosion = *car->GetComponent<zkVWDeadExplosion>();
        int explosions = 0;
        explosion.OnExplosion.AddListener([&] { ++explosions; });
        Step(2);
        // Health goes from 10 to 5, then to 0 with the next hit. The third hit is of the explosion
        // type in both rounds, so in the bullet round it also shows that a late explosion does not
        // throw a car already dead.
        Hit(*car, 5, type);
        EXPECT_EQ(explosions, 0);  // still alive
        Hit(*car, 5, type);
        Hit(*car, 5, "Explosion");  // dead already: nothing more
        StepPhysics(3);
        EXPECT_EQ(explosions, 1);
        EXPECT_EQ(Fires(*car), 1);
        const auto& body = *car->GetComponent<engine::RigidBody>();
        const bool thrown = std::string(type) == "Explosion";
        // A kinematic body ignores forces, so a throw has to turn that off first; a car killed by
        // a bullet stays kinematic.
        EXPECT_EQ(!body.isKinematic(), thrown);
        if (thrown) {
            EXPECT_FLOAT_EQ(body.mass(), 50);
            // Still rising at more than 5 m/s after three physics steps of gravity.
            EXPECT_GT(body.velocity().y, 5);
        }
        // The next round puts its car on the same spot, so this one has to be gone first.
        engine::Destroy(*car);
        Step();
    }
}

TEST_F(DeadExplosionTest, AWreckedTrafficCarLeavesTheTrafficWhichAddsAnother) {
    TrafficManager* traffic = nullptr;
    Build([&](World& world) {
        Block("Ground", {0, -0.5f, 50}, {20, 1, 200});
        BuildFire(world);
        // The template car sits under a parent that is switched off, so it takes no part in the
        // scene and only the cars made from it do.
        SceneObject& templates = world.CreateObject("Templates");
        SceneObject& car = world.CreateObject("TrafficCar", &templates.transform());
        BuildTrafficCar(car);
        // Runs after BuildTrafficCar so that a body made there is found and not added twice.
        SetUpCar(car);
        templates.SetActive(false);
        player = &world.CreateObject("Player");
        traffic = &world.CreateObject("Traffic").AddComponent<TrafficManager>();
        // One straight road of 100 m along z. The ground block reaches from z = -50 to z = 150, so
        // it runs past both ends.
        traffic->roads.AddJunction({0, 0, 0});
        traffic->roads.AddJunction({0, 0, 100});
        traffic->roads.AddRoad(0, 1, 10);
        traffic->roads.Build();
        traffic->vehicleTemplates = {&car};
        traffic->player = &player->transform();
        traffic->vehicleCount = 1;
        // A car may be added however near the player is, and 1000 is far beyond the length of the
        // road. No car is then taken out for its distance, so a change in the traffic comes from
        // the wreck alone.
        traffic->minDistanceToAdd = 0;
        traffic->distanceToRemove = 1000;
    });
    StepSeconds(0.5);
    ASSERT_EQ(traffic->transform().childCount(), 1u);
    SceneObject& car = traffic->transform().GetChild(0)->gameObject();
    // Far above the health of 10, so this one hit kills.
    Hit(car, 100, "Explosion");
    StepSeconds(1);
    // The count covers cars that still drive. The wreck is no longer counted but remains a child
    // of the manager, which is why the two numbers differ.
    EXPECT_EQ(traffic->vehiclesInTraffic(), 1);
    EXPECT_EQ(traffic->transform().childCount(), 2u);  // the wreck and the car added in its place
    EXPECT_FALSE(car.GetComponent<engine::RigidBody>()->isKinematic());
}

TEST_F(DamageTest, AnExplosionFallsOffWithDistanceAndReachesTheSameBodiesEachTime) {
    zkVWDealExplosionDamage& dealer = ExplosionDealer();
    const struct {
        float distance;
        int damage;
        bool ragdoll;
    } cases[] = {{4, 100, true}, {7.5f, 50, false}, {11, 0, false}};
    std::vector<SceneObject*> bodies;
    // The sphere's radius of 0.1 is added to its centre, so its near side lies exactly at the
    // distance under test.
    for (const auto& c : cases) bodies.push_back(&Body({0, 0, c.distance + 0.1f}));
    Step();
    // The second blast checks that bodies hit by the first are not remembered as done: the size of
    // each log must equal the number of blasts so far.
    for (int blast = 1; blast <= 2; ++blast) {
        dealer.ApplyExplosionForce();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].distance);
            const auto& taken = Log(*bodies[i]).taken;
            // Out of reach means no record at all, not a record with zero damage.
            if (cases[i].damage == 0) {
                EXPECT_TRUE(taken.empty());
                continue;
            }
            ASSERT_EQ(taken.size(), static_cast<std::size_t>(blast));
            EXPECT_EQ(taken.back().damageValue, cases[i].damage);
            EXPECT_EQ(taken.back().activeRagdoll, cases[i].ragdoll);
        }
    }
    // The pushes show up in the velocities only after a physics step.
    StepPhysics(1);
    // Two pushes each: the full push at 4 m, half of it at 7.5 m, given to bodies of the dealer's mass.
    EXPECT_NEAR(Speed(*bodies[0]), 2 * dealer.explosionForce / dealer.targetMass, 0.5f);
    // A ratio leaves out force and mass, so it tests the fall-off alone.
    EXPECT_NEAR(Speed(*bodies[1]) / Speed(*bodies[0]), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(Speed(*bodies[2]), 0);
}

TEST_F(DamageTest, AnObjectWithSeveralCollidersInTheRadiusTakesOneDamage) {
    zkVWDealExplosionDamage& dealer = ExplosionDealer();
    SceneObject* wall = nullptr;
    Build([&](World& world) {
        wall = &world.CreateObject("Wall");
        wall->SetLayer(kTargetLayer);
        wall->transform().SetPosition({0, 0, 3});
        // Two colliders on one object, both within reach of the blast. Damage given per collider
        // would leave two records.
        wall->AddComponent<engine::BoxCollider>().SetCenter({-1, 0, 0});
        wall->AddComponent<engine::BoxCollider>().SetCenter({1, 0, 0});
        wall->AddComponent<DamageLog>();
    });
    Step();
    dealer.ApplyExplosionForce();
    EXPECT_EQ(Log(*wall).taken.size(), 1u);
}

TEST_F(DamageTest, EqualRadiiGiveTheFullEffectUpToThemAndNoneBeyond) {
    zkVWDealExplosionDamage& dealer = ExplosionDealer();
    // With both radii at 5 the fall-off has no width, so a fraction taken across it would divide
    // by zero. A distance of exactly 5 still counts as inside.
    dealer.explosionRadius = {5, 5, 0};
    for (const auto& [distance, expected] : {std::pair{4.0f, 100.0f}, {5.0f, 100.0f}, {6.0f, 0.0f}})
        EXPECT_EQ(dealer.GetPercentageForce(distance, 100), expected) << distance;
}

TEST_F(DamageTest, AnImpactDealsDamageByItsSpeedAndCapsThePush) {
    zkVWDealPhysicalDamage* dealer = nullptr;
    Build([&](World& world) {
        SceneObject& car = world.CreateObject("Rammer");
        car.AddComponent<engine::RigidBody>().SetUseGravity(false);
        dealer = &car.AddComponent<zkVWDealPhysicalDamage>();
        dealer->damage.damageValue = 100;
    });
    Step(2);
    // Checked first because a dealer that is not available could make the case without damage pass
    // for the wrong reason.
    ASSERT_TRUE(dealer->IsAvailable());
    const struct {
        float speed;
        // Below the lowest speed nothing is dealt, 10 gives half of the base 100, and 25 gives the
        // whole of it.
        int damage;  // -1: none
    } cases[] = {{7.9f, -1}, {10, 50}, {25, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        // A new body for each case starts with an empty log and no speed. The speed of the impact
        // is passed in by hand, so the rammer itself stays at rest.
        SceneObject& target = Body({0, 0, 50});
        dealer->ApplyPhysicalDamage(&target, c.speed, target.transform().position(), Vector3::forward);
        const auto& taken = Log(target).taken;
        if (c.damage < 0) {
            EXPECT_TRUE(taken.empty());
            continue;
        }
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0].damageValue, c.damage);
        // The cap applies to the speed the target gains, with a small margin for rounding.
        EXPECT_LE(Speed(target), dealer->damageVelocity.max + 1e-3f);
    }
}

TEST_F(DamageTest, ABodyThatKeepsATargetInItsCastDealsOneImpact) {
    zkVWDealPhysicalDamage* dealer = nullptr;
    Build([&](World& world) {
        SceneObject& car = world.CreateObject("Rammer");
        auto& body = car.AddComponent<engine::RigidBody>();
        body.SetUseGravity(false);
        dealer = &car.AddComponent<zkVWDealPhysicalDamage>();
        dealer->damage.damageValue = 100;
        dealer->dealCaster = zkZRKBoxCast({0, 0, 0}, {1, 1, 0.1f}, 3);
    });
    // At 5000 a given impulse changes its speed by a hundredth of what it would for the default
    // mass of 50, so the rammer can catch up with it and pass.
    SceneObject& target = Body({0, 0, 10}, 5000);
    Step(2);
    // Above the 7.9 that deals nothing in the test before. In one second the rammer covers about
    // 12 m, past the target at 10, and having no collider it is not stopped.
    dealer->rb->SetVelocity({0, 0, 12});
    StepSeconds(1);  // it nears the target and passes through it
    // The target is in the cast for many steps in a row, and they must count as one impact.
    EXPECT_EQ(Log(target).taken.size(), 1u);
}

TEST_F(DamageTest, ADeliveryIsOneRecordOfWholePointsAndLeavesTheTemplateAsItWas) {
    zkVWDealExplosionDamage& dealer = ExplosionDealer();
    SceneObject& target = Body({0, 0, 50});
    engine::SceneObject& sender = Create("Sender");
    dealer.SetOverrideDamageSender(&sender.transform());
    // The fraction is cut off, not rounded: 12.7 becomes 12, not 13.
    dealer.ApplyDamage(target, {1, 2, 3}, 12.7f, false);
    ASSERT_EQ(Log(target).taken.size(), 1u);
    const vDamage& dealt = Log(target).taken[0];
    EXPECT_EQ(dealt.damageValue, 12);
    // The override replaces the dealer as sender, so the damage is credited to the transform it
    // was given.
    EXPECT_EQ(dealt.sender.get(), &sender.transform());
    EXPECT_EQ(dealt.receiver.get(), &target.transform());
    // The value for this hit goes into a separate record. Writing it into the dealer's own damage
    // would change each later hit.
    EXPECT_EQ(dealer.damage.damageValue, 100);
    EXPECT_FALSE(dealer.FilterCollider(*target.GetComponent<engine::Collider>()));
}

}  // namespace
}  // namespace weaponstest
