// The motorcycle's life: start-up, engine, the rider's input, getting on and off, death and the
// stabiliser. The physics step is in zkMotorcyclePhysics.cpp.
#include "vehicles/motorcycle/zkMotorcycle.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RigidBody.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "vehicles/motorcycle/zkEngineSound.h"
#include "vehicles/motorcycle/zkMotorcycleRider.h"
#include "vehicles/motorcycle/zkSpeedometer.h"

using engine::Mathf;
using engine::Vector3;
using Sound = zkEngineSound::AudioSourceType;

namespace {

Vector3 AxisVector(zkMotorcycleBase::Axis axis) {
    switch (axis) {
        case zkMotorcycleBase::Axis::X:
            return Vector3::right;
        case zkMotorcycleBase::Axis::Z:
            return Vector3::forward;
        case zkMotorcycleBase::Axis::Y:
            break;
    }
    return Vector3::up;
}

}  // namespace

zkMotorcycle::zkMotorcycle() { wheelieAngle.current = 0; }

void zkMotorcycle::BindMethods(engine::MethodBinder& bind) {
    bind("EngineOn", &zkMotorcycle::EngineOn);
    bind("EngineOff", &zkMotorcycle::EngineOff);
}

void zkMotorcycle::OnCreate() {
    zkMotorcycleBase::OnCreate();
    wheelieAngle.current = 0;
    // Counted once, after the base set-up; Start decides from this number whether the bike can be
    // ridden.
    allWheelCount = static_cast<int>(wheelList.size());
}

void zkMotorcycle::Start() {
    zkMotorcycleBase::Start();
    // This must follow the base Start, which sets availability from the required parts and would
    // otherwise overwrite the refusal made here.
    if (allWheelCount < 2) {
        engine::Log::Warning("[ZRK-Motorcycle] {} needs two wheels in its wheelList; the bike stays parked.",
                             gameObject().name());
        SetIsAvailable(false);
    }
    if (!useSpeedometer) return;
    speedometer = gameObject().GetComponentInChildren<zkSpeedometer>(true);
    zkSpeedometer* dial = speedometer.get();
    if (!dial) {
        engine::Log::Warning("[ZRK-Motorcycle] {} uses a speedometer but has none among its children.",
                             gameObject().name());
        return;
    }
    // The dial gets its full ranges once, up front. Later health and stamina changes reach it
    // through the listeners, while speed, engine speed and gear come from UpdateUI.
    dial->InitilaizeMaxHealth(MaxHealth());
    dial->InitilaizeMaxStamina(maxStamina.origin);
    dial->InitilaizeEngineRPM(engineRPM.min, engineRPM.max);
    onChangeMaxHealth.AddListener(dial, &zkSpeedometer::OnChangeMaxHealth);
    onChangeHealth.AddListener(dial, &zkSpeedometer::OnChangedHealth);
    onChangeMaxStamina.AddListener(dial, &zkSpeedometer::OnChangeMaxStamina);
    onChangeStamina.AddListener(dial, &zkSpeedometer::OnChangeStamina);
}

void zkMotorcycle::EngineOn() {
    // EngineOn may arrive directly or as a delayed call, so a second one must not restart the
    // sound or the dial.
    if (isEngineOn) return;
    isEngineOn = true;
    if (zkEngineSound* sound = engineSound.get()) sound->StartEngineSound();
    if (zkSpeedometer* dial = useSpeedometer ? speedometer.get() : nullptr) dial->DisplaySpeedometer(true);
}

void zkMotorcycle::EngineOff() {
    if (!isEngineOn) return;
    isEngineOn = false;
    if (zkEngineSound* sound = engineSound.get()) sound->StopEngineSound();
    if (zkSpeedometer* dial = useSpeedometer ? speedometer.get() : nullptr) dial->DisplaySpeedometer(false);
}

void zkMotorcycle::CheckHealth() {
    zkMotorcycleBase::CheckHealth();
    // The base check settles isDead. A further call on a dead bike repeats little, since SetGear
    // and EngineOff return early once the bike is in neutral and switched off.
    if (!isDead) return;
    if (engine::RigidBody* body = rb.get()) {
        body->SetConstraints(engine::RigidbodyConstraints::None);
        body->SetCenterOfMass(Vector3::zero);
    }
    SetGear(0);
    EngineOff();
    OnActiveRagdoll(nullptr);
}

void zkMotorcycle::UpdateInput(const Vector3& newInput, float deltaTime) {
    if (!IsAvailable() || isDead) return;
    input = newInput;
    throttleInputAbs = std::fabs(input.z);
    steerInputAbs = std::fabs(input.x);
    // Closes a share of the remaining gap each step, and the clamp prevents overshoot. With a damp
    // of 5 and a step of 0.02 s the share is 0.1, so a full throttle from 0 reads 0.1, then 0.19.
    throttleInputSmooth += (input.z - throttleInputSmooth) * Mathf::Clamp01(throttleSmoothDamp * deltaTime);
    moveDirection = transform().right() * input.x + transform().forward() * input.z;
    // Pulling against the way the bike rolls brakes; a throttle near the middle keeps the last brake.
    if (input.z < -0.2f)
        brakeInput = localVelocityZ > 0.5f ? std::fabs(input.z) : 0.0f;
    else if (input.z > 0.2f)
        brakeInput = localVelocityZ < -0.5f ? std::fabs(input.z) : 0.0f;
    UpdateSteeringWheel(deltaTime);
    // The gear is settled before the dial and the sound, which both read it.
    UpdateGear(deltaTime);
    UpdateUI(deltaTime);
    if (!isEngineOn) return;
    zkEngineSound* sound = engineSound.get();
    if (!sound) return;
    // In reverse the four engine layers are not updated and stay as the last UpdateSound left
    // them.
    if (gear == -1) {
        sound->PlaySound(Sound::ReverseSound, true);
    } else {
        sound->UpdateSound(rpmProportion, false);
        sound->PlaySound(Sound::ReverseSound, false);
    }
}

