#pragma once
// The fun-fair's one manager: it knows every ride, remembers the ride whose trigger the hero walked into
// last (or that a phone button chose), serves the rides' enter, exit and camera buttons, and the phone's
// rides page, whose buttons take the hero to a ride (onto it, for the tram) and report the choice.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "modes/rides/JhulaType.h"

class JhulaRide;

class JhulaRideManager : public engine::Behaviour {
    ENGINE_COMPONENT(JhulaRideManager)
public:
    static inline engine::Ref<JhulaRideManager> Instance;

    std::vector<engine::Ref<JhulaRide>> jhulaRides;  // searched in order, the first match wins
    engine::Ref<JhulaRide> activeJhula;

    void OnCreate() override;

    void SetActiveJhula(JhulaRide* ride);
    void ClearActiveJhula();

    // The rides' buttons: on, off and the camera switch of the active ride.
    void OnEnterRide();
    void OnExitRide();
    void OnSwitchCamera();

    // The first ride of that type becomes active and is got on, or the hero is sent to its exit point;
    // false (the phone closed, an error) when no ride has that type.
    bool EnterJhulaWithoutTrigger(JhulaType type);
    bool JhulaPosition(JhulaType type);

    // The phone's rides page: each goes to (the tram: onto) its ride and, when there is one, sends its
    // design event.
    void RollerCooster();
    void Tram();
    void FerrisWheel();
    void CircularJhula();
    void Octopus();
    void FreeFall();
    void SkyDrop();
    void Scambler();
    void CupJhula();
    void WaterSlide();
    void ChairCable();

private:
    JhulaRide* Find(JhulaType type) const;
};
