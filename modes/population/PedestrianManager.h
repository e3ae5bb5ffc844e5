#pragma once
// The pedestrian pool: the people that walk the streets around the player. A minute after the game
// scene starts, on a device with 4000 MB of memory or more, `poolSize` pedestrians are made once from
// the templates; from then on, once every `checkInterval`, those farther than `activationDistance` from
// the player are switched off and switched-off ones are placed on the free waypoints nearest to it,
// where their AI walks them about the waypoint's area. It follows whatever the player controls, as the
// gameplay hub points it.
#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class vWaypoint;
class vWaypointArea;

class PedestrianManager : public engine::Behaviour {
    ENGINE_COMPONENT(PedestrianManager)
public:
    static constexpr float kStartDelay = 60;  // s after the scene starts
    static constexpr int kMinimumMemoryMB = 4000;

    static inline engine::Ref<PedestrianManager> instance;

    std::vector<engine::Ref<engine::SceneObject>> pedestrianPrefabs;  // each with the AI
    int poolSize = 50;
    std::vector<engine::Ref<vWaypointArea>> waypointAreas;
    engine::Ref<engine::Transform> player;  // the pedestrians gather round it
    float activationDistance = 50;          // m
    float checkInterval = 1;                // s between two placement passes
    float minSpawnDistance = 2;             // m: a waypoint with a pedestrian this near is taken
    std::vector<engine::Ref<engine::SceneObject>> pooledPedestrians;
    std::vector<engine::Ref<vWaypoint>> allWaypoints;  // every area's, in area order then waypoint order

    void OnCreate() override;
    void Start() override;

    // One placement pass: the far ones off, the switched-off ones onto the nearest free waypoints.
    void CheckDistancePass();
    int ActiveCount() const;

private:
    // The memory is read once the delay is over, when the memory tier has long started.
    engine::Routine StartDelay(float delay);
    engine::Routine CheckDistances();
    void MakePool();
    // The first of the areas up to `holder` (which holds it) whose list holds the waypoint.
    std::size_t FirstAreaHolding(const vWaypoint& waypoint, std::size_t holder) const;
    bool Occupied(const vWaypoint& waypoint) const;
    void Place(engine::SceneObject& pedestrian, std::size_t waypoint);

    std::vector<std::size_t> waypointArea_;  // for each of allWaypoints, the first area that holds it
    // The waypoints within reach of the player, nearest first (the earlier on equal distance); the
    // storage is kept between passes.
    struct Candidate {
        float distance;
        std::size_t waypoint;  // into allWaypoints
    };
    std::vector<Candidate> candidates_;
};
