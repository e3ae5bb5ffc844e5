#pragma once
// Holds the mesh that the object's mesh renderer draws.
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

class MeshFilter final : public Component {
    ENGINE_COMPONENT(MeshFilter)
public:
    // The mesh, shared with whatever else holds it; an empty one is made when there is none.
    const std::shared_ptr<Mesh>& mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // The mesh as held; null when there is none.
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
