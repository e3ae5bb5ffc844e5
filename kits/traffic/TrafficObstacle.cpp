/*
 * Keeps the enabled obstacles in one list owned by the current engine: enabling appends to it,
 * disabling erases from it, and the listing is a view of that same list, not a copy, so it must
 * not be held while obstacles are enabled or disabled.
 */
#include "kits/traffic/TrafficObstacle.h"

#include <algorithm>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/runtime/Engine.h"

namespace {

class TrafficObstacles final : public engine::EngineModule {
public:
    static std::vector<TrafficObstacle*>& Get() { return engine::Engine::Current().Module<TrafficObstacles>().list; }
    // Null when no engine is current or it has no list, so callers test the result first.
    static std::vector<TrafficObstacle*>* Existing() {
        if (!engine::Engine::HasCurrent()) return nullptr;
        auto* obstacles = engine::Engine::Current().FindModule<TrafficObstacles>();
        return obstacles ? &obstacles->list : nullptr;
    }

    std::vector<TrafficObstacle*> list;
};

}  // namespace

void TrafficObstacle::OnEnable() { TrafficObstacles::Get().push_back(this); }

void TrafficObstacle::OnDisable() {
    if (auto* list = TrafficObstacles::Existing())
        list->erase(std::remove(list->begin(), list->end(), this), list->end());
}

std::span<TrafficObstacle* const> TrafficObstacle::All() {
    const auto* list = TrafficObstacles::Existing();
    return list ? std::span<TrafficObstacle* const>(*list) : std::span<TrafficObstacle* const>();
}
