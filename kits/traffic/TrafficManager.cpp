#include "kits/traffic/TrafficManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/RigidBody.h"
#include "kits/traffic/TrafficObstacle.h"
#include "kits/traffic/TrafficVehicle.h"

using engine::Vector3;
using State = TrafficCar::State;

namespace {

// How cars follow: they keep kMinGap metres at a standstill plus kTimeGap seconds of their speed,
// speed up at kAcceleration and brake at once.
constexpr float kMinGap = 2.5f;           // m, bumper to bumper
constexpr float kTimeGap = 1.0f;          // s
constexpr float kAcceleration = 3.0f;     // m/s²
constexpr float kCreep = 0.05f;           // m/s: slower than this, a car closing up stops
constexpr float kReachMargin = 5.0f;      // m looked ahead beyond the gap a car keeps at its lane's speed
constexpr float kAddClearance = 12.0f;    // m free before and behind a spot where a car is added
constexpr float kMinBand = 50.0f;         // m the removal distance is at least beyond the adding distance
constexpr float kLeaveMargin = 10.0f;     // m inside the removal distance where cars are still added
constexpr int kSpotsPerFrame = 64;        // spots looked at each frame while cars are missing
constexpr unsigned kOutOfSightEvery = 4;  // frames between the moves of a car out of the target's sight
// What a car stops for stands on the road: from a metre below it to a storey above.
constexpr float kObstacleBelow = 1.0f;  // m
constexpr float kObstacleAbove = 3.0f;  // m
// A stopped car is marked as long as it is and this wide each side of its middle, whichever way it
// faces: enough for its own lane, not the lane beside.
constexpr float kStoppedCarHalfWidth = 1.0f;  // m

float GroundDistanceSquared(const Vector3& a, const Vector3& b) {
    const float x = a.x - b.x, z = a.z - b.z;
    return x * x + z * z;
}

void EraseIndex(std::vector<int>& list, int index) { std::erase(list, index); }

}  // namespace

TrafficManager::TrafficManager(const TrafficManager& other)
    : engine::Behaviour(other),
      player(other.player),
      vehicleCount(other.vehicleCount),
      minDistanceToAdd(other.minDistanceToAdd),
      distanceToRemove(other.distanceToRemove),
      roads(other.roads),
      vehicleTemplates(other.vehicleTemplates) {}

// ---- Settings ---------------------------------------------------------------------------------

float TrafficManager::AddingDistance() const { return minDistanceToAdd > 0 ? minDistanceToAdd : 0.0f; }

float TrafficManager::RemovalRadius() const {
    const float least = AddingDistance() + kMinBand;
    return distanceToRemove >= least ? distanceToRemove : least;
}

void TrafficManager::CheckDistances() {
    if (checkedAdd_ == minDistanceToAdd && checkedRemove_ == distanceToRemove) return;
    checkedAdd_ = minDistanceToAdd;
    checkedRemove_ = distanceToRemove;
    if (RemovalRadius() != distanceToRemove)
        engine::Log::Warning(
            "TrafficManager: the removal distance {} is not {} m beyond the adding distance {}; cars leave the "
            "traffic beyond {} m",
            distanceToRemove, kMinBand, minDistanceToAdd, RemovalRadius());
}

// ---- The frame --------------------------------------------------------------------------------

void TrafficManager::Start() {
    seed_ = static_cast<std::uint32_t>(engine::Random::Range(1, std::numeric_limits<int>::max()));
    random_.InitState(seed_);
    lanes_.Reset(roads);
    ready_ = !roads.lanes().empty();
    if (!ready_)
        engine::Log::Warning("TrafficManager on \"{}\": the road network has no lanes; no traffic",
                             gameObject().name());
    checkedAdd_ = checkedRemove_ = std::numeric_limits<float>::quiet_NaN();
}

void TrafficManager::Update() {
    if (!ready_) return;
    CheckDistances();
    const engine::Transform* target = player.get();
    MarkObstacles();
    DriveCars(engine::Time::deltaTime(), target);
    if (!target) return;
    const Vector3 centre = target->position();
    TidyPool(centre);
    AddCars(centre);
}

void TrafficManager::MarkObstacles() {
    lanes_.ClearBlockers();
    for (const TrafficObstacle* obstacle : TrafficObstacle::All())
        MarkObstacle(obstacle->transform().position(), obstacle->radius, obstacle->radius);
    for (int index : stopped_)
        if (const engine::Transform* transform = cars_[index].transform.get())
            MarkObstacle(transform->position(), cars_[index].halfLength, kStoppedCarHalfWidth);
}

