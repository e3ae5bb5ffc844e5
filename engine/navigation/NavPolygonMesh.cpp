#include "engine/navigation/NavPolygonMesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/navigation/NavMeshSurface.h"

namespace engine {

namespace {

// Corners closer than this are one vertex, so that rectangles laid side by side join.
constexpr float kWeldTolerance = 1e-3f;
// A cell's side, in the typical triangle's widths (the median of their widths across the ground): a
// point's own cell then holds a few triangles whichever part of the area it lies in, however much empty
// ground the area's bounds hold between its parts. The cells stay within a number per triangle and per
// side, so that a few small triangles far apart do not make a large grid.
constexpr float kCellPerTriangleWidth = 0.5f;
constexpr float kMaxCellsPerPolygon = 16.0f;
constexpr int kMaxCellsPerSide = 1024;

using WeldKey = std::tuple<long long, long long, long long>;

WeldKey KeyOf(const Vector3& v) {
    auto q = [](float c) { return static_cast<long long>(std::llround(static_cast<double>(c) / kWeldTolerance)); };
    return {q(v.x), q(v.y), q(v.z)};
}

float LevelDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// From a to b across the ground, of unit length; zero when they stand one above the other.
Vector3 LevelDirection(const Vector3& a, const Vector3& b) {
    const float length = LevelDistance(a, b);
    return length > 0 ? Vector3{(b.x - a.x) / length, 0, (b.z - a.z) / length} : Vector3::zero;
}

}  // namespace

Vector3 NavPolygonMesh::ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

void NavPolygonMesh::Build(std::span<NavMeshSurface* const> surfaces) {
    vertices_.clear();
    polygons_.clear();
    std::map<WeldKey, int> welded;
    auto weld = [&](const Vector3& v) {
        auto [it, added] = welded.try_emplace(KeyOf(v), static_cast<int>(vertices_.size()));
        if (added) vertices_.push_back(v);
        return it->second;
    };
    for (const NavMeshSurface* surface : surfaces) {
        const std::vector<Vector3>& triangles = surface->worldTriangles();
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            NavPolygon polygon;
            for (int k = 0; k < 3; ++k) polygon.vertex[k] = weld(triangles[i + static_cast<std::size_t>(k)]);
            if (polygon.vertex[0] == polygon.vertex[1] || polygon.vertex[1] == polygon.vertex[2] ||
                polygon.vertex[0] == polygon.vertex[2])
                continue;  // a sliver: nothing to stand on
            const Vector3 normal =
                Vector3::Cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i]).normalized();
            polygon.normal = normal.y < 0 ? -normal : normal;
            polygon.centroid = (triangles[i] + triangles[i + 1] + triangles[i + 2]) / 3.0f;
            for (int k = 0; k < 3; ++k)
                polygon.reach = std::max(polygon.reach,
                                         LevelDistance(triangles[i + static_cast<std::size_t>(k)], polygon.centroid));
            polygon.areaBit = 1 << surface->area();
            polygons_.push_back(polygon);
        }
    }
    // Two triangles with the same edge are neighbours; an edge of three or more joins the first two.
    std::map<std::pair<int, int>, std::pair<int, int>> open;  // edge -> (polygon, edge index)
    for (int p = 0; p < static_cast<int>(polygons_.size()); ++p) {
        NavPolygon& polygon = polygons_[static_cast<std::size_t>(p)];
        for (int e = 0; e < 3; ++e) {
            const int a = polygon.vertex[e], b = polygon.vertex[(e + 1) % 3];
            const auto key = std::minmax(a, b);
            auto [it, added] = open.try_emplace({key.first, key.second}, p, e);
            if (added || it->second.first < 0) continue;
            NavPolygon& other = polygons_[static_cast<std::size_t>(it->second.first)];
            other.neighbour[it->second.second] = p;
            polygon.neighbour[e] = it->second.first;
            it->second.first = -1;
        }
    }
    BuildVertexPolygons();
    BuildGrid();
}

void NavPolygonMesh::BuildVertexPolygons() {
    vertexStart_.assign(vertices_.size() + 1, 0);
    for (const NavPolygon& polygon : polygons_)
        for (int v : polygon.vertex) ++vertexStart_[static_cast<std::size_t>(v) + 1];
    for (std::size_t i = 1; i < vertexStart_.size(); ++i) vertexStart_[i] += vertexStart_[i - 1];
    vertexPolygons_.resize(static_cast<std::size_t>(vertexStart_.back()));
    std::vector<int> filled(vertexStart_.begin(), vertexStart_.end() - 1);
    for (int p = 0; p < static_cast<int>(polygons_.size()); ++p)
        for (int v : polygons_[static_cast<std::size_t>(p)].vertex)
            vertexPolygons_[static_cast<std::size_t>(filled[static_cast<std::size_t>(v)]++)] = p;
}

