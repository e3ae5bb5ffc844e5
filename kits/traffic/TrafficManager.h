#pragma once
// Stand-in for the road-traffic package: the traffic. It keeps up to `vehicleCount` cars on the
// lanes of its road network around a follow target. Cars are added on free spots of the lanes no
// nearer to the target than `minDistanceToAdd` (out of its sight) and leave the traffic once they
// are farther than the removal distance; the cars that left wait in a pool and are added again
// before new copies of the templates are made. Distances are measured across the ground, so a
// target high in the air keeps the traffic below it.
//
// Cars are kinematic: each frame the traffic writes each moving car's root pose on its lane (its
// body, kinematic while the traffic drives it, follows the transform). A car keeps its distance from
// the car ahead and stops short of obstacles (TrafficObstacle, and cars stopped with
// StopVehicleDriving) by looking along its lane and the next ones, with no physics query; at the end
// of a lane it takes a turn across the junction chosen when it entered the lane. It enters the
// junction only when no car in it holds a way that crosses or meets its own (it waits at the line
// otherwise), and holds its way until its tail has left the junction, so that cars leaving onto one
// lane come out one after the other and keep their gap. Out of the target's
// sight a car is moved every few frames only, by the time that has passed. A frame costs a
// small constant per car and allocates nothing once the pool holds every car, as long as the cars
// that left are standing far from the target when they are added again: a car that left is only
// switched off (which costs the physics world a rebuild when it is switched on again) if the target
// comes within sight of it first.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "kits/traffic/RoadNetwork.h"
#include "kits/traffic/TrafficLanes.h"

namespace engine {
class SceneObject;
class Transform;
struct Vector3;
}  // namespace engine
struct TrafficSpot;
class TrafficVehicle;

class TrafficManager : public engine::Behaviour {
    ENGINE_COMPONENT(TrafficManager)
public:
    TrafficManager() = default;
    // A copy has the settings and the roads, and no cars.
    TrafficManager(const TrafficManager& other);

    // follow
    engine::Ref<engine::Transform> player;  // the follow target; with none, nothing is added or removed
    int vehicleCount = 40;                  // cars in the traffic at most
    float minDistanceToAdd = 50.0f;         // m from the target: cars are added no nearer than this
    // m from the target: cars farther away leave the traffic. It is never less than 50 m beyond the
    // adding distance (a smaller one, even a negative one, is read as that, with a warning), so that
    // there is room to add cars that do not leave at once.
    float distanceToRemove = 150.0f;

    // scene data, read at start
    RoadNetwork roads;                                               // built
    std::vector<engine::Ref<engine::SceneObject>> vehicleTemplates;  // copied in turn; each with a TrafficVehicle

    // Takes the car (the object with the TrafficVehicle, or one under it) out of the traffic for good:
    // it is no longer driven, counted or reused, and keeps its place, its pose and its active flag, so
    // that the caller may show, hide, throw or destroy it. The traffic adds another car in its place.
    // A car already out of the traffic is left alone; an object that is no traffic car gets a warning.
    static void RemoveVehicle(engine::SceneObject& vehicle);
    // The traffic no longer moves the car (its pose and body are the caller's from now on), and the
    // cars behind it stop short of wherever it goes. It stays in the traffic until it is farther
    // than the removal distance; when it is added again it drives again.
    static void StopVehicleDriving(engine::SceneObject& vehicle);

    // Puts every driven car back in the pool and fills the roads round the target again as at the
    // start, with the turns drawn from the start's seed again, so that the traffic round the target is
    // the same whatever it did before. Stopped cars are their callers' and stay as they are.
    void Restart();

    // readouts
    int vehiclesInTraffic() const { return inTraffic_; }  // driving or stopped
    int removedCount() const { return removed_; }         // times a car left the traffic by distance
    int readdedCount() const { return readded_; }         // times a car was added again from the pool
    int takenOutCount() const { return takenOut_; }       // cars taken out for good with RemoveVehicle
    // The removal distance in force (m).
    float RemovalRadius() const;

    void Start() override;
    void Update() override;

private:
    static TrafficManager* OwnerOf(engine::SceneObject& vehicle, TrafficVehicle*& found, const char* what);
    float AddingDistance() const;
    void CheckDistances();
    void MarkObstacles();
    // Blocks the lanes that pass within `width` of the point (plus half a lane), over `length` metres
    // before and after it.
    void MarkObstacle(const engine::Vector3& position, float length, float width);
    void DriveCars(float deltaTime, const engine::Transform* target);
    void Drive(int index, float deltaTime);
    float JunctionAhead(int index, float deltaTime, float reach);
    void LeaveJunctionBehind(int index);
    void LetGoOfJunction(int index);
    void TakeTurn(int index);
    int ChooseNext(int lane);
    void TakeOffRoad(int index);
    void LeaveTraffic(int index);
    void ReturnToPool(int index);
    void Release(int index);
    void FreeRecord(int index);
    void TidyPool(const engine::Vector3& target);
    void AddCars(const engine::Vector3& target);
    int TakeCar();
    int CreateCar(const TrafficSpot& spot);
    void Place(int index, const TrafficSpot& spot);

    std::vector<TrafficCar> cars_;
    TrafficLanes lanes_;
    std::vector<int> stopped_;  // cars in the traffic that are not driven
    std::vector<int> waiting_;  // the pool: cars left standing where they were
    std::vector<int> hidden_;   // the pool: cars switched off
    std::vector<int> free_;     // records of no car
    engine::RandomGenerator random_;
    std::uint32_t seed_ = 0;  // drawn at start
    int inTraffic_ = 0;
    int removed_ = 0;
    int readded_ = 0;
    int takenOut_ = 0;
    int spotCursor_ = 0;
    unsigned frame_ = 0;
    std::size_t nextTemplate_ = 0;
    bool ready_ = false;
    bool filled_ = false;  // the first fill, over every spot, has run
    float checkedAdd_ = 0, checkedRemove_ = 0;
    bool templateWarned_ = false;
};
