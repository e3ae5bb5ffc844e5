#pragma once
// A top-down follow camera: once a frame it stands `height.current` metres straight above its
// target (its rotation untouched), the zoom axis raising and lowering it within the height's range.
#include "abilities/core/zkValueTypes.h"
#include "engine/core/Ref.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Transform;
}

class zkSimpleFollowTopDown : public vBehaviour {
    ENGINE_COMPONENT(zkSimpleFollowTopDown)
public:
    GenericInput cameraZoomInput{"Mouse ScrollWheel", "", ""};
    // Metres per unit of the zoom axis, in the frame that reads it: a wheel reports the notches it
    // turned, not a rate, so the change is not scaled by the frame time.
    float zoomSpeed = 100.0f;
    zkFloatMinMax height{10, 300, 0};  // metres above the target; it starts on the target
    engine::Ref<engine::Transform> target;

    void Update() override;
    // With the zoom input in use: the axis lowers the height (a positive value zooms in), kept
    // within its range.
    virtual void CameraZoomInput();
};
