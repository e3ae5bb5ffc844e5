/*
 * Holds an entry by its index in the vehicle's list and looks it up afresh at each use, so no
 * entry pointer is kept.
 */
#include "vehicles/riding/zkVehicleEntry.h"

#include "vehicles/riding/zkVehicleAssistant.h"

zkVehicleEntryRef::zkVehicleEntryRef(zkVehicleAssistant& vehicle, const zkVehicleEntry* entry) {
    for (std::size_t i = 0; i < vehicle.entryList.size(); ++i) {
        if (&vehicle.entryList[i] != entry) continue;
        vehicle_ = &vehicle;
        index_ = static_cast<int>(i);
        return;
    }
}

zkVehicleEntry* zkVehicleEntryRef::get() const {
    zkVehicleAssistant* vehicle = vehicle_.get();
    // Index -1 marks a ref that matched no entry.
    if (!vehicle || index_ < 0 || index_ >= static_cast<int>(vehicle->entryList.size())) return nullptr;
    return &vehicle->entryList[static_cast<std::size_t>(index_)];
}