float NavPolygonMesh::BorderSetback(int from, const Vector3& toward, float radius, int areaMask) const {
    const Vector3& origin = vertex(from);
    const Vector3 way = LevelDirection(origin, toward);
    if (!(radius > 0) || way == Vector3::zero) return 0;
    float setback = 0;
    const auto v = static_cast<std::size_t>(from);
    for (int i = vertexStart_[v]; i < vertexStart_[v + 1]; ++i) {
        const NavPolygon& polygon = polygons_[static_cast<std::size_t>(vertexPolygons_[static_cast<std::size_t>(i)])];
        if ((polygon.areaBit & areaMask) == 0) continue;
        for (int e = 0; e < 3; ++e) {
            const int a = polygon.vertex[e], b = polygon.vertex[(e + 1) % 3];
            if (a != from && b != from) continue;
            const int across = polygon.neighbour[e];
            if (across >= 0 && (polygons_[static_cast<std::size_t>(across)].areaBit & areaMask) != 0) continue;
            const Vector3 edge = LevelDirection(origin, vertex(a == from ? b : a));
            // A point t along the way lies t from a border edge it turns away from, and t times the
            // sine of the angle between them from one it runs beside.
            const float sine = std::abs(way.x * edge.z - way.z * edge.x);
            const float needed = Vector3::Dot(way, edge) <= 0 ? radius : sine > 1e-6f ? radius / sine : Mathf::Infinity;
            setback = std::max(setback, needed);
        }
    }
    return setback;
}

void NavPolygonMesh::BuildGrid() {
    cellStart_.assign(1, 0);
    cellItems_.clear();
    cellsX_ = cellsZ_ = 0;
    seen_.assign(polygons_.size(), 0);
    seenStamp_ = 0;
    if (polygons_.empty()) return;
    float minX = Mathf::Infinity, minZ = Mathf::Infinity, maxX = -Mathf::Infinity, maxZ = -Mathf::Infinity;
    for (const Vector3& v : vertices_) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
    }
    const float width = std::max(maxX - minX, kWeldTolerance), length = std::max(maxZ - minZ, kWeldTolerance);
    const float mostCells = static_cast<float>(polygons_.size()) * kMaxCellsPerPolygon;
    cellSize_ = std::max({MedianTriangleWidth() * kCellPerTriangleWidth, std::sqrt(width * length / mostCells),
                          std::max(width, length) / kMaxCellsPerSide, 0.01f});
    originX_ = minX;
    originZ_ = minZ;
    cellsX_ = std::clamp(static_cast<int>(width / cellSize_) + 1, 1, kMaxCellsPerSide);
    cellsZ_ = std::clamp(static_cast<int>(length / cellSize_) + 1, 1, kMaxCellsPerSide);

    // Two passes: count the polygons per cell, then place them.
    std::vector<int> counts(static_cast<std::size_t>(cellsX_ * cellsZ_) + 1, 0);
    auto forEachCell = [&](const NavPolygon& polygon, auto&& call) {
        float x0 = Mathf::Infinity, x1 = -Mathf::Infinity, z0 = Mathf::Infinity, z1 = -Mathf::Infinity;
        for (int k : polygon.vertex) {
            const Vector3& v = vertex(k);
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), z0 = std::min(z0, v.z), z1 = std::max(z1, v.z);
        }
        const int cx0 = CellOf(x0, originX_, cellsX_), cx1 = CellOf(x1, originX_, cellsX_);
        const int cz0 = CellOf(z0, originZ_, cellsZ_), cz1 = CellOf(z1, originZ_, cellsZ_);
        for (int z = cz0; z <= cz1; ++z)
            for (int x = cx0; x <= cx1; ++x) call(z * cellsX_ + x);
    };
    for (const NavPolygon& polygon : polygons_) forEachCell(polygon, [&](int cell) { ++counts[cell + 1]; });
    for (std::size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
    cellStart_ = counts;
    cellItems_.resize(static_cast<std::size_t>(counts.back()));
    for (int p = 0; p < static_cast<int>(polygons_.size()); ++p)
        forEachCell(polygons_[static_cast<std::size_t>(p)],
                    [&](int cell) { cellItems_[static_cast<std::size_t>(counts[cell]++)] = p; });
}

float NavPolygonMesh::MedianTriangleWidth() const {
    std::vector<float> widths;
    widths.reserve(polygons_.size());
    for (const NavPolygon& polygon : polygons_) {
        const Vector3 &a = vertex(polygon.vertex[0]), &b = vertex(polygon.vertex[1]), &c = vertex(polygon.vertex[2]);
        widths.push_back(std::max(std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x}),
                                  std::max({a.z, b.z, c.z}) - std::min({a.z, b.z, c.z})));
    }
    const auto middle = widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2);
    std::nth_element(widths.begin(), middle, widths.end());
    return *middle;
}

int NavPolygonMesh::CellOf(float coordinate, float origin, int cells) const {
    const float cell = (coordinate - origin) / cellSize_;
    if (!(cell > 0)) return 0;
    return std::min(static_cast<int>(cell), cells - 1);
}

void NavPolygonMesh::SearchCell(int cx, int cz, const Vector3& point, int areaMask, float& bestSq, int& best,
                                Vector3& nearest) const {
    const int cell = cz * cellsX_ + cx;
    for (int i = cellStart_[static_cast<std::size_t>(cell)]; i < cellStart_[static_cast<std::size_t>(cell) + 1]; ++i)
        TryPolygon(cellItems_[static_cast<std::size_t>(i)], point, areaMask, bestSq, best, nearest);
}

