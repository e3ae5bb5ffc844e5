/*
 * Copies a mesh's triangles out of its index list, builds a box tree over their bounds and
 * centres, and stores them in the order the build gives.
 */
#include "engine/physics/internal/MeshTree.h"

namespace engine::detail {

// Split at the median, so that the depth stays about log2 of the count whatever the mesh.
MeshTree::MeshTree(const TriangleMesh& mesh) {
    // Rounds down: 7 indices give 2 triangles and the last index is ignored.
    const std::size_t count = mesh.indices.size() / 3;
    std::vector<Triangle> triangles;
    std::vector<BoxTree::Box> boxes;
    std::vector<Vector3> centres;
    triangles.reserve(count);
    boxes.reserve(count);
    centres.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto corner = [&](std::size_t k) -> const Vector3& {
            return mesh.vertices[static_cast<std::size_t>(mesh.indices[3 * i + k])];
        };
        // Keeps the triangle's number in the mesh, since the reordering below changes its
        // position.
        triangles.push_back({corner(0), corner(1), corner(2), static_cast<int>(i)});
        boxes.push_back({Vector3::Min(corner(0), Vector3::Min(corner(1), corner(2))),
                         Vector3::Max(corner(0), Vector3::Max(corner(1), corner(2)))});
        centres.push_back((corner(0) + corner(1) + corner(2)) / 3.0f);
    }
    std::vector<int> order;
    tree_.Build(boxes, centres, BoxTree::Split::Median, order);
    triangles_.reserve(count);
    // With order 2, 0, 1, mesh triangle 2 lands in triangles_[0].
    for (const int i : order) triangles_.push_back(triangles[static_cast<std::size_t>(i)]);
}

}  // namespace engine::detail
