#pragma once
// The navigation area compiled from its surfaces: triangles whose coinciding corners are welded, so
// that triangles sharing an edge (in one surface or across two) are neighbours, and a grid over the
// ground plane that finds the triangles near a point without looking at the others.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class NavMeshSurface;

struct NavPolygon {
    int vertex[3] = {0, 0, 0};
    int neighbour[3] = {-1, -1, -1};  // across the edge vertex[i] .. vertex[(i + 1) % 3]; -1 at a border
    int areaBit = 1;
    Vector3 normal;  // pointing up
    Vector3 centroid;
    float reach = 0;  // on the ground plane, from the centroid to the farthest corner
};

class NavPolygonMesh {
public:
    // Rebuilds from the surfaces' world triangles; triangles keep the surfaces' order, so the
    // earlier surface wins a tie.
    void Build(std::span<NavMeshSurface* const> surfaces);

    // The nearest point within maxDistance on a triangle of an area in areaMask; -1 when none.
    // Equal distances go to the lower triangle index. `hint` names a triangle to try first (a walker's
    // last one; any index, or -1): a near one leaves most of the others out at once, and the answer is
    // the same whatever the hint.
    int FindNearest(const Vector3& point, float maxDistance, int areaMask, Vector3& nearest, int hint = -1) const;
    static Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);

    // How far from vertex `from` toward `toward` (across the ground) a point must lie to stand
    // `radius` clear of the area's borders at that vertex: the edges there with walkable ground of
    // areaMask on one side only. 0 at a vertex on no such border.
    float BorderSetback(int from, const Vector3& toward, float radius, int areaMask) const;

    const std::vector<NavPolygon>& polygons() const { return polygons_; }
    const Vector3& vertex(int index) const { return vertices_[static_cast<std::size_t>(index)]; }
    bool empty() const { return polygons_.empty(); }

private:
    void BuildGrid();
    // Across the ground: the larger side of a triangle's bounding rectangle.
    float MedianTriangleWidth() const;
    void BuildVertexPolygons();
    int CellOf(float coordinate, float origin, int cells) const;
    float CellDistanceSq(int cx, int cz, const Vector3& point) const;
    bool NeighboursBeyond(int cx, int cz, const Vector3& point, float bestSq) const;
    // The polygons of one cell that are nearer than `bestSq`: updates the best.
    void SearchCell(int cx, int cz, const Vector3& point, int areaMask, float& bestSq, int& best,
                    Vector3& nearest) const;
    // Tests one polygon (once per query); updates the best.
    void TryPolygon(int p, const Vector3& point, int areaMask, float& bestSq, int& best, Vector3& nearest) const;

    std::vector<Vector3> vertices_;
    std::vector<NavPolygon> polygons_;
    // The polygons at vertex v: vertexPolygons_[vertexStart_[v] .. vertexStart_[v + 1]).
    std::vector<int> vertexStart_;
    std::vector<int> vertexPolygons_;

    // Grid over x and z: the polygons overlapping cell (x, z) are cellItems_[cellStart_[i] ..
    // cellStart_[i + 1]), i = z * cellsX_ + x.
    float originX_ = 0, originZ_ = 0, cellSize_ = 1;
    int cellsX_ = 0, cellsZ_ = 0;
    std::vector<int> cellStart_;
    std::vector<int> cellItems_;
    // A polygon seen in one query is not tested again in another cell of it.
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t seenStamp_ = 0;
};

}  // namespace engine
