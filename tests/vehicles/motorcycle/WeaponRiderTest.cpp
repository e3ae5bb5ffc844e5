// The shooter rider on the bike: hip fire and free hands while riding, the vehicle-weapon mode that
// fires the bike's gun instead of the hero's, and the hero's weapons free again once it has left.
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/lockon/zkTargetManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineTest.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/MotorcycleBuilder.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleRiderShooter.h"
#include "vehicles/weapons/zkVWLauncher.h"

namespace motorcycletest {
namespace {

using Riding = zkMotorcycleRider::MotorcycleRidingState;
using scenes::world::HeroAbility;

// Puts the armed hero on the hub's bike and checks which weapons answer while it rides. BuildScene
// sets up the world, taps the enter button and asserts the riding state, so a test's own steps
// begin with the hero seated. From there the tests act through button taps and read the outcome
// from flags on the rider, the input and the shooter manager. GunAmmo and RoundsFired go through
// the launcher's first holder and weapon, so they belong to scenes built with the gun.
class WeaponRiderTest : public engine::testing::EngineTest {
protected:
    // The hub's bike (with its gun unless `gun` is off) and the hero with its weapons beside it.
    void BuildScene(bool gun = true) {
        Build([&](engine::World& world) {
            const auto grounds = scenes::world::BuildGroundKinds(world);
            // Ten metres high and centred at -5, the block has its top at y = 0, where the bike
            // stands.
            Block("Ground", {0, -5, 0}, {200, 10, 200}).SetSharedMaterial(grounds.asphalt);
            world.CreateObject("TargetManager").AddComponent<zkTargetManager>();
            bike = &scenes::world::BuildMotorcycle(world, "Motorbike", {0, 0, 0}, engine::Quaternion::identity, grounds,
                                                   {.animatedEntries = false, .effects = false, .gun = gun});
            scenes::world::HeroOptions options;
            options.position = {-1.5f, 0.05f, -0.15f};
            options.camera = false;
            options.abilities = {HeroAbility::Ladder,      HeroAbility::GrapplingHook,   HeroAbility::GrapplingRope,
                                 HeroAbility::WallRun,     HeroAbility::LandingRoll,     HeroAbility::MultiJump,
                                 HeroAbility::Swimming,    HeroAbility::MotorcycleRider, HeroAbility::LockOn,
                                 HeroAbility::VehicleRider};
            hero = scenes::world::BuildHero(world, options);
            // The hub's handler points at the bike itself, so the bike has to be built before this
            // line.
            world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>().MotorbikePrefab =
                &bike->gameObject();
        });
        rider = dynamic_cast<zkMotorcycleRiderShooter*>(hero.motorcycleRider);
        ASSERT_NE(rider, nullptr);
        input = dynamic_cast<zkShooterMeleeInput*>(hero.input);
        shooter = hero.object->GetComponent<vShooterManager>();
        // With animated entries switched off on the bike, a single step after the tap is enough to
        // reach the riding state asserted below.
        Step(2);
        Tap("EnterBike");
        Step();
        ASSERT_EQ(rider->RiderState(), Riding::Riding);
    }
    int GunAmmo() const { return bike->gunLauncher->weaponHolderList[0].weaponList[0]->ammo; }
    // Holds the bike's gun button for half a second.
    int RoundsFired() {
        // Counting the drop in ammunition lets a test call this more than once, since the starting
        // level doesn't matter. The step after the release lets the input see the button up before
        // the second reading.
        const int before = GunAmmo();
        Press("BikeGun");
        StepSeconds(0.5);
        Release("BikeGun");
        Step();
        return before - GunAmmo();
    }

    zkMotorcycle* bike = nullptr;
    scenes::world::Hero hero;
    zkMotorcycleRiderShooter* rider = nullptr;
    zkShooterMeleeInput* input = nullptr;
    vShooterManager* shooter = nullptr;
};

TEST_F(WeaponRiderTest, RidingFiresTheHerosGunsFromTheHipWithTheHandsOnTheGrips) {
    BuildScene();
    EXPECT_TRUE(shooter->hipfireShot);
    // Both hands must be off the weapon: the check fails if either IK flag is still set. After the
    // exit both have to be back.
    EXPECT_FALSE(shooter->useLeftIK || shooter->useRightIK);
    EXPECT_EQ(hero.object->GetComponent<vMeleeManager>()->hitProperties.hitRecoilLayer, 0);
    Tap("ExitBike");
    Step(3);
    EXPECT_FALSE(shooter->hipfireShot);
    EXPECT_TRUE(shooter->useLeftIK && shooter->useRightIK);
    EXPECT_EQ(hero.object->GetComponent<vMeleeManager>()->hitProperties.hitRecoilLayer, 1);
}

TEST_F(WeaponRiderTest, TheBikesGunFiresOnlyInTheVehicleWeaponModeWhichLocksTheHerosWeapons) {
    BuildScene();
    // The same button press before the mode is switched on sets the baseline: no round may leave
    // the gun.
    EXPECT_EQ(RoundsFired(), 0);
    Tap("BikeWeapons");
    Step();
    ASSERT_TRUE(rider->isVehicleWeaponMode);
    EXPECT_TRUE(input->lockShooterInput && input->lockMeleeInput);
    EXPECT_FALSE(shooter->hipfireShot);
    // Half a second holds four full intervals of 0.12 s (0.48 s), so asking for three rounds
    // leaves a margin for when the first one goes.
    EXPECT_GE(RoundsFired(), 3);  // at the launcher's rate, 0.12 s
    // The same button switches the mode off again, and the gun falls silent with it.
    Tap("BikeWeapons");
    Step();
    EXPECT_FALSE(rider->isVehicleWeaponMode);
    EXPECT_EQ(RoundsFired(), 0);
}

TEST_F(WeaponRiderTest, LeavingInTheVehicleWeaponModeFreesTheHerosWeapons) {
    BuildScene();
    Tap("BikeWeapons");
    Step();
    ASSERT_TRUE(rider->isVehicleWeaponMode);
    // The mode is still on when the hero leaves, so the exit itself has to undo the locks; no
    // second tap of the switch does it.
    Tap("ExitBike");
    Step(3);
    ASSERT_EQ(rider->RiderState(), Riding::None);
    EXPECT_FALSE(rider->isVehicleWeaponMode);
    EXPECT_FALSE(input->lockShooterInput || input->lockMeleeInput);
    // Hip fire was already off in the vehicle-weapon mode, and the exit must not bring back the
    // riding setting.
    EXPECT_FALSE(shooter->hipfireShot);
    EXPECT_FALSE(bike->gunLauncher->isOnAction);
}

TEST_F(WeaponRiderTest, TheSwitchDoesNothingOnABikeWithoutLaunchers) {
    // Built without its gun, the bike gives the switch nothing to turn to, so the hero's shooter
    // input must stay unlocked.
    BuildScene(false);
    Tap("BikeWeapons");
    Step();
    EXPECT_FALSE(rider->isVehicleWeaponMode);
    EXPECT_FALSE(input->lockShooterInput);
}

}  // namespace
}  // namespace motorcycletest
