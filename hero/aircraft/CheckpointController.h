#pragma once
// The airplane's checkpoint course: one checkpoint shown at a time, in the list's order, with the arrow
// pointing at it; after the last one the course is done and the arrow goes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class Checkpoint;
class LookAtTargetController;

class CheckpointController : public engine::Behaviour {
    ENGINE_COMPONENT(CheckpointController)
public:
    std::vector<engine::Ref<Checkpoint>> CheckpointsList;  // at least one
    engine::Ref<LookAtTargetController> Arrow;
    engine::Ref<Checkpoint> CurrentCheckpoint;
    int CheckpointId = 0;  // the checkpoints passed

    void Start() override;
    // From the first checkpoint again: every one hidden, the first shown with the arrow on it.
    void StartCourse();
    bool Finished() const { return CheckpointId >= static_cast<int>(CheckpointsList.size()); }

private:
    void SetCurrentCheckpoint(Checkpoint* checkpoint);
    void OnCheckpointActivated();

    engine::ListenerId listening_{};
};
