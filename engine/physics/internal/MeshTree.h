#pragma once
// A box tree over the triangles of a mesh, in the mesh's own space: the triangles that a box
// overlaps, or that a box moving along a path reaches, nearest first. Queries allocate nothing.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ShapeDesc.h"
#include "engine/physics/internal/BoxTree.h"

namespace engine::detail {

class MeshTree {
public:
    struct Triangle {
        Vector3 a, b, c;
        int index;  // in the mesh
    };

    explicit MeshTree(const TriangleMesh& mesh);

    // visit(triangle) for each triangle whose box overlaps min..max, in the tree's order.
    template <class Visit>
    void ForEachOverlapping(const Vector3& min, const Vector3& max, Visit&& visit) const {
        tree_.ForEachOverlapping(min, max, [&](int slot) { visit(triangles_[static_cast<std::size_t>(slot)]); });
    }
    // visit(triangle) for each triangle whose box, grown by `half` each way, the point from + motion t
    // reaches for some t in [0, reach], nearest boxes first; visit returns the reach left (never
    // more than it had), so that what lies beyond a hit is not visited.
    template <class Visit>
    void ForEachAlong(const Vector3& from, const Vector3& motion, const Vector3& half, float reach,
                      Visit&& visit) const {
        tree_.ForEachAlong(PathThroughBoxes(from, motion, half), reach,
                           [&](int slot) { return visit(triangles_[static_cast<std::size_t>(slot)]); });
    }

private:
    BoxTree tree_;
    std::vector<Triangle> triangles_;  // in the leaves' order
};

}  // namespace engine::detail
