/*
 * Searches and tests over a vehicle's entries and their seats, plus the posing of its doors. The
 * lookups hand out pointers into the caller's lists, which stay valid only while those lists are
 * not resized. The whole-vehicle questions all go through AnySeat with a different test, and both
 * door methods go through MoveDoor with a different curve. Nothing is remembered between calls.
 */
#include "vehicles/riding/VehicleEntryExtension.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace {

// Returns false when there are no seats, which decides what the callers below answer for an empty
// list.
bool AnySeat(const VehicleEntryExtension::EntryList& entryList, bool (*test)(VehicleSeatState)) {
    for (const zkVehicleEntry& entry : entryList)
        for (const VehicleEntrySeat& seat : entry.seatList)
            if (test(seat.seatState)) return true;
    return false;
}

void MoveDoor(engine::Transform& door, const zkVehicleEntry& entry, const engine::AnimationCurve& curve, float t) {
    switch (entry.doorOperationType) {
        case DoorOperation::Hinge:
            // The angle is applied to the stored original rotation and not to the current one, so
            // repeated calls do not add up.
            door.SetLocalRotation(entry.originDoorRotation *
                                  engine::Quaternion::AngleAxis(curve.Evaluate(t), entry.doorAxis));
            break;
        case DoorOperation::Sliding:
            // The position is absolute in the parent's space: a curve value of 0 puts the door at
            // its local origin.
            door.SetLocalPosition(entry.doorAxis * curve.Evaluate(t));
            break;
        case DoorOperation::None:
            break;
    }
}

}  // namespace

bool VehicleEntryExtension::GetEntry(EntryList& entryList, std::string_view entryName, std::string_view seatName,
                                     zkVehicleEntry*& entry, int& seatIndex) {
    entry = nullptr;
    seatIndex = -1;
    if (entryName.empty() || seatName.empty()) return false;
    for (zkVehicleEntry& candidate : entryList) {
        if (candidate.entryName != entryName) continue;
        entry = &candidate;
        for (std::size_t i = 0; i < candidate.seatList.size(); ++i) {
            if (candidate.seatList[i].seatName != seatName) continue;
            seatIndex = static_cast<int>(i);
            return true;
        }
        // The first entry with the name decides, and a later one of the same name is not searched.
        // Here entry is already set although the result is false, so callers can tell a missing
        // seat from a missing entry.
        return false;
    }
    return false;
}

VehicleEntrySeat* VehicleEntryExtension::SeatAt(zkVehicleEntry& entry, int seatIndex) {
    if (seatIndex < 0 || seatIndex >= static_cast<int>(entry.seatList.size())) return nullptr;
    return &entry.seatList[static_cast<std::size_t>(seatIndex)];
}

zkVehicleEntry* VehicleEntryExtension::GetRiderEntry(EntryList& entryList, const zkVehicleRider* rider) {
    // Needed because a seat without a rider yields a null pointer, which a null rider would match.
    if (!rider) return nullptr;
    for (zkVehicleEntry& entry : entryList)
        for (const VehicleEntrySeat& seat : entry.seatList)
            if (seat.rider.get() == rider) return &entry;
    return nullptr;
}

bool VehicleEntryExtension::TryGetEmptyEntrySeat(zkVehicleEntry& entry, VehicleEntrySeat*& seat, int& seatIndex,
                                                 bool /*includeDriverSeat*/) {
    for (std::size_t i = 0; i < entry.seatList.size(); ++i) {
        // Just the state None counts as empty, so a seat in any other state, not only Occupied, is
        // passed over.
        if (entry.seatList[i].seatState != VehicleSeatState::None) continue;
        seat = &entry.seatList[i];
        seatIndex = static_cast<int>(i);
        return true;
    }
    seat = nullptr;
    seatIndex = -1;
    return false;
}

bool VehicleEntryExtension::TryGetEmptyEntrySeat(EntryList& entryList, int& entryIndex, VehicleEntrySeat*& seat,
                                                 int& seatIndex, bool includeDriverSeat) {
    // Drivers' entries first when they count, then the others.
    for (const bool drivers : {true, false}) {
        // Without includeDriverSeat the entries that can drive are left out altogether, not merely
        // tried last. With entry 0 for the driver and entry 1 for a passenger, both free, true
        // gives entry 0 and false gives entry 1.
        if (drivers && !includeDriverSeat) continue;
        for (std::size_t i = 0; i < entryList.size(); ++i) {
            if (entryList[i].canDrive != drivers) continue;
            if (!TryGetEmptyEntrySeat(entryList[i], seat, seatIndex, includeDriverSeat)) continue;
            entryIndex = static_cast<int>(i);
            return true;
        }
    }
    // Also covers an empty list, where the single-entry search has never run to reset seat and
    // seatIndex.
    entryIndex = -1;
    seat = nullptr;
    seatIndex = -1;
    return false;
}

bool VehicleEntryExtension::AnyRiderOnBoard(const EntryList& entryList) {
    return AnySeat(entryList, [](VehicleSeatState s) { return s == VehicleSeatState::Occupied; });
}

bool VehicleEntryExtension::HasAllSeatOccupied(const EntryList& entryList) {
    // Asked in reverse: no seat may be in a state other than Occupied. A vehicle without seats
    // therefore counts as full.
    return !AnySeat(entryList, [](VehicleSeatState s) { return s != VehicleSeatState::Occupied; });
}

bool VehicleEntryExtension::IsAllRidersOnBoard(const EntryList& entryList) {
    // Looks just for riders on the way, so it can be true with nobody aboard; use AnyRiderOnBoard
    // to learn whether someone is.
    return !AnySeat(entryList, IsRiderOnTheWay);
}

void VehicleEntryExtension::OpenDoor(engine::Transform& door, const zkVehicleEntry& entry, float doorTimer) {
    // doorTimer goes straight into the curve as its time, so the caller advances it and keeps it
    // in the range the curve covers.
    MoveDoor(door, entry, entry.doorOpenCurve, doorTimer);
}

void VehicleEntryExtension::CloseDoor(engine::Transform& door, const zkVehicleEntry& entry, float doorTimer) {
    MoveDoor(door, entry, entry.doorCloseCurve, doorTimer);
}