void TrafficManager::MarkObstacle(const Vector3& position, float length, float width) {
    const float reach = RoadNetwork::kLaneOffset + width;
    for (int index : roads.LanesNear(position)) {
        const TrafficLane& lane = roads.lanes()[index];
        const float along = Vector3::Dot(position - lane.start, lane.direction);
        if (along < -length || along > lane.length + length) continue;
        const Vector3 closest = lane.start + lane.direction * std::clamp(along, 0.0f, lane.length);
        const float height = position.y - closest.y;
        if (height < -kObstacleBelow || height > kObstacleAbove) continue;
        if (GroundDistanceSquared(position, closest) > reach * reach) continue;
        lanes_.Block(index, along - length, along + length);
    }
}

void TrafficManager::DriveCars(float deltaTime, const engine::Transform* target) {
    const Vector3 centre = target ? target->position() : Vector3::zero;
    const float leave = RemovalRadius();
    const float sight = AddingDistance();
    int excess = inTraffic_ - std::max(vehicleCount, 0);
    ++frame_;
    for (int index = 0; index < static_cast<int>(cars_.size()); ++index) {
        TrafficCar& car = cars_[index];
        if (car.state != State::Driving && car.state != State::Stopped) continue;
        const engine::Transform* transform = car.transform.get();
        if (!transform) {
            Release(index);  // destroyed by someone else
            continue;
        }
        bool outOfSight = false;
        if (target) {
            // A driven car is where its lane says: no need to ask its transform.
            const Vector3 at = car.state == State::Driving ? car.at : transform->position();
            const float away = GroundDistanceSquared(at, centre);
            if (away > leave * leave || (excess > 0 && away > sight * sight)) {
                LeaveTraffic(index);
                --excess;
                continue;
            }
            outOfSight = away > sight * sight;
        }
        if (car.state != State::Driving) continue;
        car.idle += deltaTime;
        // Out of the target's sight a car moves in steps of a few frames, each car in its own frame,
        // which spares the physics world most of the moves it would sync.
        if (outOfSight && (index + frame_) % kOutOfSightEvery != 0) continue;
        Drive(index, car.idle);
        car.idle = 0.0f;
    }
}

void TrafficManager::Drive(int index, float deltaTime) {
    TrafficCar& car = cars_[index];
    const float speedLimit = roads.lanes()[car.lane].speed;
    const float reach = kMinGap + kTimeGap * speedLimit + kReachMargin;
    const float free = std::min(lanes_.FreeAhead(cars_, roads, index, reach), JunctionAhead(index, deltaTime, reach));
    float allowed = std::clamp((free - kMinGap) / kTimeGap, 0.0f, speedLimit);
    if (allowed < kCreep) allowed = 0.0f;
    car.speed = std::min(car.speed + kAcceleration * deltaTime, allowed);
    if (car.speed <= 0.0f) {
        car.speed = 0.0f;
        return;
    }
    car.distance += car.speed * deltaTime;
    // A turn lane is a few metres long: a fast car may pass more than one lane end in a frame.
    for (int ends = 0; ends < 4 && car.distance > roads.lanes()[car.lane].length; ++ends) TakeTurn(index);
    const TrafficLane& lane = roads.lanes()[car.lane];
    car.at = roads.PointOn(car.lane, car.distance);
    car.transform->SetPositionAndRotation(car.at, lane.heading);
    LeaveJunctionBehind(index);
}

// Metres from the car's front to the line where its lane enters the junction, while its way through
// is not free (it stops there); `reach` otherwise. The front car of a lane takes its way (holds it)
// in the move that carries its front over the line: it cannot come to a crossing car's side.
float TrafficManager::JunctionAhead(int index, float deltaTime, float reach) {
    TrafficCar& car = cars_[index];
    const TrafficLane& lane = roads.lanes()[car.lane];
    if (lane.turn || car.next < 0 || car.held >= 0 || car.ahead >= 0) return reach;
    const float toLine = lane.length - car.distance - car.halfLength;
    if (toLine > reach) return reach;
    if (!lanes_.IsWayFree(roads, car.next)) return toLine + kMinGap;  // the front stops at the line
    if (toLine <= (car.speed + kAcceleration * deltaTime) * deltaTime) {
        lanes_.Hold(car.next);
        car.held = car.next;
    }
    return reach;
}

