#include "hero/aircraft/UIGameController.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "hero/aircraft/AirplaneController.h"
#include "hero/aircraft/CheckpointController.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UIGameController::OnCreate() { runtime = this; }

void UIGameController::Start() { ShowInfoPanel(true); }

void UIGameController::ShowInfoPanel(bool show) {
    Show(InfoPanel, show);
    if (EngineForceView) EngineForceView->gameObject().SetActive(!show);
    Show(RestartButton, !show);
    Show(InfoButton, !show);
}

void UIGameController::ShowInfo() { ShowInfoPanel(true); }
void UIGameController::HideInfo() { ShowInfoPanel(false); }

// The course has no scene of its own to load again: it starts again where it is, in the game world.
void UIGameController::RestartGame() {
    if (AirplaneController* plane = airplane.get()) plane->ReturnToStart();
    if (CheckpointController* checkpoints = course.get()) checkpoints->StartCourse();
}
