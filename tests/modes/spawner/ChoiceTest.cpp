// How a batch chooses: templates and pooled objects as often as their drop rates weigh, manual points
// all alike, rows in rotation without drop rates, and terrain sites by their height.
#include <cmath>
#include <map>

#include "SpawnerFixture.h"
#include "engine/math/Random.h"
#include "engine/navigation/Terrain.h"
#include "engine/navigation/TerrainData.h"
#include "modes/spawner/vSpawnChoice.h"

namespace spawner_testing {
namespace {

// Large enough for the 0.02 tolerance below: the spread of a share over 10000 draws is at most
// 0.005 (one standard deviation, at a share of one half), so a right pick stays inside by four of
// them.
constexpr int kDraws = 10000;

TEST(DropRateChoice, EachRowIsChosenAsOftenAsItsRateWeighs) {
    struct Case {
        std::vector<int> rates;
        std::vector<double> shares;
    };
    const Case cases[] = {
        {{30, 70}, {0.3, 0.7}},
        {{70, 30}, {0.7, 0.3}},
        {{0, 50}, {0, 1}},  // a rate of 0 is never drawn while another row has one
        {{0, 0}, {1, 0}},   // none has a rate: the first row
        {{10, 10, 80}, {0.1, 0.1, 0.8}},
    };
    // Seeded once for the whole table, not for each case: a case added or moved changes the draws
    // of those after it.
    engine::Random::InitState(7);
    for (const Case& c : cases) {
        std::vector<vFsmAI> rows;
        // The rows carry no template, so the rate is the only thing that tells them apart.
        for (int rate : c.rates) rows.emplace_back(nullptr, rate);
        std::vector<int> chosen(rows.size());
        // The pick gives the address of a row inside the vector, so its distance from data() is
        // the row's index. The vector must therefore stay as it is while the draws are counted.
        for (int i = 0; i < kDraws; ++i) ++chosen[static_cast<std::size_t>(PickByDropRate(rows) - rows.data())];
        for (std::size_t row = 0; row < rows.size(); ++row)
            EXPECT_NEAR(chosen[row] / double(kDraws), c.shares[row], 0.02)
                << "rates " << ::testing::PrintToString(c.rates) << ", row " << row;
    }
}

class SpawnerChoice : public SpawnerTest {
protected:
    // One batch of `count` from a spawner that `configure` places, while the player is far away.
    vSpawnerSettings& OneBatch(int count, const std::function<void(vSpawnerSettings&)>& configure) {
        PlayerAt({500, 0, 500});
        vSpawnerSettings& spawner = Spawner({0, 0, 0}, [&](vSpawnerSettings& s) {
            s.SpawnPosition = vPositionType::Automatic;
            s.minutes = 0;
            s.MaxSpawn = count;
            s.DisableAIOnRadiusDetection = false;
            // Runs last, so a test can replace what is set above, as the manual case does with
            // SpawnPosition.
            configure(s);
        });
        // An EXPECT, since a gtest ASSERT cannot be used in a function that returns a value. After
        // a timeout the spawner is still returned, and the test goes on to its own counts.
        EXPECT_TRUE(StepUntil(6, [&] { return spawner.spawnedInAll > 0; }));
        return spawner;
    }

