#pragma once
// A trigger volume beside a door. While a rider stands in it facing it, it picks the vehicle, the
// entry and the seat for that rider, so that the rider's enter request goes in by this door without
// looking for one. It holds one rider at a time.
#include <string>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "kits/third_person/vBehaviour.h"
#include "vehicles/riding/zkVehicleEntry.h"

namespace engine {
class SceneObject;
}

class zkVehicleEntryTrigger : public vBehaviour {
    ENGINE_COMPONENT(zkVehicleEntryTrigger)
public:
    std::string entryName;
    std::string seatName;
    float triggerAngle = 90;                      // degrees between the rider's facing and the way to the trigger
    engine::LayerMask triggerLayerMask = 1 << 8;  // layers of riders that count
    std::string triggerTag = "Player";
    bool debugMode = false;

    bool isAvailable = false;  // its vehicle has the entry and the seat
    engine::Ref<engine::SceneObject> riderObject;
    engine::Ref<zkVehicleRider> vehicleRider;
    int seatIndex = 0;
    float angle = 0;  // degrees, last measured
    engine::Ref<zkVehicleAssistant> vehicleAssistant;
    zkVehicleEntryRef vehicleEntry;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetAvailable(bool value) { isAvailable = value; }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Degrees between the target's forward and the level way from the target to the trigger; 0 when
    // either is of no length. Kept in `angle`.
    virtual float GetAngle(const engine::SceneObject& target);

private:
    engine::Routine FindEntry();
    // The rider on the collider's root object when that root counts (layer, tag); null otherwise.
    zkVehicleRider* RiderOf(const engine::Collider& collider) const;
    void SelectFor(zkVehicleRider& rider) const;
};
