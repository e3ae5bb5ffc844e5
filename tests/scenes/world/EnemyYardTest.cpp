// The enemy yard of the scene's recipe: an enemy that has the hero for its target walks round the
// depot to it.
#include <gtest/gtest.h>

#include "abilities/core/zkControlAIMelee.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"
#include "scenes/world/EnemyBuilder.h"
#include "scenes/world/EnemyLayout.h"
#include "scenes/world/HeroBuilder.h"

namespace {

using engine::Vector3;

class EnemyYardTest : public engine::testing::EngineTest {
protected:
    EnemyYardTest() {
        Block("Ground", {0, -0.5f, 125}, {200, 1, 200});
        Build([](engine::World& world) {
            scenes::world::BuildEnemyYard(world, world.CreateObject("Level").transform());
        });
    }

    // The scene's hero standing at `feet`, with no input and nothing else of the scene.
    scenes::world::Hero MakeHero(const Vector3& feet) {
        scenes::world::HeroOptions options;
        options.position = feet;
        options.input = scenes::world::HeroInput::ThirdPerson;
        options.weapons = options.camera = false;
        options.abilities = scenes::world::kNoAbilities;
        scenes::world::Hero hero;
        Build([&](engine::World& world) { hero = scenes::world::BuildHero(world, options); });
        return hero;
    }
};

// The guard stands south-east of the depot; the hero stands behind it, to the north, out of its
// sight. Once the guard has the hero for its target it goes round the depot's east side and comes
// within striking distance.
TEST_F(EnemyYardTest, AnAlertedGuardGoesRoundTheDepotToAHeroBehindIt) {
    const scenes::world::Hero hero = MakeHero({8, 0, 111});
    StepPhysics(3);
    auto* guard = world().Find("YardGuard")->GetComponent<zkControlAIMelee>();
    ASSERT_NE(guard, nullptr);
    guard->SetCurrentTarget(&hero.object->transform());
    const auto apart = [&] {
        return Vector3::Distance(guard->transform().position(), hero.object->transform().position());
    };
    for (int frame = 0; frame < 60 * 15 && apart() > guard->attackDistance + 0.5f; ++frame) Step();
    EXPECT_LE(apart(), guard->attackDistance + 0.5f);
}

}  // namespace
