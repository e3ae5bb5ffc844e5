/*
 * Runs one wheel in two passes. UpdateWheelCollider reads the ground contact, picks the ground
 * entry, sets the grip and turns the slip into skid marks, sound and smoke; UpdateWheelAlignment
 * then moves the visible parts. The effects share groundIndex and the smoothed totalSlip, which
 * UpdateSkidMarks computes, so it has to run before the sound and the smoke. OnCreate finds the
 * components and Start builds what depends on the bike's data. Steering, brake and motor values go
 * straight to the wheel collider.
 */
#include "vehicles/motorcycle/zkMotorcycleWheel.h"

#include <cmath>

#include "abilities/core/zkParticleEmitter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RigidBody.h"
#include "vehicles/motorcycle/zkMotorcycleBase.h"
#include "vehicles/motorcycle/zkMotorcycleRearAxle.h"
#include "vehicles/motorcycle/zkMotorcycleShockAbsorber.h"
#include "vehicles/motorcycle/zkSkidmarkManager.h"
#include "vehicles/motorcycle/zkWheelExtension.h"

using engine::Mathf;
using engine::Vector3;

namespace {

// A copy of a template for this wheel, switched on (templates wait in the scene switched off).
engine::SceneObject& LiveCopy(const engine::SceneObject& original, engine::Transform* parent) {
    engine::SceneObject& copy = original.world().Instantiate(original, parent);
    copy.SetActive(true);
    return copy;
}

}  // namespace

void zkMotorcycleWheel::SetWheelColliderEnable(bool value) {
    // The flag starts out false, so the first call with true from OnCreate passes this check and
    // really sets both colliders.
    if (value == _wheelColliderEnable) return;
    _wheelColliderEnable = value;
    if (wheelCollider) wheelCollider->SetEnabled(value);
    if (wheelModelCollider) wheelModelCollider->SetEnabled(!value);
}

void zkMotorcycleWheel::OnCreate() {
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    vc = gameObject().GetComponentInParent<zkMotorcycleBase>(true);
    wheelCollider = gameObject().GetComponent<engine::WheelCollider>();
    // With the default of 5 steps on both sides of the threshold, the speed makes no difference
    // until one of the counts is changed.
    if (wheelCollider)
        wheelCollider->ConfigureVehicleSubsteps(cvs.speedThreshold, cvs.stepsBelowThreshold, cvs.stepsAboveThreshold);
    if (wheelModel) wheelModelCollider = wheelModel->gameObject().GetComponent<engine::Collider>();
    // Must come after both colliders have been looked up, because a later call with the same value
    // does nothing.
    SetWheelColliderEnable(true);
    // The rest position that UpdateWheelAlignment offsets from and returns to, so it is taken
    // before anything moves the suspension.
    if (suspension) suspensionLocalPosition = suspension->localPosition();
}

void zkMotorcycleWheel::Start() {
    const zkMotorcycleBase* bike = vc.get();
    // The bike's mass is shared out evenly and then scaled: 200 kg over 2 wheels with a ratio of
    // 0.1 gives 10 kg. With a count of 0 the collider keeps its own mass, which avoids a division
    // by zero.
    if (bike && bike->rb && bike->allWheelCount > 0 && wheelCollider)
        wheelCollider->SetMass(bike->wheelColliderMassRatio *
                               (bike->rb->mass() / static_cast<float>(bike->allWheelCount)));
    if (isFrontWheel) hasHandbrake = false;
    SetWheelFrictionData();
    SetSkidmarkManager();
    SetWheelSmokePlayer();
}

void zkMotorcycleWheel::SetWheelFrictionData() {
    engine::WheelCollider* collider = wheelCollider.get();
    if (!collider) return;
    if (const zkWheelFrictionData* data = vc ? vc->wheelFrictionData.get() : nullptr) {
        forwardFrictionCurve.extremumSlip = data->forwardExtremumSlip;
        forwardFrictionCurve.extremumValue = data->forwardExtremumValue;
        forwardFrictionCurve.asymptoteSlip = data->forwardAsymptoteSlip;
        forwardFrictionCurve.asymptoteValue = data->forwardAsymptoteValue;
        sidewaysFrictionCurve.extremumSlip = data->sidewaysExtremumSlip;
        sidewaysFrictionCurve.extremumValue = data->sidewaysExtremumValue;
        sidewaysFrictionCurve.asymptoteSlip = data->sidewaysAsymptoteSlip;
        sidewaysFrictionCurve.asymptoteValue = data->sidewaysAsymptoteValue;
    } else {
        // Without a data asset the collider's own curves are copied into the fields, because
        // UpdateFrictions later works on the fields and not on the collider's values.
        forwardFrictionCurve = collider->forwardFriction();
        sidewaysFrictionCurve = collider->sidewaysFriction();
    }
    collider->SetForwardFriction(forwardFrictionCurve);
    collider->SetSidewaysFriction(sidewaysFrictionCurve);
}

