#pragma once
// Stand-in for the minimap package: the minimap. A behaviour on the map's element of an interface
// canvas (the element's parent is the map's panel, which the game shows and hides) that, every late
// phase, places the enabled map items around its target: each item's offset from the target on the
// ground, turned with the target's heading when rotateWithTarget (then up on the map is where the
// target faces), and its place on the map, 1 being the map's edge, mapRange metres away. Nothing is
// drawn headless: the state is what a drawn map would show. A scene has one map.
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine
class MiniMapItem;

class MiniMap : public engine::Behaviour {
    ENGINE_COMPONENT(MiniMap)
public:
    engine::Ref<engine::Transform> target;  // the map is centred on it
    float mapRange = 150.0f;                // m from the centre to the edge
    bool rotateWithTarget = true;

    // The canvas the map is drawn on: the first one on its object or above it.
    engine::Canvas* canvas() const;
    // The enabled items, in the order they were enabled.
    static std::span<MiniMapItem* const> items();

    void LateUpdate() override;
};
