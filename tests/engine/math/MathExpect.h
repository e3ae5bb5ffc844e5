/*
 * Gives tests approximate comparisons of vectors, rotations and angles, each returning an
 * assertion result that names both values on failure.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/MathFormat.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::testing {

inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    const Vector3 d = actual - expected;
    // Each axis is compared on its own, so the points may lie up to about 1.7 tolerances apart. A
    // NaN component fails, because its comparison is false.
    if (Mathf::Abs(d.x) <= tolerance && Mathf::Abs(d.y) <= tolerance && Mathf::Abs(d.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual.ToString() << " is not within " << tolerance << " of "
                                         << expected.ToString();
}

// The same rotation: q and -q both count.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float tolerance = 1e-4f) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so the
    // default tolerance of 1e-4 accepts rotations up to about 1.6 degrees apart.
    if (1.0f - Mathf::Abs(Quaternion::Dot(actual, expected)) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " is not the rotation " << expected.ToString();
}

// Angles in degrees that agree up to whole turns.
inline ::testing::AssertionResult SameAngle(float actual, float expected, float tolerance = 1e-3f) {
    if (Mathf::Abs(Mathf::DeltaAngle(actual, expected)) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not the angle " << expected;
}

}  // namespace engine::testing
