/*
 * Threads each lane's cars into a linked list through their own ahead and behind indices, and
 * chains obstacle marks through one shared array. Reset must size the lane states before the other
 * calls. Marks are cleared and laid before FreeAhead reads them along with the cars. Enter and
 * Leave find the list by car.lane, so a car leaves before its lane changes and enters after.
 */
#include "kits/traffic/TrafficLanes.h"

#include <algorithm>
#include <cmath>

#include "kits/traffic/RoadNetwork.h"

void TrafficLanes::Reset(const RoadNetwork& network) {
    lanes_.assign(network.lanes().size(), LaneState{});
    blockers_.clear();
    blockers_.reserve(kMaxBlockers);
    blockedLanes_.clear();
    blockedLanes_.reserve(network.lanes().size());
}

void TrafficLanes::Enter(std::vector<TrafficCar>& cars, int index) {
    TrafficCar& car = cars[index];
    LaneState& lane = lanes_[car.lane];
    // The search starts at the rear and passes cars with a smaller distance: with cars at 10 and
    // 30, one at 20 links in between. At equal distances the newcomer goes behind.
    int ahead = lane.rear;
    while (ahead >= 0 && cars[ahead].distance < car.distance) ahead = cars[ahead].ahead;
    const int behind = ahead >= 0 ? cars[ahead].behind : lane.front;
    car.ahead = ahead;
    car.behind = behind;
    (ahead >= 0 ? cars[ahead].behind : lane.front) = index;
    (behind >= 0 ? cars[behind].ahead : lane.rear) = index;
}

void TrafficLanes::Leave(std::vector<TrafficCar>& cars, int index) {
    TrafficCar& car = cars[index];
    LaneState& lane = lanes_[car.lane];
    (car.ahead >= 0 ? cars[car.ahead].behind : lane.front) = car.behind;
    (car.behind >= 0 ? cars[car.behind].ahead : lane.rear) = car.ahead;
    car.ahead = car.behind = -1;
}

bool TrafficLanes::IsClear(const std::vector<TrafficCar>& cars, int lane, float distance, float clearance) const {
    // Measured to the car's nearer end: with 12 m clearance and a half length of 2.25 m, a centre
    // nearer than 14.25 m refuses the place.
    for (int i = lanes_[lane].front; i >= 0; i = cars[i].behind)
        if (std::fabs(cars[i].distance - distance) < clearance + cars[i].halfLength) return false;
    for (int b = lanes_[lane].firstBlocker; b >= 0; b = blockers_[b].next)
        if (blockers_[b].farEdge > distance - clearance && blockers_[b].nearEdge < distance + clearance) return false;
    return true;
}

bool TrafficLanes::IsWayFree(const RoadNetwork& network, int turn) const {
    for (int other : network.Crossings(turn))
        if (lanes_[other].holders > 0) return false;
    return true;
}

void TrafficLanes::ClearBlockers() {
    // Resetting just the marked lanes spares a pass over the network; a head left set would index
    // into the emptied array.
    for (int lane : blockedLanes_) lanes_[lane].firstBlocker = -1;
    blockedLanes_.clear();
    blockers_.clear();
}

void TrafficLanes::Block(int lane, float nearEdge, float farEdge) {
    if (static_cast<int>(blockers_.size()) >= kMaxBlockers) return;
    LaneState& state = lanes_[lane];
    if (state.firstBlocker < 0) blockedLanes_.push_back(lane);
    blockers_.push_back({nearEdge, farEdge, state.firstBlocker});
    state.firstBlocker = static_cast<int>(blockers_.size()) - 1;
}

float TrafficLanes::FreeOn(const std::vector<TrafficCar>& cars, int lane, int firstCar, float from,
                           float halfLength) const {
    float free = INFINITY;
    if (firstCar >= 0) free = cars[firstCar].distance - cars[firstCar].halfLength - from;
    // An obstacle counts once it reaches past the car's middle: one beside its tail does not hold it.
    const float middle = from - halfLength;
    for (int b = lanes_[lane].firstBlocker; b >= 0; b = blockers_[b].next)
        if (blockers_[b].farEdge > middle) free = std::min(free, blockers_[b].nearEdge - from);
    return free;
}

float TrafficLanes::FreeAhead(const std::vector<TrafficCar>& cars, const RoadNetwork& network, int index,
                              float reach) const {
    const TrafficCar& car = cars[index];
    const float front = car.distance + car.halfLength;
    float free = std::min(reach, FreeOn(cars, car.lane, car.ahead, front, car.halfLength));
    // Then the lanes it drives into, as far as they are known: its chosen next lane, and on from
    // there while a lane has one way on.
    float offset = network.lanes()[car.lane].length - front;
    int lane = car.next;
    // Here offset runs from the car's front to the start of the lane looked at. With offset 4 and
    // a rear car centred at 5, half length 2, free becomes 4 + 3 = 7.
    for (int depth = 0; depth < 3 && lane >= 0 && offset < free; ++depth) {
        const int rear = lanes_[lane].rear;
        // Where lanes loop back, the rear car may be the asking car itself, which must not block
        // its own way.
        free = std::min(free, offset + FreeOn(cars, lane, rear == index ? -1 : rear, 0.0f, 0.0f));
        offset += network.lanes()[lane].length;
        const auto next = network.Successors(lane);
        lane = next.size() == 1 ? next[0] : -1;
    }
    return free;
}
