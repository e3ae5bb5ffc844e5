#pragma once
// Stand-in for the road-traffic package: the road network. Junctions joined by two-way roads, one
// lane each way on the right of the road's centre line. Build() turns them into straight lanes that
// stop short of each junction and straight turn lanes across it, from every lane that arrives there
// to every lane that leaves it except the way back (a dead end keeps that one: cars turn round
// there). Two turn lanes of a junction that cross, meet or run nearer than kWayClearance are in
// each other's way: one car at a time takes either. It also lays the spots where cars may be added
// and a grid of the lanes near each place.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

struct TrafficLane {
    engine::Vector3 start;
    engine::Vector3 end;
    engine::Vector3 direction;   // unit, start to end
    engine::Quaternion heading;  // a car on the lane faces along it
    float length = 0;            // m
    float speed = 0;             // m/s, the most a car drives here
    bool turn = false;           // inside a junction
    int from = -1;               // of a turn: the road lane that leads into it
    int firstNext = 0;           // where its successors begin in the network's list
    int nextCount = 0;
};

// A place on a lane where a car may be added.
struct TrafficSpot {
    int lane = 0;
    float distance = 0;  // m along the lane
    engine::Vector3 position;
};

class RoadNetwork {
public:
    static constexpr float kLaneOffset = 1.75f;     // m from a road's centre line to each lane's
    static constexpr float kJunctionRadius = 7.0f;  // m: a road's lanes end this far from the junction
    static constexpr float kSpotSpacing = 20.0f;    // m between spots along a lane
    static constexpr float kTurnSpeedShare = 0.5f;  // of the slower lane's speed, through a turn
    // Reach of LanesNear: a point this far from a lane's centre line, sideways, still finds it.
    static constexpr float kNearReach = 6.0f;
    // Two ways through a junction nearer than this (centre line to centre line) are in each other's
    // way; lanes side by side, 2 kLaneOffset apart, are not.
    static constexpr float kWayClearance = 3.0f;

    // Returns the junction's index.
    int AddJunction(const engine::Vector3& position);
    // A two-way road between two junctions, `speed` in m/s. A bad index, a road to itself or one too
    // short to leave room for both junctions is refused with a warning; false then.
    bool AddRoad(int from, int to, float speed);
    // Lanes, turns, spots and the grid from the junctions and roads added so far. Building again
    // starts over from them.
    void Build();

    const std::vector<TrafficLane>& lanes() const { return lanes_; }
    std::span<const int> Successors(int lane) const;
    // The other turn lanes of the junction that are in this turn lane's way; none for a road lane.
    std::span<const int> Crossings(int lane) const;
    // Spots in a fixed shuffled order, so that adding cars in list order spreads them out.
    const std::vector<TrafficSpot>& spots() const { return spots_; }
    // The lanes that may pass within kNearReach of the point (across the ground), and maybe some
    // more: the caller measures.
    std::span<const int> LanesNear(const engine::Vector3& point) const;
    // The point `distance` metres along a lane.
    engine::Vector3 PointOn(int lane, float distance) const;

private:
    struct Road {
        int from;
        int to;
        float speed;
    };
    void AddRoadLanes(const Road& road);
    void AddTurns();
    void FindCrossings();
    void LaySpots();
    void BuildGrid();
    int CellOf(float x, float z) const;

    std::vector<engine::Vector3> junctions_;
    std::vector<Road> roads_;
    // Built.
    std::vector<TrafficLane> lanes_;
    std::vector<int> laneJunctionFrom_;  // per road lane: the junction it leaves; -1 for a turn
    std::vector<int> laneJunctionTo_;    // per road lane: the junction it reaches
    std::vector<int> reverseOf_;         // per road lane: the lane of the same road the other way
    std::vector<int> successors_;
    std::vector<int> turnJunction_;   // per lane: the junction a turn lane crosses; -1 for a road lane
    std::vector<int> crossingStart_;  // per lane: where its crossings begin in crossings_; one more at the end
    std::vector<int> crossings_;
    std::vector<TrafficSpot> spots_;
    // The grid: square cells across the ground, each with the lanes that come near it.
    float cellSize_ = 16.0f;
    float minX_ = 0, minZ_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<int> cellStart_;  // columns * rows + 1 offsets into cellLanes_
    std::vector<int> cellLanes_;
};
