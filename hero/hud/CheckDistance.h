#pragma once
// Keeps the world's offer markers switched on only near the body the player controls. Every
// `checkInterval` seconds (the first pass 6 s after the start) one walk over `vehicles` hides each object
// farther than `activationDistance` from `player`, and shows again each marker (`DummyRobots`) within it
// whose ride or body is not in use; objects in range without a marker are left as they are. The pass is
// linear in the list and never runs per frame. One per game scene, reached through `Instance`.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class CheckDistance : public engine::Behaviour {
    ENGINE_COMPONENT(CheckDistance)
public:
    static constexpr float kFirstPassDelay = 6;  // s from a start of the check to its first pass

    // Set when the checker is created; reads empty once it is gone.
    static inline engine::Ref<CheckDistance> Instance;

    std::vector<engine::Ref<engine::SceneObject>> vehicles;  // the objects to switch
    // The body measured from: the hub's active body on start; the hub and the vehicle HUD point it at
    // whatever the player controls.
    engine::Ref<engine::Transform> player;
    float activationDistance = 50;  // m; an object exactly this far counts as in range
    float checkInterval = 10;       // s between two passes

    void OnCreate() override;
    void Start() override;

    // Starts the check again, its first pass after 6 s; a check already running stops.
    void StartDelay();
    // Shows the object when it is not active in the hierarchy.
    static void EnableVehicle(engine::SceneObject& object);
    // Hides the object when it is active in the hierarchy.
    static void DisableVehicle(engine::SceneObject& object);
    // Every listed object, whatever its distance or use.
    void EnableAllVehicle();
    void DisableAllVehicle();
    // One pass now; the periodic check keeps its rhythm.
    void CheckDistanceAgain();

private:
    // Waits `firstPass` seconds, then passes every `checkInterval` seconds for ever.
    engine::Routine CheckVehicleDistances(float firstPass);
    void Pass();

    engine::RoutineHandle check_;  // the running check, so that a new start stops it
};
