/*
 * Start leads through a delay and a memory check to MakePool, then into an endless loop of
 * placement passes. MakePool fills two parallel lists, the waypoints and the area index of each,
 * and a pass sorts those in reach into candidates_ and hands them out by index. The active flag of
 * a pooled object is the record of its use, so whatever switches one off makes it available to the
 * next pass.
 */
#include "modes/population/PedestrianManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "kits/third_person/ai/vIControlAI.h"
#include "kits/third_person/ai/vWaypointArea.h"
#include "shell/analytics/Ram3LevelToggle.h"

void PedestrianManager::OnCreate() { instance = this; }

void PedestrianManager::Start() { StartRoutine(StartDelay(kStartDelay)); }

engine::Routine PedestrianManager::StartDelay(float delay) {
    co_await engine::WaitSeconds(delay);
    // Leaving here means that neither the pool nor the loop of passes is started.
    if (Ram3LevelToggle::DetectedRamMB < kMinimumMemoryMB) co_return;
    MakePool();
    co_await CheckDistances();
}

engine::Routine PedestrianManager::CheckDistances() {
    for (;;) {
        CheckDistancePass();
        co_await engine::WaitSeconds(checkInterval);
    }
}

void PedestrianManager::MakePool() {
    pooledPedestrians.clear();
    std::vector<const engine::SceneObject*> templates;
    // Empty slots are left out first, so each draw below yields a usable template; with no
    // template at all the pool stays empty.
    for (const auto& prefab : pedestrianPrefabs)
        if (prefab) templates.push_back(prefab.get());
    for (int i = 0; i < poolSize && !templates.empty(); ++i) {
        engine::SceneObject& pedestrian = engine::Instantiate(*templates[engine::Random::Index(templates.size())]);
        pedestrian.SetActive(false);
        pooledPedestrians.emplace_back(&pedestrian);
    }
    allWaypoints.clear();
    waypointArea_.clear();
    for (std::size_t area = 0; area < waypointAreas.size(); ++area) {
        if (!waypointAreas[area]) continue;
        for (const engine::Ref<vWaypoint>& waypoint : waypointAreas[area]->waypoints) {
            if (!waypoint) continue;
            allWaypoints.push_back(waypoint);
            // Must grow in step with allWaypoints, as Place uses one index for both. A waypoint
            // listed in areas 0 and 2 gets two entries, both mapped to area 0.
            waypointArea_.push_back(FirstAreaHolding(*waypoint, area));
        }
    }
    // A pass adds at most one candidate per waypoint, so this capacity is enough for all of them.
    candidates_.reserve(allWaypoints.size());
}

std::size_t PedestrianManager::FirstAreaHolding(const vWaypoint& waypoint, std::size_t holder) const {
    for (std::size_t area = 0; area < holder; ++area)
        if (const vWaypointArea* earlier = waypointAreas[area].get())
            for (const engine::Ref<vWaypoint>& listed : earlier->waypoints)
                if (listed.get() == &waypoint) return area;
    return holder;
}

void PedestrianManager::CheckDistancePass() {
    if (!player) return;
    const engine::Vector3 centre = player->position();
    candidates_.clear();
    for (std::size_t i = 0; i < allWaypoints.size(); ++i) {
        // An entry that has become empty is skipped rather than erased, which would shift the
        // indices away from waypointArea_.
        if (!allWaypoints[i]) continue;
        const float distance = engine::Vector3::Distance(allWaypoints[i]->position(), centre);
        if (distance <= activationDistance) candidates_.push_back({distance, i});
    }
    // std::sort does not keep equal elements in order, so the index breaks ties and makes the
    // result repeatable.
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.waypoint < b.waypoint;
    });
    // Done before the placing, so that a pedestrian left behind can reappear near the player in
    // the same pass.
    for (const auto& pedestrian : pooledPedestrians)
        if (pedestrian && pedestrian->activeSelf() &&
            engine::Vector3::Distance(pedestrian->transform().position(), centre) > activationDistance)
            pedestrian->SetActive(false);
    // Each switched-off pedestrian takes the nearest waypoint left; a taken one is dropped for this
    // pass, and the pedestrian tries the next.
    std::size_t next = 0;
    for (const auto& pedestrian : pooledPedestrians) {
        if (!pedestrian || pedestrian->activeSelf()) continue;
        while (next < candidates_.size()) {
            const std::size_t waypoint = candidates_[next++].waypoint;
            if (Occupied(*allWaypoints[waypoint])) continue;
            Place(*pedestrian, waypoint);
            break;
        }
        // With three free waypoints in reach and 50 pedestrians off, the pass ends after the third
        // is placed.
        if (next == candidates_.size()) break;
    }
}

// Sees pedestrians placed earlier in the same pass too, since Place has already moved and
// activated them. Two waypoints 1 m apart therefore do not both get one at the default 2 m.
bool PedestrianManager::Occupied(const vWaypoint& waypoint) const {
    const engine::Vector3 spot = waypoint.position();
    for (const auto& pedestrian : pooledPedestrians)
        if (pedestrian && pedestrian->activeSelf() &&
            engine::Vector3::Distance(pedestrian->transform().position(), spot) < minSpawnDistance)
            return true;
    return false;
}

void PedestrianManager::Place(engine::SceneObject& pedestrian, std::size_t waypoint) {
    // Moved while still switched off, so that it is already at the waypoint when it becomes
    // active.
    pedestrian.transform().SetPosition(allWaypoints[waypoint]->position());
    pedestrian.SetActive(true);
    if (auto* ai = pedestrian.GetComponent<vIControlAI>()) ai->SetWaypointArea(waypointAreas[waypointArea_[waypoint]].get());
}

int PedestrianManager::ActiveCount() const {
    int active = 0;
    for (const auto& pedestrian : pooledPedestrians) active += pedestrian && pedestrian->activeSelf();
    return active;
}
