// Duck shooting's differences from the level modes' timeline: the ducks of each kind on their points, a
// duck's back and forth, its death by kind, the kill target held to the ducks there are, and the level
// stored when the success panel opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/physics/RigidBody.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "modes/shooting/Duck.h"
#include "modes/shooting/DuckLevelManager.h"
#include "modes/shooting/HeroDuckShootingGameManager.h"
#include "tests/modes/shooting/ModesFixture.h"

namespace {

using engine::LogLevel;
using engine::Preferences;
using modes_testing::ModesRun;
using Manager = HeroDuckShootingGameManager;

constexpr int kDuckGrant = 25;

std::vector<Duck*> Ducks(const Manager& manager, Duck::DuckType type) {
    std::vector<Duck*> found;
    for (const auto& object : manager.currentLevelManager->ducks)
        if (Duck* duck = object ? object->GetComponent<Duck>() : nullptr; duck && duck->duckType == type)
            found.push_back(duck);
    return found;
}

// The first level, with the floating ducks' paths and count as the case gives, played to its ducks.
Manager& PlayFirstLevel(ModesRun& run, int floatingPaths, int floatingCount, int target) {
    run.StartModes();
    Manager& manager = *Manager::Instance;
    auto& placer = *manager.levelPrefabs[0]->GetComponent<DuckLevelManager>();
    placer.floatingDuckStartPoints.resize(static_cast<std::size_t>(floatingPaths), placer.floatingDuckStartPoints[0]);
    placer.floatingDuckCount = floatingCount;
    manager.totalDucksToKillPerLevel[0] = target;
    run.hub->MobileVideoReward(kDuckGrant);
    run.StepSeconds(2.1f);
    return manager;
}

// Three floating paths and a count of five place three ducks, duck i on path i; four start points place
// three on paths drawn at random. One duck of each other kind stands or moves on its own points.
TEST(DuckShooting, DucksArePlacedByKindOnTheirPaths) {
    struct Case {
        int startPoints;
        bool pathsInOrder;
    };
    for (const Case& placing : {Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(placing.startPoints);
        ModesRun run;
        const Manager& manager = PlayFirstLevel(run, placing.startPoints, 5, 4);
        const DuckLevelManager& level = *manager.currentLevelManager;
        const std::vector<Duck*> floating = Ducks(manager, Duck::DuckType::Floating);
        ASSERT_EQ(floating.size(), 3u);
        for (std::size_t i = 0; i < floating.size(); ++i) {
            const auto& starts = level.floatingDuckStartPoints;
            EXPECT_NE(std::find(starts.begin(), starts.end(), floating[i]->startPoint), starts.end());
            if (placing.pathsInOrder) {
                EXPECT_EQ(floating[i]->startPoint.get(), starts[i].get());
                EXPECT_EQ(floating[i]->endPoint.get(), level.floatingDuckEndPoints[i].get());
            }
        }
        for (auto kind : {Duck::DuckType::Flying, Duck::DuckType::Walking, Duck::DuckType::Idle})
            EXPECT_EQ(Ducks(manager, kind).size(), 1u);
        EXPECT_EQ(Ducks(manager, Duck::DuckType::Walking)[0]->walkStartPoint.get(),
                  level.walkingDuckStartPoints[0].get());
    }
}

// A floating duck goes to its end, turns back mirrored, and goes back; an idle one stays.
TEST(DuckShooting, AMovingDuckTurnsBackAtItsEnd) {
    ModesRun run;
    const Manager& manager = PlayFirstLevel(run, 3, 3, 4);
    Duck& duck = *Ducks(manager, Duck::DuckType::Floating)[0];
    const engine::Vector3 idleAt = Ducks(manager, Duck::DuckType::Idle)[0]->transform().position();
    const float scale = duck.transform().localScale().x;
    run.StepSeconds(8.5f);  // the 8 m path at 1 m/s
    EXPECT_FALSE(duck.movingForward);
    EXPECT_FLOAT_EQ(duck.transform().localScale().x, -scale);
    run.StepSeconds(2);
    EXPECT_GT((duck.transform().position() - duck.endPoint->position()).magnitude(), 1.5f);
    EXPECT_LT((Ducks(manager, Duck::DuckType::Idle)[0]->transform().position() - idleAt).magnitude(), 1e-4f);
}

// A killed duck counts once, stops and plays its kind's death, and goes after that clip: a flying duck
// falls and goes 4 s after its clip, the others 2 s after theirs (a floating duck's is "SwimDeath").
TEST(DuckShooting, EachKindDiesByItsOwnClip) {
    struct Case {
        Duck::DuckType type;
        float goneAfter;  // s: the kind's clip as the pond's ducks have it, then the wait
    };
    for (const Case& death : {Case{Duck::DuckType::Flying, 0.8f + 4}, Case{Duck::DuckType::Floating, 1.5f + 2},
                              Case{Duck::DuckType::Walking, 1.2f + 2}}) {
        SCOPED_TRACE(static_cast<int>(death.type));
        ModesRun run;
        Manager& manager = PlayFirstLevel(run, 3, 3, 4);
        Duck& duck = *Ducks(manager, death.type)[0];
        const engine::Ref<engine::SceneObject> object = &duck.gameObject();
        duck.DestroyDuck();
        duck.DestroyDuck();
        EXPECT_EQ(manager.destroyedDucks, 1);
        EXPECT_FALSE(duck.movingForward || duck.walkingForward);
        if (death.type == Duck::DuckType::Flying) {
            ASSERT_TRUE(duck.rb);
            EXPECT_FALSE(duck.rb->isKinematic());
            EXPECT_TRUE(duck.rb->useGravity());
        }
        run.StepSeconds(death.goneAfter - 0.2f);
        EXPECT_TRUE(object);
        run.StepSeconds(0.4f);
        EXPECT_FALSE(object);
    }
}

// A target beyond the ducks placed is cut to them, so the level can end; kills beyond the target do not
// end it again. The level moves on when the success panel opens, and the next button plays it there.
TEST(DuckShooting, TheTargetFitsTheDucksAndTheLevelMovesOnAtTheSuccessPanel) {
    {
        ModesRun run;
        const Manager& manager = PlayFirstLevel(run, 3, 2, 9);
        EXPECT_TRUE(run.Logged(LogLevel::Warning,
                               "HeroDuckShootingGameManager: the level's target of 9 ducks is cut to the 5 placed."));
        EXPECT_EQ(manager.destroyedDucksText->text(), "Kill Ducks: 0 / 5");
    }
    ModesRun run;
    Manager& manager = PlayFirstLevel(run, 3, 2, 3);
    std::vector<engine::Ref<engine::SceneObject>> ducks = manager.currentLevelManager->ducks;
    ducks.resize(4);
    for (const auto& duck : ducks) duck->GetComponent<Duck>()->DestroyDuck();
    int completions = 0;
    for (const auto& line : run.log().entries()) completions += line.message == "Level Complete! All ducks destroyed.";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Preferences::GetInt("CurrentLevelIndexDuck"), 0) << "not before the success panel";
    run.StepSeconds(5.1f);
    EXPECT_TRUE(ModesRun::Shown(manager.successPanel));
    EXPECT_EQ(Preferences::GetInt("CurrentLevelIndexDuck"), 1);

    const engine::Vector3 at = run.hub->SelectedPlayer->transform().position();
    manager.NextLevelDuckShooting();
    run.StepSeconds(2.1f);
    EXPECT_EQ(manager.totalDucks, 5) << "the second level's target";
    engine::Vector3 moved = run.hub->SelectedPlayer->transform().position() - at;
    moved.y = 0;  // the test's world has no ground to stand on
    EXPECT_LT(moved.magnitude(), 0.5f) << "no teleport";
    manager.RestartDuckShooting();
    EXPECT_TRUE(run.Logged(LogLevel::Info, "Restarting Duck Shooting..."));
}

}  // namespace
