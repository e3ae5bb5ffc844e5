/*
 * Holds walkable triangles in the object's space and turns them into world space on demand. Edits
 * raise revision_ and drop the cached world points; a move is noticed through the transform's
 * version. Enabling and disabling add the surface to the navigation world and take it out.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

// The copy starts unregistered, with an empty world cache.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Component(other), triangles_(other.triangles_), area_(other.area_) {}

NavMeshSurface::~NavMeshSurface() {
    if (NavigationWorld* world = NavigationWorld::Existing(); world && registered_) world->Remove(*this);
}

void NavMeshSurface::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    triangles_.insert(triangles_.end(), {a, b, c});
    worldVersion_ = 0;
    ++revision_;
}

void NavMeshSurface::AddRectangle(const Vector3& center, const Vector2& size) {
    const Vector3 x{size.x * 0.5f, 0, 0}, z{0, 0, size.y * 0.5f};
    // Both triangles use the same diagonal, so NavPolygonMesh::Build joins them as neighbours.
    // Size (4, 2) around the origin gives corners at x ±2, z ±1.
    AddTriangle(center - x - z, center - x + z, center + x + z);
    AddTriangle(center - x - z, center + x + z, center + x - z);
}

void NavMeshSurface::ClearTriangles() {
    triangles_.clear();
    worldVersion_ = 0;
    ++revision_;
}

void NavMeshSurface::SetArea(int area) {
    // Build turns the area into a mask bit, 1 << area: area 3 gives 8.
    if (area < 0 || area > 31) {
        Log::Warning("NavMeshSurface area of \"{}\" must be 0 to 31; {} is refused.", gameObject().name(), area);
        return;
    }
    area_ = area;
    ++revision_;
}

void NavMeshSurface::OnEnable() {
    NavigationWorld::Get().Add(*this);
    registered_ = true;
}

void NavMeshSurface::OnDisable() {
    if (NavigationWorld* world = NavigationWorld::Existing()) world->Remove(*this);
    registered_ = false;
}

const std::vector<Vector3>& NavMeshSurface::worldTriangles() const {
    const Transform& t = transform();
    (void)t.localToWorldMatrix();  // a clean pose, so that any later move shows in the version
    // Equal sizes alone would miss triangles cleared and refilled in equal number.
    if (worldVersion_ == t.version() && world_.size() == triangles_.size()) return world_;
    world_.resize(triangles_.size());
    for (std::size_t i = 0; i < triangles_.size(); ++i) world_[i] = t.TransformPoint(triangles_[i]);
    worldVersion_ = t.version();
    return world_;
}

}  // namespace engine