void zkMotorcycleWheel::SetSkidmarkManager() {
    if (!skidmarkManagerPrefab) return;
    // Made without a parent, so the marks do not move along with the wheel.
    engine::SceneObject& copy = LiveCopy(*skidmarkManagerPrefab, nullptr);
    skidmarkManager = copy.GetComponent<zkSkidmarkManager>();
    if (skidmarkManager) skidmarkManager->Initialize(vc ? vc->groundData.get() : nullptr);
}

void zkMotorcycleWheel::SetWheelSmokePlayer() {
    wheelSmokeEmitterList.clear();
    const zkGroundData* grounds = vc ? vc->groundData.get() : nullptr;
    if (!grounds) return;
    // One per ground entry, in the same order: an entry without smoke keeps an empty place.
    for (const zkGroundData::GroundFrictions& ground : grounds->groundFrictions) {
        if (!ground.slipSmokePrefab) {
            // UpdateWheelSmoke compares the place in this list with groundIndex. If entry 1 had no
            // smoke and were left out, the smoke of entry 2 would sit at place 1 and show on the
            // wrong ground.
            wheelSmokeEmitterList.emplace_back();
            continue;
        }
        engine::SceneObject& smoke = LiveCopy(*ground.slipSmokePrefab, &transform());
        smoke.transform().SetLocalPosition(Vector3::zero);
        smoke.transform().SetLocalRotation(engine::Quaternion::identity);
        wheelSmokeEmitterList.emplace_back(smoke.GetComponent<zkParticleEmitter>());
    }
}

const zkGroundData::GroundFrictions* zkMotorcycleWheel::Ground() const {
    const zkGroundData* grounds = vc ? vc->groundData.get() : nullptr;
    // A non-null result also proves that vc is set, which UpdateFrictions relies on when it reads
    // the hand brake.
    if (!grounds || groundIndex < 0 || groundIndex >= static_cast<int>(grounds->groundFrictions.size())) return nullptr;
    return &grounds->groundFrictions[groundIndex];
}

float zkMotorcycleWheel::BikeSpeed() const { return vc && vc->rb ? vc->rb->velocity().magnitude() : 0.0f; }

void zkMotorcycleWheel::UpdateWheelCollider(float deltaTime) {
    if (!wheelCollider) return;
    isGrounded = wheelCollider->GetGroundHit(wheelHit);
    // Has to follow GetGroundHit, since the index is worked out from the contact just read.
    groundIndex = zkWheelExtension::GetGroundIndex(transform(), wheelHit, vc ? vc->groundData.get() : nullptr);
    UpdateFrictions();
    UpdateSkidMarks(deltaTime);
    UpdateAudio();
    UpdateWheelSmoke();
}

void zkMotorcycleWheel::UpdateFrictions() {
    const zkGroundData::GroundFrictions* ground = Ground();
    // With no ground entry the collider keeps the curves and damping it was last given.
    if (!ground || !wheelCollider) return;
    zkWheelExtension::UpdateFrictionCurve(*ground, isFrontWheel, vc->handBrakeInput, maxForwardStiffness,
                                          maxSidewaysStiffness, forwardFrictionCurve, sidewaysFrictionCurve);
    // Drift comes after the ground's curves and before they are handed to the collider, so that
    // its changes reach the physics in the same step.
    if (useExtreamDrift) UpdateDrift();
    wheelCollider->SetForwardFriction(forwardFrictionCurve);
    wheelCollider->SetSidewaysFriction(sidewaysFrictionCurve);
    wheelCollider->SetWheelDampingRate(ground->wheelDampingRate);
}

void zkMotorcycleWheel::UpdateDrift() {
    const Vector3 velocity = vc && vc->rb ? vc->rb->velocity() : Vector3::zero;
    const float slide = zkWheelExtension::GetRelativeSlipVelocity(transform(), velocity, wheelHit);
    zkWheelExtension::GetDriftForwardFriction(transform(), isFrontWheel, slide, minForwardStiffness,
                                              maxForwardStiffness, forwardFrictionCurve.extremumValue,
                                              forwardFrictionCurve.asymptoteValue);
    zkWheelExtension::GetDriftSidewaysFriction(transform(), isFrontWheel, slide, minSidewaysStiffness,
                                               maxSidewaysStiffness, sidewaysFrictionCurve.extremumValue,
                                               sidewaysFrictionCurve.asymptoteValue);
}

