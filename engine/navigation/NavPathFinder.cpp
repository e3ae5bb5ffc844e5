#include "engine/navigation/NavPathFinder.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/NavPolygonMesh.h"

namespace engine {

namespace {

// On the ground plane seen from above: positive when b turns counter-clockwise (to the left) from a.
float Cross2(const Vector3& a, const Vector3& b) { return a.x * b.z - a.z * b.x; }

bool OpenAfter(float estimateA, int polygonA, float estimateB, int polygonB) {
    return estimateA != estimateB ? estimateA > estimateB : polygonA > polygonB;
}

// Whether p lies on the segment a..b, seen from above, away from its ends.
bool OnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 toA = a - p, toB = b - p;
    return std::abs(Cross2(toA, toB)) <= 1e-6f && toA.x * toB.x + toA.z * toB.z < 0;
}

// Where the straight way from `from` to `goal` crosses the edge a..b, seen from above, kept within
// the edge: the search then costs a way much as the pulled string will run.
Vector3 EntryPoint(const Vector3& from, const Vector3& a, const Vector3& b, const Vector3& goal) {
    const Vector3 way = goal - from, edge = b - a;
    const float across = Cross2(edge, way);
    const float t = std::abs(across) < 1e-9f ? 0.5f : Mathf::Clamp01(Cross2(from - a, way) / across);
    return a + edge * t;
}

void PushCorner(std::vector<Vector3>& corners, const Vector3& corner) {
    if (corners.empty() || !(corners.back() == corner)) corners.push_back(corner);
}

}  // namespace

NavPathFinder::Node& NavPathFinder::NodeOf(int polygon) {
    Node& node = nodes_[static_cast<std::size_t>(polygon)];
    if (node.stamp != stamp_) node = Node{0, 0, -1, Vector3::zero, stamp_, false};
    return node;
}

NavMeshPathStatus NavPathFinder::FindPath(const NavPolygonMesh& mesh, int startPolygon, const Vector3& start,
                                          int goalPolygon, const Vector3& goal, int areaMask, float radius,
                                          std::vector<Vector3>& corners) {
    corners.clear();
    const std::vector<NavPolygon>& polygons = mesh.polygons();
    if (nodes_.size() != polygons.size()) {  // a new mesh: room for a search over all of it
        nodes_.assign(polygons.size(), Node{});
        for (auto* buffer : {&lefts_, &rights_}) buffer->reserve(polygons.size() + 2);
        corridor_.reserve(polygons.size());
        open_.reserve(polygons.size() * 3 + 1);
    }
    if (++stamp_ == 0) {
        for (Node& node : nodes_) node.stamp = 0;
        stamp_ = 1;
    }
    open_.clear();
    auto after = [](const Open& a, const Open& b) { return OpenAfter(a.estimate, a.polygon, b.estimate, b.polygon); };

    Node& first = NodeOf(startPolygon);
    first.point = start;
    first.estimate = Vector3::Distance(start, goal);
    open_.push_back({first.estimate, startPolygon});
    int nearest = startPolygon;  // the closed triangle nearest the goal, for a partial path
    float nearestDistance = Mathf::Infinity;
    Vector3 nearestPoint = start;
    bool reached = false;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), after);
        const Open entry = open_.back();
        open_.pop_back();
        Node& node = NodeOf(entry.polygon);
        if (node.closed || entry.estimate != node.estimate) continue;  // a stale entry
        node.closed = true;
        if (entry.polygon == goalPolygon) {
            reached = true;
            break;
        }
        const NavPolygon& polygon = polygons[static_cast<std::size_t>(entry.polygon)];
        const Vector3 closest = NavPolygonMesh::ClosestOnTriangle(
            goal, mesh.vertex(polygon.vertex[0]), mesh.vertex(polygon.vertex[1]), mesh.vertex(polygon.vertex[2]));
        const float distance = Vector3::Distance(closest, goal);
        if (distance < nearestDistance || (distance == nearestDistance && entry.polygon < nearest)) {
            nearestDistance = distance;
            nearest = entry.polygon;
            nearestPoint = closest;
        }
        for (int e = 0; e < 3; ++e) {
            const int next = polygon.neighbour[e];
            if (next < 0 || (polygons[static_cast<std::size_t>(next)].areaBit & areaMask) == 0) continue;
            const Vector3 crossing =
                EntryPoint(node.point, mesh.vertex(polygon.vertex[e]), mesh.vertex(polygon.vertex[(e + 1) % 3]), goal);
            const float cost = node.cost + Vector3::Distance(node.point, crossing);
            Node& neighbour = NodeOf(next);
            if (neighbour.closed || (neighbour.parent >= 0 && cost >= neighbour.cost)) continue;
            neighbour.cost = cost;
            neighbour.estimate = cost + Vector3::Distance(crossing, goal);
            neighbour.parent = entry.polygon;
            neighbour.point = crossing;
            open_.push_back({neighbour.estimate, next});
            std::push_heap(open_.begin(), open_.end(), after);
        }
    }
    TraceCorridor(reached ? goalPolygon : nearest);
    LayPortals(mesh, start, reached ? goal : nearestPoint, areaMask, radius);
    PullString(corners);
    return reached ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
}