    // Counts what was made by template, relying on a made object bearing its template's name.
    // Asking the map for a name that was not made gives 0.
    static std::map<std::string, int> ByName(vSpawnCycle& spawner) {
        std::map<std::string, int> names;
        for (SceneObject* made : Made(spawner)) ++names[made->name()];
        return names;
    }
};

TEST_F(SpawnerChoice, TemplatesComeAsTheirRatesWeighAndManualPointsAllAlike) {
    engine::Random::InitState(11);
    SceneObject& rare = Enemy("Rare");
    SceneObject& common = Enemy("Common");
    vSpawnerSettings& byRate = OneBatch(1000, [&](vSpawnerSettings& s) {
        s.AIPrefab = Group({{&rare, 20}, {&common, 80}});
    });
    // 20 of a total weight of 100 over 1000 objects is 200; 40 is about three standard deviations
    // (12.6 each).
    EXPECT_NEAR(ByName(byRate)["Rare"], 200, 40);
    // Switched off so that only the manual spawner is at work during the next batch.
    byRate.gameObject().SetActive(false);

    // The points lie 100 m apart on either side of x = 0, while an object lands at most 3 m from
    // its point, so the sign of x is enough to tell which point it came from.
    engine::Transform& first = Point({-50, 0, 0});
    engine::Transform& second = Point({50, 0, 0});
    vSpawnerSettings& manual = OneBatch(1000, [&](vSpawnerSettings& s) {
        s.SpawnPosition = vPositionType::Manual;
        s.AIPrefab = Group({{&common, 100}});
        s.TransfornManualPositionSpawn = {&first, &second};
    });
    int nearFirst = 0;
    for (SceneObject* made : Made(manual)) {
        const Vector3 at = made->transform().position();
        const Vector3 offset = at - (at.x < 0 ? first : second).position();
        // The scatter goes one way only, from 0 to 3 m along x and z, with a fixed lift of 0.2 m:
        // objects of the first point have x from -50 to -47, those of the second from 50 to 53.
        EXPECT_TRUE(offset.x >= 0 && offset.x <= 3 && offset.z >= 0 && offset.z <= 3 &&
                    std::abs(offset.y - 0.2f) < 1e-4f);
        nearFirst += at.x < 0;
    }
    EXPECT_NEAR(nearFirst, 500, 50);
}

TEST_F(SpawnerChoice, WithoutDropRatesRowsComeInRotation) {
    SceneObject& a = Enemy("A");
    SceneObject& b = Enemy("B");
    SceneObject& c = Enemy("C");
    vSpawnerSettings& spawner = OneBatch(5, [&](vSpawnerSettings& s) {
        // The false turns the drop rates off. The rates are left uneven so that a weighted draw
        // would show: C, at 0, could not come at all, and B would crowd out A.
        s.AIPrefab = Group({{&a, 10}, {&b, 90}, {&c, 0}}, false);
    });
    std::string order;
    // Made has to list the objects in the order they were made for this string to mean anything.
    // Five objects over three rows go once round and then start again at A.
    for (SceneObject* made : Made(spawner)) order += made->name();
    EXPECT_EQ(order, "ABCAB");
}

TEST_F(SpawnerChoice, ATerrainSiteTheHeightRefusesIsDrawnAgainAndWithNoneLeftTheObjectIsSkipped) {
    SceneObject& enemy = Enemy("Enemy");
    // A terrain 100 m square from (-50, -50): flat, with a 10 m hill over its far corner.
    auto data = std::make_shared<engine::TerrainData>();
    data->SetHeightmapResolution(3);
    data->SetSize({100, 10, 100});
    // Nine samples, 50 m apart, as shares of the 10 m height. Only the last is raised, so the
    // ground slopes in the one cell that ends at (50, 50) and is flat in the other three.
    data->SetHeights({0, 0, 0, 0, 0, 0, 0, 0, 1});
    engine::SceneObject& ground = Create("Terrain");
    ground.transform().SetPosition({-50, 0, -50});
    auto& terrain = ground.AddComponent<engine::Terrain>();
    terrain.SetTerrainData(data);
    // Both sites have y = 0, so the height that refuses one must come from the terrain, not from
    // the site: 0 m under low, which lies in a flat cell, and 10 m under high, on the raised
    // corner.
    const Vector3 low{-40, 0, -40}, high{50, 0, 50};
    struct Case {
        std::vector<Vector3> sites;
        int made;
    };
    // With both sites, every refused draw must be repeated until it gives low, hence the full 20.
    // With high alone there is nothing else to draw, and the batch must end with nothing made
    // instead of drawing forever.
    for (const Case& c : {Case{{high, low}, 20}, Case{{high}, 0}}) {
        SCOPED_TRACE(c.made);
        vSpawnerSettings& spawner = Spawner({0, 0, 0}, [&](vSpawnerSettings& s) {
            s.SpawnPosition = vPositionType::TerrainBiome;
            s.AIPrefab = Group({{&enemy, 100}});
            s.minutes = 0;
            s.MaxSpawn = 20;
            s.TerrainData = &terrain;
            s.possibleTreeSites = c.sites;
            s.placing = vPlacingSetting::UseMaximumThresholdOnly;
            s.AttitudeToStopPlacing = 1;  // m: only the low ground
        });
        // A fixed wait, because the second case has no spawn to wait for.
        StepSeconds(6);
        EXPECT_EQ(spawner.spawned, c.made);
        // Compared exactly: an object on a terrain site gets neither the scatter nor the lift of a
        // manual point.
        for (SceneObject* made : Made(spawner)) EXPECT_TRUE(made->transform().position() == low);
        spawner.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace spawner_testing
