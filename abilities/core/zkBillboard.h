#pragma once
// Faces the way the main camera looks, once a frame (a name tag, a marker over a target).
#include <string>

#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class zkBillboard : public vBehaviour {
    ENGINE_COMPONENT(zkBillboard)
public:
    std::string comment;  // a note for the scene's editor
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::Camera> mainCamera;  // the scene's main camera, found again whenever it is missing

    void Start() override;
    // Nothing without a main camera; otherwise the camera's forward and up.
    void LateUpdate() override;
};
