#pragma once
// Stand-in for the road-traffic package: something traffic cars stop for. While the component is
// enabled on an active object, a car whose lane passes within the lane's half width plus `radius` of
// the object (and no more than a storey above or a metre below the road) stops short of it.
#include <span>

#include "engine/core/Component.h"

class TrafficObstacle : public engine::Component {
    ENGINE_COMPONENT(TrafficObstacle)
public:
    float radius = 0.5f;  // m

    void OnEnable() override;
    void OnDisable() override;

    // The enabled obstacles of the running engine.
    static std::span<TrafficObstacle* const> All();
};
