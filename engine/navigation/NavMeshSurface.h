#pragma once
// Walkable ground declared by the scene: triangles in the surface object's space, part of the
// navigation area while the surface is enabled on an active object.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class NavMeshSurface : public Component {
    ENGINE_COMPONENT(NavMeshSurface)
public:
    NavMeshSurface() = default;
    NavMeshSurface(const NavMeshSurface& other);
    ~NavMeshSurface() override;

    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    // A level rectangle of size (x, z) around center, as two triangles.
    void AddRectangle(const Vector3& center, const Vector2& size);
    void ClearTriangles();
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    // 0..31; another value is refused with a warning.
    int area() const { return area_; }
    void SetArea(int area);

    void OnEnable() override;
    void OnDisable() override;

    // The triangles in world space (three points each), brought up to date with the transform.
    const std::vector<Vector3>& worldTriangles() const;
    // Changes whenever the triangles or the area change; a move of the object shows in its transform's
    // version instead, read once the world triangles are up to date.
    std::uint64_t revision() const { return revision_; }

private:
    std::vector<Vector3> triangles_;  // local, three per triangle
    int area_ = 0;
    bool registered_ = false;
    mutable std::vector<Vector3> world_;
    mutable std::uint64_t worldVersion_ = 0;
    std::uint64_t revision_ = 1;
};

}  // namespace engine
