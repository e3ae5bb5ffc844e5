#pragma once
// Stand-in for the road-traffic package: who is where on the lanes. Each lane keeps its cars in
// order, front first, and the obstacles mapped onto it this frame, so that a car finds what is ahead
// of it by looking at its neighbour and at the lanes it drives into, never by searching; and each
// turn lane how many cars hold it as their way through its junction.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
class RoadNetwork;
class TrafficVehicle;

struct TrafficCar {
    enum class State : std::uint8_t {
        Driving,  // on its lane, moved by the traffic
        Stopped,  // in the traffic but no longer moved; an obstacle where it stands
        Waiting,  // out of the traffic, left standing where it was, far from the target
        Hidden,   // out of the traffic, its object switched off
        Gone,     // no car: removed for good or destroyed; the record is free for another
    };

    engine::Ref<TrafficVehicle> vehicle;
    engine::Ref<engine::Transform> transform;
    State state = State::Gone;
    int lane = -1;         // while driving
    int next = -1;         // the lane it takes after this one
    float distance = 0;    // m along the lane, of the car's centre
    // While driving, the point of its lane at `distance` (RoadNetwork::PointOn), kept with the car so
    // that the frame's distance check reads no lane.
    engine::Vector3 at;
    float speed = 0;       // m/s
    float halfLength = 0;  // m
    float idle = 0;        // s since the traffic last moved it
    int ahead = -1;        // the next car toward the lane's end, -1 for the front one
    int behind = -1;
    int held = -1;  // the turn lane it holds, from just before it enters the junction until its tail leaves
};

class TrafficLanes {
public:
    static constexpr int kMaxBlockers = 512;  // obstacle marks per frame; more are dropped

    void Reset(const RoadNetwork& network);

    // Puts a driving car on its lane, in order of distance.
    void Enter(std::vector<TrafficCar>& cars, int index);
    void Leave(std::vector<TrafficCar>& cars, int index);
    // Whether no car and no obstacle is within `clearance` metres of that place.
    bool IsClear(const std::vector<TrafficCar>& cars, int lane, float distance, float clearance) const;

    // Whether no car holds a turn lane in the way of this one (the turn lane itself may be held: a
    // car that takes it too follows the car ahead).
    bool IsWayFree(const RoadNetwork& network, int turn) const;
    void Hold(int turn) { ++lanes_[turn].holders; }
    void LetGo(int turn) { --lanes_[turn].holders; }

    void ClearBlockers();
    // Marks the stretch from `nearEdge` to `farEdge` (metres along the lane) as blocked.
    void Block(int lane, float nearEdge, float farEdge);

    // Metres from the car's front to the nearest car or obstacle ahead on its lane and the next ones,
    // up to `reach`; `reach` when there is none.
    float FreeAhead(const std::vector<TrafficCar>& cars, const RoadNetwork& network, int index, float reach) const;

private:
    struct LaneState {
        int front = -1;
        int rear = -1;
        int firstBlocker = -1;
        int holders = 0;
    };
    struct Blocker {
        float nearEdge;
        float farEdge;
        int next;
    };
    // Free metres on one lane from `from` (a car's front) to `firstCar` (the car met first there, if
    // any) or an obstacle, whichever comes first.
    float FreeOn(const std::vector<TrafficCar>& cars, int lane, int firstCar, float from, float halfLength) const;

    std::vector<LaneState> lanes_;
    std::vector<Blocker> blockers_;
    std::vector<int> blockedLanes_;
};
