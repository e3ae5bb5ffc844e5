// The enemy spawner: its settings check, start-up per placement mode, frame loop, refill test, waves,
// manual points, zones, and manual and terrain positions.
#include "modes/spawner/vSpawnerSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Terrain.h"
#include "engine/ui/Text.h"
#include "modes/spawner/vManualPosition.h"
#include "modes/spawner/vObjectPooling.h"
#include "modes/spawner/vZonePosition.h"

namespace Quelvora {

namespace {

constexpr float kWalkableReach = 1000;  // m: a terrain site moves to the nearest walkable point this near
constexpr float kAboveGround = 0.2f;    // m: manual positions are this high above their point
constexpr float kManualSpread = 3;      // m: manual positions lie this far +x and +z of their point
// A terrain site whose height the filter refuses is drawn again, so many times; then the object is
// skipped rather than stacked on the one before.
constexpr int kSiteDraws = 10;

bool Manual(vPositionType mode) { return mode == vPositionType::Manual; }
bool ManualOrAutomatic(vPositionType mode) { return mode == vPositionType::Manual || mode == vPositionType::Automatic; }

// Only the presence of a row is tested; a row whose own object is unset still counts.
bool HasRows(const std::shared_ptr<vGroupAI>& group) { return group && !group->AIPrefab.empty(); }

}  // namespace

// The bound name has to stay equal to the string TickName() returns.
void vSpawnerSettings::BindMethods(engine::MethodBinder& bind) { bind("UpdateTimer", &vSpawnerSettings::UpdateTimer); }

// ---- Start-up --------------------------------------------------------------------------------------

bool vSpawnerSettings::SettingsHold() {
    // Wave checks apply to manual and automatic placement only. The terrain mode is switched to
    // continuous later, in StartUp(), so a wave setting there is no mistake.
    const bool waves = ManualOrAutomatic(SpawnPosition) && !Continuous();
    // The spawner's own group is not needed when zones bring theirs, when items are spawned, or
    // when waves instantiate from their rows. Automatic waves with Instantiate_All_Objects pass
    // without it; the same waves with Object_Pooling do not.
    const bool ownGroup = SpawnType == vTypeSpawner::FSM_AI && SpawnPosition != vPositionType::MultipleZones &&
                          (!waves || UsePoolingsystem == vGenerationSystem::Object_Pooling);
    std::string waveRowsLacking;
    // Rows past WavesSpawnerAmount are not examined: with 5 rows and 3 waves, rows 0 to 2 are
    // tested, and if the last two of these have no group the text becomes "1, 2".
    if (waves && SpawnType == vTypeSpawner::FSM_AI && UsePoolingsystem == vGenerationSystem::Instantiate_All_Objects)
        for (std::size_t i = 0; i < Waves.size() && static_cast<int>(i) < WavesSpawnerAmount; ++i)
            if (!HasRows(Waves[i].AIPrefab))
                waveRowsLacking += fmt::format("{}{}", waveRowsLacking.empty() ? "" : ", ", i);
    // One set point is enough, and an empty list also counts as having none.
    const bool noPoint = std::none_of(TransfornManualPositionSpawn.begin(), TransfornManualPositionSpawn.end(),
                                      [](const engine::Ref<engine::Transform>& point) { return bool(point); });
    const struct {
        bool fails;
        std::string what;
    } checks[] = {
        {minutes < 0 || seconds < 0, "its countdown (minutes, seconds) is below zero and would never end"},
        {ownGroup && !HasRows(AIPrefab), "it spawns AIs but its group (AIPrefab) is unset or has no AI rows"},
        {waves && static_cast<int>(Waves.size()) < WavesSpawnerAmount,
         fmt::format("it has {} wave rows (Waves) for {} waves (WavesSpawnerAmount)", Waves.size(),
                     WavesSpawnerAmount)},
        {!waveRowsLacking.empty(), "the wave rows without a group of AI rows (AIPrefab): " + waveRowsLacking},
        {Manual(SpawnPosition) && noPoint, "it places at manual points but has none (TransfornManualPositionSpawn)"},
        {SpawnPosition == vPositionType::TerrainBiome && (possibleTreeSites.empty() || !TerrainData),
         "it places on terrain sites but has no sites (possibleTreeSites) or no terrain (TerrainData)"},
    };
    bool hold = true;
    // The loop goes on after a failure, so a scene with several mistakes hears of all of them in
    // one start.
    for (const auto& check : checks) {
        if (!check.fails) continue;
        engine::Log::Warning("vSpawnerSettings \"{}\": {}; the spawner stays idle.", gameObject().name(), check.what);
        hold = false;
    }
    return hold;
}

void vSpawnerSettings::Start() {
    if (!SettingsHold()) {
        SetEnabled(false);
        return;
    }
    StartUp();
}

void vSpawnerSettings::StartUp() {
    startingPosition = transform().position();
    const bool pool = UsePoolingsystem == vGenerationSystem::Object_Pooling;
    RaiseShortCountdown();  // zones too: they count down from the spawner's values
    switch (SpawnPosition) {
        case vPositionType::Manual:
        case vPositionType::Automatic:
            if (TextWave) TextWave->SetText("");
            if (TextTime) TextTime->SetText("");
            SetSpawnDistanceLimit();
            // ManualPosition() draws from manualPoints_, which is empty until this call, so a
            // position asked for earlier would be refused.
            if (Manual(SpawnPosition)) AddManualPoints();
            if (pool) CreatePool();
            break;
        case vPositionType::MultipleZones:
            AddZones();
            break;
        case vPositionType::TerrainBiome:
            // The player's place does not matter here, and there are no waves.
            GenerateAIOnRadiusAreaSpawner = true;
            // Update() opens the terrain mode's spawn gate only with both flags set, and its
            // terrain branch does not track the player, so they are set here.
            PlayerInArea = true;
            // Must precede CreatePool(), which starts a wave whenever Continuous() is false.
            TypeSpawn = vSpawnerType::ContinuousSpawner;
            if (pool) CreatePool();
            break;
    }
}

// Unset entries are skipped, so an index into manualPoints_ (and indexOfDestination with it) need
// not match the scene's list: from {A, null, B}, B gets index 1.
void vSpawnerSettings::AddManualPoints() {
    for (const engine::Ref<engine::Transform>& point : TransfornManualPositionSpawn) {
        if (!point) continue;
        auto& manual = point->gameObject().AddComponent<vManualPosition>();
        manual.AIDetectPlayerRadius = AIDetectPlayerRadius;
        manual.AISpawner = this;
        manual.TagPlayer = TagPlayer;
        manualPoints_.emplace_back(&manual);
    }
}

// Each zone gets its own copy of the settings once, at start, so a later change to these fields on
// the spawner does not reach it; the group itself stays shared with the row. Rows without a centre
// are skipped.
void vSpawnerSettings::AddZones() {
    for (const vSpanerZone& row : ZoneToSpawn) {
        engine::Transform* centre = row.TransfornZonePositionSpawn.get();
        if (!centre) continue;
        auto& zone = centre->gameObject().AddComponent<vZonePosition>();
        zone.AISpawner = this;
        zone.AIDetectPlayerRadius = AIDetectPlayerRadius;
        zone.DisableAIOnRadiusDetection = DisableAIOnRadiusDetection;
        zone.GenerateAIOnRadiusAreaSpawner = GenerateAIOnRadiusAreaSpawner;
        zone.RandomMaxSpawner = RandomMaxSpawner;
        zone.minutes = minutes;
        zone.seconds = seconds;
        zone.TimeToFirtSpawn = TimeToFirtSpawn;
        zone.SecondsFistSpawn = SecondsFistSpawn;
        zone.SpawnType = SpawnType;
        zone.TagPlayer = TagPlayer;
        zone.UsePoolingsystem = UsePoolingsystem;
        // With a spawner MaxSpawn of 10 and a row ZoneMaxSpawn of 4, the zone gets 4 if the row's
        // flag is set and 10 otherwise.
        zone.MaxSpawn = row.UseDifferentMaxSpawn ? row.ZoneMaxSpawn : MaxSpawn;
        zone.AutomaticPositionSpawnRadius = row.ZoneRadius;
        zone.AIPrefab = row.AIPrefab;
        zone.DeactivateGeneratorKillingBoss = row.DeactivateGeneratorKillingBossZone;
        // Comes last because it checks SpawnType and AIPrefab and may create the pool, all from
        // the fields filled above.
        zone.InitZone();
    }
}

// The pool is the first batch: it is made while ControlWave still has its starting value, and only
// then does StartWave() count it, so from 0 the text reads "Wave 1".
void vSpawnerSettings::CreatePool() {
    CreatePoolObjects();
    if (!Continuous()) StartWave();
    ControlUpdate = 1;
    onSpawn.Invoke(&gameObject());
}

// ---- The frame loop --------------------------------------------------------------------------------

void vSpawnerSettings::Update() {
    // In manual mode PlayerInArea is settled by ManualPointCrossed() from the points, so the
    // spawner does not track the player around itself.
    if (SpawnPosition == vPositionType::Automatic) TrackPlayer();
    if (ManualOrAutomatic(SpawnPosition)) {
        // Dead rows go first so that the refill test judges this frame's state, and the test
        // precedes the gate so that a refill it asks for need not wait for the next frame.
        RemoveDeadPooling();
        RefillTest();
        RunPlayerGate();
    } else if (SpawnPosition == vPositionType::TerrainBiome) {
        RemoveDeadPooling();
        RefillTest();
        if (GenerateAIOnRadiusAreaSpawner && PlayerInArea && ObjectDestroyed) RunSpawnGate(false, false);
    }
}

void vSpawnerSettings::RemoveDeadPooling() {
    PruneDeadRows();
    if (!DisableAIOnRadiusDetection) return;
    if (const engine::SceneObject* player = Player()) HideFarObjects(*player);
}

// A wave spawner waits until spawned is 0. With WavesSpawnerAmount 3, an empty field at
// ControlWave 0, 1 or 2 asks for a batch; at 3 it raises onWaveEnd, and Eject1 then keeps the
// still empty field from raising it again every frame.
void vSpawnerSettings::RefillTest() {
    if (!Continuous()) {
        if (spawned != 0) return;
        if (ControlWave < WavesSpawnerAmount && MaxSpawn >= 1) ObjectDestroyed = true;
        if (ControlWave == WavesSpawnerAmount && Eject1) {
            onWaveEnd.Invoke();
            Eject1 = false;
        }
        return;
    }
    // With KeepMaxSpawn and a MaxSpawn of 5, a fall to 4 already asks for a refill. Without it, or
    // with RandomMaxSpawner, spawned has to reach 0 first.
    if (RandomMaxSpawner || !KeepMaxSpawn) {
        if (spawned == 0) ObjectDestroyed = true;
    } else if (spawned < MaxSpawn) {
        ObjectDestroyed = true;
    }
}

void vSpawnerSettings::ManualPointCrossed() {
    const engine::SceneObject* player = Player();
    // Without a player the last known PlayerInArea stands and no event is raised.
    if (!player) return;
    // From where the player is now, not from what each point saw last: points that have not looked yet
    // this frame would make the area flicker out and in as the player passes from one into the next.
    const engine::Vector3 at = player->transform().position();
    // Exactly on the edge the point's own last state decides, which avoids a disagreement there.
    // For a radius of 20, a distance of 19.9 is inside, 20.1 is outside, and 20 is inside only if
    // that point already holds the player.
    const bool inside =
        std::any_of(manualPoints_.begin(), manualPoints_.end(), [&](const engine::Ref<vManualPosition>& point) {
            if (!point) return false;
            const float distance = engine::Vector3::Distance(at, point->transform().position());
            return distance < point->AIDetectPlayerRadius ||
                   (distance <= point->AIDetectPlayerRadius && point->PlayerInArea);
        });
    // Only a change of the combined area counts, so walking from one overlapping point into
    // another raises nothing. The flag is stored before the event, so listeners already read the
    // new state.
    if (inside == PlayerInArea) return;
    PlayerInArea = inside;
    (inside ? onPlayerEnterRadiusAreaSpawner : onPlayerExitRadiusAreaSpawner).Invoke(&gameObject());
}

// The flag is not reset, so a player that is lost again later is not reported a second time.
void vSpawnerSettings::WarnNoPlayer() {
    if (warnedNoPlayer_) return;
    warnedNoPlayer_ = true;
    engine::Log::Warning(
        "Orvane Spawn System: \"{}\" has no player to follow (the gameplay hub has no active body, "
        "SelectedPlayer); it neither tracks the player nor hides or shows its enemies until there "
        "is one.",
        gameObject().name());
}

// ---- Countdown and waves ---------------------------------------------------------------------------

void vSpawnerSettings::WriteTimer(int m_, int s_) {
    if (TextTime) TextTime->SetText(CountdownText(m_, s_));
}

void vSpawnerSettings::WriteCountdown() {
    if (ManualOrAutomatic(SpawnPosition) && !Continuous()) WriteTimer(m, s);
}

// StartWave() has already counted the running wave, so this is the row the next batch is made
// from. With 3 rows, ControlWave 0 to 2 gives a row and 3 gives null.
const vWave* vSpawnerSettings::CurrentWave() const {
    return ControlWave >= 0 && static_cast<std::size_t>(ControlWave) < Waves.size()
               ? &Waves[static_cast<std::size_t>(ControlWave)]
               : nullptr;
}

// Past the last row there is no wave to ask, and the spawner's own MaxSpawn applies.
int vSpawnerSettings::BatchCap() {
    if (Continuous()) return MaxSpawn;
    const vWave* wave = CurrentWave();
    return wave && wave->UseDifferentMaxSpawn ? wave->ZoneMaxSpawn : MaxSpawn;
}

// Null both past the last row and for a row whose group is unset, so callers have to expect it.
std::shared_ptr<vGroupAI> vSpawnerSettings::BatchGroup() {
    if (Continuous()) return AIPrefab;
    const vWave* wave = CurrentWave();
    return wave ? wave->AIPrefab : nullptr;
}

// The count rises before the event, so listeners and the text see the same number, starting from
// 1.
void vSpawnerSettings::StartWave() {
    ++ControlWave;
    onWaveStart.Invoke();
    if (TextWave) TextWave->SetText(fmt::format("Wave {}", ControlWave));
}

// Bosses are made before StartWave() because the row and ControlWave must still be those of this
// batch; after the increment both would point to the next one. The first batch therefore marks its
// bosses with 0, although its text is "Wave 1".
void vSpawnerSettings::FinishBatch() {
    if (Continuous()) return;
    const vWave* wave = CurrentWave();
    if (wave && wave->AIPrefab && wave->AIPrefab->Boss) CreateBosses(*wave->AIPrefab, ControlWave);
    StartWave();
}

vPooledObject& vSpawnerSettings::AttachPooling(engine::SceneObject& object) {
    auto& pooling = object.AddComponent<vObjectPooling>();
    pooling.AISpawner = this;
    return pooling;
}

// The cast relies on the boss having come from this class's AttachPooling(), which adds a
// vObjectPooling; a zone's vObjectPoolingZone must not be passed here.
void vSpawnerSettings::MarkWaveBoss(vPooledObject& boss, int wave) {
    static_cast<vObjectPooling&>(boss).ControlWave = wave;
}

// ---- Positions -------------------------------------------------------------------------------------

bool vSpawnerSettings::NewPosition() {
    switch (SpawnPosition) {
        case vPositionType::Manual:
            return ManualPosition();
        case vPositionType::Automatic:
            return AutomaticPosition();
        case vPositionType::TerrainBiome:
            return TerrainPosition();
        // Zones place their own objects, so the spawner itself refuses and leaves objectPosition
        // as it was.
        case vPositionType::MultipleZones:
            break;
    }
    return false;
}

bool vSpawnerSettings::ManualPosition() {
    startingPosition = engine::Vector3::zero;
    const float dx = engine::Random::Range(0.0f, kManualSpread);
    const float dz = engine::Random::Range(0.0f, kManualSpread);
    // Every point as likely as the others.
    const std::size_t index = engine::Random::Index(manualPoints_.size());
    // The bound test covers an empty list. If the chosen reference is null the call fails without
    // trying another point, and startingPosition stays at zero.
    const vManualPosition* point = index < manualPoints_.size() ? manualPoints_[index].get() : nullptr;
    if (!point) return false;
    indexOfDestination = static_cast<int>(index);
    const engine::Vector3 p = point->transform().position();
    startingPosition = p;
    // The offset follows the world axes, not the point's rotation: a point at (10, 2, 5) with dx
    // 1.5 and dz 0.5 gives (11.5, 2.2, 5.5).
    objectPosition = {p.x + dx, p.y + kAboveGround, p.z + dz};
    return true;
}

bool vSpawnerSettings::TerrainPosition() {
    const engine::Terrain* terrain = TerrainData.get();
    if (!terrain || possibleTreeSites.empty()) return false;
    for (int draw = 0; draw < kSiteDraws; ++draw) {
        treeSite = possibleTreeSites[engine::Random::Index(possibleTreeSites.size())];
        engine::NavMeshHit hit;
        // If nothing walkable is in reach, the drawn site keeps its x and z.
        if (engine::NavMesh::SamplePosition(treeSite, hit, kWalkableReach, engine::NavMesh::AllAreas))
            treeSite = hit.position;
        // Sampled after the move, since x and z may have changed; the terrain's height then
        // replaces the y of the walkable point.
        const float height = terrain->SampleHeight(treeSite);
        objectPositionTerrain = height;
        treeSite.y = height;
        const bool accepted = placing == vPlacingSetting::UseAllMapHeight ||
                              (placing == vPlacingSetting::UseMaximumThresholdOnly && height < AttitudeToStopPlacing) ||
                              (placing == vPlacingSetting::UseMinimumThresholdOnly && height > AttitudeToStartPlacing);
        // Only an accepted site reaches objectPosition. treeSite and objectPositionTerrain keep
        // the last draw even when it was refused, so they do not prove that an object was placed.
        if (accepted) {
            objectPosition = treeSite;
            return true;
        }
    }
    return false;
}

}  // namespace Quelvora
