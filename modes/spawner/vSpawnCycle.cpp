// The spawn cycle's loop: the player's radius, hiding far objects, pruning the dead, the spawn gates
// with their frame counters, and the countdown.
#include "modes/spawner/vSpawnCycle.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/health/vHealthController.h"
#include "modes/spawner/vPooledObject.h"
#include "modes/spawner/vSpawnerSettings.h"

namespace Quelvora {

namespace {

// The countdown never starts below 5 s; 5 s for a spawner that makes every object anew, 10 s for a pool.
constexpr int kShortestCountdown = 5;
constexpr int kShortestPoolCountdown = 10;
constexpr float kInsideLimitMargin = 5;  // m

}  // namespace

engine::SceneObject* vSpawnCycle::Player() {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    engine::SceneObject* player = hub ? hub->SelectedPlayer.get() : nullptr;
    if (!player)
        if (vSpawnerSettings* spawner = MainSpawner()) spawner->WarnNoPlayer();
    return player;
}

// PlayerInArea remembers the side, so each crossing raises one event and not one per frame. Both
// tests are strict: at exactly the radius nothing changes. Without a player, the last distance and
// side stay as they were.
engine::SceneObject* vSpawnCycle::TrackPlayer() {
    engine::SceneObject* player = Player();
    if (!player) return nullptr;
    PlayerDist = engine::Vector3::Distance(player->transform().position(), transform().position());
    vSpawnerSettings* spawner = MainSpawner();
    if (PlayerDist > AIDetectPlayerRadius && PlayerInArea) {
        PlayerInArea = false;
        if (spawner) spawner->onPlayerExitRadiusAreaSpawner.Invoke(&gameObject());
    }
    if (PlayerDist < AIDetectPlayerRadius && !PlayerInArea) {
        PlayerInArea = true;
        if (spawner) spawner->onPlayerEnterRadiusAreaSpawner.Invoke(&gameObject());
    }
    return player;
}

void vSpawnCycle::HideFarObjects(const engine::SceneObject& player) {
    const engine::Vector3 from = player.transform().position();
    const engine::Transform& self = transform();
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        engine::SceneObject& child = self.GetChild(i)->gameObject();
        const vPooledObject* pooled = PooledChild(i, child);
        // Dead or taken objects belong to HideBody and the pool; showing one here because the
        // player is near would bring back a hidden body.
        if (!pooled || pooled->onDeadAI) continue;
        const float distance = engine::Vector3::Distance(from, child.transform().position());
        if (distance > AIDetectPlayerRadius && child.activeSelf()) child.SetActive(false);
        if (distance < AIDetectPlayerRadius && !child.activeSelf()) child.SetActive(true);
    }
}

const vPooledObject* vSpawnCycle::PooledChild(std::size_t index, const engine::SceneObject& child) {
    if (pooledChildren_.size() <= index) pooledChildren_.resize(index + 1);
    PooledChildRow& row = pooledChildren_[index];
    // Children change index when one leaves or is re-parented, so the creation index tells whether
    // the row still describes this child. An empty reference is looked up again each time, which
    // also finds a component attached later.
    if (row.object != child.creationIndex() || !row.pooled) {
        row.object = child.creationIndex();
        row.pooled = child.GetComponent<vPooledObject>();
    }
    return row.pooled.get();
}

void vSpawnCycle::PruneDeadRows() {
    // A pool's dead rows must stay, because ChooseDeadEntry re-arms objects out of this same list.
    if (SpawnType != vTypeSpawner::FSM_AI || UsePoolingsystem != vGenerationSystem::Instantiate_All_Objects) return;
    // An object without AI is seen dead by its health, as its pooling component sees it.
    std::erase_if(SpawnedRows(), [](const vFsmAI& row) {
        const engine::SceneObject* object = row.AIPrefab.get();
        if (!object) return true;
        const vHealthController* health = object->GetComponent<vHealthController>();
        return health && health->isDead;
    });
}

std::string vSpawnCycle::CountdownText(int minutes_, int seconds_) {
    return fmt::format("{}{}{}", minutes_, seconds_ <= 9 ? ":0" : ":", seconds_);
}

