/*
 * Answers position and path queries from a triangle mesh that is compiled on demand. Adding or
 * removing a surface only raises a flag; the next query passes through mesh(), which also compares
 * pose versions and revisions with those of the last build and rebuilds on a difference. The
 * static NavMesh functions at the end forward to the current world, and report failure when there
 * is none.
 */
#include "engine/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/runtime/Engine.h"

namespace engine {

NavigationWorld& NavigationWorld::Get() { return Engine::Current().Module<NavigationWorld>(); }

NavigationWorld* NavigationWorld::Existing() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<NavigationWorld>() : nullptr;
}

void NavigationWorld::Animate(float deltaTime) {
    // A zero or negative step moves no agent.
    if (deltaTime <= 0.0f) return;
    // By index: an agent's walk never adds or removes agents, but game code it triggers might.
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->Advance(deltaTime);
}

void NavigationWorld::Add(NavMeshSurface& surface) {
    surfaces_.push_back(&surface);
    surfacesChanged_ = true;
}
void NavigationWorld::Remove(NavMeshSurface& surface) {
    std::erase(surfaces_, &surface);
    surfacesChanged_ = true;
}
void NavigationWorld::Add(NavMeshAgent& agent) { agents_.push_back(&agent); }
void NavigationWorld::Remove(NavMeshAgent& agent) { std::erase(agents_, &agent); }

// The reference stays the same object across rebuilds, but its polygon indices hold only until the
// next rebuild.
const NavPolygonMesh& NavigationWorld::mesh() {
    if (!surfacesChanged_ && !AnySurfaceChanged()) return mesh_;
    mesh_.Build(surfaces_);  // reads every surface's world triangles, which leaves its pose clean
    built_.clear();
    // Entries follow the order of surfaces_, so index i means the same surface in both lists.
    for (const NavMeshSurface* surface : surfaces_) {
        const Transform& pose = surface->transform();
        built_.push_back({&pose, pose.version(), surface->revision()});
    }
    surfacesChanged_ = false;
    return mesh_;
}

// A pose read clean gets a new version at its next move or its parents', so an equal version is the
// same pose.
bool NavigationWorld::AnySurfaceChanged() const {
    // Indexing surfaces_ by built_ relies on mesh() testing surfacesChanged_ first: after an Add
    // or Remove the lists may differ in length, and a stored pose may belong to a surface that has
    // gone.
    for (std::size_t i = 0; i < built_.size(); ++i)
        if (built_[i].pose->version() != built_[i].version || surfaces_[i]->revision() != built_[i].revision)
            return true;
    return false;
}

bool NavigationWorld::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    // With -1 there is no triangle to try first, and the index written back is dropped.
    int none = -1;
    return SampleNear(source, hit, maxDistance, areaMask, none);
}

bool NavigationWorld::SampleNear(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask,
                                 int& polygon) {
    const NavPolygonMesh& compiled = mesh();
    Vector3 point;
    const int found = compiled.FindNearest(source, maxDistance, areaMask, point, polygon);
    // Stored before the test for a miss, so a failed sample leaves -1 and the caller's next one
    // starts without a hint.
    polygon = found;
    if (found < 0) {
        hit = NavMeshHit{Vector3::positiveInfinity, Vector3::zero, Mathf::Infinity, 0, false};
        return false;
    }
    const NavPolygon& on = compiled.polygons()[static_cast<std::size_t>(found)];
    hit = NavMeshHit{point, on.normal, Vector3::Distance(point, source), on.areaBit, true};
    return true;
}

NavMeshPathStatus NavigationWorld::CalculatePath(const Vector3& source, float sourceReach, const Vector3& target,
                                                 float targetReach, int areaMask, float radius,
                                                 std::vector<Vector3>& corners) {
    corners.clear();
    const NavPolygonMesh& compiled = mesh();
    Vector3 start, goal;
    const int startPolygon = compiled.FindNearest(source, sourceReach, areaMask, start);
    // Without a start the goal search is skipped, so the one test below covers both ends.
    const int goalPolygon = startPolygon < 0 ? -1 : compiled.FindNearest(target, targetReach, areaMask, goal);
    if (goalPolygon < 0) return NavMeshPathStatus::PathInvalid;
    return finder_.FindPath(compiled, startPolygon, start, goalPolygon, goal, areaMask, radius, corners);
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    NavigationWorld* world = NavigationWorld::Existing();
    // Written as a negated comparison so that NaN is refused along with negative distances; 0
    // passes.
    if (!world || !(maxDistance >= 0.0f)) {
        hit = NavMeshHit{Vector3::positiveInfinity, Vector3::zero, Mathf::Infinity, 0, false};
        return false;
    }
    return world->SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    NavigationWorld* world = NavigationWorld::Existing();
    if (!world) {
        path.ClearCorners();
        return false;
    }
    // The radius of 0 asks for no clearance from borders. The corners are written straight into
    // the path, whose old ones are cleared first even when the search fails.
    path.status_ =
        world->CalculatePath(sourcePosition, kPathEndReach, targetPosition, kPathEndReach, areaMask, 0, path.corners_);
    return path.status_ != NavMeshPathStatus::PathInvalid;
}

}  // namespace engine
