#pragma once
// The navigation module: the enabled surfaces and agents, and the agents' walk once per frame,
// after the frame callbacks and delayed calls.
#include <vector>

#include "engine/core/EngineModule.h"

namespace engine {

class NavMeshAgent;
class NavMeshSurface;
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

    bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;

private:
    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace engine
