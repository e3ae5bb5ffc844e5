#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 matrix acting on column vectors (M * v), stored column by column: m[column * 4 + row].
struct Matrix4x4 {
    float m[16] = {};

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    // Element at (row, column); a bad index reads 0 and drops writes.
    constexpr float operator()(int row, int column) const { return IsIndex(row, column) ? m[column * 4 + row] : 0.0f; }
    float& operator()(int row, int column) {
        return IsIndex(row, column) ? m[column * 4 + row] : detail::DiscardedComponent();
    }

    // Columns and rows by index 0..3; a bad index reads zero and SetColumn/SetRow then do nothing.
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    // The translation part (column 3).
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Full transform of a point, divided by the resulting w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Transform of a point by the upper 3x4 part (affine matrices: no divide).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Transform of a direction by the upper 3x3 part (no translation).
    Vector3 MultiplyVector(const Vector3& vector) const;

    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    std::string ToString() const;

    static Matrix4x4 Translate(const Vector3& translation);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // The pose of something at `from` that looks at `to` (from its local space to the world).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
    // Projection of a view space that looks along +Z (a camera's local space) with a vertical field
    // of view in degrees. Clip z runs from -w at the near plane to +w at the far plane; clip w is the
    // view depth.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);

private:
    static constexpr bool IsIndex(int row, int column) { return row >= 0 && row < 4 && column >= 0 && column < 4; }
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
// Equal when every column compares equal as a Vector4.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
