/*
 * Makes the filter's mesh on first request and keeps it.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!mesh_) mesh_ = Mesh::Create();
    return mesh_;
}

}  // namespace engine
