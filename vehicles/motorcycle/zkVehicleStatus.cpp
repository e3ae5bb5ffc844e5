/*
 * Switches an icon's visibility and colour by status number, with the disabled state returning to
 * none through a delayed call to DelayedDeactivate.
 */
#include "vehicles/motorcycle/zkVehicleStatus.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

void zkVehicleStatus::BindMethods(engine::MethodBinder& bind) {
    // This name must stay equal to the string given to Invoke in SetStatus, which finds the method
    // by it.
    bind("DelayedDeactivate", &zkVehicleStatus::DelayedDeactivate);
}

void zkVehicleStatus::OnCreate() {
    // Found before SetStatus is first called, since the colour changes go through this reference.
    if (vehicleIconObj) vehicleIcon = vehicleIconObj->GetComponent<engine::Image>();
    SetStatus(static_cast<int>(VehicleStatus::None));
}

void zkVehicleStatus::SetStatus(int status) {
    switch (static_cast<VehicleStatus>(status)) {
        case VehicleStatus::None:
            if (vehicleIconObj) vehicleIconObj->SetActive(false);
            break;
        case VehicleStatus::On:
            if (vehicleIconObj) vehicleIconObj->SetActive(true);
            if (vehicleIcon) vehicleIcon->SetColor(positiveColor);
            break;
        case VehicleStatus::Disabled:
            if (vehicleIcon) vehicleIcon->SetColor(negativeColor);
            Invoke("DelayedDeactivate", disabledDuration);
            break;
    }
}

void zkVehicleStatus::DelayedDeactivate() { SetStatus(static_cast<int>(VehicleStatus::None)); }
