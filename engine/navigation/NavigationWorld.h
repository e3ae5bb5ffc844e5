#pragma once
// The navigation module: the enabled surfaces and agents, and the agents' walk once per frame,
// after the frame callbacks and delayed calls. The surfaces are compiled into one triangle mesh
// with neighbours and a grid, rebuilt only when a surface is added, removed, changed or moved;
// queries and path searches then touch only the triangles near them or on their way.
#include <cstdint>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavPathFinder.h"
#include "engine/navigation/NavPolygonMesh.h"

namespace engine {

class NavMeshAgent;
class NavMeshSurface;
class Transform;
struct NavMeshHit;
struct Vector3;

class NavigationWorld final : public EngineModule {
public:
    static constexpr ModuleOrder kOrder = ModuleOrder::Navigation;
    static NavigationWorld& Get();
    static NavigationWorld* Existing();

    void Animate(float deltaTime) override;

    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
    // The same, trying first the triangle `polygon` names (a walker's last one), which is set to the
    // triangle found (-1 when none): a walker that stays on its triangle is sampled at little cost.
    bool SampleNear(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask, int& polygon);
    // A path from the walkable point nearest `source` (within sourceReach) to the one nearest
    // `target` (within targetReach), `radius` clear of the area's borders between its ends; invalid,
    // with no corners, when either end is missing.
    NavMeshPathStatus CalculatePath(const Vector3& source, float sourceReach, const Vector3& target, float targetReach,
                                    int areaMask, float radius, std::vector<Vector3>& corners);

    // The compiled mesh, brought up to date with the surfaces.
    const NavPolygonMesh& mesh();

private:
    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshAgent*> agents_;
    NavPolygonMesh mesh_;
    NavPathFinder finder_;
    // What the mesh was built from, by surface: asked at every query whether any of it changed.
    struct BuiltSurface {
        const Transform* pose;
        std::uint64_t version;   // of the pose, once the world triangles were read
        std::uint64_t revision;  // of the triangles and the area
    };
    bool AnySurfaceChanged() const;

    std::vector<BuiltSurface> built_;  // by index in surfaces_
    bool surfacesChanged_ = true;
};

}  // namespace engine
