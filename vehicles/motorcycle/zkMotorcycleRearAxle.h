#pragma once
// The swing arm: turns its pivot toward the rear wheel, ignoring the leaning body's own rotation.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Transform;
}

class zkMotorcycleRearAxle : public vBehaviour {
    ENGINE_COMPONENT(zkMotorcycleRearAxle)
public:
    engine::Ref<engine::Transform> body;  // the bike's leaning body
    engine::Ref<engine::Transform> wheelModel;
    engine::Vector3 offset;
    bool hasPivotParent = true;  // the pivot is the parent of this object, else this object
    bool isOnAction = false;
    engine::Ref<engine::Transform> pivot;

    void OnCreate() override;
    void Start() override;
    virtual void UpdateRotation();
};