void NavPolygonMesh::TryPolygon(int p, const Vector3& point, int areaMask, float& bestSq, int& best,
                                Vector3& nearest) const {
    std::uint32_t& seen = seen_[static_cast<std::size_t>(p)];
    if (seen == seenStamp_) return;
    seen = seenStamp_;
    const NavPolygon& polygon = polygons_[static_cast<std::size_t>(p)];
    if ((areaMask & polygon.areaBit) == 0) return;
    // Nothing of the triangle is nearer than its reach allows: most are left out before the exact
    // test once a near one is known.
    const float outside = LevelDistance(point, polygon.centroid) - polygon.reach;
    if (outside > 0 && outside * outside > bestSq) return;
    const Vector3 on =
        ClosestOnTriangle(point, vertex(polygon.vertex[0]), vertex(polygon.vertex[1]), vertex(polygon.vertex[2]));
    const float distanceSq = (on - point).sqrMagnitude();
    if (distanceSq > bestSq || (best >= 0 && distanceSq == bestSq && p > best)) return;
    bestSq = distanceSq;
    best = p;
    nearest = on;
}

int NavPolygonMesh::FindNearest(const Vector3& point, float maxDistance, int areaMask, Vector3& nearest,
                                int hint) const {
    if (polygons_.empty() || !(maxDistance >= 0) || !std::isfinite(point.x) || !std::isfinite(point.z)) return -1;
    if (++seenStamp_ == 0) {  // the stamp wrapped: forget every mark
        std::fill(seen_.begin(), seen_.end(), 0);
        seenStamp_ = 1;
    }
    float bestSq = maxDistance * maxDistance;
    int best = -1;
    // The hint only lowers the bound that every other triangle must beat (or tie from a lower index).
    if (hint >= 0 && static_cast<std::size_t>(hint) < polygons_.size())
        TryPolygon(hint, point, areaMask, bestSq, best, nearest);
    // Rings of cells around the point's cell: every cell of ring r lies at least (r - 1) cells away
    // on the ground plane, and the distance on the ground plane never exceeds the true distance.
    const int cx = CellOf(point.x, originX_, cellsX_), cz = CellOf(point.z, originZ_, cellsZ_);
    const int lastRing = std::max({cx, cellsX_ - 1 - cx, cz, cellsZ_ - 1 - cz});
    for (int ring = 0; ring <= lastRing; ++ring) {
        const float gap = static_cast<float>(ring - 1) * cellSize_;
        if (ring > 1 && gap * gap > bestSq) break;
        if (ring == 1 && NeighboursBeyond(cx, cz, point, bestSq)) continue;
        for (int z = cz - ring; z <= cz + ring; ++z) {
            if (z < 0 || z >= cellsZ_) continue;
            const bool edgeRow = z == cz - ring || z == cz + ring;
            for (int x = cx - ring; x <= cx + ring; x += (edgeRow || ring == 0) ? 1 : 2 * ring) {
                if (x < 0 || x >= cellsX_ || CellDistanceSq(x, z, point) > bestSq) continue;
                SearchCell(x, z, point, areaMask, bestSq, best, nearest);
            }
        }
    }
    return best;
}

// Whether every cell next to the point's own lies farther than bestSq: the nearest of its borders
// that has a cell beyond it is, by the same sums as CellDistanceSq's, farther than that, so each of
// the eight would be left out one by one.
bool NavPolygonMesh::NeighboursBeyond(int cx, int cz, const Vector3& point, float bestSq) const {
    auto nearestBorder = [this](float coordinate, float origin, int cell, int cells) {
        float gap = Mathf::Infinity;
        if (cell + 1 < cells) gap = origin + static_cast<float>(cell + 1) * cellSize_ - coordinate;
        if (cell > 0) {
            const float low = origin + static_cast<float>(cell - 1) * cellSize_, high = low + cellSize_;
            gap = std::min(gap, coordinate - high);
        }
        return gap;
    };
    const float gap =
        std::min(nearestBorder(point.x, originX_, cx, cellsX_), nearestBorder(point.z, originZ_, cz, cellsZ_));
    return gap > 0 && gap * gap > bestSq;
}

// On the ground plane, from the point to the cell's square (0 inside it); never more than the true
// distance to anything in the cell. The outermost cells reach out to everything beyond the grid.
float NavPolygonMesh::CellDistanceSq(int cx, int cz, const Vector3& point) const {
    auto gap = [this](float coordinate, float origin, int cell, int cells) {
        const float low = origin + static_cast<float>(cell) * cellSize_, high = low + cellSize_;
        if (coordinate < low && cell > 0) return low - coordinate;
        if (coordinate > high && cell < cells - 1) return coordinate - high;
        return 0.0f;
    };
    const float dx = gap(point.x, originX_, cx, cellsX_), dz = gap(point.z, originZ_, cz, cellsZ_);
    return dx * dx + dz * dz;
}

}  // namespace engine
