/*
 * Small shortcuts that set part or all of a transform's local pose, each working directly on the
 * transform it is given.
 */
#include "abilities/core/ZRKTransform.h"

#include "engine/core/Transform.h"

using engine::Quaternion;
using engine::Vector3;

void ZRKTransform::SetLocalParent(engine::Transform& transform, engine::Transform& parent) {
    // The parent is set first, so that the values below are relative to the new one.
    transform.SetParent(&parent);
    transform.SetLocalPosition(Vector3::zero);
    transform.SetLocalRotation(Quaternion::identity);
    transform.SetLocalScale(Vector3::one);
}

void ZRKTransform::SetLocalEulerX(engine::Transform& transform, float x) {
    // The angles are read and written as a whole, so y and z go back as they were read.
    Vector3 euler = transform.localEulerAngles();
    euler.x = x;
    transform.SetLocalEulerAngles(euler);
}

void ZRKTransform::SetLocalEulerZ(engine::Transform& transform, float z) {
    Vector3 euler = transform.localEulerAngles();
    euler.z = z;
    transform.SetLocalEulerAngles(euler);
}

void ZRKTransform::SetLocalScaleZ(engine::Transform& transform, float z) {
    Vector3 scale = transform.localScale();
    scale.z = z;
    transform.SetLocalScale(scale);
}
