// Getting on and off a ride: each a table of steps in the order they run.
#include "modes/rides/JhulaRide.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/spline/SplineFollower.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "modes/rides/JhulaRideManager.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"

namespace {

using Hub = HeroPlayerSkinsHandler;
using Step = void (*)(JhulaRide&, Hub&);

constexpr float kCameraAutoFocus = 3;  // s the camera turns behind the hero sent to a ride

// An empty reference is skipped, so a ride set up without, say, a second camera still gets its
// other objects switched.
void Show(const JhulaRide::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Moves the selected player's body and nothing else; whether it can be seen is left to
// PutTheHeroDown. With no selected player it returns quietly, and with no exit point it warns and
// leaves the position alone.
void PutTheHeroAtTheExit(JhulaRide& ride, Hub& hub) {
    engine::SceneObject* body = hub.SelectedPlayer.get();
    if (!body) return;
    if (!ride.exitPosition) {
        engine::Log::Warning("JhulaRide {}: no exitPosition is set; the hero stays where it is.",
                             JhulaTypeName(ride.jhulaType));
        return;
    }
    body->transform().SetPositionAndRotation(ride.exitPosition->position(), ride.exitPosition->rotation());
}

// Null for every type but WaterSlide, even when WaterBoat is set, and also when the boat has no
// follower. The boat steps can therefore sit in the tables of all rides and do nothing on most of
// them.
SplineFollower* Boat(const JhulaRide& ride) {
    if (ride.jhulaType != JhulaType::WaterSlide || !ride.WaterBoat) return nullptr;
    return ride.WaterBoat->GetComponent<SplineFollower>();
}

// Getting on.
void HideTheHero(JhulaRide&, Hub& hub) { hub.ShowPlayerAndCamera(false); }
void ShowTheRide(JhulaRide& ride, Hub&) {
    Show(ride.rideBoy, true);
    Show(ride.rideCamera1, true);
    Show(ride.rideCamera2, false);
    Show(ride.exitButton, true);
    Show(ride.enterButton, false);
    Show(ride.switchCameraButton, true);
}
void StartTheBoat(JhulaRide& ride, Hub&) {
    if (SplineFollower* boat = Boat(ride)) {
        boat->autoFollow = true;
        boat->Follow();
    }
}
void TellTheHubOn(JhulaRide&, Hub& hub) {
    hub.RideJhulaBool = true;
    hub.DeActiveMobilePannel();
    hub.PlayNextAudio();
    hub.ShowAdd();
}
// The event is "Jhula" plus the type's name, so the tram sends "JhulaTram". Got on from the phone,
// it is followed by the manager's own "Tram_Position".
void ReportTheRide(JhulaRide& ride, Hub&) {
    if (KWZ_FirebaseHandler* analytics = KWZ_FirebaseHandler::Instance.get())
        analytics->Analytics_DesignEvent("Jhula" + std::string(JhulaTypeName(ride.jhulaType)));
}
// The hero and its camera go before the ride's camera comes on. These steps run for every ride
// type, so one meant for a single type has to test for it, as StartTheBoat does through Boat.
constexpr Step kGetOn[] = {HideTheHero, ShowTheRide, StartTheBoat, TellTheHubOn, ReportTheRide};

// Getting off.
void PutTheHeroDown(JhulaRide& ride, Hub& hub) {
    // After a ride the hero is still hidden here, so it reappears already at the exit instead of
    // being seen to jump there.
    PutTheHeroAtTheExit(ride, hub);
    hub.ShowPlayerAndCamera(true);
}
void HideTheRide(JhulaRide& ride, Hub&) {
    // Both cameras are switched off because SwitchCamera may have left either one on. The enter
    // button goes too, until the trigger is entered again.
    for (const JhulaRide::ObjectRef* object : {&ride.rideBoy, &ride.rideCamera1, &ride.rideCamera2, &ride.exitButton,
                                               &ride.enterButton, &ride.switchCameraButton})
        Show(*object, false);
}
void StopTheBoat(JhulaRide& ride, Hub&) {
    if (SplineFollower* boat = Boat(ride)) {
        boat->autoFollow = false;
        boat->Restart();
    }
}
void TellTheHubOff(JhulaRide&, Hub& hub) {
    hub.RideJhulaBool = false;
    hub.DeActiveMobilePannel();
    hub.PlayWindSound();
}
constexpr Step kGetOff[] = {PutTheHeroDown, HideTheRide, StopTheBoat, TellTheHubOff};

// The hub the steps work on; without one (a scene with no gameplay hub) a ride does nothing.
Hub* TheHub(const JhulaRide& ride) {
    Hub* hub = Hub::Instance.get();
    if (!hub)
        engine::Log::Warning("JhulaRide {}: there is no gameplay hub; the ride does nothing.",
                             JhulaTypeName(ride.jhulaType));
    return hub;
}

// N is taken from the table itself, so a step added to kGetOn or kGetOff runs with no count to
// update.
template <std::size_t N>
void Run(const Step (&steps)[N], JhulaRide& ride, Hub& hub) {
    for (Step step : steps) step(ride, hub);
}

}  // namespace

void JhulaRide::BindMethods(engine::MethodBinder& bind) {
    // Invoke in JhulaPositionVorl finds the method by this string, so the two spellings must stay
    // the same.
    bind("DisableCameraAutoFocus", &JhulaRide::DisableCameraAutoFocus);
}

void JhulaRide::OnCreate() {
    for (const ObjectRef* object :
         {&enterButton, &switchCameraButton, &exitButton, &rideBoy, &rideCamera1, &rideCamera2})
        Show(*object, false);
}

void JhulaRide::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    Show(enterButton, true);
    engine::Log::Info("Player entered {}", JhulaTypeName(jhulaType));
    // Without this the manager's buttons would act on the ride chosen before, or on none.
    if (JhulaRideManager* manager = JhulaRideManager::Instance.get()) manager->SetActiveJhula(this);
}

