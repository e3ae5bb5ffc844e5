#pragma once
// Stand-in for the third-person controller package: its self-destruction, which destroys its object
// `delay` seconds after it started (a dead character's body, a spent effect). Removing the component
// before then keeps the object.
#include "kits/third_person/vBehaviour.h"

class vDestroyGameObject : public vBehaviour {
    ENGINE_COMPONENT(vDestroyGameObject)
public:
    float delay = 0;  // s

    void Update() override;

private:
    float elapsed_ = 0;
};
