#pragma once
// The motorcycle's clock and button reader: once per physics step it runs the bike's physics step;
// once per frame it raises onUpdate, to which the bike's effects and brake light listen, and, while a
// rider is on, reads the boost, hand-brake and jump buttons. Steering and throttle come from the
// rider through MoveInput. A bike with no rider of its own that the motorbike kit's controller rides
// (the hub's bike) is on while that controller is enabled and takes its input from it. Nothing runs
// while the game is paused (time scale 0).
#include "abilities/core/zkBaseClasses.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/input/GenericInput.h"

class MotorbikeController;
class zkMotorcycle;

class zkMotorcycleInput : public zkBehaviour {
    ENGINE_COMPONENT(zkMotorcycleInput)
public:
    // The per-frame update, with the frame's time step in seconds.
    using OnUpdateEvent = engine::Event<float>;

    GenericInput boostInput{"LeftShift", "", ""};
    GenericInput handBrakeInput{"Space", "", ""};
    GenericInput jumpInput{"LeftControl", "", ""};
    bool lockInput = false;      // the buttons are not read
    bool lockMoveInput = false;  // MoveInput is ignored
    OnUpdateEvent onUpdate;
    engine::Ref<zkMotorcycle> vc;
    engine::Ref<MotorbikeController> kitController;  // the motorbike kit's, when the bike carries one
    float deltaTime = 0;  // s: the last step seen, of a frame or a physics step

    void OnCreate() override;
    void Start() override;
    void PhysicsUpdate() override;
    void Update() override;

    virtual void SetLockAllInput(bool value);
    virtual void InputHandle();
    // The kit's controller rides the bike: on, and its input for the steering and the throttle.
    void RideForTheKit(zkMotorcycle& bike);
    // The rider's steering (x) and throttle (z), stored on the bike and passed to it.
    virtual void MoveInput(const engine::Vector3& input);
    virtual void JumpInput();
    // Boost on when `isManual`, else while its button is held.
    virtual void BoostInput(bool isManual);
    virtual void HandbrakeInput();
    virtual void ExternalBrakeInput(float brakeInput);
    virtual void ExternalHandBrakeInput(bool handBrakeInput);
};
