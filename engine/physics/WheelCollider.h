#pragma once
// A wheel on a rigid body: a suspension ray down the wheel's local Y axis with a spring and a damper,
// and tyre friction from slip curves along and across the rolling direction. The wheel has no solid
// shape of its own: queries and contacts do not see it.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"

namespace engine {

// Friction force (per unit of load) against slip: rising to the extremum, then easing to the
// asymptote and staying there.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;

    // The curve at |slip|, stiffness included.
    float Evaluate(float slip) const;
};

struct JointSpring {
    float spring = 35000.0f;      // newtons per metre
    float damper = 4500.0f;       // newtons per metre per second
    float targetPosition = 0.5f;  // where the body rests along the travel: 0 extended, 1 compressed
};

struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0.0f;         // the suspension's push, newtons
    float forwardSlip = 0.0f;   // along the rolling direction: negative while driving, positive while braking
    float sidewaysSlip = 0.0f;  // the slip angle in radians, positive while sliding to the right
    Ref<Collider> collider;
};

class WheelCollider : public Collider {
    ENGINE_COMPONENT(WheelCollider)
public:
    // The wheel's centre when the suspension is fully compressed, in the wheel's space.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float mass() const { return mass_; }
    void SetMass(float mass);
    float suspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float distance);
    float forceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float distance) { forceAppPointDistance_ = distance; }
    float wheelDampingRate() const { return wheelDampingRate_; }
    void SetWheelDampingRate(float rate);
    const JointSpring& suspensionSpring() const { return suspensionSpring_; }
    void SetSuspensionSpring(const JointSpring& spring);
    const WheelFrictionCurve& forwardFriction() const { return forwardFriction_; }
    void SetForwardFriction(const WheelFrictionCurve& curve) { forwardFriction_ = curve; }
    const WheelFrictionCurve& sidewaysFriction() const { return sidewaysFriction_; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve) { sidewaysFriction_ = curve; }

    float motorTorque() const { return motorTorque_; }
    void SetMotorTorque(float torque);
    float brakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float torque);
    // Degrees about the wheel's up axis; positive turns right.
    float steerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees);

    float rpm() const;
    bool isGrounded() const { return grounded_; }
    // The body's mass shared among its wheels.
    float sprungMass() const { return sprungMass_; }
    // False, and a record all zero, while the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // Where the wheel is drawn: down the suspension to the ground, steered and rolled.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // Kept for the game's settings; the wheel model takes one step per physics step.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);

    void OnDisable() override;
    detail::ShapeDesc Describe() const override;

private:
    friend struct detail::PhysicsAccess;
    struct Contact;
    // One physics step: suspension, wheel spin and tyre forces on the body.
    void Simulate(RigidBody& body, int wheelsOnBody, float step);
    void SpinWheel(float step);
    Vector3 SuspensionTop() const;
    Vector3 SteeredForward() const;
    float WheelInertia() const { return 0.5f * mass_ * radius_ * radius_; }
    float SuspensionForce(const RigidBody& body, const Contact& contact) const;
    void ApplyTyreForces(RigidBody& body, const Contact& contact, float load, float step);

    Vector3 center_;
    float radius_ = 0.5f;
    float mass_ = 20.0f;
    float suspensionDistance_ = 0.3f;
    float forceAppPointDistance_ = 0.0f;
    float wheelDampingRate_ = 0.25f;
    JointSpring suspensionSpring_;
    WheelFrictionCurve forwardFriction_;
    WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;
    float substepSpeedThreshold_ = 5.0f;
    int substepsBelow_ = 5;
    int substepsAbove_ = 5;

    // State of the model.
    float spin_ = 0.0f;         // radians per second
    float rollAngle_ = 0.0f;    // degrees
    float compression_ = 0.0f;  // metres, 0 fully extended
    float sprungMass_ = 0.0f;
    bool grounded_ = false;
    WheelHit hit_;
};

}  // namespace engine
