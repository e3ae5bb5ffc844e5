/*
 * Passes the ride buttons and the phone's choices on to one ride at a time. A trigger or a phone
 * choice sets activeJhula through SetActiveJhula, and the enter, exit and camera buttons then act
 * on whatever it holds, logging an error when it is empty. Phone choices look their ride up with
 * Find first, and the bool that comes back decides whether Report sends an event. Rides reach the
 * manager through Instance, which OnCreate sets.
 */
#include "modes/rides/JhulaRideManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "modes/rides/JhulaRide.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"

namespace {

// Called when no ride matched; when one did, the ride closes the phone itself as part of its own
// work.
void ClosePhone() {
    if (HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get()) hub->DeActiveMobilePannel();
}

// A phone button whose ride is missing reports nothing: the player went nowhere.
void Report(bool found, const char* event) {
    if (!found) return;
    if (KWZ_FirebaseHandler* analytics = KWZ_FirebaseHandler::Instance.get()) analytics->Analytics_DesignEvent(event);
}

}  // namespace

void JhulaRideManager::OnCreate() {
    // The first manager to wake keeps Instance. A later one removes its whole object, not just
    // this component, and leaves Instance untouched.
    if (Instance) {
        engine::Log::Error("❌ More than one JhulaRideManager in the scene!");
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void JhulaRideManager::SetActiveJhula(JhulaRide* ride) {
    // Walking back into the same ride's trigger changes nothing and logs nothing.
    if (ride == activeJhula.get()) return;
    activeJhula = ride;
    if (ride) engine::Log::Info("🎡 Active Jhula Set: {}", JhulaTypeName(ride->jhulaType));
}

void JhulaRideManager::ClearActiveJhula() { activeJhula.Reset(); }

void JhulaRideManager::OnEnterRide() {
    if (JhulaRide* ride = activeJhula.get())
        ride->EnterJhula();
    else
        engine::Log::Error("❌ No Active Jhula to Enter!");
}

void JhulaRideManager::OnExitRide() {
    if (JhulaRide* ride = activeJhula.get())
        ride->ExitJhula();
    else
        engine::Log::Error("❌ No Active Jhula to Exit!");
}

void JhulaRideManager::OnSwitchCamera() {
    if (JhulaRide* ride = activeJhula.get())
        ride->SwitchCamera();
    else
        engine::Log::Error("❌ No Active Jhula to Switch Camera!");
}

// Empty slots in the list are passed over; null tells the caller that there is no ride to go to.
JhulaRide* JhulaRideManager::Find(JhulaType type) const {
    for (const engine::Ref<JhulaRide>& ride : jhulaRides)
        if (ride && ride->jhulaType == type) return ride.get();
    return nullptr;
}

// True means that a ride was found, not that the player got on: EnterJhula returns quietly if the
// player is already inside or there is no hub.
bool JhulaRideManager::EnterJhulaWithoutTrigger(JhulaType type) {
    JhulaRide* ride = Find(type);
    if (!ride) {
        ClosePhone();
        engine::Log::Error("❌ No Jhula Found with Type: {}", JhulaTypeName(type));
        return false;
    }
    SetActiveJhula(ride);
    ride->EnterJhula();
    return true;
}

bool JhulaRideManager::JhulaPosition(JhulaType type) {
    JhulaRide* ride = Find(type);
    if (!ride) {
        ClosePhone();
        // The rides page is hidden here as well because JhulaPositionVorl, which hides it
        // otherwise, is not reached.
        if (const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get())
            hub::SetShown(hub->MobileRidesPannel, false);
        engine::Log::Error("❌ No Jhula Found with Type: {}", JhulaTypeName(type));
        return false;
    }
    SetActiveJhula(ride);
    ride->JhulaPositionVorl();
    return true;
}

// The inner call runs first, so the hero has been sent before the event goes out. These event
// names are strings of their own, so renaming an entry in kJhulaTypeNames does not change them.
void JhulaRideManager::RollerCooster() { Report(JhulaPosition(JhulaType::RollerCooster), "RollerCooster"); }
void JhulaRideManager::Tram() { Report(EnterJhulaWithoutTrigger(JhulaType::Tram), "Tram_Position"); }
void JhulaRideManager::FerrisWheel() { Report(JhulaPosition(JhulaType::FerrisWheel), "FerrisWheel_Position"); }
void JhulaRideManager::CircularJhula() { Report(JhulaPosition(JhulaType::CircularJhula), "CircularJhula_Position"); }
void JhulaRideManager::Octopus() { Report(JhulaPosition(JhulaType::Octopus), "Octopus_Position"); }
void JhulaRideManager::FreeFall() { Report(JhulaPosition(JhulaType::FreeFall), "FreeFall_Position"); }
void JhulaRideManager::SkyDrop() { Report(JhulaPosition(JhulaType::SkyDrop), "SkyDrop_Position"); }
void JhulaRideManager::Scambler() { Report(JhulaPosition(JhulaType::Scambler), "Scambler_Position"); }
void JhulaRideManager::CupJhula() { Report(JhulaPosition(JhulaType::CupJhula), "CupJhula_Position"); }
void JhulaRideManager::WaterSlide() { Report(JhulaPosition(JhulaType::WaterSlide), "WaterSlide_Position"); }
void JhulaRideManager::ChairCable() { Report(JhulaPosition(JhulaType::ChairCable), "ChairCable_Position"); }
