// Manual points tell the spawner where the player is: inside while inside any point's radius, with one
// event per crossing of that area; and a missing player is told once.
#include "SpawnerFixture.h"

namespace spawner_testing {
namespace {

class ManualPoints : public SpawnerTest {
protected:
    vSpawnerSettings& AtPoints(std::initializer_list<Vector3> points) {
        SceneObject& enemy = Enemy("Enemy");
        std::vector<engine::Ref<engine::Transform>> placed;
        holder = &Create("Points");
        for (const Vector3& at : points) {
            engine::Transform& point = Point(at);
            point.SetParent(&holder->transform());
            placed.emplace_back(&point);
        }
        vSpawnerSettings& spawner = Spawner({0, 0, 0}, [&](vSpawnerSettings& s) {
            s.AIPrefab = Group({{&enemy, 100}});
            s.AIDetectPlayerRadius = 80;
            s.TransfornManualPositionSpawn = placed;
        });
        spawner.onPlayerEnterRadiusAreaSpawner.AddListener([&](SceneObject*) { crossings += "in;"; });
        spawner.onPlayerExitRadiusAreaSpawner.AddListener([&](SceneObject*) { crossings += "out;"; });
        Step();  // the spawner adds its points, which look from the next frame
        return spawner;
    }
    // The player at each place in turn, a frame at each; the spawner's flag at each.
    std::string Walk(vSpawnerSettings& spawner, std::initializer_list<float> xs) {
        std::string inside;
        for (float x : xs) {
            PlayerAt({x, 0, 0});
            Step();
            inside += spawner.PlayerInArea ? '1' : '0';
        }
        return inside;
    }
    std::string crossings;
    SceneObject* holder = nullptr;
};

TEST_F(ManualPoints, ThePlayerIsInsideWhileInsideAnyPointWithOneEventPerCrossing) {
    struct Case {
        const char* name;
        std::initializer_list<Vector3> points;
        std::initializer_list<float> walk;
        const char* inside;
        const char* crossings;
    };
    const Case cases[] = {
        // Already inside at start: an entry in the first frame; exactly on the radius: no crossing.
        {"apart", {{0, 0, 0}, {200, 0, 0}}, {0, 80, 100, 120, 200}, "11001", "in;out;in;"},
        // Leaving one point while inside the other is no exit.
        {"overlapping", {{0, 0, 0}, {100, 0, 0}}, {0, 90, 100, 300}, "1110", "in;out;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        crossings.clear();
        vSpawnerSettings& spawner = AtPoints(c.points);
        EXPECT_EQ(Walk(spawner, c.walk), c.inside);
        EXPECT_EQ(crossings, c.crossings);
        spawner.gameObject().SetActive(false);
        holder->SetActive(false);
    }
}

TEST_F(ManualPoints, WithoutAnActiveBodyTheSpawnerSaysSoOnceAndFollowsTheBodyWhenThereIsOne) {
    hub->SelectedPlayer = nullptr;
    vSpawnerSettings& spawner = AtPoints({{0, 0, 0}});
    Step(60);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning,
                          "Orvane Spawn System: \"Spawner\" has no player to follow (the gameplay hub has no active "
                          "body, SelectedPlayer); it neither tracks the player nor hides or shows its enemies until "
                          "there is one."),
              1);
    EXPECT_FALSE(spawner.PlayerInArea);
    hub->SelectedPlayer = player;
    EXPECT_EQ(Walk(spawner, {0}), "1");
}

}  // namespace
}  // namespace spawner_testing