void NavPathFinder::TraceCorridor(int last) {
    corridor_.clear();
    for (int p = last; p >= 0; p = nodes_[static_cast<std::size_t>(p)].parent) corridor_.push_back(p);
    std::reverse(corridor_.begin(), corridor_.end());
}

// Each end of a shared edge that is a corner of a border moves in along the edge, so that the string
// pulled through the edges passes that corner no nearer than the radius; where the edge is too short
// for both ends' setbacks, both meet at the point that shares the shortfall out between them.
void NavPathFinder::LayPortals(const NavPolygonMesh& mesh, const Vector3& start, const Vector3& end, int areaMask,
                               float radius) {
    lefts_.clear();
    rights_.clear();
    lefts_.push_back(start);
    rights_.push_back(start);
    const std::vector<NavPolygon>& polygons = mesh.polygons();
    for (std::size_t i = 0; i + 1 < corridor_.size(); ++i) {
        const NavPolygon& from = polygons[static_cast<std::size_t>(corridor_[i])];
        int e = 0;
        while (e < 3 && from.neighbour[e] != corridor_[i + 1]) ++e;
        const int ia = from.vertex[e], ib = from.vertex[(e + 1) % 3];
        Vector3 a = mesh.vertex(ia), b = mesh.vertex(ib);
        const bool aLeft = Cross2((a + b) * 0.5f - from.centroid, a - from.centroid) > 0;
        const float length = Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
        const float setbackA = mesh.BorderSetback(ia, b, radius, areaMask);
        const float setbackB = mesh.BorderSetback(ib, a, radius, areaMask);
        if (setbackA + setbackB >= length && setbackA + setbackB > 0) {
            a = b = Vector3::Lerp(a, b, std::isfinite(setbackA) ? setbackA / (setbackA + setbackB) : 1.0f);
        } else if (length > 0) {
            const Vector3 way = b - a;
            a += way * (setbackA / length);
            b -= way * (setbackB / length);
        }
        lefts_.push_back(aLeft ? a : b);
        rights_.push_back(aLeft ? b : a);
    }
    lefts_.push_back(end);
    rights_.push_back(end);
}

// The funnel: the apex looks through the portals one after the other; a portal side that narrows
// the view moves in, and one that crosses the other side makes that side's point a corner, from
// which the look starts again.
void NavPathFinder::PullString(std::vector<Vector3>& corners) {
    const Vector3 start = lefts_.front(), end = lefts_.back();
    PushCorner(corners, start);
    Vector3 apex = start, left = start, right = start;
    int leftIndex = 0, rightIndex = 0;
    const int count = static_cast<int>(lefts_.size());
    // One side crossed over the other: its point is the next corner, and the funnel opens again there.
    // Gives the portal the walk goes on from (the one after the corner's).
    auto restartAt = [&](Vector3 corner, int cornerIndex) {
        apex = left = right = corner;
        leftIndex = rightIndex = cornerIndex;
        PushCorner(corners, apex);
        return cornerIndex;
    };
    for (int i = 1; i < count; ++i) {
        const Vector3& newLeft = lefts_[static_cast<std::size_t>(i)];
        const Vector3& newRight = rights_[static_cast<std::size_t>(i)];
        // An edge through the apex itself (a start on a shared edge) narrows nothing.
        if (OnSegment(apex, newLeft, newRight)) continue;
        if (Cross2(right - apex, newRight - apex) >= 0) {
            if (apex == right || Cross2(left - apex, newRight - apex) < 0) {
                right = newRight;
                rightIndex = i;
            } else {
                i = restartAt(left, leftIndex);
                continue;
            }
        }
        if (Cross2(left - apex, newLeft - apex) <= 0) {
            if (apex == left || Cross2(right - apex, newLeft - apex) > 0) {
                left = newLeft;
                leftIndex = i;
            } else {
                i = restartAt(right, rightIndex);
                continue;
            }
        }
    }
    PushCorner(corners, end);
    if (corners.size() == 1) corners.push_back(end);  // start and end together: still a path of two
}

}  // namespace engine
