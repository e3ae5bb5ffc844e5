#pragma once
// The marker on every offer zone of the world (a trigger tagged "Robot"): what the zone offers (a body,
// a ride, a mode or the tram), which variant (`Count`), and whether the offered body or ride is in use,
// which keeps the marker hidden by the distance check (CheckDistance). When its object is switched on,
// a buffalo or gorilla marker plays its idle model's idle state.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class DummyRobots : public engine::Behaviour {
    ENGINE_COMPONENT(DummyRobots)
public:
    static constexpr const char* kBullIdleState = "IdleRunAttack";
    static constexpr const char* kGorillaIdleState = "PunchStand";

    int Count = 0;  // the offered variant (which robot, dinosaur, helicopter, water creature or boat)
    // A body or a ride.
    bool BullBool = false, RobotBool = false, DinoBool = false, GorillaBool = false, HelicopterBool = false,
         BoatBool = false;
    bool CrocodileBool = false;         // a water creature
    bool CrocodileMissionBool = false;  // the fish-catching mission
    bool FreeHeliCopter = false;        // the helicopter here is taken without an offer
    bool PickedUp = false;  // the offered body or ride is in use; set and cleared by the hub and the HUD
    // A mode.
    bool BottleModeBool = false, DuckModeBool = false, WarZoneModeBool = false, CarParkingModeBool = false,
         MegaRampModeBool = false, CarMissionBool = false, HeliCopterMissionBool = false, BoatMissionBool = false;
    bool TramBool = false;  // a tram stop
    // The idle models' animators, found among the marker's children.
    engine::Ref<engine::Animator> BullAnimator, GorillaAnimator;

    void OnEnable() override;

private:
    // The first animator among the children, playing `state`; a marker without one says so.
    engine::Ref<engine::Animator> PlayIdle(const char* state);
};
