#pragma once
// How a collider describes its shape to the physics world, in the collider's own space.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Triangles of static level geometry: three indices into the vertices per triangle. Front faces
// wind clockwise when seen from the side they face.
struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
};

namespace detail {

enum class ShapeKind { Box, Sphere, Capsule, Mesh, Wheel };

struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center;
    Vector3 size = Vector3::one;  // box
    float radius = 0.5f;          // sphere, capsule, wheel
    float height = 2.0f;          // capsule: end to end, caps included
    int direction = 1;            // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const TriangleMesh> mesh;
};

}  // namespace detail
}  // namespace engine
