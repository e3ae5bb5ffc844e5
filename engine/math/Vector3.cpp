/*
 * Holds the vector operations that need roots, trigonometry or special cases; the simple
 * arithmetic stays inline in the header. Degenerate input, such as a zero length or parallel
 * directions, is caught before a division or a cross product would turn it into nonsense. Slerp
 * and RotateTowards split a vector into direction and length, turn the direction with RotateAbout
 * and scale it again. OrthoNormalize builds on ProjectOnPlane, normalized and AnyPerpendicular.
 */
#include "engine/math/Vector3.h"

#include "engine/math/SmoothDamp.h"

namespace engine {

namespace {

// Serves both as the shortest length that still has a direction and as the margin of a cosine from
// 1 or -1, which is about 0.26 degrees.
constexpr float kParallelEpsilon = 1e-5f;

// Rodrigues' rotation of v about the unit axis.
Vector3 RotateAbout(const Vector3& v, const Vector3& axis, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Holds only for an axis of unit length. Turning right by 90 degrees about up leaves just the
    // cross term, which is back.
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// from moved toward to by at most maxDelta, never past it.
float StepTowards(float from, float to, float maxDelta) {
    const float delta = to - from;
    // From 5 to 2 with a maxDelta of 1, delta is -3 and the step min(3, 1), giving 4. A negative
    // maxDelta moves away from the goal.
    return delta > 0.0f ? from + Mathf::Min(delta, maxDelta) : from - Mathf::Min(-delta, maxDelta);
}

}  // namespace

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? *this / length : zero;
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // The sign test matters because squaring hides it: a negative delta must not count as close
    // enough, and moves away from target below. A distance of zero returns here, before the
    // division.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    // Dividing by the squared length lets onNormal have any length, without taking a root.
    const float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < Mathf::Epsilon) return zero;
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqrLength = Dot(planeNormal, planeNormal);
    if (sqrLength < Mathf::Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqrLength);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // With axis up, forward to right is +90 degrees and right to forward is -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // A vector this short has no usable direction, so the blend is a straight line.
    if (lengthA < kParallelEpsilon || lengthB < kParallelEpsilon) return LerpUnclamped(a, b, t);
    const float cosine = Dot(a, b) / (lengthA * lengthB);
    // The cross product of nearly parallel vectors is too small to give an axis, and over so small
    // an angle the line and the arc practically coincide.
    if (cosine > 1.0f - kParallelEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 directionA = a / lengthA;
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    // Opposite vectors have no single plane to turn in, so a perpendicular axis is picked and the
    // half turn scaled by t. Past this branch cosine lies strictly inside -1..1, as acos needs.
    if (cosine < -1.0f + kParallelEpsilon) {
        return RotateAbout(directionA, AnyPerpendicular(directionA), Mathf::PI * t) * length;
    }
    const Vector3 axis = Cross(a, b).normalized();
    return RotateAbout(directionA, axis, std::acos(cosine) * t) * length;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.magnitude();
    const float targetLength = target.magnitude();
    if (currentLength < kParallelEpsilon || targetLength < kParallelEpsilon) {
        // Without a direction on one side there is nothing to turn; only the distance limit
        // applies.
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 currentDirection = current / currentLength;
    const Vector3 targetDirection = target / targetLength;
    const float cosine = Dot(currentDirection, targetDirection);
    if (cosine > 1.0f - kParallelEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);

    // The length changes independently of the turn, so one may finish before the other.
    const float length = StepTowards(currentLength, targetLength, maxMagnitudeDelta);
    if (cosine < -1.0f + kParallelEpsilon) {
        return RotateAbout(currentDirection, AnyPerpendicular(currentDirection), maxRadiansDelta) * length;
    }
    const float angle = std::acos(cosine);
    const Vector3 axis = Cross(currentDirection, targetDirection).normalized();
    // Capping at the angle between the two stops the turn on target's direction.
    return RotateAbout(currentDirection, axis, Mathf::Min(maxRadiansDelta, angle)) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return detail::SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::AnyPerpendicular(const Vector3& n) {
    constexpr float kOneOverSqrt2 = 0.70710678f;
    // For a unit n, either |z| exceeds 0.707 and y² + z² is above 0.5, or x² + y² is at least 0.5.
    // The root divided by is therefore never near zero.
    if (Mathf::Abs(n.z) > kOneOverSqrt2) {
        const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = normal.normalized();
    // A normal too short to normalise falls back to forward, so the steps below have a unit vector
    // to work with.
    if (normal == zero) normal = forward;
    // Needs the normal already fixed above. A tangent along the normal projects to about zero and
    // is replaced on the next line.
    tangent = ProjectOnPlane(tangent, normal).normalized();
    if (tangent == zero) tangent = AnyPerpendicular(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    // Relies on normal and tangent being unit and perpendicular by now, so removing one part
    // doesn't bring back the other. The fallback for normal forward and tangent right is up.
    binormal = ProjectOnPlane(ProjectOnPlane(binormal, normal), tangent).normalized();
    if (binormal == zero) binormal = Cross(normal, tangent);
}

}  // namespace engine