// The manager's active ride is left set, so the exit and camera buttons still reach this ride if
// the hero's body leaves the trigger.
void JhulaRide::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    Show(enterButton, false);
    engine::Log::Info("Player exited {}", JhulaTypeName(jhulaType));
}

void JhulaRide::EnterJhula() {
    // A second press during the ride is ignored, so the ad request and the event happen once for
    // each time the player gets on.
    if (isPlayerInside) return;
    Hub* hub = TheHub(*this);
    if (!hub) return;
    isPlayerInside = true;
    Run(kGetOn, *this, *hub);
}

void JhulaRide::ExitJhula() {
    if (!isPlayerInside) return;
    // The hub is fetched before the flag changes: if there is none, the player still counts as
    // inside and the exit can be tried again.
    Hub* hub = TheHub(*this);
    if (!hub) return;
    isPlayerInside = false;
    engine::Log::Info("🚪 Exiting Jhula");
    Run(kGetOff, *this, *hub);
}

void JhulaRide::SwitchCamera() {
    // Both cameras follow this one flag: going from true to false turns the first off and the
    // second on.
    isCamera1Active = !isCamera1Active;
    Show(rideCamera1, isCamera1Active);
    Show(rideCamera2, !isCamera1Active);
}

// Sends the hero to the ride without getting on: isPlayerInside stays as it was and neither step
// table runs.
void JhulaRide::JhulaPositionVorl() {
    Hub* hub = TheHub(*this);
    if (!hub) return;
    PutTheHeroDown(*this, *hub);
    if (vThirdPersonCamera* camera = hub->_vThirdPersonCamera.get()) camera->autoBehindTarget = true;
    hub->DeActiveMobilePannel();
    Show(hub->MobileRidesPannel, false);
    Invoke("DisableCameraAutoFocus", kCameraAutoFocus);
}

void JhulaRide::DisableCameraAutoFocus() {
    // The hub is looked up afresh because it may have gone during the delay; in that case nothing
    // is left to reset and no warning is logged.
    const Hub* hub = Hub::Instance.get();
    if (vThirdPersonCamera* camera = hub ? hub->_vThirdPersonCamera.get() : nullptr) camera->autoBehindTarget = false;
}
