#pragma once
// Stand-in for the minimap package: a map item, the icon of its object on the minimap (a car, a
// mission marker). Only enabled items on active objects are on the map; the map places them in its
// late phase, and an item keeps the place it had when it was last placed.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

class MiniMapItem : public engine::Behaviour {
    ENGINE_COMPONENT(MiniMapItem)
public:
    // Metres from the map's target on the ground: x to the right, y ahead (on the map: up).
    const engine::Vector2& relativePosition() const { return relativePosition_; }
    // On the map: -1..1 from edge to edge on each axis while it is within the map's range.
    const engine::Vector2& mapPosition() const { return mapPosition_; }
    // Within the map's range of its target.
    bool onMap() const { return onMap_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MiniMap;
    void Place(const engine::Vector2& relative, float mapRange);
    void TakeOff() { onMap_ = false; }

    engine::Vector2 relativePosition_;
    engine::Vector2 mapPosition_;
    bool onMap_ = false;
};
