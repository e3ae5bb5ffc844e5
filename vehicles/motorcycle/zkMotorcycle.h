#pragma once
// The pack's motorcycle: a rigid body on two or more wheel colliders, leaned, steered, braked and
// driven by its rider's input each physics step. A rider gets on through EnterActionState and off
// through ExitActionState; every dismount is reported to the gameplay hub. Once left, the bike waits
// until it rests on the ground (the stabiliser) and then parks, kinematic, until the next rider.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "vehicles/motorcycle/zkMotorcycleBase.h"

class zkMotorcycleWheel;
class zkSpeedometer;

class zkMotorcycle : public zkMotorcycleBase {
    ENGINE_COMPONENT(zkMotorcycle)
public:
    zkMotorcycle();

    std::vector<engine::Ref<zkMotorcycleWheel>> wheelList;  // 0 is read as the front wheel, 1 as the rear
    float leaningSpeed = 5;                                 // per s
    float leaningAngle = 0;                                 // degrees: the body's present lean
    float leaningRotate = 0;                                // 180 while the bike is upside down, else 0
    engine::Quaternion leaningRotateBody{0, 0, 0, 0};
    engine::Quaternion leaningRotateRigidbody{0, 0, 0, 0};
    zkFloatOrigin wheelieAngle{30, 0};  // origin: largest wheelie (degrees); current: present, 0..origin
    float wheelieSpeed = 10;
    engine::Ref<engine::SceneObject> vehicleGlassPanel;  // shown while a rider is on
    bool useSpeedometer = true;
    engine::Ref<zkSpeedometer> speedometer;  // the first among the bike's children

    void OnCreate() override;
    void Start() override;

    // The physics step: the overturn check always; with the engine on, health, boost stamina, engine,
    // wheels, ground, slip, down force, air control and jump, then stamina recovery.
    virtual void UpdateMotor(float deltaTime);
    virtual void UpdateEngine(float deltaTime);
    // Lean of the body, upright hold of the rigid body, and each wheel's steering, brakes and torque.
    virtual void UpdateWheel(float deltaTime);
    virtual void CheckGround();
    virtual void CheckESP();
    // Throws the rider off on the step the bike turns over.
    virtual void CheckOverturned();
    virtual void AutoRecoverOverturned();
    // The rider's steering (x) and throttle (z), once per physics step while ridden.
    virtual void UpdateInput(const engine::Vector3& input, float deltaTime);
    virtual void UpdateSteeringWheel(float deltaTime);
    virtual void UpdateUI(float deltaTime);
    // The health controller's own check; then, when dead: no constraints, the centre of mass at the
    // origin, neutral, the engine off and a riding rider thrown off.
    void CheckHealth() override;
    virtual void GetOn() {}
    virtual void GetOff() {}
    virtual void EngineOn();
    virtual void EngineOff();
    // The rider has taken the seat.
    virtual void EnterActionState(zkMotorcycleRider* newRider);
    // The rider has left; nothing unless a rider took over before.
    virtual void ExitActionState(bool byRagdoll);

protected:
    // "EngineOn" and "EngineOff", the engine's delayed switches.
    static void BindMethods(engine::MethodBinder& bind);

private:
    void ApplyDriveRule(zkMotorcycleWheel& wheel, float deltaTime);
    void PullTowardSpeedLimit(float limit, float deltaTime);
    void RefreshCenterOfMass();
    engine::Routine Stabilizer();
};
