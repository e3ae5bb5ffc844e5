// The gun-carrying body: its guns fire on the press and on every held frame, the shooting clip starts
// the frame after the press, a body with a gun missing fires what it has, and a body with a launcher
// launches it once per press in place of the guns.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogLevel.h"
#include "engine/testing/TestEngine.h"
#include "hero/forms/RobotController.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/weapons/WeaponController.h"

namespace {

using engine::SceneObject;

struct Suit {
    RobotController* robot = nullptr;
    int shots[2] = {0, 0};
    engine::Animation* clip = nullptr;  // the first gun's
};

// A suit with `guns` guns (the second left unset when 1), each counting its shots.
void BuildSuit(engine::testing::TestEngine& run, Suit& suit, int guns) {
    run.Build([&](engine::World& world) {
        SceneObject& body = world.CreateObject("Robot");
        suit.robot = &body.AddComponent<RobotController>();
        for (int i = 0; i < 2; ++i) {
            if (i >= guns) {
                suit.robot->guns.emplace_back();
                continue;
            }
            SceneObject& gun = world.CreateObject("Gun", &body.transform());
            auto& clip = gun.AddComponent<engine::Animation>();
            clip.AddClip("Shoot", 0.3f, engine::WrapMode::Loop);
            clip.SetPlayAutomatically(false);
            if (i == 0) suit.clip = &clip;
            auto& weapon = gun.AddComponent<vShooterWeapon>();
            weapon.shootFrequency = 0;
            weapon.isInfinityAmmo = true;
            weapon.onShot.AddListener([&suit, i] { ++suit.shots[i]; });
            suit.robot->guns.emplace_back(&gun);
        }
    });
}

TEST(RobotController, ShootFiresBothGunsOnThePressAndEveryHeldFrameAndTheClipStartsAFrameLater) {
    for (const int frames : {1, 3}) {
        SCOPED_TRACE(frames);
        engine::testing::TestEngine run;
        Suit suit;
        BuildSuit(run, suit, 2);
        run.Step();
        run.Press("Shoot");
        run.Step();
        EXPECT_TRUE(suit.robot->isShooting);
        EXPECT_FALSE(suit.clip->IsPlaying("Shoot")) << "the clip runs before the button is read";
        run.Step(frames - 1);
        run.Release("Shoot");
        run.Step();
        EXPECT_EQ(suit.shots[0], frames + 1) << "twice on the press frame, once a held frame";
        EXPECT_EQ(suit.shots[1], frames + 1);
        EXPECT_FALSE(suit.robot->isShooting);
    }
}

// An unset gun is told at start and is never fired: the other one still fires.
TEST(RobotController, AnUnsetGunIsToldAtStartAndTheOtherStillFires) {
    engine::testing::TestEngine run;
    Suit suit;
    BuildSuit(run, suit, 1);
    run.Step();
    EXPECT_TRUE(run.Logged(engine::LogLevel::Error, "RobotController on \"Robot\": the gun at index 1 is not assigned."));
    run.Tap("Shoot");
    run.Step(2);
    EXPECT_EQ(suit.shots[0], 1);
}

// With a launcher the guns stay silent: each press launches once however long it is held (the launcher
// would take a launch every frame), and the muzzles show while it is held.
TEST(RobotController, ALauncherGoesOncePerPressInPlaceOfTheGuns) {
    engine::testing::TestEngine run;
    Suit suit;
    BuildSuit(run, suit, 2);
    WeaponController* launcher = nullptr;
    SceneObject* muzzle = nullptr;
    run.Build([&](engine::World& world) {
        launcher = &world.CreateObject("Launcher").AddComponent<WeaponController>();
        launcher->reloadTime = 0;
        muzzle = &world.CreateObject("Muzzle");
    });
    suit.robot->weapon = launcher;
    suit.robot->shootingParticleSystems.emplace_back(muzzle);
    run.Step();
    EXPECT_FALSE(muzzle->activeSelf());
    for (int press = 1; press <= 2; ++press) {
        run.Press("Shoot");
        run.Step(4);
        EXPECT_TRUE(muzzle->activeSelf());
        run.Release("Shoot");
        run.Step();
        EXPECT_FALSE(muzzle->activeSelf());
        EXPECT_EQ(launcher->launches(), press);
    }
    EXPECT_EQ(suit.shots[0] + suit.shots[1], 0);
}

}  // namespace
