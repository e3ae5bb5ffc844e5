#include "engine/physics/internal/MeshTree.h"

#include <algorithm>

namespace engine::detail {

MeshTree::MeshTree(const TriangleMesh& mesh) {
    const std::size_t count = mesh.indices.size() / 3;
    triangles_.reserve(count);
    std::vector<Vector3> centres;
    centres.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto corner = [&](std::size_t k) -> const Vector3& {
            return mesh.vertices[static_cast<std::size_t>(mesh.indices[3 * i + k])];
        };
        triangles_.push_back({corner(0), corner(1), corner(2), static_cast<int>(i)});
        centres.push_back((corner(0) + corner(1) + corner(2)) / 3.0f);
    }
    if (count == 0) return;
    std::vector<int> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<int>(i);
    nodes_.reserve(2 * count);
    Build(order, 0, static_cast<int>(count), centres);
    std::vector<Triangle> placed;
    placed.reserve(count);
    for (const int i : order) placed.push_back(triangles_[static_cast<std::size_t>(i)]);
    triangles_ = std::move(placed);
}

// Splits at the median of the triangles' centres along the widest spread of them, so that the
// depth stays about log2 of the count whatever the mesh.
int MeshTree::Build(std::vector<int>& order, int begin, int end, const std::vector<Vector3>& centres) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    Vector3 min = Vector3::positiveInfinity, max = Vector3::negativeInfinity;
    Vector3 low = Vector3::positiveInfinity, high = Vector3::negativeInfinity;
    for (int i = begin; i < end; ++i) {
        const Triangle& t = triangles_[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        min = Vector3::Min(min, Vector3::Min(t.a, Vector3::Min(t.b, t.c)));
        max = Vector3::Max(max, Vector3::Max(t.a, Vector3::Max(t.b, t.c)));
        const Vector3& centre = centres[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        low = Vector3::Min(low, centre);
        high = Vector3::Max(high, centre);
    }
    Node& node = nodes_[static_cast<std::size_t>(index)];
    for (int axis = 0; axis < 3; ++axis) {
        node.min[axis] = min[axis];
        node.max[axis] = max[axis];
    }
    if (end - begin <= kLeafSize) {
        node.first = begin;
        node.count = end - begin;
        return index;
    }
    const Vector3 spread = high - low;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    const int middle = begin + (end - begin) / 2;
    // Ties go by the triangle's index, so that the tree is the same on every run and library.
    std::nth_element(order.begin() + begin, order.begin() + middle, order.begin() + end, [&](int x, int y) {
        const float cx = centres[static_cast<std::size_t>(x)][axis], cy = centres[static_cast<std::size_t>(y)][axis];
        return cx < cy || (cx == cy && x < y);
    });
    Build(order, begin, middle, centres);
    nodes_[static_cast<std::size_t>(index)].first = Build(order, middle, end, centres);
    return index;
}

}  // namespace engine::detail
