/*
 * Keeps a per-engine list of enabled map items and, each late phase, gives every one its place
 * around the target. Items add and remove themselves as they are enabled and disabled; the map
 * only walks the list and calls Place, or TakeOff when it has no target.
 */
#include "kits/minimap/MiniMap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "kits/minimap/MiniMapItem.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The enabled items of the running engine.
class MiniMapItems final : public engine::EngineModule {
public:
    // Never makes the module, and gives null without a current engine, so reading or leaving the
    // list needs neither.
    static std::vector<MiniMapItem*>* Existing() {
        if (!engine::Engine::HasCurrent()) return nullptr;
        MiniMapItems* items = engine::Engine::Current().FindModule<MiniMapItems>();
        return items ? &items->list : nullptr;
    }
    static std::vector<MiniMapItem*>& Get() { return engine::Engine::Current().Module<MiniMapItems>().list; }

    std::vector<MiniMapItem*> list;
};

}  // namespace

engine::Canvas* MiniMap::canvas() const { return gameObject().GetComponentInParent<engine::Canvas>(true); }

std::span<MiniMapItem* const> MiniMap::items() {
    const std::vector<MiniMapItem*>* list = MiniMapItems::Existing();
    return list ? std::span<MiniMapItem* const>(*list) : std::span<MiniMapItem* const>();
}

void MiniMap::LateUpdate() {
    const engine::Transform* centre = target.get();
    for (MiniMapItem* item : items()) {
        if (!centre) {
            item->TakeOff();
            continue;
        }
        Vector3 offset = item->transform().position() - centre->position();
        if (rotateWithTarget) {
            const Vector3 forward = centre->forward();
            const float heading = std::atan2(forward.x, forward.z);
            // Turns the offset into the target's own axes. For a target facing +x the heading is
            // 90 degrees, and an item 10 m along +x comes out as x 0, z 10: straight ahead.
            offset = {offset.x * std::cos(heading) - offset.z * std::sin(heading), 0.0f,
                      offset.x * std::sin(heading) + offset.z * std::cos(heading)};
        }
        item->Place({offset.x, offset.z}, mapRange);
    }
}

void MiniMapItem::OnEnable() { MiniMapItems::Get().push_back(this); }

void MiniMapItem::OnDisable() {
    onMap_ = false;
    // The list holds plain pointers, so an item has to leave it here.
    if (std::vector<MiniMapItem*>* list = MiniMapItems::Existing()) std::erase(*list, this);
}

void MiniMapItem::Place(const Vector2& relative, float mapRange) {
    relativePosition_ = relative;
    // The range is a square, not a circle: at range 150 an item at (100, 140) is on the map.
    onMap_ = mapRange > 0.0f && std::max(std::fabs(relative.x), std::fabs(relative.y)) <= mapRange;
    mapPosition_ = onMap_ ? relative / mapRange : Vector2{};
}
