/*
 * Runs a timed hunt in which two things advance side by side: the SpawnNuts routine drops nuts,
 * and Update counts the time down and ends the hunt. Both depend on isActive, which StartMission
 * sets and EndMission clears. spawnedNuts links them to collection: SpawnNut adds to it,
 * CollectNut removes from it, and EndMission destroys what is left.
 */
#include "modes/missions/NutMode.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "kits/tween/Tweens.h"
#include "modes/missions/Nut.h"

namespace {

constexpr float kDropHeight = 50;     // m above the centre a drop is cast from
constexpr float kDropReach = 100;     // m the cast reaches down
constexpr float kCoinPulse = 1.2f;    // times the coin text's scale
constexpr float kCoinPulseTime = 0.2f;  // s out, and as long back

void Show(const NutMode::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void NutMode::OnCreate() {
    // Nuts find the hunt through Instance, so it is set before any can drop.
    Instance = this;
    StartMission();
}

void NutMode::StartMission() {
    if (isActive) return;
    nutsCollected = 0;
    isActive = true;
    currentTimer = missionDuration;
    // No real second count is -1, so the first UpdateTimerUI of a hunt always writes the text.
    shownSeconds_ = -1;
    Show(coinBar, true);
    Show(missionTimerUI, true);
    spawnedNuts.clear();
    engine::Log::Info("Mission Started! Collect as many nuts as you can!");
    // Started after isActive is set, because the routine's loop ends as soon as it finds the flag
    // false.
    StartRoutine(SpawnNuts());
}

engine::Routine NutMode::SpawnNuts() {
    float elapsed = 0;
    // Time is counted in whole intervals: 8 s at 0.5 s gives at most 16 drops, at 0 to 7.5 s. A
    // turn skipped because maxNuts lie about still uses up its interval.
    while (isActive && elapsed < missionDuration) {
        if (static_cast<int>(spawnedNuts.size()) < maxNuts) SpawnNut();
        co_await engine::WaitSeconds(spawnInterval);
        elapsed += spawnInterval;
    }
}

void NutMode::SpawnNut() {
    if (!nutPrefab) {
        engine::Log::Warning("NutMode: no nutPrefab is set; no nut drops.");
        return;
    }
    const engine::Vector2 spot = engine::Random::insideUnitCircle() * spawnRadius;
    const engine::Vector3 centre = spawnCenter ? spawnCenter->position() : engine::Vector3::zero;
    const engine::Vector3 origin{centre.x + spot.x, centre.y + kDropHeight, centre.z + spot.y};
    engine::RaycastHit hit;
    // The ray covers ground from 50 m above the centre to 50 m below it; a miss drops nothing and
    // is not retried before the next interval. Triggers are ignored so that a nut cannot land on
    // another nut's trigger.
    if (!engine::Physics::Raycast(origin, engine::Vector3::down, hit, kDropReach, groundLayers,
                                  engine::Physics::Trigger::Ignore))
        return;
    engine::SceneObject& nut =
        engine::Instantiate(*nutPrefab, hit.point + engine::Vector3::up * groundOffset, engine::Quaternion::identity);
    nut.SetActive(true);
    spawnedNuts.emplace_back(&nut);
    // Called once the nut is in its final place, since the bob takes its base height from there.
    if (Nut* pickup = nut.GetComponent<Nut>()) pickup->StartAnimations();
}

void NutMode::Update() {
    if (!isActive) return;
    currentTimer -= engine::Time::deltaTime();
    if (currentTimer <= 0)
        EndMission();
    else
        UpdateTimerUI(currentTimer);
}

void NutMode::UpdateTimerUI(float time) {
    engine::Text* text = missionTimerText.get();
    const int seconds = static_cast<int>(std::floor(time));
    // Update calls this each frame, but the text changes once a second: 65.4 s left reads "Time:
    // 1:05 Sec" until the value falls below 65.
    if (!text || seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    text->SetText(fmt::format("Time: {}:{:02} Sec", static_cast<int>(std::floor(time / 60)),
                              static_cast<int>(std::floor(std::fmod(time, 60.0f)))));
}

void NutMode::CollectNut(engine::SceneObject& nut) {
    if (!isActive) return;
    ++nutsCollected;
    // Frees a place under maxNuts and keeps EndMission from handling this nut again.
    std::erase_if(spawnedNuts, [&](const ObjectRef& listed) { return listed.get() == &nut; });
    const engine::Vector3 at = nut.transform().position();
    if (collectEffect) engine::Instantiate(*collectEffect, at, engine::Quaternion::identity).SetActive(true);
    if (audioSource && collectSound) audioSource->PlayOneShot(collectSound);
    totalCoins += coinsPerNut;
    UpdateCoinUI();
    engine::Destroy(nut);
    engine::Log::Debug("Collected Nuts: {} | Coins: {}", nutsCollected, totalCoins);
}

// A pulse that comes while the last one runs starts from where that one ends, so the text keeps its size.
void NutMode::UpdateCoinUI() {
    engine::Text* text = coinText.get();
    if (!text) return;
    // Completed, not just stopped: if the scale were read at 1.1 times in mid-pulse, the next
    // pulse would peak at 1.32 and settle at 1.1.
    coinPulse_.Kill(true);
    engine::Transform& scaled = text->transform();
    coinPulse_ = tween::Scale(scaled, scaled.localScale() * kCoinPulse, kCoinPulseTime)
                     .SetLoops(2, tween::LoopType::Yoyo)
                     .SetLink(*this);
    text->SetText(fmt::format("{} Coins", totalCoins));
}

void NutMode::EndMission() {
    if (!isActive) return;
    // Cleared first, so that SpawnNuts stops at its next wake and late touches collect nothing.
    isActive = false;
    Show(coinBar, false);
    Show(missionTimerUI, false);
    for (const ObjectRef& nut : spawnedNuts)
        if (nut) engine::Destroy(*nut);
    spawnedNuts.clear();
    engine::Log::Info("Mission Ended! Total Collected: {}", nutsCollected);
}
