#pragma once
// The game's hooks on every traffic car: the data other parts of the game read from a traffic car (its
// wreck, its drivable replacement, its picture on the vehicle reward panel) and the reset after its
// death, so that the same car can be wrecked and explode again.
//
// Beside it, the wreck rule that every power, body and mission keeps: a traffic car is never picked
// up, thrown or destroyed itself. The game puts a copy of the car's wreck template (or of the wreck's
// explosion effect) where the car is, switches the car's outline off and takes the car out of the road
// traffic, which adds another car in its place; the car itself goes.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
class zkHealthController;

class TrafficCarSpawner : public engine::Behaviour {
    ENGINE_COMPONENT(TrafficCarSpawner)
public:
    engine::Ref<engine::SceneObject> NewTrafficCar;  // the drivable car that replaces it when the hero takes it
    engine::Ref<engine::SceneObject> DummyCar;       // its wreck, with the wreck's death explosion
    int CarCount = 0;                                // its picture on the hub's vehicle reward panel
    engine::Ref<zkHealthController> _zkHealthController;  // the car's own, taken when it starts

    void Start() override;
    // Bound to the car's death: its health and its explosion are reset 1 s later, and the death is
    // reported at once (OnDestroyVehicle).
    void DeadReset();
    // Health full, not dead, and its death explosion ready to go off again.
    void ResetWaitHealth();
    // The death reported to the vehicle-destroying mission: counted while it runs and the hero flies the
    // helicopter or drives a car; otherwise only its destruction effect shows.
    void OnDestroyVehicle();
    // Bound to a shark's death: a hit of the shark hunt while the hero drives the boat.
    void OnDestroyFish();
    void OndestroyDUmmycar() {}

protected:
    static void BindMethods(engine::MethodBinder& bind);
};

// The traffic car `object` belongs to (the object with the road traffic's vehicle component, on or
// above it), or null.
engine::SceneObject* TrafficCarOf(engine::SceneObject& object);

// The wreck rule. Each names the car in the log, puts its copy where the car stands (facing as it
// faces, shown), switches the car's outline off and takes the car out of the traffic; it returns the
// copy. A car without a wreck template (or a wreck without an explosion effect) is still taken out,
// with a warning, and null is returned.
engine::SceneObject* SwapForWreck(engine::SceneObject& car);      // a copy of its wreck
engine::SceneObject* SwapForExplosion(engine::SceneObject& car);  // a copy of its wreck's explosion effect
