// Settings a spawner cannot run with: each is told by its warning, and the spawner (or the zone) stays
// idle instead of reading past a list or counting down for ever.
#include "SpawnerFixture.h"
#include "modes/spawner/vZonePosition.h"

namespace spawner_testing {
namespace {

// Each case starts from a spawner that would otherwise run and breaks one setting through
// configure, so the expected warning is tied to that setting. Expect builds the spawner, keeps the
// player out of range, plays past the shortest countdown, then looks for the warning, a disabled
// component and no spawns. A separate test does the same for one zone of two, where the spawner
// itself must keep running.
struct BadSetting {
    const char* name;
    std::function<void(vSpawnerSettings&, SpawnerTest&)> configure;
    const char* warning;
};

class SettingsGuard : public SpawnerTest {
protected:
    void Expect(const BadSetting& bad) {
        SCOPED_TRACE(bad.name);
        SceneObject& enemy = Enemy(bad.name);
        vSpawnerSettings& spawner = Spawner({0, 0, 0}, [&](vSpawnerSettings& s) {
            s.SpawnPosition = vPositionType::Automatic;
            s.AIPrefab = Group({{&enemy, 100}});
            s.minutes = 0;
            s.seconds = 0;
            // Runs last so that it can override the working defaults above, and so that the wave
            // cases can reuse the group already in s.AIPrefab.
            bad.configure(s, *this);
        });
        // The spawner starts only in the next frame played, so the player is already out of range
        // when it first looks.
        PlayerAt({500, 0, 0});  // far outside: the spawner would spawn
        // With minutes and seconds at 0 the countdown is raised to 5 s, so 8 s would be enough for
        // a first batch if the guard let the spawner run.
        StepSeconds(8);
        EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                           std::string("vSpawnerSettings \"Spawner\": ") + bad.warning + "; the spawner stays idle."));
        EXPECT_FALSE(spawner.enabled());
        EXPECT_EQ(spawner.spawnedInAll, 0);
        EXPECT_TRUE(spawner.SpawnedRows().empty());
    }
};

TEST_F(SettingsGuard, EachUnworkableSettingIsToldAndTheSpawnerStaysIdle) {
    const BadSetting cases[] = {
        {"countdown below zero", [](vSpawnerSettings& s, SpawnerTest&) { s.minutes = -1; },
         "its countdown (minutes, seconds) is below zero and would never end"},
        {"no group", [](vSpawnerSettings& s, SpawnerTest&) { s.AIPrefab = nullptr; },
         "it spawns AIs but its group (AIPrefab) is unset or has no AI rows"},
        {"a group without rows", [](vSpawnerSettings& s, SpawnerTest&) { s.AIPrefab->AIPrefab.clear(); },
         "it spawns AIs but its group (AIPrefab) is unset or has no AI rows"},
        {"fewer wave rows than waves",
         [](vSpawnerSettings& s, SpawnerTest&) {
             s.TypeSpawn = vSpawnerType::WavesSpawner;
             s.WavesSpawnerAmount = 3;
             // The row itself is valid, with a group that has rows; only the count is short, 1 row
             // for 3 waves.
             s.Waves.emplace_back(1, "first", false, 1, s.AIPrefab);
         },
         "it has 1 wave rows (Waves) for 3 waves (WavesSpawnerAmount)"},
        {"a wave row without a group",
         [](vSpawnerSettings& s, SpawnerTest&) {
             s.TypeSpawn = vSpawnerType::WavesSpawner;
             s.WavesSpawnerAmount = 2;
             s.Waves.emplace_back(1, "first", false, 1, s.AIPrefab);
             // Two rows for two waves pass the count check, which leaves the null group as the
             // only thing to complain about.
             s.Waves.emplace_back(2, "second", false, 1, nullptr);
         },
         "the wave rows without a group of AI rows (AIPrefab): 1"},
        {"manual placement without a point",
         [](vSpawnerSettings& s, SpawnerTest&) {
             s.SpawnPosition = vPositionType::Manual;
             // The list is not empty, but its one entry is null: a null point must count as no
             // point.
             s.TransfornManualPositionSpawn.emplace_back(nullptr);
         },
         "it places at manual points but has none (TransfornManualPositionSpawn)"},
        {"terrain placement without sites",
         [](vSpawnerSettings& s, SpawnerTest&) { s.SpawnPosition = vPositionType::TerrainBiome; },
         "it places on terrain sites but has no sites (possibleTreeSites) or no terrain (TerrainData)"},
    };
    // The cases share one world, each adding its own spawner. The checks in Expect are not fatal,
    // so a failing case does not keep the later ones from running.
    for (const BadSetting& bad : cases) Expect(bad);
}

TEST_F(SettingsGuard, AZoneWithoutAGroupStaysIdleBesideAWorkingOne) {
    SceneObject& enemy = Enemy("Enemy");
    engine::Transform& working = Point({-20, 0, 0});
    engine::Transform& empty = Point({20, 0, 0});
    vSpawnerSettings& spawner = Spawner({0, 0, 0}, [&](vSpawnerSettings& s) {
        s.SpawnPosition = vPositionType::MultipleZones;
        s.minutes = 0;
        // The spawner has no group of its own here, since each zone brings one. The false before
        // the 1 leaves the zone at the spawner's cap.
        s.ZoneToSpawn.emplace_back("working", &working, 5, false, 1, Group({{&enemy, 100}}), false);
        s.ZoneToSpawn.emplace_back("empty", &empty, 5, false, 1, nullptr, false);
    });
    PlayerAt({500, 0, 0});
    StepSeconds(8);
    // One unusable zone must not switch off the spawner, or the working zone would stop with it.
    EXPECT_TRUE(spawner.enabled());
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "vZonePosition \"ManualPoint\": it spawns AIs but its group (AIPrefab) is unset or has no "
                       "AI rows; the zone stays idle."));
    // Both centres are named "ManualPoint", so the warning cannot tell which zone is idle; these
    // two counts do.
    EXPECT_EQ(working.gameObject().GetComponent<vZonePosition>()->spawned, 1);
    EXPECT_EQ(empty.gameObject().GetComponent<vZonePosition>()->spawnedInAll, 0);
}

}  // namespace
}  // namespace spawner_testing
