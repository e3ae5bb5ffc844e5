#pragma once
// The airplane course's small panel: an information box shown over the engine read-out and the restart
// and information buttons, and the restart, which brings the airplane back to its start and the course
// back to its first checkpoint.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class AirplaneController;
class CheckpointController;

class UIGameController : public engine::Behaviour {
    ENGINE_COMPONENT(UIGameController)
public:
    static inline engine::Ref<UIGameController> runtime;  // the last one created

    engine::Ref<engine::Text> EngineForceView;  // never written
    engine::Ref<engine::SceneObject> RestartButton, InfoButton, InfoPanel;
    // What the restart starts again.
    engine::Ref<AirplaneController> airplane;
    engine::Ref<CheckpointController> course;

    void OnCreate() override;
    void Start() override;

    void ShowInfoPanel(bool show);
    void ShowInfo();
    void HideInfo();
    void RestartGame();
};
