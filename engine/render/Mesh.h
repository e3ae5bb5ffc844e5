#pragma once
// A mesh built by code or a scene: vertices with optional normals, tangents, colours and UVs, and
// triangles as vertex indices. Meshes are shared through std::shared_ptr.
// Each per-vertex array is empty or one entry per vertex; triangles come in threes and index existing
// vertices. A write that breaks either rule is refused with an error and the old data stays.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = "") : name_(std::move(name)) {}
    static std::shared_ptr<Mesh> Create(std::string name = "") { return std::make_shared<Mesh>(std::move(name)); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Other per-vertex arrays of another length are cleared, as are triangles that no longer fit.
    void SetVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void SetTangents(std::vector<Vector4> tangents);
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);

    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);

    // The box around the vertices, as of the last RecalculateBounds (or vertex write).
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Smooth normals: each vertex gets the normalised sum of its triangles' face normals.
    void RecalculateNormals();
    // Removes every vertex, attribute and triangle.
    void Clear();

private:
    template <class T>
    bool Fits(const std::vector<T>& attribute, const char* what) const;

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

}  // namespace engine
