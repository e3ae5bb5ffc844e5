/*
 * Turns one downward ray per physics step into suspension and tyre forces on a rigid body.
 * Simulate finds the ground and the compression, gets the load from SuspensionForce and passes it
 * to ApplyTyreForces, which solves friction along and across the wheel and feeds the reaction back
 * into the spin. Without ground, spin and roll still advance but the body gets no force. Setters
 * screen values for the next step, while the getters for spin, compression and contact read what
 * the last step left.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/internal/CollisionRules.h"
#include "engine/physics/internal/PhysicsAccess.h"
#include "engine/physics/internal/QueryEngine.h"

namespace engine {

namespace {

// Below this speed slips are measured against it, so that a car at rest does not see huge slips.
constexpr float kSlipReferenceSpeed = 1.0f;

// Zero gives 0, so a tyre that does not slide gets no friction force at all.
float Sign(float v) { return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f; }

bool Finite(float v, const char* field, const WheelCollider& wheel) {
    if (std::isfinite(v)) return true;
    Log::Warning("WheelCollider {} of \"{}\" must be finite; the change is refused.", field, wheel.gameObject().name());
    return false;
}

float NonNegative(float v, const char* field, const WheelCollider& wheel) {
    if (v >= 0.0f) return v;
    Log::Warning("WheelCollider {} of \"{}\" must not be negative; {} becomes 0.", field, wheel.gameObject().name(), v);
    return 0.0f;
}

}  // namespace

// With the default curve, slip 0.2 is halfway to the extremum and gives 1 * 0.5 * 1.5 = 0.75; slip
// 0.6 is halfway down to the asymptote and gives 1 - 0.5 * 0.5 = 0.75. The extra conditions on the
// branches keep both divisions away from zero; a curve that fails them goes straight to the
// asymptote value.
float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::fabs(slip);
    float value;
    if (s <= extremumSlip && extremumSlip > 0.0f) {
        const float u = s / extremumSlip;
        value = extremumValue * u * (2.0f - u);  // steepest at rest, flat at the extremum
    } else if (s < asymptoteSlip && asymptoteSlip > extremumSlip) {
        const float u = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        value = extremumValue + (asymptoteValue - extremumValue) * u * u * (3.0f - 2.0f * u);
    } else {
        value = asymptoteValue;
    }
    return value * stiffness;
}

// What the ray found in one step; groundVelocity stays zero unless the ground belongs to a rigid
// body, so slip is measured against moving ground too.
struct WheelCollider::Contact {
    Vector3 point;
    Vector3 normal;
    Vector3 groundVelocity;
    Ref<Collider> collider;
};

void WheelCollider::SetCenter(const Vector3& center) {
    if (!CheckedFinite(center, "center")) return;
    center_ = center;
    ShapeChanged();
}

void WheelCollider::SetRadius(float radius) {
    radius_ = CheckedSize(radius, "radius");
    ShapeChanged();
}

// Mass and radius make up the inertia that SpinWheel divides by, so neither may become zero. The
// shape description does not carry the mass, hence no ShapeChanged.
void WheelCollider::SetMass(float mass) { mass_ = CheckedSize(mass, "mass"); }

void WheelCollider::SetSuspensionDistance(float distance) {
    if (Finite(distance, "suspension distance", *this))
        suspensionDistance_ = NonNegative(distance, "suspension distance", *this);
}

void WheelCollider::SetWheelDampingRate(float rate) {
    if (Finite(rate, "damping rate", *this)) wheelDampingRate_ = NonNegative(rate, "damping rate", *this);
}

// All three values are tested before the first is written, so a refused spring leaves the old one
// whole.
void WheelCollider::SetSuspensionSpring(const JointSpring& spring) {
    if (!Finite(spring.spring, "spring", *this) || !Finite(spring.damper, "damper", *this) ||
        !Finite(spring.targetPosition, "target position", *this))
        return;
    suspensionSpring_.spring = NonNegative(spring.spring, "spring", *this);
    suspensionSpring_.damper = NonNegative(spring.damper, "damper", *this);
    suspensionSpring_.targetPosition = Mathf::Clamp01(spring.targetPosition);
}

void WheelCollider::SetMotorTorque(float torque) {
    if (Finite(torque, "motor torque", *this)) motorTorque_ = torque;
}

void WheelCollider::SetBrakeTorque(float torque) {
    if (Finite(torque, "brake torque", *this)) brakeTorque_ = NonNegative(torque, "brake torque", *this);
}

void WheelCollider::SetSteerAngle(float degrees) {
    if (Finite(degrees, "steer angle", *this)) steerAngle_ = degrees;
}

float WheelCollider::rpm() const { return spin_ * 60.0f / (2.0f * Mathf::PI); }

// hit_ keeps its last contact after the wheel leaves the ground, so an empty record is handed out
// instead.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    hit = grounded_ ? hit_ : WheelHit{};
    return grounded_;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    // The wheel hangs by the travel that is not compressed: 0.3 of travel with 0.1 compressed puts
    // it 0.2 below the top.
    position = SuspensionTop() - transform().up() * (suspensionDistance_ - compression_);
    // The rightmost turn applies first: roll about the axle, then steering, then the object's own
    // rotation. Another order would tilt the axle as the wheel rolls.
    rotation =
        transform().rotation() * Quaternion::Euler(0.0f, steerAngle_, 0.0f) * Quaternion::Euler(rollAngle_, 0.0f, 0.0f);
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold) {
    substepSpeedThreshold_ = speedThreshold;
    substepsBelow_ = stepsBelowThreshold;
    substepsAbove_ = stepsAboveThreshold;
}

// Spin and roll angle are kept, so a wheel enabled again goes on turning from where it was.
void WheelCollider::OnDisable() {
    Collider::OnDisable();
    grounded_ = false;
    compression_ = 0.0f;
}

detail::ShapeDesc WheelCollider::Describe() const {
    detail::ShapeDesc desc;
    desc.kind = detail::ShapeKind::Wheel;
    desc.center = center_;
    desc.radius = radius_;
    return desc;
}

Vector3 WheelCollider::SuspensionTop() const { return transform().TransformPoint(center_); }

Vector3 WheelCollider::SteeredForward() const {
    return transform().rotation() * (Quaternion::Euler(0.0f, steerAngle_, 0.0f) * Vector3::forward);
}

void WheelCollider::Simulate(RigidBody& body, int wheelsOnBody, float step) {
    // Must come before the forces below, which both use this share. The max keeps a count of zero
    // from dividing.
    sprungMass_ = body.mass() / static_cast<float>(std::max(wheelsOnBody, 1));
    PhysicsWorld& world = PhysicsWorld::Get();
    detail::QueryFilter filter;
    filter.layerMask = 0;
    for (int layer = 0; layer < 32; ++layer)
        if (world.rules().LayersCollide(gameObject().layer(), layer)) filter.layerMask |= 1 << layer;
    filter.hitTriggers = false;
    filter.ignoreBody = detail::PhysicsAccess::Record(body);
    filter.ignoredBy = this;
    const Vector3 down = -transform().up();
    // The ray starts at the wheel's centre under full compression, so it needs the travel plus the
    // radius to reach the tread of a fully extended wheel.
    const float reach = suspensionDistance_ + radius_;
    RaycastHit ground;
    auto collector = detail::HitCollector::First(ground);
    world.queries().Ray(SuspensionTop(), down, reach, filter, collector);
    grounded_ = collector.Finish() > 0;
    if (!grounded_) {
        compression_ = 0.0f;
        // ApplyTyreForces makes this call on the ground, so the spin is advanced exactly once per
        // step on either path.
        SpinWheel(step);
        rollAngle_ = Mathf::Repeat(rollAngle_ + spin_ * Mathf::Rad2Deg * step, 360.0f);
        return;
    }
    // With travel 0.3 and radius 0.5 the reach is 0.8: ground at 0.7 compresses by 0.1, while
    // ground at 0.4 would give 0.4 and is held to 0.3.
    compression_ = Mathf::Clamp(reach - ground.distance, 0.0f, suspensionDistance_);
    Contact contact{ground.point, ground.normal, Vector3::zero, ground.collider};
    if (RigidBody* other = ground.rigidbody.get()) contact.groundVelocity = other->GetPointVelocity(ground.point);
    const float load = SuspensionForce(body, contact);
    // Moving the point along the up axis does not alter the torque of this push, which runs along
    // that axis; it does for the tyre forces.
    body.AddForceAtPosition(transform().up() * load, contact.point + transform().up() * forceAppPointDistance_);
    ApplyTyreForces(body, contact, load, step);
    rollAngle_ = Mathf::Repeat(rollAngle_ + spin_ * Mathf::Rad2Deg * step, 360.0f);
}

// Motor, brake and bearing damping on the wheel's spin.
void WheelCollider::SpinWheel(float step) {
    const float inertia = WheelInertia();
    spin_ += motorTorque_ / inertia * step;
    // MoveTowards stops at zero, so a strong brake halts the wheel but cannot turn it backwards.
    // With inertia 2.5, a torque of 500 takes off up to 4 radians per second in a 0.02 step.
    spin_ = Mathf::MoveTowards(spin_, 0.0f, brakeTorque_ / inertia * step);
    // The cap at 1 lets damping stop the spin at most; a larger factor would reverse it.
    spin_ -= spin_ * std::min(1.0f, wheelDampingRate_ / inertia * step);
}

// The spring holds the body's share of the weight at the target position; it pushes, never pulls.
float WheelCollider::SuspensionForce(const RigidBody& body, const Contact& contact) const {
    const Vector3 down = -transform().up();
    const Vector3 relative = body.GetPointVelocity(SuspensionTop()) - contact.groundVelocity;
    // Positive while the body sinks towards the ground, so the damper adds force in compression
    // and takes it away in rebound.
    const float compressionSpeed = Vector3::Dot(relative, down);
    const float weight = body.useGravity() ? sprungMass_ * Vector3::Dot(PhysicsWorld::Get().gravity(), down) : 0.0f;
    const float target = suspensionSpring_.targetPosition * suspensionDistance_;
    // At the target and at rest just the weight remains. With the default spring, 0.02 past the
    // target adds 35000 * 0.02 = 700 newtons.
    const float force =
        weight + suspensionSpring_.spring * (compression_ - target) + suspensionSpring_.damper * compressionSpeed;
    return std::max(force, 0.0f);
}

// Tyre friction is stiff: the force is found for the slip it leaves at the end of the step (an
// implicit step), which keeps the model steady at rest, at low speed and when the wheel spins.
// `speed` is how fast the tyre slides over the ground, `give` how much one newton for one step takes
// off that speed; slipOf turns a sliding speed into the curve's measure of slip and speedOf back.
// Where the curve allows several forces, the tyre keeps the grip of the rising part when it can.
template <class SlipOf, class SpeedOf>
float ImplicitFriction(const WheelFrictionCurve& curve, float load, float speed, float give, SlipOf slipOf,
                       SpeedOf speedOf) {
    const float sliding = std::fabs(speed);
    // Positive while the curve, at the slip left after the force has acted, still offers more than
    // that force; the answer is where it crosses zero.
    const auto excess = [&](float force) { return curve.Evaluate(slipOf(sliding - force * give)) * load - force; };
    float low = 0.0f, high = sliding / give;  // no force, and the force that stops the slide
    const float atExtremum = (sliding - speedOf(curve.extremumSlip)) / give;
    if (atExtremum > 0.0f) {
        // Sliding at 2 with give 0.001 and an extremum speed of 0.4 puts this force at 1600. If
        // the curve offers 3000 there, the search runs from 1600 to 2000, on the rising part; if
        // it offers 1000, from 0 to 1600.
        if (excess(atExtremum) >= 0.0f)
            low = atExtremum;  // grip: the slip ends below the extremum
        else
            high = atExtremum;  // the tyre slides past the extremum
    }
    // Each pass halves the interval, so 16 passes leave 1/65536 of its width.
    for (int i = 0; i < 16; ++i) {
        const float force = 0.5f * (low + high);
        if (excess(force) > 0.0f)
            low = force;
        else
            high = force;
    }
    return Sign(speed) * 0.5f * (low + high);
}

void WheelCollider::ApplyTyreForces(RigidBody& body, const Contact& contact, float load, float step) {
    // Both directions lie in the ground plane, so on a slope the friction has no part along the
    // normal.
    const Vector3 forward = Vector3::ProjectOnPlane(SteeredForward(), contact.normal).normalized();
    const Vector3 sideways = Vector3::Cross(contact.normal, forward);
    const Vector3 velocity = body.GetPointVelocity(contact.point) - contact.groundVelocity;
    const float along = Vector3::Dot(velocity, forward);
    const float across = Vector3::Dot(velocity, sideways);
    const float reference = std::max(std::fabs(along), kSlipReferenceSpeed);
    const float inertia = WheelInertia();
    const auto ratio = [reference](float slide) { return slide / reference; };
    const auto ratioSpeed = [reference](float slip) { return slip * reference; };
    const auto angle = [reference](float slide) { return std::atan2(slide, reference); };
    // The tangent grows without bound towards a quarter turn, about 1.571, and is negative just
    // past it, so the slip is capped short of that.
    const auto angleSpeed = [reference](float slip) { return reference * std::tan(std::min(slip, 1.5f)); };

    // Runs before the slip is measured, so that this step's motor and brake torque already count
    // in it.
    SpinWheel(step);
    // Positive when the tread outruns the ground, which pushes the body forward: spin 22 at radius
    // 0.5 against 10 along the ground slides at 1.
    const float slipSpeed = spin_ * radius_ - along;
    // A brake that can hold the wheel against the tyre's pull keeps it out of the exchange: only the
    // car's share of mass then takes up the slip.
    const float heldGive = step / sprungMass_;
    float forwardForce = ImplicitFriction(forwardFriction_, load, slipSpeed, heldGive, ratio, ratioSpeed);
    float forwardGive = heldGive;
    if (brakeTorque_ < std::fabs(forwardForce) * radius_) {
        // A free wheel takes up slip through its spin as well as the body's motion, so one newton
        // removes more of it and the force has to be solved again.
        forwardGive = step * (radius_ * radius_ / inertia + 1.0f / sprungMass_);
        forwardForce = ImplicitFriction(forwardFriction_, load, slipSpeed, forwardGive, ratio, ratioSpeed);
        spin_ -= forwardForce * radius_ / inertia * step;
    }
    // ImplicitFriction returns the sign of the slide; the minus turns the force against it. The
    // spin plays no part sideways, so the body's share of mass alone yields.
    const float sideForce = -ImplicitFriction(sidewaysFriction_, load, across, heldGive, angle, angleSpeed);

    body.AddForceAtPosition(forward * forwardForce + sideways * sideForce,
                            contact.point + transform().up() * forceAppPointDistance_);
    hit_.point = contact.point;
    hit_.normal = contact.normal;
    hit_.forwardDir = forward;
    hit_.sidewaysDir = sideways;
    hit_.force = load;
    // Both slips are those left after the forces have acted over the step, not the ones measured
    // at its start.
    hit_.forwardSlip = -ratio(slipSpeed - forwardForce * forwardGive);
    hit_.sidewaysSlip = angle(across + sideForce * heldGive);
    hit_.collider = contact.collider;
}

}  // namespace engine
