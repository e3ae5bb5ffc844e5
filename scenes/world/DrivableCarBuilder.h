#pragma once
// The drivable-car recipe: the one way a car with doors is built, for the game world and for the
// tests. A kit car (body, shell, four wheels, controller) with the car assistant of the vehicle entry
// system: a driver's door on the left and a passenger's door on the right, each with one seat, a
// place beside it where a rider gets out, and optionally a trigger volume beside it that picks the
// door for a rider who faces it.
#include "engine/math/Vector3.h"

class CarHandler;
class XVB_CarController;
class zkCarAssistantXVB;
class zkVehicleCamera;

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace scenes::world {

// The layer of the doors that a rider's door check looks for.
constexpr int kCarDoorLayer = 29;
// The entries' names, and their seats' (one seat each, of the same name).
inline constexpr const char* kDriverEntry = "Driver";
inline constexpr const char* kPassengerEntry = "Passenger";

struct DrivableCar {
    engine::SceneObject* object = nullptr;
    XVB_CarController* controller = nullptr;
    zkCarAssistantXVB* assistant = nullptr;
    CarHandler* handler = nullptr;
};

struct DrivableCarOptions {
    const char* name = "PlayerCar";
    engine::Vector3 position;  // on the road: the car rests on its wheels there
    float heading = 0;         // degrees about the vertical
    bool entryTriggers = true;
    // Held still (kinematic, its controller off) until the car HUD hands it to a driver.
    bool parked = true;
};

// Builds the car into `world`; call it inside the scene's or a test's build.
DrivableCar BuildDrivableCar(engine::World& world, const DrivableCarOptions& options = {});

// The scene's one vehicle camera rig, switched off until a car hands it a rider's view.
zkVehicleCamera& BuildVehicleCamera(engine::World& world);

}  // namespace scenes::world
