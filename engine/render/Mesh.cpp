/*
 * Keeps a mesh's arrays consistent: per-vertex arrays are empty or as long as the vertex list, and
 * triangles hold valid indices in threes. Vertices must be set first, because the other setters
 * check against them and refuse a mismatch, keeping the old data. RecalculateNormals relies on
 * this and indexes without checks.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

namespace {

// An empty list fits any mesh, so SetTriangles can be used to clear the triangles.
bool TrianglesFit(const std::vector<int>& triangles, std::size_t vertexCount) {
    if (triangles.size() % 3 != 0) return false;
    return std::all_of(triangles.begin(), triangles.end(),
                       [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < vertexCount; });
}

template <class T>
void DropIfMismatched(std::vector<T>& attribute, std::size_t vertexCount) {
    if (attribute.size() != vertexCount) attribute.clear();
}

}  // namespace

template <class T>
bool Mesh::Fits(const std::vector<T>& attribute, const char* what) const {
    if (attribute.empty() || attribute.size() == vertices_.size()) return true;
    Log::Error("Mesh '{}': {} {} for {} vertices refused; the array must match the vertex count.", name_,
               attribute.size(), what, vertices_.size());
    return false;
}

// Arrays that no longer fit are dropped without a log. Going from 4 vertices to 3 empties 4
// normals and clears triangles {0, 2, 3}, but keeps {0, 1, 2}. With an equal count the old normals
// stay, even if the shape changed.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    const std::size_t count = vertices_.size();
    DropIfMismatched(normals_, count);
    DropIfMismatched(tangents_, count);
    DropIfMismatched(colors_, count);
    DropIfMismatched(uv_, count);
    if (!TrianglesFit(triangles_, count)) triangles_.clear();
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (Fits(normals, "normals")) normals_ = std::move(normals);
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
    if (Fits(tangents, "tangents")) tangents_ = std::move(tangents);
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (Fits(colors, "colours")) colors_ = std::move(colors);
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    if (Fits(uv, "UVs")) uv_ = std::move(uv);
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (!TrianglesFit(triangles, vertices_.size())) {
        Log::Error("Mesh '{}': triangles refused; they must come in threes and index the {} vertices.", name_,
                   vertices_.size());
        return;
    }
    triangles_ = std::move(triangles);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starts at the first vertex, since a box begun at the origin would draw the origin into the
    // result.
    Bounds box(vertices_.front(), Vector3::zero);
    for (const Vector3& v : vertices_) box.Encapsulate(v);
    bounds_ = box;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3::zero);
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles_[i]);
        const auto b = static_cast<std::size_t>(triangles_[i + 1]);
        const auto c = static_cast<std::size_t>(triangles_[i + 2]);
        // Clockwise triangles face the viewer in a left-handed frame.
        const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product is twice as long as the triangle's area and is added as it is, so
        // larger triangles weigh more at shared vertices. For (0,0,0), (0,1,0), (1,0,0) it is
        // (0,0,-1), toward a viewer looking along +Z.
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    for (Vector3& n : sums) n = n.normalized();
    // No Fits check is needed, as there is one sum per vertex.
    normals_ = std::move(sums);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = Bounds{};
}

}  // namespace engine
