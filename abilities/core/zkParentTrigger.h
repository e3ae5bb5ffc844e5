#pragma once
// A trigger on a moving object that carries the player: the player's body entering it is put under
// the object, and taken off again (to the scene's root) when it leaves, unless something else has
// taken it meanwhile.
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Collider;
}

class zkParentTrigger : public vBehaviour {
    ENGINE_COMPONENT(zkParentTrigger)
public:
    engine::Ref<engine::Collider> trigger;  // the object's collider, made a trigger on start

    // Without a collider the component switches itself off.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
