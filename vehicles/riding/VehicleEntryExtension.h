#pragma once
// The queries over a vehicle's entries and seats, and the door movement. Results are pointers into
// the list asked, valid while the list is not resized.
#include <string_view>
#include <vector>

#include "vehicles/riding/zkVehicleEntry.h"

namespace engine {
class Transform;
}

class VehicleEntryExtension {
public:
    using EntryList = std::vector<zkVehicleEntry>;

    // The first entry named entryName and the index of its first seat named seatName (-1 when it has
    // none); true only when a seat was found. An empty list or name finds no entry.
    static bool GetEntry(EntryList& entryList, std::string_view entryName, std::string_view seatName,
                         zkVehicleEntry*& entry, int& seatIndex);
    // The entry's seat at the index; null when out of range.
    static VehicleEntrySeat* SeatAt(zkVehicleEntry& entry, int seatIndex);
    // The first entry with a seat held by the rider; none for no rider.
    static zkVehicleEntry* GetRiderEntry(EntryList& entryList, const zkVehicleRider* rider);
    // The entry's first free seat, in seat order; the flag makes no difference here.
    static bool TryGetEmptyEntrySeat(zkVehicleEntry& entry, VehicleEntrySeat*& seat, int& seatIndex,
                                     bool includeDriverSeat);
    // The first free seat: with includeDriverSeat, in the entries that drive first, then in the
    // others; without it, only in the entries that do not drive; each group in list order.
    static bool TryGetEmptyEntrySeat(EntryList& entryList, int& entryIndex, VehicleEntrySeat*& seat, int& seatIndex,
                                     bool includeDriverSeat);
    // Some seat is occupied.
    static bool AnyRiderOnBoard(const EntryList& entryList);
    // Every seat is occupied (true with no seat at all).
    static bool HasAllSeatOccupied(const EntryList& entryList);
    // A rider is reserving the seat, getting in or getting out.
    static bool IsRiderOnTheWay(VehicleSeatState state) {
        return state == VehicleSeatState::Reserved || state == VehicleSeatState::Enter ||
               state == VehicleSeatState::Exit;
    }
    // No rider is reserving a seat, getting in or getting out (true with no seat at all).
    static bool IsAllRidersOnBoard(const EntryList& entryList);

    // The door's pose `doorTimer` seconds into opening or closing: a hinge turns by the curve's
    // degrees about doorAxis from its remembered rotation; a sliding door stands at doorAxis times
    // the curve's value (not added to its remembered position).
    static void OpenDoor(engine::Transform& door, const zkVehicleEntry& entry, float doorTimer);
    static void CloseDoor(engine::Transform& door, const zkVehicleEntry& entry, float doorTimer);
    static void Clear(zkVehicleEntry& entry) { entry.doorTimer = 0; }
};
