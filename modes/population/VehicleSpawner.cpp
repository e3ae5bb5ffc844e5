/*
 * Both spawn methods get a clear spot from FirstClear, place the vehicle there and pass it to
 * Keep, which queues it and may remove an older one. Separately, the routine begun in Start sweeps
 * the same queue for vehicles that are too far away. Entries can become empty while queued, so
 * Keep and the sweep both drop those before looking at the rest, and both ask InUse before they
 * destroy a vehicle.
 */
#include "modes/population/VehicleSpawner.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"

namespace {
constexpr float kFirstSweepAfter = 20;  // s from the start
constexpr float kSpotRadius = 1;        // m of the sphere that must be clear
constexpr float kLift = 2;              // m the raised spots stand above the player
constexpr float kBikeAhead = 3;         // m
constexpr float kDrivenCarStays = 10;   // s a car spawned while the hero drives another stays
}  // namespace

void VehicleSpawner::OnCreate() {
    Instance = this;
    // Keep appends before it removes, hence the one extra place. A negative limit is raised to 0
    // before the cast, which would otherwise give a huge size.
    vehicles.reserve(static_cast<std::size_t>(std::max(maxVehicles, 0)) + 1);
}

void VehicleSpawner::Start() {
    // Replaces the player set on the component only when the hub has a selected body; otherwise
    // that value stays.
    if (const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get())
        if (const engine::SceneObject* body = hub->SelectedPlayer.get()) player = &body->transform();
    StartRoutine(ManageVehicles());
}

engine::Routine VehicleSpawner::ManageVehicles() {
    co_await engine::WaitSeconds(kFirstSweepAfter);
    for (;;) {
        CheckAndRemoveFarVehicles();
        co_await engine::WaitSeconds(checkInterval);
    }
}

bool VehicleSpawner::IsPositionBlocked(const engine::Vector3& position) const {
    return engine::Physics::CheckSphere(position, kSpotRadius, obstacleLayer);
}

// firstLift applies to the spot straight ahead, while the side spots use kLift. A car is tried 5 m
// ahead and 2 m up, then 3 m to either side of that; a bike is tried 3 m ahead at the player's own
// height first.
std::optional<engine::Vector3> VehicleSpawner::FirstClear(float ahead, float firstLift) const {
    const engine::Transform* at = player.get();
    if (!at) return std::nullopt;
    const engine::Vector3 front = at->position() + at->forward() * ahead;
    const engine::Vector3 lift = at->up() * kLift;
    const engine::Vector3 spots[] = {front + at->up() * firstLift, front - at->right() * sideOffset + lift,
                                     front + at->right() * sideOffset + lift};
    for (const engine::Vector3& spot : spots)
        if (!IsPositionBlocked(spot)) return spot;
    return std::nullopt;
}

std::optional<engine::Vector3> VehicleSpawner::GetClearSpawnPosition() const { return FirstClear(spawnDistance, kLift); }

std::optional<engine::Vector3> VehicleSpawner::GetClearSpawnPositionBike() const { return FirstClear(kBikeAhead, 0); }

void VehicleSpawner::SpawnVehicle() {
    if (!vehiclePrefab) return;
    const std::optional<engine::Vector3> spot = GetClearSpawnPosition();
    if (!spot) return;
    engine::SceneObject& car = engine::Instantiate(*vehiclePrefab, *spot, engine::Quaternion::identity);
    car.SetActive(true);
    Keep(car);
    const HeroUIManager* hud = HeroUIManager::instance.get();
    // The car stays queued and counts toward maxVehicles during those 10 s; its entry is dropped
    // once it is empty.
    if (hud && hud->EnterCarBool) engine::Destroy(car, kDrivenCarStays);
}

void VehicleSpawner::SpawnBike() {
    engine::SceneObject* bike = vehiclePrefab.get();
    if (!bike) return;
    const std::optional<engine::Vector3> spot = GetClearSpawnPositionBike();
    if (!spot) return;
    bike->transform().SetPositionAndRotation(*spot, engine::Quaternion::identity);
    Keep(*bike);
}

// The one the hero drives or rides.
bool VehicleSpawner::InUse(const engine::SceneObject& vehicle) const {
    // The flag and the object must both match, so a car the hero has left is not in use even if
    // the reference still points to it.
    const HeroUIManager* hud = HeroUIManager::instance.get();
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    return (hud && hud->EnterCarBool && hud->CurrentXvbCar.get() == &vehicle) ||
           (hub && hub->MotorbikeBool && hub->MotorbikePrefab.get() == &vehicle);
}

// Queued last; vehicles already gone leave the queue, and when more than maxVehicles remain the
// oldest one the hero is not in goes.
void VehicleSpawner::Keep(engine::SceneObject& vehicle) {
    // Has to come first: empty entries would count toward the limit, and the search below
    // dereferences each entry it visits.
    std::erase_if(vehicles, [](const engine::Ref<engine::SceneObject>& kept) { return !kept; });
    vehicles.emplace_back(&vehicle);
    if (static_cast<int>(vehicles.size()) <= maxVehicles) return;
    // With a limit of 4, a fifth vehicle pushes out the first in the queue, or the second if the
    // hero is in the first.
    const auto oldest = std::find_if(vehicles.begin(), vehicles.end(),
                                     [&](const engine::Ref<engine::SceneObject>& kept) { return !InUse(*kept); });
    if (oldest == vehicles.end()) return;
    engine::Destroy(**oldest);
    // Erased after the destroy, because erasing invalidates the iterator.
    vehicles.erase(oldest);
}

void VehicleSpawner::CheckAndRemoveFarVehicles() {
    const engine::Transform* at = player.get();
    std::erase_if(vehicles, [&](const engine::Ref<engine::SceneObject>& kept) {
        if (!kept) return true;
        // Without a player there is no distance to measure, so existing vehicles all stay.
        if (!at || InUse(*kept)) return false;
        if (engine::Vector3::Distance(kept->transform().position(), at->position()) <= maxDistance) return false;
        engine::Destroy(*kept);
        return true;
    });
}