void zkMotorcycleWheel::UpdateSkidMarks(float deltaTime) {
    // In the air the slip counts as 0, so totalSlip fades out instead of stopping at its last
    // value.
    wheelSlipAmountForward = isGrounded ? std::fabs(wheelHit.forwardSlip) : 0.0f;
    wheelSlipAmountSideways = isGrounded ? std::fabs(wheelHit.sidewaysSlip) : 0.0f;
    // Moves totalSlip toward the mean of both slips. From 0, with slips of 0.6 and 0.2 and a step
    // of 0.02 s, it goes a tenth of the way to 0.4, which is 0.04. The clamp keeps steps longer
    // than 0.2 s from overshooting.
    totalSlip +=
        ((wheelSlipAmountForward + wheelSlipAmountSideways) * 0.5f - totalSlip) * Mathf::Clamp01(5 * deltaTime);
    const zkGroundData::GroundFrictions* ground = Ground();
    zkSkidmarkManager* marks = skidmarkManager.get();
    // A speed above 1 is only possible with a bike and a rigid body, so vc->rb can be used below
    // without another check. The -1 breaks the trail, and the next mark starts a new one.
    if (!ground || !marks || totalSlip <= ground->slip || BikeSpeed() <= 1) {
        lastSkidmark = -1;
        return;
    }
    // The mark is laid two steps of travel ahead of the contact: at 10 m/s and 0.02 s, 0.4 m.
    const Vector3 ahead = wheelHit.point + vc->rb->velocity() * 2 * deltaTime;
    // The strength is the slip above the ground's threshold, and the returned index is passed in
    // again next time to continue the same trail.
    lastSkidmark =
        marks->AddSkidMark(ahead, wheelHit.normal, totalSlip - ground->slip, lastSkidmark, groundIndex, width);
}

void zkMotorcycleWheel::UpdateAudio() {
    const zkGroundData::GroundFrictions* ground = Ground();
    engine::AudioSource* source = audioSource.get();
    if (!ground || !source) return;
    if (totalSlip <= ground->slip) {
        source->SetVolume(0);
        if (source->isPlaying()) source->Stop();
        return;
    }
    audioClip = ground->acSkid;
    audioVolume = ground->volume;
    // Set only when the ground calls for another sound, so a clip that is already playing is left
    // alone.
    if (!(source->clip() == audioClip)) source->SetClip(audioClip);
    if (!source->isPlaying()) source->Play();
    if (BikeSpeed() > 1) {
        // A totalSlip of 0.5 on ground with volume 0.8 gives a volume of 0.4 and a pitch of 0.92,
        // so a stronger skid sounds louder and a little lower.
        const float volume = Mathf::Clamp01(totalSlip) * audioVolume;
        source->SetVolume(volume);
        source->SetPitch(1 - 0.2f * Mathf::Clamp01(volume));
    } else {
        // A wheel slipping on a nearly still bike is muted but not stopped, so the sound carries
        // on from there once the bike moves.
        source->SetVolume(0);
    }
}

void zkMotorcycleWheel::UpdateWheelSmoke() {
    const zkGroundData::GroundFrictions* ground = Ground();
    const bool slipping = ground && totalSlip > ground->slip;
    for (std::size_t i = 0; i < wheelSmokeEmitterList.size(); ++i)
        if (zkParticleEmitter* smoke = wheelSmokeEmitterList[i].get())
            smoke->EmitMultiply(slipping && static_cast<int>(i) == groundIndex ? 1.0f : 0.0f);
}

void zkMotorcycleWheel::UpdateWheelAlignment(float deltaTime) {
    engine::WheelCollider* collider = wheelCollider.get();
    if (!collider) return;
    collider->GetWorldPose(wheelPosition, wheelRotation);
    // Revolutions per minute become degrees for this step: 600 rpm is 3600 degrees per second, or
    // 72 degrees in 0.02 s.
    if (wheelModel) wheelModel->Rotate(Vector3::right, collider->rpm() / 60 * 360 * deltaTime);
    if (!suspension) return;
    engine::WheelHit ground;
    if (collider->GetGroundHit(ground)) {
        // The middle of the suspension's range, taken along the collider's own up axis so that it
        // leans with the bike: for a distance of 0.2 m it lies 0.1 m below the collider.
        const Vector3 middle =
            collider->transform().position() - collider->transform().up() * (collider->suspensionDistance() * 0.5f);
        const float travel = Vector3::Distance(middle, wheelPosition);
        suspension->SetLocalPosition(
            {suspensionLocalPosition.x, suspensionLocalPosition.y + travel, suspensionLocalPosition.z});
    } else {
        const Vector3 current = suspension->localPosition();
        // Covers a share of the remaining way: at speed 2 and 0.02 s, 4 percent per call. The
        // clamp stops a long step from going past the rest position.
        suspension->SetLocalPosition(current + (suspensionLocalPosition - current) *
                                                   Mathf::Clamp01(suspensionExpensionSpeed * deltaTime));
    }
    // The axle and the strut come last, after the wheel has been turned and the suspension moved.
    // A wheel without a suspension has already returned and does not update them.
    if (rearAxle) rearAxle->UpdateRotation();
    if (rearShockAbsorber) rearShockAbsorber->UpdateScale();
}

void zkMotorcycleWheel::ApplySteering(float steerInput, float angle, bool /*isSingle*/) {
    if (wheelCollider) wheelCollider->SetSteerAngle(steerInput == 0 ? 0.0f : angle);
}

void zkMotorcycleWheel::ApplyBrakeTorque(float torque) {
    // Neither hasBrake nor hasHandbrake is looked at here, so the caller has to choose which
    // wheels get the torque.
    if (wheelCollider) wheelCollider->SetBrakeTorque(torque);
}

void zkMotorcycleWheel::ApplyMotorTorque(float torque) {
    // Likewise, hasPower is left to the caller.
    if (wheelCollider) wheelCollider->SetMotorTorque(torque);
}