// Off the turn lane and the lane into it, the car is on the way out: it lets go of its way once its
// tail is past the start of that lane.
void TrafficManager::LeaveJunctionBehind(int index) {
    const TrafficCar& car = cars_[index];
    if (car.held < 0 || car.lane == car.held || car.lane == roads.lanes()[car.held].from) return;
    if (car.distance >= car.halfLength) LetGoOfJunction(index);
}

void TrafficManager::LetGoOfJunction(int index) {
    TrafficCar& car = cars_[index];
    if (car.held < 0) return;
    lanes_.LetGo(car.held);
    car.held = -1;
}

void TrafficManager::TakeTurn(int index) {
    TrafficCar& car = cars_[index];
    const float length = roads.lanes()[car.lane].length;
    if (car.next < 0) {  // a lane that leads nowhere: the car waits at its end
        car.distance = length;
        car.speed = 0.0f;
        return;
    }
    lanes_.Leave(cars_, index);
    car.distance -= length;
    car.lane = car.next;
    car.next = ChooseNext(car.lane);
    lanes_.Enter(cars_, index);
}

int TrafficManager::ChooseNext(int lane) {
    const auto next = roads.Successors(lane);
    if (next.empty()) return -1;
    return next.size() == 1 ? next[0] : next[random_.Range(0, static_cast<int>(next.size()))];
}

// ---- Leaving the traffic ----------------------------------------------------------------------

// A car in the traffic, driving or stopped, off its lane or out of the stopped list.
void TrafficManager::TakeOffRoad(int index) {
    LetGoOfJunction(index);
    if (cars_[index].state == State::Driving)
        lanes_.Leave(cars_, index);
    else
        EraseIndex(stopped_, index);
    --inTraffic_;
}

void TrafficManager::LeaveTraffic(int index) {
    ReturnToPool(index);
    ++removed_;
}

// Out of the traffic into the pool, left standing where it is.
void TrafficManager::ReturnToPool(int index) {
    TakeOffRoad(index);
    TrafficCar& car = cars_[index];
    car.state = State::Waiting;
    car.speed = 0.0f;
    waiting_.push_back(index);
}

void TrafficManager::Restart() {
    for (int index = 0; index < static_cast<int>(cars_.size()); ++index)
        if (cars_[index].state == State::Driving) ReturnToPool(index);
    random_.InitState(seed_);
    spotCursor_ = 0;
    filled_ = false;
}

// Out of the traffic and the pool alike, whatever the car was doing.
void TrafficManager::Release(int index) {
    switch (cars_[index].state) {
        case State::Driving:
        case State::Stopped:
            TakeOffRoad(index);
            break;
        case State::Waiting:
            EraseIndex(waiting_, index);
            break;
        case State::Hidden:
            EraseIndex(hidden_, index);
            break;
        case State::Gone:
            return;
    }
    FreeRecord(index);
}

void TrafficManager::FreeRecord(int index) {
    TrafficCar& car = cars_[index];
    if (TrafficVehicle* vehicle = car.vehicle.get()) {
        vehicle->manager_ = nullptr;
        vehicle->index_ = -1;
    }
    car = TrafficCar{};
    free_.push_back(index);
}

TrafficManager* TrafficManager::OwnerOf(engine::SceneObject& vehicle, TrafficVehicle*& found, const char* what) {
    found = vehicle.GetComponentInParent<TrafficVehicle>(true);
    if (!found) {
        engine::Log::Warning("TrafficManager: \"{}\" is no traffic vehicle; nothing to {}", vehicle.name(), what);
        return nullptr;
    }
    return found->manager_.get();
}

void TrafficManager::RemoveVehicle(engine::SceneObject& vehicle) {
    TrafficVehicle* found = nullptr;
    TrafficManager* manager = OwnerOf(vehicle, found, "remove");
    if (!manager) return;
    manager->Release(found->index_);
    ++manager->takenOut_;
}

void TrafficManager::StopVehicleDriving(engine::SceneObject& vehicle) {
    TrafficVehicle* found = nullptr;
    TrafficManager* manager = OwnerOf(vehicle, found, "stop");
    if (!manager) return;
    TrafficCar& car = manager->cars_[found->index_];
    if (car.state != State::Driving) return;
    manager->LetGoOfJunction(found->index_);
    manager->lanes_.Leave(manager->cars_, found->index_);
    car.state = State::Stopped;
    car.speed = 0.0f;
    manager->stopped_.push_back(found->index_);
}

// ---- Adding -----------------------------------------------------------------------------------

