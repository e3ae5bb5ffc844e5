#pragma once
// The pack's transform shortcuts.
namespace engine {
class Transform;
}

class ZRKTransform {
public:
    // Parents, then resets the local pose: position zero, rotation identity, scale one.
    static void SetLocalParent(engine::Transform& transform, engine::Transform& parent);
    // Replaces one component of the local Euler angles (degrees) or of the local scale.
    static void SetLocalEulerX(engine::Transform& transform, float x);
    static void SetLocalEulerZ(engine::Transform& transform, float z);
    static void SetLocalScaleZ(engine::Transform& transform, float z);
};
