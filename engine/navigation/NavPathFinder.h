#pragma once
// Paths over a compiled navigation area: a best-first search over its triangles (each entered where
// the straight way on toward the goal crosses its edge), then the shortest line of corners through
// the triangles found, pulled tight around the corners of holes and borders and kept a radius clear
// of them. The search estimates the way through each triangle, so a path may run a little longer
// than the very shortest one around a hole. The search keeps its buffers between calls.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavPolygonMesh;

class NavPathFinder {
public:
    // Corners from `start` on triangle startPolygon to `goal` on goalPolygon, through triangles of
    // areaMask only. When the goal's triangle cannot be reached, the path ends at the reachable
    // point nearest the goal and is partial. Where the path passes a border of the area (a wall's
    // foot, a hole's corner) it keeps `radius` from it; a gap narrower than that is passed at the
    // point that shares the shortfall between its sides. The two ends stay where they are.
    NavMeshPathStatus FindPath(const NavPolygonMesh& mesh, int startPolygon, const Vector3& start, int goalPolygon,
                               const Vector3& goal, int areaMask, float radius, std::vector<Vector3>& corners);

private:
    struct Node {
        float cost = 0;      // along the search's way from the start
        float estimate = 0;  // cost plus the straight distance left
        int parent = -1;
        Vector3 point;  // where the way enters the triangle
        std::uint32_t stamp = 0;
        bool closed = false;
    };
    struct Open {
        float estimate;
        int polygon;
    };

    // The triangles from the start to `last`, in order.
    void TraceCorridor(int last);
    // The shared edges of the corridor, each seen from its first triangle, its ends set back from
    // the borders by `radius`.
    void LayPortals(const NavPolygonMesh& mesh, const Vector3& start, const Vector3& end, int areaMask, float radius);
    // The tight line of corners through the portals.
    void PullString(std::vector<Vector3>& corners);
    Node& NodeOf(int polygon);

    std::vector<Node> nodes_;
    std::vector<Open> open_;
    std::vector<int> corridor_;
    std::vector<Vector3> lefts_, rights_;
    std::uint32_t stamp_ = 0;
};

}  // namespace engine
