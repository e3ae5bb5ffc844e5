#pragma once
// The spring strut: stretches its pivot along Z to reach the wheel and turns it toward the wheel,
// ignoring the leaning body's own rotation.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Transform;
}

class zkMotorcycleShockAbsorber : public vBehaviour {
    ENGINE_COMPONENT(zkMotorcycleShockAbsorber)
public:
    engine::Ref<engine::Transform> body;  // the bike's leaning body
    engine::Ref<engine::Transform> wheelModel;
    engine::Vector3 offset;  // the strut's end, in the wheel model's space
    bool hasPivotParent = true;
    bool isOnAction = false;
    engine::Ref<engine::Transform> pivot;
    float originDistance = 0;  // m: the strut's length at rest

    engine::Vector3 WheelPoint() const;
    float WheelDistance() const;

    void OnCreate() override;
    void Start() override;
    virtual void UpdateScale();
};