// Lowers and tests in one call: from 10, the tenth call returns true. It then stays true until
// spawnObjects refills the counter.
bool vSpawnCycle::RespawnStep() {
    if (respawnTime > 0) respawnTime -= 1;
    return respawnTime <= 0;
}

bool vSpawnCycle::FirstSpawnStep() {
    if (SecondsFistSpawn <= 0) return true;
    SecondsFistSpawn -= 1;
    return SecondsFistSpawn == 0;
}

// Short-circuiting runs the two counters one after the other, not together: the second moves only
// in frames where the first has finished. With 100 and 10 frames left, both are done in frame 109,
// since the frame that ends the first already lowers the second.
void vSpawnCycle::RunSpawnGate(bool firstSpawnFirst, bool nearEnough) {
    const auto ready = [&] { return ControlUpdate == 1 && (!nearEnough || PlayerDist < DistplayertoRespanw); };
    if (TimeToFirtSpawn) {
        if (firstSpawnFirst ? !FirstSpawnStep() || !RespawnStep() : !RespawnStep() || !FirstSpawnStep()) return;
        if (ready()) {
            // Set before startTimer, because the first batch runs inside that call and puts
            // ControlUpdate back to 1; set afterwards, it would stay at 2 and block the next
            // countdown.
            ControlUpdate = 2;
            startTimer();
        }
        if (TimeToFirtSpawn) return;
    }
    if (RespawnStep() && ready()) {
        ControlUpdate = 2;
        startTimer();
    }
}

// The two conditions exclude each other. While the player is on the wrong side, the counters keep
// their values and do not start over.
void vSpawnCycle::RunPlayerGate() {
    if (!ObjectDestroyed) return;
    if (!GenerateAIOnRadiusAreaSpawner && !PlayerInArea) RunSpawnGate(false, false);
    if (GenerateAIOnRadiusAreaSpawner && PlayerInArea) RunSpawnGate(true, true);
}

void vSpawnCycle::startTimer() {
    InitGame = true;
    if (TimeToFirtSpawn) {
        TimeToFirtSpawn = false;
        spawnObjects();
        // The batch has already been made, so the tick armed below finds InitGame off and ends
        // without counting.
        InitGame = false;
    }
    m = minutes;
    // Only the seconds are raised: 1 minute and 0 seconds starts at 1:05.
    s = seconds > kShortestCountdown ? seconds : kShortestCountdown;
    WriteCountdown();
    // One tick at a time: a tick still pending from the last countdown (it re-arms once after its
    // batch) would otherwise run beside the new one, and the countdown would go twice as fast.
    CancelInvoke(TickName());
    Invoke(TickName(), 1);
}

void vSpawnCycle::CountdownTick() {
    if (!InitGame) return;
    s -= 1;
    if (s <= 0) {
        if (m != 0) {
            m -= 1;
            // This tick uses up a second itself, so 1:01 is followed by 0:59. From 1:05 the batch
            // comes on the 64th tick.
            s = 59;
        } else {
            spawnObjects();
            // The tick armed below still comes once, sees this and does not re-arm, which ends the
            // chain.
            InitGame = false;
        }
    }
    WriteCountdown();
    Invoke(TickName(), 1);
}

void vSpawnCycle::RaiseShortCountdown() {
    const int shortest =
        UsePoolingsystem == vGenerationSystem::Object_Pooling ? kShortestPoolCountdown : kShortestCountdown;
    // With a minute or more on the clock the seconds are left alone: for a pool 0:03 becomes 0:10,
    // but 1:03 stays.
    if (minutes <= 0 && seconds < shortest) seconds = shortest;
}

void vSpawnCycle::SetSpawnDistanceLimit() {
    // Computed once per call, so a later change of the radius needs another call: 80 m gives 85 m.
    if (GenerateAIOnRadiusAreaSpawner) DistplayertoRespanw = AIDetectPlayerRadius + kInsideLimitMargin;
}

void vSpawnCycle::spawnObjects() {
    if (!SpawnsItself()) return;
    // Cleared before the batch, so that a refill requested while it runs, for example by an
    // onSpawn listener, is not lost.
    ObjectDestroyed = false;
    respawnTime = SecondsToRespawn;
    GetPooledObject();
}

}  // namespace Quelvora
