// Drawing and hiding weapons: the button's timed draw and hide and its lock, the forced hide, and a
// holstered gun drawn at once by the aim or shot button when nothing prevents it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ThirdPersonFixture.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vMeleeWeapon.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/third_person/combat/vStandardDrawHideShooterWeapons.h"

namespace tptest {
namespace {

class DrawHideTest : public ThirdPersonTest {
protected:
    // The hero is made without the fixture's own input, because the shooter and melee input is
    // added here in its place. Both weapons are children of the hero and are handed to their
    // managers in the same build that adds the draw and hide component.
    DrawHideTest() {
        BuildWorld();
        HeroParts parts;
        parts.input = false;
        hero_ = MakeHero({0, 0.05f, 0}, parts);
        Build([&](World& world) {
            SceneObject& object = *hero_.object;
            input_ = &object.AddComponent<vStandardShooterMeleeInput>();
            auto& melee = object.AddComponent<vMeleeManager>();
            sword_ = &world.CreateObject("Sword", &object.transform());
            melee.rightWeapon = &sword_->AddComponent<vMeleeWeapon>();
            shooter_ = &object.AddComponent<vShooterManager>();
            gun_ = &world.CreateObject("Gun", &object.transform());
            shooter_->rWeapon = &gun_->AddComponent<vShooterWeapon>();
            drawHide_ = &object.AddComponent<vStandardDrawHideShooterWeapons>();
        });
        sword_->SetActive(false);
        gun_->SetActive(false);
        StepPhysics(10);
    }

    // Not the opposite of Hidden: with just one of the two weapons showing both are false, so a
    // half-done draw or hide fails either check.
    bool Drawn() const { return sword_->activeSelf() && gun_->activeSelf(); }
    bool Hidden() const { return !sword_->activeSelf() && !gun_->activeSelf(); }

    Hero hero_;
    vStandardShooterMeleeInput* input_ = nullptr;
    vShooterManager* shooter_ = nullptr;
    SceneObject* sword_ = nullptr;
    SceneObject* gun_ = nullptr;
    vStandardDrawHideShooterWeapons* drawHide_ = nullptr;
};

TEST_F(DrawHideTest, TheButtonDrawsAndHidesAfterItsTimeUnlessLocked) {
    Tap("DrawHide");
    Step();
    EXPECT_TRUE(drawHide_->isEquipping());
    EXPECT_TRUE(input_->isEquipping);
    EXPECT_TRUE(Hidden());
    // This wait comes on top of the frame already stepped, so it ends just past the time the draw
    // is due.
    StepSeconds(drawHide_->drawHideTime);
    EXPECT_TRUE(Drawn());
    EXPECT_FALSE(input_->isEquipping);

    // The locked press must leave the weapons out for a whole second. The last hide below gets the
    // same second, so drawHideTime has to be shorter than that.
    drawHide_->SetLockDrawHideInput(true);
    Tap("DrawHide");
    StepSeconds(1.0);
    EXPECT_TRUE(Drawn());
    drawHide_->SetLockDrawHideInput(false);
    Tap("DrawHide");
    StepSeconds(1.0);
    EXPECT_TRUE(Hidden());
}

TEST_F(DrawHideTest, AForcedHideCancelsADrawAndWorksWhileLocked) {
    Tap("DrawHide");
    Step();
    ASSERT_TRUE(drawHide_->isEquipping());
    drawHide_->SetLockDrawHideInput(true);
    drawHide_->ForceHideWeapons(true);
    EXPECT_FALSE(drawHide_->isEquipping());
    // Runs past the moment the cancelled draw was due; a timer still running would bring the
    // weapons out here.
    StepSeconds(1.0);
    EXPECT_TRUE(Hidden());

    // No step follows, so the immediate draw and hide must be complete when the calls return, and
    // the button is still locked.
    drawHide_->DrawWeapons(true);
    ASSERT_TRUE(Drawn());
    drawHide_->ForceHideWeapons(true);
    EXPECT_TRUE(Hidden());
}

TEST_F(DrawHideTest, AimOrShotDrawsAHolsteredGunAtOnce) {
    struct Case {
        std::string name;
        std::string button;
        bool hipfire;
        bool basicLock;
        bool drawHideLock;
        bool drawOnAim;
        bool draws;
    };
    const std::vector<Case> cases = {
        {"aim", "LT", false, false, false, true, true},
        {"aim, switched off", "LT", false, false, false, false, false},
        {"shot from the hip", "RT", true, false, false, true, true},
        {"shot without hip fire", "RT", false, false, false, true, false},
        {"basic input locked", "LT", false, true, false, true, false},
        {"draw/hide button locked", "LT", false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the gun away after a case that drew it. The four switches are then set anew, so no
        // case inherits them from the one before.
        drawHide_->ForceHideWeapons(true);
        shooter_->hipfireShot = c.hipfire;
        input_->lockInput = c.basicLock;
        drawHide_->lockDrawHideInput = c.drawHideLock;
        drawHide_->drawOnAim = c.drawOnAim;
        Press(c.button);
        // One frame only, without waiting for drawHideTime: a gun that is to be drawn has to be
        // out already.
        Step();
        EXPECT_EQ(gun_->activeSelf(), c.draws);
        // The frame after the release lets the next case, which may use the same button, begin
        // with a fresh press.
        Release(c.button);
        Step();
    }
}

}  // namespace
}  // namespace tptest
