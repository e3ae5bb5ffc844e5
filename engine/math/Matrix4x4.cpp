/*
 * Builds, multiplies and inverts 4x4 matrices stored column by column, with element (row, column)
 * at m[column * 4 + row]. Vectors are columns multiplied from the right, so in a * b the matrix b
 * acts first. Rotate, Scale and LookAt all go through TRS, while inverse and determinant share the
 * adjugate helper. A row or column index outside 0..3 reads as zero and is ignored on writing.
 */
#include "engine/math/Matrix4x4.h"

namespace engine {

namespace {

bool IsLineIndex(int index) { return index >= 0 && index < 4; }

// The adjugate (the inverse times the determinant), by cofactor expansion. It reads the same whichever
// way the elements are stored, since the inverse of a transpose is the transpose of the inverse.
Matrix4x4 Adjugate(const float* a) {
    Matrix4x4 r;
    float* inv = r.m;
    // Each entry is a signed 3x3 minor written out as six products. The place is swapped relative
    // to the element left out: inv[4] is the cofactor of a[1]. Keep that swap and the alternating
    // signs if a term is edited.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    return r;
}

// The determinant, expanded along the first column with the cofactors held in the adjugate.
float ExpandDeterminant(const float* a, const Matrix4x4& adjugate) {
    // The steps of four pick the cofactors of a[0] to a[3] from their swapped places. The adjugate
    // must come from the same a and must not have been divided yet.
    return a[0] * adjugate.m[0] + a[1] * adjugate.m[4] + a[2] * adjugate.m[8] + a[3] * adjugate.m[12];
}

}  // namespace

Vector4 Matrix4x4::GetColumn(int index) const {
    if (!IsLineIndex(index)) return Vector4::zero;
    // A column is contiguous; column 3 is m[12] to m[15], where the translation sits.
    return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2], m[index * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    if (!IsLineIndex(index)) return Vector4::zero;
    // A row is spread in steps of four: row 1 is m[1], m[5], m[9] and m[13].
    return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    if (!IsLineIndex(index)) return;
    for (int row = 0; row < 4; ++row) m[index * 4 + row] = column[row];
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    if (!IsLineIndex(index)) return;
    for (int column = 0; column < 4; ++column) m[column * 4 + index] = row[column];
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    // The point gets w = 1 so that the translation applies, and the division by the resulting w is
    // what makes projection matrices work.
    const Vector4 projected = *this * Vector4(point, 1.0f);
    return Vector3(projected) / projected.w;
}

// Leaves out the bottom row and the divide, so it agrees with MultiplyPoint only when that row is
// (0, 0, 0, 1), as TRS makes it.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const { return MultiplyVector(point) + GetPosition(); }

// Uses only the upper 3x3 part, so translation has no effect, but scale still changes the length.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) result.m[row * 4 + column] = m[column * 4 + row];
    }
    return result;
}

// This costs a full adjugate; inverse works out its own determinant, so calling this first as a
// check doubles the work.
float Matrix4x4::determinant() const { return ExpandDeterminant(m, Adjugate(m)); }

Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 result = Adjugate(m);
    // Must be taken before the division below, while result still holds the bare adjugate.
    const float det = ExpandDeterminant(m, result);
    // The zero matrix signals that there is no usable inverse, as for a scale of (1, 0, 1) or a
    // determinant that overflowed. The test is for exact zero, so a nearly singular matrix still
    // gets an inverse, with very large elements.
    if (det == 0.0f || !std::isfinite(det)) return zero;
    // For a uniform scale of 2 the adjugate's first element is 4 and the determinant 8, which
    // gives the expected 0.5.
    for (float& element : result.m) element /= det;
    return result;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
    Matrix4x4 result = identity;
    result.SetColumn(3, Vector4(t, 1.0f));
    return result;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) { return TRS(Vector3::zero, rotation, Vector3::one); }

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) { return TRS(Vector3::zero, Quaternion::identity, scale); }

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Written in place: every transform's refresh builds one.
    const Vector3 x = rotation * Vector3::right * scale.x;
    // Each column is the image of one unit axis. Scaling that image by its own factor equals
    // scaling along the local axis first and rotating afterwards.
    const Vector3 y = rotation * Vector3::up * scale.y;
    const Vector3 z = rotation * Vector3::forward * scale.z;
    Matrix4x4 result;
    // Elements 3, 7 and 11 are not written, so this relies on a default-constructed matrix holding
    // zeros there.
    result.m[0] = x.x, result.m[1] = x.y, result.m[2] = x.z;
    result.m[4] = y.x, result.m[5] = y.y, result.m[6] = y.z;
    result.m[8] = z.x, result.m[9] = z.y, result.m[10] = z.z;
    result.m[12] = position.x, result.m[13] = position.y, result.m[14] = position.z, result.m[15] = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // This places an object at from, turned by the look rotation, so it maps local to world space;
    // a view matrix would be its inverse.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    // fieldOfView is the full vertical angle in degrees: 90 gives tan(45 degrees) = 1 and a focal
    // of 1, and an aspect of 2 then halves the x scale.
    const float focal = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    Matrix4x4 result;
    result(0, 0) = focal / aspect;
    result(1, 1) = focal;
    // Together with the next line this maps zNear to -1 and zFar to 1 after the divide by w. With
    // planes at 1 and 3 the terms are 2 and -3: z = 1 gives -1 / 1, and z = 3 gives 3 / 3.
    result(2, 2) = (zFar + zNear) / depth;
    result(2, 3) = -2.0f * zFar * zNear / depth;
    // Copies z into w, so points in front lie along +z and shrink with distance. Element (3, 3)
    // must stay zero for this to hold.
    result(3, 2) = 1.0f;
    return result;
}

// Column by column, each the sum of a's columns weighed by b's, added in that order; on the array, for a
// transform's refresh multiplies its parent's matrix by its own.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        // The four weights are one column of b, so the result's column is a applied to that
        // column.
        const float* weights = &b.m[column * 4];
        for (int row = 0; row < 4; ++row)
            result.m[column * 4 + row] = a.m[row] * weights[0] + a.m[4 + row] * weights[1] +
                                         a.m[8 + row] * weights[2] + a.m[12 + row] * weights[3];
    }
    return result;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    // The components weigh the columns, so (0, 0, 0, 1) returns column 3, the translation.
    return a.GetColumn(0) * v.x + a.GetColumn(1) * v.y + a.GetColumn(2) * v.z + a.GetColumn(3) * v.w;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        // Equality is whatever Vector4's operator decides, and the loop stops at the first column
        // that differs.
        if (!(a.GetColumn(column) == b.GetColumn(column))) return false;
    }
    return true;
}

}  // namespace engine
