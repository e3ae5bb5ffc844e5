/*
 * Builds, converts and blends rotations held as four floats. Angles enter through AngleAxis and
 * directions through LookRotation, which hands three axes to FromBasis or falls back on
 * FromToRotation. Angle and SlerpUnclamped read a dot product as the cosine of a half angle, so
 * they expect unit input. RotateTowards measures with Angle, then steps with SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// For unit quaternions the dot is the cosine of half the angle between them, which makes this
// limit about 0.16 degrees.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

// The quaternion of the rotation matrix whose columns are the rotated right, up and forward axes.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float trace = right.x + up.y + forward.z;
    // The trace is 4 * w * w - 1, so s is 1 / (4w). For the identity the trace is 3, s is 0.25 and
    // w is 1.
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        return {(up.z - forward.y) * s, (forward.x - right.z) * s, (right.y - up.x) * s, 0.25f / s};
    }
    // w may be near zero here, so the largest of x, y and z becomes the divisor instead. A half
    // turn about X has right.x 1, up.y and forward.z -1, so s is 4 and x is 1.
    if (right.x > up.y && right.x > forward.z) {
        const float s = 2.0f * std::sqrt(1.0f + right.x - up.y - forward.z);
        return {0.25f * s, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
    }
    if (up.y > forward.z) {
        const float s = 2.0f * std::sqrt(1.0f + up.y - right.x - forward.z);
        return {(up.x + right.y) / s, 0.25f * s, (forward.y + up.z) / s, (forward.x - right.z) / s};
    }
    const float s = 2.0f * std::sqrt(1.0f + forward.z - right.x - up.y);
    return {(forward.x + right.z) / s, (forward.y + up.z) / s, 0.25f * s, (right.y - up.x) / s};
}

// An angle in degrees brought into 0..360 (360 itself reads 0).
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    // A tiny negative angle ends just under 360 as a double but can round to 360 as a float, so
    // the test follows the narrowing. It also turns -0 into 0.
    const float result = static_cast<float>(wrapped);
    return (result >= 360.0f || result == 0.0f) ? 0.0f : result;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

Vector3 Quaternion::eulerAngles() const {
    // The matrix of yaw * pitch * roll has -sin(pitch) at row 1, column 2; yaw and roll follow from
    // the rest of that column and row. Worked in double so that a round trip keeps its digits.
    const double length = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                                    static_cast<double>(z) * z + static_cast<double>(w) * w);
    if (length == 0.0) return Vector3::zero;
    const double qx = x / length, qy = y / length, qz = z / length, qw = w / length;

    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    // m10 and m11 are cos(pitch) times the sine and cosine of roll, so this root is not negative
    // and pitch stays within -90..90.
    const double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    const double pitch = std::atan2(-m12, cosPitch);

    double yaw;
    double roll;
    if (cosPitch > 1e-6) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // At a pitch of +-90 the terms used above vanish and only a mix of yaw and roll is left.
        // At pitch 90, yaw 30 with roll 10 reads back as yaw 20, roll 0.
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m20 = 2.0 * (qx * qz - qw * qy);
        yaw = std::atan2(-m20, m00);
        roll = 0.0;
    }
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(pitch * kDegrees), WrapDegrees(yaw * kDegrees), WrapDegrees(roll * kDegrees)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const Vector3 unit = axis.normalized();
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(cosHalf) * Mathf::Rad2Deg;
    const float sinHalf = std::sqrt(1.0f - cosHalf * cosHalf);
    axis = sinHalf > 1e-6f ? Vector3{q.x / sinHalf, q.y / sinHalf, q.z / sinHalf} : Vector3::right;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    if (forward.magnitude() < 1e-5f) return identity;
    const Vector3 f = forward.normalized();
    const Vector3 r = Vector3::Cross(up, f).normalized();
    if (r == Vector3::zero) return FromToRotation(Vector3::forward, f);
    return FromBasis(r, Vector3::Cross(f, r), f).normalized();
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float cosine = Vector3::Dot(a, b);
    if (cosine > kSameRotationDot) return identity;
    if (cosine < -kSameRotationDot) {
        // Opposite directions have no usable cross product, so any perpendicular axis serves; w is
        // cos(90 degrees) = 0 for a half turn.
        const Vector3 axis = Vector3::AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 axis = Vector3::Cross(a, b);
    // s is twice the cosine of the half angle, and the cross product has length sin(angle), so
    // axis / s has length sin(angle / 2). At 90 degrees s is 1.414 and w 0.707.
    const float s = std::sqrt((1.0f + cosine) * 2.0f);
    return Quaternion{axis.x / s, axis.y / s, axis.z / s, s * 0.5f}.normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float cosHalf = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return cosHalf > kSameRotationDot ? 0.0f : std::acos(cosHalf) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqrLength = Dot(q, q);
    if (sqrLength <= 0.0f) return identity;
    // Dividing by the squared length inverts non-unit input too: a lone w of 2 becomes 0.5.
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    Quaternion end = b;
    // Negating b keeps its rotation but puts it on the same side as a, so the blend takes the
    // shorter arc.
    if (cosine < 0.0f) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    float weightA = 1.0f - t;
    float weightB = t;
    // Near-equal inputs keep the linear weights, because sin(omega) would be close to zero. For
    // rotations 90 degrees apart omega is 45 degrees, and t = 0.5 weights both by 0.541.
    if (cosine < kSameRotationDot) {
        const float omega = std::acos(cosine);
        const float sinOmega = std::sin(omega);
        weightA = std::sin(weightA * omega) / sinOmega;
        weightB = std::sin(weightB * omega) / sinOmega;
    }
    return Quaternion{a.x * weightA + end.x * weightB, a.y * weightA + end.y * weightB, a.z * weightA + end.z * weightB,
                      a.w * weightA + end.w * weightB}
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float weightB = Dot(a, b) < 0.0f ? -t : t;
    const float weightA = 1.0f - t;
    return Quaternion{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB}
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Angle gives exactly 0 for near-equal rotations, so the division below has no zero divisor.
    // With 90 degrees to go and a limit of 30, t is 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < Mathf::Epsilon) return identity;
    return {x / length, y / length, z / length, w / length};
}

}  // namespace engine
