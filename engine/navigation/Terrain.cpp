/*
 * Keeps the enabled terrains in an engine module and turns world positions into height lookups in
 * the shared data. OnEnable creates the list if needed, while the other functions only look for an
 * existing one, so they also work when no engine is current.
 */
#include "engine/navigation/Terrain.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/navigation/TerrainData.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

// The enabled terrains, in the order they were enabled.
class TerrainRegistry : public EngineModule {
public:
    std::vector<Terrain*> terrains;
};

TerrainRegistry* ExistingRegistry() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<TerrainRegistry>() : nullptr;
}

}  // namespace

// The copy shares the height data but starts unregistered; it enters the list through its own
// OnEnable.
Terrain::Terrain(const Terrain& other) : Component(other), data_(other.data_) {}

Terrain::~Terrain() {
    if (TerrainRegistry* registry = ExistingRegistry(); registry && registered_) std::erase(registry->terrains, this);
}

void Terrain::OnEnable() {
    Engine::Current().Module<TerrainRegistry>().terrains.push_back(this);
    registered_ = true;
}

void Terrain::OnDisable() {
    if (TerrainRegistry* registry = ExistingRegistry()) std::erase(registry->terrains, this);
    registered_ = false;
}

float Terrain::SampleHeight(const Vector3& worldPosition) const {
    if (!data_) return 0.0f;
    const Vector3 local = worldPosition - transform().position();
    const Vector3& size = data_->size();
    // With the object at x = 100 and a width of 1000, a world x of 350 gives 0.25.
    return data_->GetInterpolatedHeight(local.x / size.x, local.z / size.z);
}

Terrain* Terrain::activeTerrain() {
    TerrainRegistry* registry = ExistingRegistry();
    return registry && !registry->terrains.empty() ? registry->terrains.front() : nullptr;
}

}  // namespace engine
