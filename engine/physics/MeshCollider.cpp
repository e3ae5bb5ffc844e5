/*
 * Holds the triangle mesh of a collider and screens it on the way in. SetMesh wraps its two lists
 * in a mesh and passes it to SetSharedMesh, which swaps in a cleaned copy if some triangles cannot
 * be built, stores the result and announces the change. Describe hands the stored mesh out as a
 * shape.
 */
#include "engine/physics/MeshCollider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

bool UsableVertex(const std::vector<Vector3>& vertices, int index) {
    if (index < 0 || index >= static_cast<int>(vertices.size())) return false;
    const Vector3& v = vertices[static_cast<std::size_t>(index)];
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool UsableTriangle(const TriangleMesh& mesh, std::size_t first) {
    return UsableVertex(mesh.vertices, mesh.indices[first]) && UsableVertex(mesh.vertices, mesh.indices[first + 1]) &&
           UsableVertex(mesh.vertices, mesh.indices[first + 2]);
}

// The triangles that can be built, or null when all of them can.
std::shared_ptr<const TriangleMesh> Cleaned(const TriangleMesh& mesh, std::size_t& dropped) {
    // A leftover of one or two indices counts as one dropped triangle: 7 indices make two
    // triangles and a drop of 1.
    dropped = mesh.indices.size() % 3 != 0 ? 1 : 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) dropped += UsableTriangle(mesh, i) ? 0 : 1;
    // Null lets the caller keep sharing the original mesh, with no copy made.
    if (dropped == 0) return nullptr;
    auto cleaned = std::make_shared<TriangleMesh>();
    // Vertices are copied whole, bad ones included, so that the kept indices still point at the
    // right entries.
    cleaned->vertices = mesh.vertices;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        if (UsableTriangle(mesh, i))
            cleaned->indices.insert(cleaned->indices.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(i),
                                    mesh.indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
    return cleaned;
}

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = std::move(vertices);
    mesh->indices = std::move(indices);
    SetSharedMesh(std::move(mesh));
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const TriangleMesh> mesh) {
    std::size_t dropped = 0;
    // A null mesh is accepted and leaves the collider with no triangles.
    if (mesh) {
        if (auto cleaned = Cleaned(*mesh, dropped)) {
            Log::Warning("MeshCollider of \"{}\": {} triangles with missing or non-finite vertices were dropped.",
                         gameObject().name(), dropped);
            mesh = std::move(cleaned);
        }
    }
    // Stored before ShapeChanged, as Describe reads mesh_.
    mesh_ = std::move(mesh);
    ShapeChanged();
}

int MeshCollider::triangleCount() const { return mesh_ ? static_cast<int>(mesh_->indices.size() / 3) : 0; }

detail::ShapeDesc MeshCollider::Describe() const {
    detail::ShapeDesc desc;
    desc.kind = detail::ShapeKind::Mesh;
    desc.mesh = mesh_;
    return desc;
}

}  // namespace engine
