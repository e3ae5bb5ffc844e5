#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Static level geometry made of triangles. Rays hit the front faces only; sweeps and overlaps see
// both sides.
class MeshCollider : public Collider {
    ENGINE_COMPONENT(MeshCollider)
public:
    // Triangles with an index outside the vertices, or a non-finite vertex, are dropped with a
    // warning (in both forms).
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    // Shares a mesh already built (copies of a template share theirs).
    void SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh);
    const std::shared_ptr<const TriangleMesh>& sharedMesh() const { return mesh_; }
    int triangleCount() const;

    detail::ShapeDesc Describe() const override;

private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace engine
