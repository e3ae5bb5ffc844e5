#pragma once
// A vehicle's status as a coloured icon: hidden (none), green (on) or red (disabled, hidden again
// after a while). Driven by scene bindings.
#include "abilities/core/zkBaseClasses.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

class zkVehicleStatus : public zkBehaviour {
    ENGINE_COMPONENT(zkVehicleStatus)
public:
    enum class VehicleStatus : int { None = 0, On = 1, Disabled = 2 };

    engine::Ref<engine::SceneObject> vehicleIconObj;
    float disabledDuration = 2;              // s the disabled icon shows before it hides
    engine::Ref<engine::Image> vehicleIcon;  // on vehicleIconObj, found at wake-up
    engine::Color positiveColor{0, 1, 0, 1};
    engine::Color negativeColor{1, 0, 0, 1};

    void OnCreate() override;
    // 0 hides the icon; 1 shows it green; 2 turns it red (shown or not) and hides it after
    // disabledDuration; any other value changes nothing.
    void SetStatus(int status);
    void DelayedDeactivate();

protected:
    static void BindMethods(engine::MethodBinder& bind);
};