void zkMotorcycle::UpdateSteeringWheel(float /*deltaTime*/) {
    // The factor is not scaled by time: with the defaults the angle follows its target at once.
    const float factor = handBrakeInput ? steeringSmoothDamp.max : steeringSmoothDamp.min;
    // The target is the input's share of the largest angle: x at 0.5 with an origin of 30 aims at
    // 15 degrees.
    steeringAngle.current = Mathf::LerpAngle(steeringAngle.current, input.x * steeringAngle.origin, factor);
    // The turn is applied to the rest rotation saved in Start, not to the present one, so the
    // angle does not pile up from step to step.
    if (engine::Transform* handlebar = steeringWheel.get())
        handlebar->SetLocalRotation(
            orginSteeringWheelRotation *
            engine::Quaternion::AngleAxis(steeringAngle.current, AxisVector(steeringWheelAxis)));
}

void zkMotorcycle::UpdateUI(float /*deltaTime*/) {
    if (!useSpeedometer || !isEngineOn) return;
    if (zkSpeedometer* dial = speedometer.get())
        dial->SetSpeed(Mathf::TruncateToInt(maxSpeed.current), engineRPM.current, gear);
}

void zkMotorcycle::EnterActionState(zkMotorcycleRider* newRider) {
    triggerActionState = true;
    // Listeners run before isOnAction and rider are updated, so they must take the new rider from
    // the argument.
    OnStartAction.Invoke(newRider ? &newRider->gameObject() : nullptr);
    isOnAction = true;
    rider = newRider;
    // A stabiliser left running would make the body kinematic under the new rider. It has to stop
    // before the body is released.
    if (stabilizerCoroutine.running()) StopRoutine(stabilizerCoroutine);
    stabilizerCoroutine = {};
    if (rb) rb->SetIsKinematic(false);
    // A switch-off still pending from the last rider must not stop the new ride's engine.
    CancelInvoke("EngineOff");
    const zkEngineSound* sound = engineSound.get();
    if (sound && sound->acEngineStart) {
        engineSound->PlayOneShot(Sound::EngineStart);
        // The engine comes on only when the start clip has played out. Until then isEngineOn is
        // false, so UpdateGear holds neutral and UpdateInput leaves the engine sound alone.
        Invoke("EngineOn", sound->acEngineStart.length());
    } else {
        EngineOn();
    }
    if (vehicleGlassPanel) vehicleGlassPanel->SetActive(true);
    EnableLaunchers(&transform(), true);
}

void zkMotorcycle::ExitActionState(bool /*byRagdoll*/) {
    // One exit is accepted for each entry. The flag is cleared before the event, so a listener
    // that calls back in here returns at once.
    if (!triggerActionState) return;
    triggerActionState = false;
    // Taken before the reset below, because OnFinishAction reports the rider who is leaving.
    const zkMotorcycleRider* leaving = rider.get();
    OnFinishAction.Invoke(leaving ? &leaving->gameObject() : nullptr);
    isOnAction = false;
    rider.Reset();
    // While this routine runs IsAvailableGetOn refuses riders, so the bike cannot be mounted again
    // until it is parked.
    if (!stabilizerCoroutine.running()) stabilizerCoroutine = StartRoutine(Stabilizer());
    // A start still pending from getting on must not bring the engine back after the rider has gone.
    CancelInvoke("EngineOn");
    const zkEngineSound* sound = engineSound.get();
    if (sound && sound->acEngineStop) {
        engineSound->PlayOneShot(Sound::EngineStop);
        Invoke("EngineOff", sound->acEngineStop.length());
    } else {
        EngineOff();
    }
    if (HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get()) hub->CrashMotorCycle();
    if (vehicleGlassPanel) vehicleGlassPanel->SetActive(false);
    EnableLaunchers(&transform(), false);
}

engine::Routine zkMotorcycle::Stabilizer() {
    // The delay comes before the first ground check, so a bike left while standing on the ground
    // is not frozen at once.
    co_await engine::WaitSeconds(stabilierCheckDelay);
    // Parks the bike where it is once it is on the ground, rolling or at rest: only then can a rider
    // get on again.
    while (!isGrounded || !rb) co_await engine::EndOfFrame();
    // The routine clears its own handle as it finishes, which lets IsAvailableGetOn accept riders
    // again.
    stabilizerCoroutine = {};
    rb->SetIsKinematic(true);
}
