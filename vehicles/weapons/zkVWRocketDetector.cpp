/*
 * StartDetector looks for the rider one frame after Start, while a reported launch is stored in
 * targetRocket at once, whether or not the rider has been found.
 */
#include "vehicles/weapons/zkVWRocketDetector.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "vehicles/riding/zkVehicleRider.h"

void zkVWRocketDetector::Start() { StartRoutine(StartDetector()); }

engine::Routine zkVWRocketDetector::StartDetector() {
    co_await engine::NextFrame();
    vehicleRider = gameObject().GetComponent<zkVehicleRider>();
    if (!vehicleRider) engine::Destroy(*this);
}

void zkVWRocketDetector::OnDetectedRocketLaunch(engine::Transform* rocket) { targetRocket = rocket; }
