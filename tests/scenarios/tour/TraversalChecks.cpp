// The tour's ways through the world: the wall run and the jumps, the hook and the rope, and the swim.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "abilities/core/zkMultiJump.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/flying/zkSoftFlyingVariants.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/third_person/health/vHealthController.h"

namespace scenarios {

namespace {

nlohmann::json Traversal(SegmentRun& run) { return run.Described()["traversal"]; }

}  // namespace

// From beside the motorbike: a run along the street's south wall, the jump across, the run up the north
// wall that carries the hero over the low wall, a double jump, a triple jump onto the deck and the
// landing roll off it, then a flight with the gun drawn, which puts the gun away and drives the wind
// streaks by its speed, down beside the bike.
void CheckWallRun(SegmentRun& run) {
    using Run = zkWallRun::WallRunStateType;
    engine::SceneObject& hero = run.Hero();
    auto* wallRun = hero.GetComponent<zkWallRun>();
    auto* flying = hero.GetComponent<zkSoftFlyingShooter>();
    auto* input = hero.GetComponent<zkShooterMeleeInput>();
    auto* health = hero.GetComponent<vHealthController>();
    ASSERT_TRUE(wallRun && flying && input && health);
    engine::SceneObject& gun = flying->shooterManager->rWeapon->gameObject();
    engine::ParticleSystem& wind = *run.world().Find("WindFx")->GetComponent<engine::ParticleSystem>();
    struct Stage {
        double by;
        Run state;
        float above;  // the least height
        const char* what;
    };
    for (const Stage& stage : {Stage{8.6, Run::RunL, 0.3f, "along the south wall"},
                               Stage{9.5, Run::Jump, 1.3f, "across the street"},
                               Stage{9.8, Run::RunR, 1.5f, "up the north wall"},
                               Stage{11.2, Run::None, -0.1f, "over the low wall and down"},
                               Stage{14.2, Run::None, 3, "a double jump"},
                               Stage{19.7, Run::None, 8.9f, "up on the deck"}}) {
        run.ExpectBy(stage.by, stage.what, [&] {
            return wallRun->WallRunState() == stage.state && wallRun->isOnAction == (stage.state != Run::None) &&
                   hero.transform().position().y >= stage.above;
        });
    }
    run.ExpectBy(20.5, "standing on the deck, beyond the low wall", [&] {
        const engine::Vector3 at = hero.transform().position();
        return at.x < -36 && std::fabs(at.y - 9) < 0.05f;
    });
    EXPECT_EQ(Traversal(run), (nlohmann::json{{"wallRuns", 2}, {"wallJumps", 1}, {"landingRolls", 0}, {"airJumps", 3}}));
    run.ExpectBy(24, "a landing roll off the deck", [&] { return Traversal(run)["landingRolls"] == 1; });
    EXPECT_FLOAT_EQ(health->currentHealth, health->MaxHealth());

    run.ExpectBy(37.8, "the gun drawn", [&] { return gun.activeSelf(); });
    EXPECT_FALSE(wind.emission().enabled);
    run.ExpectBy(40.5, "a flight at speed, the gun put away and the wind streaks on", [&] {
        return flying->isOnAction && !gun.activeSelf() && wind.emission().enabled && flying->speedProportion > 0.1f;
    });
    EXPECT_TRUE(input->LockShooterInput());
    EXPECT_NEAR(wind.main().startSpeed.constant, 10 + 20 * flying->speedProportion, 0.5f);
    run.ExpectBy(42.4, "landed, the gun still away and the wind off", [&] {
        return !flying->isOnAction && !input->LockShooterInput() && !gun.activeSelf() && !wind.emission().enabled;
    });
    run.PlayTo(43);
    const engine::Vector3 bike = run.world().Find("Motorbike")->transform().position();
    EXPECT_LT(engine::Vector3::Distance(hero.transform().position(), bike), 4);  // down beside it
    EXPECT_LT(std::fabs(hero.transform().position().y), 0.1f);
}

// Through a hook pick-up, the hook onto the tower (landing in a rope pick-up), the rope down onto the low
// building's roof, a take-off and the hook back onto the tower from the flight (which the pull ends), a
// take-off again and the rope onto the roof from the flight, and a landing there.
void CheckGrappling(SegmentRun& run) {
    engine::SceneObject& hero = run.Hero();
    auto* hook = hero.GetComponent<zkGrapplingHook>();
    auto* rope = hero.GetComponent<zkGrapplingRope>();
    auto* flying = hero.GetComponent<zkSoftFlying>();
    auto* health = hero.GetComponent<vHealthController>();
    ASSERT_TRUE(hook && rope && flying && health);
    const float healthBefore = health->currentHealth;
    run.ExpectBy(2, "the hook pick-up taken", [&] { return hook->hookAmount == 4; });  // three, and the pick-up
    enum Place { Ground, Tower, Roof, Air };
    struct Stage {
        double by;
        bool hookRuns, ropeRuns, flies;
        Place place;
        int hooks, ropes;
        const char* what;
    };
    for (const Stage& stage : {
             Stage{2.8, true, false, false, Ground, 3, 3, "the hook thrown from the ground"},
             Stage{6, false, false, false, Tower, 3, 4, "on the tower, the rope pick-up taken"},
             Stage{7.2, false, true, false, Tower, 3, 4, "the rope aimed from the tower"},
             Stage{10, false, false, false, Roof, 3, 3, "on the low roof"},
             Stage{14.1, true, false, true, Air, 2, 3, "the hook from a flight"},
             Stage{17, false, false, false, Tower, 2, 3, "on the tower again"},
             Stage{22, false, true, true, Air, 2, 2, "the rope from a flight"},
             Stage{27, false, false, false, Roof, 2, 2, "landed on the roof"},
         }) {
        run.ExpectBy(stage.by, stage.what, [&] {
            const engine::Vector3 at = hero.transform().position();
            bool there = false;
            switch (stage.place) {
                case Ground:
                    there = at.y < 0.5f;
                    break;
                case Tower:  // its top, 8 m up over x 22..28
                    there = std::fabs(at.y - 8) < 0.05f && std::fabs(at.x - 25) < 3;
                    break;
                case Roof:  // the low building's, 4 m up over x 30..47
                    there = std::fabs(at.y - 4) < 0.05f && std::fabs(at.x - 38.5f) < 8.5f;
                    break;
                case Air:
                    there = at.y > 4.5f;
                    break;
            }
            return there && hook->isOnAction == stage.hookRuns && rope->IsOnAction() == stage.ropeRuns &&
                   flying->isOnAction == stage.flies && hook->hookAmount == stage.hooks &&
                   rope->ropeAmount == stage.ropes;
        });
    }
    EXPECT_EQ(health->currentHealth, healthBefore);  // no fall along the way hurt
}

// Up the ramp and down the pool's beach into the water, a swim at the surface with a sprint and a dash,
// a dive and a wait under water until the oxygen runs low, a deep breath at the surface, an oxygen
// pick-up on the way east, a jump out onto the jetty with the multi jump and a diving jump from its end.
void CheckSwimming(SegmentRun& run) {
    using Mode = zkSwimming::SwimModeAnimatorState;
    using State = zkSwimming::SwimStateAnimatorState;
    engine::SceneObject& hero = run.Hero();
    auto* swimming = hero.GetComponent<zkSwimming>();
    auto* jump = hero.GetComponent<zkMultiJump>();
    ASSERT_TRUE(swimming && jump);
    int deepBreaths = 0, lightBreaths = 0;
    swimming->OnDeepBreath.AddListener([&] { ++deepBreaths; });
    swimming->OnLightBreath.AddListener([&] { ++lightBreaths; });
    engine::Transform& level = run.world().Find("Level")->transform();
    const auto pickUps = [&] {
        int left = 0;
        for (std::size_t i = 0; i < level.childCount(); ++i)
            left += level.GetChild(i)->gameObject().name() == "OxygenItem";
        return left;
    };
    const auto sprinting = [&] { run.ExpectBy(13, "a sprint at the surface", [&] { return swimming->SwimSprint(); }); };
    const auto reportedUnderWater = [&] {
        const nlohmann::json described = run.Described();
        EXPECT_EQ(described["swimming"]["mode"], "UnderWater");
        EXPECT_NEAR(described["swimming"]["oxygen"].get<double>(), swimming->oxygen.current, 0.06);
        EXPECT_EQ(described["body"]["action"], "Swimming");
    };
    const auto breathedDeeply = [&] {
        EXPECT_EQ(deepBreaths, 1);
        EXPECT_EQ(lightBreaths, 0);
        EXPECT_EQ(pickUps(), 3);
    };
    const auto outOnTheJetty = [&] {
        EXPECT_EQ(pickUps(), 2);  // taken on the way, a little short of full
        EXPECT_EQ(jump->maxJumpCount.current, 1);
        run.ExpectBy(57, "on the jetty", [&] { return std::fabs(hero.transform().position().y - 4.3f) < 0.05f; });
    };
    struct Stage {
        double by;
        const char* what;
        Mode mode;
        State state;
        float minOxygen, maxOxygen;
        bool inWater;
        std::function<void()> then = {};  // further checks once the stage is reached
    };
    for (const Stage& stage : {
             Stage{9, "wading down the beach", Mode::None, State::None, 50, 50, true},
             Stage{11, "afloat at the surface", Mode::AboveWater, State::Swim, 50, 50, true, sprinting},
             Stage{15.5, "a dash", Mode::AboveWater, State::SwimDash, 50, 50, true},
             Stage{19, "under water", Mode::UnderWater, State::Swim, 40, 49.9f, true, reportedUnderWater},
             Stage{41.5, "still under water, short of oxygen", Mode::UnderWater, State::None, 1, 15, true},
             Stage{46, "back at the surface, breathing", Mode::AboveWater, State::Swim, 45, 50, true, breathedDeeply},
             Stage{55.5, "jumped out", Mode::None, State::None, 50, 50, false, outOnTheJetty},
             Stage{59.7, "the diving jump", Mode::DivingJump, State::None, 50, 50, false},
             Stage{61.5, "afloat beyond the jetty", Mode::AboveWater, State::None, 50, 50, true},
         }) {
        run.ExpectBy(stage.by, stage.what, [&] {
            return swimming->SwimMode() == stage.mode && swimming->SwimState() == stage.state &&
                   swimming->oxygen.current >= stage.minOxygen && swimming->oxygen.current <= stage.maxOxygen &&
                   swimming->HasWater() == stage.inWater;
        });
        if (stage.then) stage.then();
    }
}

}  // namespace scenarios