// A car of the pool that the target comes within sight of would be seen standing: it is switched off.
void TrafficManager::TidyPool(const Vector3& target) {
    const float sight = AddingDistance();
    for (std::size_t i = waiting_.size(); i-- > 0;) {
        const int index = waiting_[i];
        engine::Transform* transform = cars_[index].transform.get();
        if (!transform) {
            Release(index);
            continue;
        }
        if (GroundDistanceSquared(transform->position(), target) >= sight * sight) continue;
        waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
        cars_[index].state = State::Hidden;
        hidden_.push_back(index);
        transform->gameObject().SetActive(false);
    }
}

void TrafficManager::AddCars(const Vector3& target) {
    const auto& spots = roads.spots();
    int missing = vehicleCount - inTraffic_;
    if (missing <= 0 || spots.empty()) return;
    const float inner = AddingDistance();
    const float outer = RemovalRadius() - kLeaveMargin;
    const int looks =
        filled_ ? std::min(kSpotsPerFrame, static_cast<int>(spots.size())) : static_cast<int>(spots.size());
    filled_ = true;
    for (int look = 0; look < looks && missing > 0; ++look) {
        const TrafficSpot& spot = spots[spotCursor_];
        spotCursor_ = (spotCursor_ + 1) % static_cast<int>(spots.size());
        const float away = GroundDistanceSquared(spot.position, target);
        if (away < inner * inner || away > outer * outer) continue;
        if (!lanes_.IsClear(cars_, spot.lane, spot.distance, kAddClearance)) continue;
        int index = TakeCar();
        if (index < 0) index = CreateCar(spot);
        if (index < 0) return;  // nothing to copy
        Place(index, spot);
        --missing;
    }
}

// A car of the pool, those left standing first; -1 when the pool is empty.
int TrafficManager::TakeCar() {
    for (std::vector<int>* pool : {&waiting_, &hidden_}) {
        while (!pool->empty()) {
            const int index = pool->back();
            pool->pop_back();
            if (!cars_[index].transform) {  // destroyed while it waited
                FreeRecord(index);
                continue;
            }
            ++readded_;
            return index;
        }
    }
    return -1;
}

int TrafficManager::CreateCar(const TrafficSpot& spot) {
    for (std::size_t tries = 0; tries < vehicleTemplates.size(); ++tries) {
        const engine::SceneObject* original = vehicleTemplates[nextTemplate_++ % vehicleTemplates.size()].get();
        if (!original || !original->GetComponent<TrafficVehicle>()) continue;
        engine::SceneObject& copy =
            engine::Instantiate(*original, spot.position, roads.lanes()[spot.lane].heading, &transform());
        int index;
        if (free_.empty()) {
            index = static_cast<int>(cars_.size());
            cars_.emplace_back();
            // Room for every car in each list, so that moving cars between them never allocates.
            for (std::vector<int>* list : {&stopped_, &waiting_, &hidden_, &free_}) list->reserve(cars_.capacity());
        } else {
            index = free_.back();
            free_.pop_back();
        }
        TrafficVehicle& vehicle = *copy.GetComponent<TrafficVehicle>();
        vehicle.manager_ = this;
        vehicle.index_ = index;
        TrafficCar& car = cars_[index];
        car.vehicle = &vehicle;
        car.transform = &copy.transform();
        car.halfLength = vehicle.length * 0.5f;
        car.state = State::Hidden;
        return index;
    }
    if (!templateWarned_)
        engine::Log::Warning("TrafficManager on \"{}\": no vehicle template with a TrafficVehicle; no cars are added",
                             gameObject().name());
    templateWarned_ = true;
    return -1;
}

void TrafficManager::Place(int index, const TrafficSpot& spot) {
    TrafficCar& car = cars_[index];
    const TrafficLane& lane = roads.lanes()[spot.lane];
    car.state = State::Driving;
    car.lane = spot.lane;
    car.distance = spot.distance;
    car.at = spot.position;
    car.speed = 0.0f;
    car.idle = 0.0f;
    car.next = ChooseNext(spot.lane);
    lanes_.Enter(cars_, index);
    ++inTraffic_;
    engine::Transform& transform = *car.transform;
    transform.SetPositionAndRotation(spot.position, lane.heading);
    engine::SceneObject& object = transform.gameObject();
    if (!object.activeSelf()) object.SetActive(true);
    // Thrown or pushed while it was stopped: kinematic again, and at rest.
    if (auto* body = object.GetComponent<engine::RigidBody>(); body && !body->isKinematic()) {
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
        body->SetIsKinematic(true);
    }
}
