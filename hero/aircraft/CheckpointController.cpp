/*
 * Walks the course by listening to one checkpoint at a time. Its activation calls
 * OnCheckpointActivated, which raises CheckpointId and hands the next list entry to
 * SetCurrentCheckpoint, or clears the current one once the list is used up. StartCourse can run
 * again in mid-course, because it first lets go of the checkpoint in use.
 */
#include "hero/aircraft/CheckpointController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "hero/aircraft/Checkpoint.h"
#include "hero/aircraft/LookAtTargetController.h"

namespace {

void ShowArrow(const engine::Ref<LookAtTargetController>& arrow, bool shown) {
    if (arrow) arrow->gameObject().SetActive(shown);
}

}  // namespace

void CheckpointController::Start() { StartCourse(); }

void CheckpointController::StartCourse() {
    SetCurrentCheckpoint(nullptr);
    for (const auto& checkpoint : CheckpointsList)
        if (checkpoint) checkpoint->gameObject().SetActive(false);
    CheckpointId = 0;
    if (CheckpointsList.empty() || !CheckpointsList.front()) {
        engine::Log::Warning("CheckpointController on {}: the course has no first checkpoint; there is no course.",
                             gameObject().name());
        ShowArrow(Arrow, false);
        return;
    }
    ShowArrow(Arrow, true);
    SetCurrentCheckpoint(CheckpointsList.front().get());
}

void CheckpointController::SetCurrentCheckpoint(Checkpoint* checkpoint) {
    // listening_ holds a single id, so the old checkpoint must lose its listener before the new id
    // overwrites it.
    if (Checkpoint* previous = CurrentCheckpoint.get()) {
        previous->gameObject().SetActive(false);
        previous->CheckpointActivated.RemoveListener(listening_);
    }
    CurrentCheckpoint = checkpoint;
    if (!checkpoint) return;
    listening_ = checkpoint->CheckpointActivated.AddListener(this, &CheckpointController::OnCheckpointActivated);
    if (LookAtTargetController* arrow = Arrow.get()) arrow->Target = &checkpoint->transform();
    checkpoint->gameObject().SetActive(true);
}

void CheckpointController::OnCheckpointActivated() {
    // Counted up first: with three checkpoints, 1 and 2 pick the next entry and 3 ends the course.
    ++CheckpointId;
    if (!Finished()) {
        SetCurrentCheckpoint(CheckpointsList[static_cast<std::size_t>(CheckpointId)].get());
        return;
    }
    SetCurrentCheckpoint(nullptr);
    ShowArrow(Arrow, false);
}
