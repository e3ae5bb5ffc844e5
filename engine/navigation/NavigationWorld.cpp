#include "engine/navigation/NavigationWorld.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace engine {

namespace {

// The point of triangle abc nearest p.
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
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

}  // namespace

NavigationWorld& NavigationWorld::Get() { return Engine::Current().Module<NavigationWorld>(); }

NavigationWorld* NavigationWorld::Existing() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<NavigationWorld>() : nullptr;
}

void NavigationWorld::Animate(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    // By index: an agent's walk never adds or removes agents, but game code it triggers might.
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->Advance(deltaTime);
}

void NavigationWorld::Add(NavMeshSurface& surface) { surfaces_.push_back(&surface); }
void NavigationWorld::Remove(NavMeshSurface& surface) { std::erase(surfaces_, &surface); }
void NavigationWorld::Add(NavMeshAgent& agent) { agents_.push_back(&agent); }
void NavigationWorld::Remove(NavMeshAgent& agent) { std::erase(agents_, &agent); }

bool NavigationWorld::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const {
    float best = maxDistance * maxDistance;
    bool found = false;
    for (const NavMeshSurface* surface : surfaces_) {
        if ((areaMask & (1 << surface->area())) == 0) continue;
        const std::vector<Vector3>& triangles = surface->worldTriangles();
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vector3 point = ClosestOnTriangle(source, triangles[i], triangles[i + 1], triangles[i + 2]);
            const float distanceSq = (point - source).sqrMagnitude();
            if (distanceSq > best || (found && distanceSq == best)) continue;
            best = distanceSq;
            found = true;
            hit.position = point;
            Vector3 normal =
                Vector3::Cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i]).normalized();
            hit.normal = normal.y < 0 ? -normal : normal;
            hit.mask = 1 << surface->area();
        }
    }
    hit.hit = found;
    hit.distance = found ? std::sqrt(best) : Mathf::Infinity;
    if (!found) {
        hit.position = Vector3::positiveInfinity;
        hit.normal = Vector3::zero;
        hit.mask = 0;
    }
    return found;
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    const NavigationWorld* world = NavigationWorld::Existing();
    if (!world || !(maxDistance >= 0.0f)) {
        hit = NavMeshHit{Vector3::positiveInfinity, Vector3::zero, Mathf::Infinity, 0, false};
        return false;
    }
    return world->SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

}  // namespace engine
