#pragma once
// Stand-in for the outline effect: the glowing edge drawn round a car or a person while the hero
// targets it. Headless, it keeps the state the game sets: whether it is drawn (the component's enabled
// flag), its colour and its width. The targeting sets them when it picks a target.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

class Outline : public engine::Behaviour {
    ENGINE_COMPONENT(Outline)
public:
    engine::Color OutlineColor{1, 1, 1, 1};
    float OutlineWidth = 2.0f;  // screen pixels
};
