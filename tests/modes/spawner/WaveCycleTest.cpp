// The spawner's cycle in waves: the countdown's length and text, the waves' sizes and bosses, a wave
// only after the one before is fully dead, and the end of the waves told once.
#include "SpawnerFixture.h"
#include "engine/ui/Text.h"
#include "modes/spawner/vObjectPooling.h"

namespace spawner_testing {
namespace {

class WaveCycle : public SpawnerTest {
protected:
    // A waves spawner at manual points around the player, spawning while the player is inside.
    vSpawnerSettings& WavesSpawner(int waves, const std::function<void(vSpawnerSettings&)>& configure) {
        SceneObject& enemy = Enemy("Enemy");
        engine::Transform& west = Point({-10, 0, 0});
        engine::Transform& east = Point({10, 0, 0});
        timeText = &Create("TextTime").AddComponent<engine::Text>();
        waveText = &Create("TextWave").AddComponent<engine::Text>();
        timeText->SetText("--");
        PlayerAt({0, 0, 5});
        vSpawnerSettings& spawner = Spawner({0, 0, 0}, [&](vSpawnerSettings& s) {
            s.SpawnPosition = vPositionType::Manual;
            s.TypeSpawn = vSpawnerType::WavesSpawner;
            s.GenerateAIOnRadiusAreaSpawner = true;
            s.AIDetectPlayerRadius = 30;
            s.MaxSpawn = 2;
            s.WavesSpawnerAmount = waves;
            for (int i = 0; i < waves; ++i) s.Waves.emplace_back(i + 1, "wave", false, 1, Group({{&enemy, 100}}));
            s.TransfornManualPositionSpawn = {&west, &east};
            s.TextTime = timeText;
            s.TextWave = waveText;
            configure(s);
        });
        spawner.onWaveStart.AddListener([&] { ++wavesStarted; });
        spawner.onWaveEnd.AddListener([&] { ++wavesEnded; });
        return spawner;
    }

    // The living enemies that count, killed.
    void KillTheCounted(vSpawnCycle& spawner) {
        for (SceneObject* made : Made(spawner))
            if (!made->GetComponent<vPooledObject>()->Boss) Kill(*made);
    }

    engine::Text* timeText = nullptr;
    engine::Text* waveText = nullptr;
    int wavesStarted = 0;
    int wavesEnded = 0;
};

TEST_F(WaveCycle, TheCountdownRunsItsWholeSecondsFromAtLeastFiveOrTenAndShowsThem) {
    struct Case {
        vGenerationSystem system;
        int minutes, seconds;
        const char* shownFirst;
        int ticks;  // seconds from the countdown's start to its batch
    };
    for (const Case& c : {Case{vGenerationSystem::Instantiate_All_Objects, 0, 3, "0:05", 5},
                          Case{vGenerationSystem::Object_Pooling, 0, 7, "0:10", 10},
                          Case{vGenerationSystem::Instantiate_All_Objects, 2, 3, "2:05", 123}}) {
        SCOPED_TRACE(c.shownFirst);
        wavesStarted = 0;
        vSpawnerSettings& spawner = WavesSpawner(2, [&](vSpawnerSettings& s) {
            s.UsePoolingsystem = c.system;
            s.AIPrefab = s.Waves[0].AIPrefab;
            s.minutes = c.minutes;
            s.seconds = c.seconds;
        });
        Step();
        if (c.system == vGenerationSystem::Object_Pooling) {  // the pool is the first wave, made at start
            EXPECT_EQ(spawner.spawned, 2);
            EXPECT_EQ(waveText->text(), "Wave 1");
            KillTheCounted(spawner);
        }
        ASSERT_TRUE(StepUntil(1, [&] { return timeText->text() == c.shownFirst; }));
        const int started = wavesStarted;
        StepSeconds(c.ticks - 0.05);
        EXPECT_EQ(wavesStarted, started);
        EXPECT_TRUE(StepUntil(0.1, [&] { return wavesStarted == started + 1; }));
        EXPECT_EQ(timeText->text(), "0:00");
        spawner.gameObject().SetActive(false);
    }
}

TEST_F(WaveCycle, WavesFollowEachOtherOnlyOnceTheCountedAreDeadAndTheirEndIsToldOnce) {
    vSpawnerSettings& spawner = WavesSpawner(3, [&](vSpawnerSettings& s) {
        s.minutes = 0;
        s.Waves[1].UseDifferentMaxSpawn = true;  // the second wave is 3 strong
        s.Waves[1].ZoneMaxSpawn = 3;
        s.Waves[2].AIPrefab->Boss = true;  // the third brings a boss, which does not count
        s.Waves[2].AIPrefab->AIBoss = vBoss(&Enemy("Boss"), 1);
    });
    Step();
    EXPECT_EQ(waveText->text(), "");  // cleared at start
    for (const auto& [wave, size] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 2}}) {
        SCOPED_TRACE(wave);
        ASSERT_TRUE(StepUntil(5.5, [&] { return spawner.ControlWave == wave; }));  // 10 frames, then 5 s
        Step();                                                                    // the new enemies start
        EXPECT_EQ(spawner.spawned, size);
        EXPECT_EQ(waveText->text(), "Wave " + std::to_string(wave));
        if (wave == 1) {  // one left alive holds the next wave back
            Kill(*Made(spawner)[0]);
            StepSeconds(10);
            EXPECT_EQ(spawner.ControlWave, 1);
        }
        KillTheCounted(spawner);
    }
    std::vector<vObjectPooling*> bosses;
    for (std::size_t i = 0; i < spawner.transform().childCount(); ++i) {
        auto* pooled = spawner.transform().GetChild(i)->gameObject().GetComponent<vObjectPooling>();
        if (pooled && pooled->Boss) bosses.push_back(pooled);
    }
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(bosses[0]->ControlWave, 2);  // the row of its wave
    StepSeconds(10);                       // the boss still lives
    EXPECT_EQ(wavesEnded, 1);
    EXPECT_EQ(wavesStarted, 3);
    EXPECT_EQ(spawner.spawned, 0);
}

}  // namespace
}  // namespace spawner_testing
