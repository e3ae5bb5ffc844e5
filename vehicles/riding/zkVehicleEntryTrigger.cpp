/*
 * Offers one vehicle seat to the rider standing in the volume, by writing the vehicle, entry and
 * seat index into that rider's own fields. The offer is looked up by name one frame after start,
 * and the handlers do nothing while IsAvailable() is false. Entering stores the rider, staying
 * renews or withdraws the offer as it turns, and leaving undoes it for an idle rider. No seat is
 * reserved here: the rider's FindEntry checks and marks it on the enter request.
 */
#include "vehicles/riding/zkVehicleEntryTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "vehicles/riding/VehicleEntryExtension.h"
#include "vehicles/riding/zkVehicleAssistant.h"
#include "vehicles/riding/zkVehicleRider.h"

using engine::Vector3;

void zkVehicleEntryTrigger::Start() { StartRoutine(FindEntry()); }

engine::Routine zkVehicleEntryTrigger::FindEntry() {
    co_await engine::NextFrame();
    vehicleAssistant = gameObject().GetComponentInParent<zkVehicleAssistant>();
    if (!vehicleAssistant || entryName.empty() || seatName.empty()) co_return;
    zkVehicleEntry* entry = nullptr;
    // A failed lookup leaves the trigger unavailable, so the handlers return before they use what
    // is stored here.
    SetAvailable(VehicleEntryExtension::GetEntry(vehicleAssistant->entryList, entryName, seatName, entry, seatIndex));
    vehicleEntry = zkVehicleEntryRef(*vehicleAssistant, entry);
}

zkVehicleRider* zkVehicleEntryTrigger::RiderOf(const engine::Collider& collider) const {
    const engine::SceneObject& root = collider.transform().root().gameObject();
    if (!triggerLayerMask.Contains(root.layer()) || !root.CompareTag(triggerTag)) return nullptr;
    return root.GetComponent<zkVehicleRider>();
}

void zkVehicleEntryTrigger::SelectFor(zkVehicleRider& rider) const {
    rider.vehicleAssistant = vehicleAssistant;
    rider.vehicleEntry = vehicleEntry;
    rider.seatIndex = seatIndex;
}

void zkVehicleEntryTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsAvailable() || vehicleRider) return;
    zkVehicleRider* rider = RiderOf(other);
    if (!rider) return;
    // Kept even when the rider faces away, so that OnTriggerStay can make the offer once it turns.
    vehicleRider = rider;
    riderObject = &rider->gameObject();
    if (GetAngle(*riderObject) <= triggerAngle) SelectFor(*rider);
}

void zkVehicleEntryTrigger::OnTriggerStay(engine::Collider&) {
    if (!IsAvailable() || !vehicleRider || !riderObject) return;
    // Dropping the vehicle alone withdraws the offer, since the rider's FindEntry wants vehicle,
    // entry and seat index together.
    if (GetAngle(*riderObject) <= triggerAngle)
        SelectFor(*vehicleRider);
    else if (vehicleRider->VehicleRiderState() == VehicleRidingState::None)
        vehicleRider->vehicleAssistant.Reset();
}

// A rider that walks away idle is no longer bound to this door: left bound, its next enter request
// would board from wherever it stands, into a seat nobody reserved.
void zkVehicleEntryTrigger::OnTriggerExit(engine::Collider& other) {
    if (!IsAvailable() || !vehicleRider) return;
    zkVehicleRider* rider = RiderOf(other);
    if (rider != vehicleRider.get()) return;
    if (rider->VehicleRiderState() == VehicleRidingState::None && rider->vehicleEntry == vehicleEntry) {
        rider->vehicleAssistant.Reset();
        // Clear needs the entry, so it runs before the reference is dropped.
        if (zkVehicleEntry* entry = rider->vehicleEntry.get()) VehicleEntryExtension::Clear(*entry);
        rider->vehicleEntry.Reset();
        rider->seatIndex = -1;
    }
    vehicleRider.Reset();
    riderObject.Reset();
}

float zkVehicleEntryTrigger::GetAngle(const engine::SceneObject& target) {
    Vector3 toTrigger = transform().position() - target.transform().position();
    toTrigger.y = 0;
    const Vector3 forward = target.transform().forward();
    // A rider facing (0, 0, 1) with the trigger at offset (1, 0, 1) measures 45 degrees, within
    // the default 90.
    angle = toTrigger.sqrMagnitude() * forward.sqrMagnitude() < 1e-15f ? 0.0f : Vector3::Angle(toTrigger, forward);
    return angle;
}
